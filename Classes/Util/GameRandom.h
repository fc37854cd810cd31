// The game's random source: every random draw of the game comes from here.
//
// A std::mt19937 (the standard 32-bit Mersenne Twister) seeded with one 32-bit number. The
// draw rule, so that a run with the same seed replays exactly: each `next` takes exactly one
// output of the generator and shifts it right by one bit, giving a whole number from 0 to
// 2^31 - 1 (the range of lrand48). Nothing else advances the generator.
//
// Tests and the desktop host set the seed; otherwise the first draw seeds it from the game's
// clock (`GameClock`, so a fixed clock gives a fixed seed) and logs the seed, so that any run
// can be replayed. Process-wide state; GL thread only.
#pragma once

#include <cstdint>
#include <string>

class GameRandom {
 public:
  // One draw: 0 to 2^31 - 1.
  static int32_t next();

  // Restarts the sequence from the seed.
  static void seed(uint32_t value);
  // Seeds from a decimal text of 0 to 4294967295; any other text is logged, changes nothing
  // and answers false.
  [[nodiscard]] static bool seedFromText(const std::string& text);
  // The seed of the current sequence (seeding it from the clock first when nothing has).
  static uint32_t getSeed();
};
