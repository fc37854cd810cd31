// The market's clock and its free renewals: five slots a day, at 9, 12, 15, 18 and 21 o'clock, each
// marked done for the day in the save key "refreshMarket%d" with its hour (the once-a-day gate
// `TimeUtil::todayIsDo`), shared by the mall and the shop.
//
// At construction each slot is pending when it has not run today. `tick` takes the market
// clock's hour: every pending slot whose hour has come is marked done, and one renewal is due
// however many slots came at once; it also answers the hour of the next slot (0 before 9 and
// from 21 on, when the next one is tomorrow's 9 o'clock).
//
// The clock (seconds since the epoch) is 0 until the market page is first shown; `start` then
// takes the network time from the local clock, and `advance` moves it on one second and ticks
// the slots with its local hour.
//
// A plain value held by its dialog. GL thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class MarketSlots {
 public:
  static constexpr int kHours[] = {9, 12, 15, 18, 21};

  struct Tick {
    bool renew = false;
    int nextHour = 0;
  };

  MarketSlots();

  [[nodiscard]] std::int64_t getClock() const { return clock_; }
  void setClock(std::int64_t seconds) { clock_ = seconds; }
  // With the clock unset: takes the network time from the local clock and sets the clock to it.
  void start();
  // One second of the market clock: the clock moves on and the slots tick with its hour.
  Tick advance();

  // Marks the slots up to the hour done (see above).
  Tick tick(int hour);
  [[nodiscard]] bool isPending(int hour) const;
  // "%2d:00" with the next hour, "09:00" for 0.
  static std::string nextText(int nextHour);
  // The save key of a slot.
  static std::string keyOf(int hour);

 private:
  std::int64_t clock_ = 0;
  std::map<int, bool> pending_;
};
