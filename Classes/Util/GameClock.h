// The game's wall clock: the one place the game reads the time of day from.
//
// By default it answers the system clock. Tests and the desktop host may set it to a fixed
// moment, which stays put until it is moved on with `advanceMillis` (the host moves it by its
// frame step), so that a run that reads the clock can be replayed exactly. `useSystemClock`
// returns to the system clock. All state is process-wide; GL thread only.
#pragma once

#include <cstdint>
#include <string>

class GameClock {
 public:
  // Milliseconds since the epoch.
  static int64_t currentMillis();
  // Whole seconds since the epoch (the milliseconds divided by 1000, rounded down).
  static int64_t currentSeconds();

  // Stops the clock at the moment; later readings answer it until it is moved.
  static void setFixedMillis(int64_t millis);
  // Moves a set clock forward (or back, for a negative step). On the system clock it logs and
  // changes nothing.
  static void advanceMillis(int64_t millis);
  static void useSystemClock();
  [[nodiscard]] static bool isFixed();

  // Sets a fixed clock from a text: whole seconds since the epoch ("1514764800"), or a local
  // date and time "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the blank; the time may be left
  // out for midnight). A text that is neither is logged, changes nothing and answers false.
  [[nodiscard]] static bool setFixedFromText(const std::string& text);
};
