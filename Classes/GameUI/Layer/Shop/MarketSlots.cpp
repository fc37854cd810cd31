/*
 * Tracks which of the day's market renewal hours have been used and when the next one comes. The
 * constructor loads each slot's state, start sets the clock, and each advance adds one to it and
 * checks the slots against the resulting hour.
 */
#include "GameUI/Layer/Shop/MarketSlots.h"

#include <cstdio>

#include "Service/Game/UiService.h"
#include "Util/TimeUtil.h"

namespace {

constexpr int kLastHourWithSlotAhead = 20;
constexpr int kHoursBetweenSlots = 3;

}  // namespace

MarketSlots::MarketSlots() {
  // Passing false only asks whether the slot is still open today; tick passes true to use it up.
  for (int hour : kHours) pending_[hour] = TimeUtil::todayIsDo(keyOf(hour), false);
}

void MarketSlots::start() {
  // Zero means not started, so a repeated call keeps the running clock.
  if (clock_ != 0)
    return;
  UiService* ui = UiService::getInstance();
  ui->setTimeNetSuccess();
  clock_ = ui->getNetMillis();
}

MarketSlots::Tick MarketSlots::advance() {
  ++clock_;
  return tick(TimeUtil::currentNetTime(clock_).tm_hour);
}

// Several slots missed earlier are all used up in one call but ask for a single renewal. The early
// break relies on the slots being in ascending order.
MarketSlots::Tick MarketSlots::tick(int hour) {
  Tick tick;
  for (auto& [slotHour, pending] : pending_) {
    if (slotHour > hour)
      break;
    if (pending) {
      pending = false;
      // Marks the slot done today; its answer is the `pending` just cleared.
      static_cast<void>(TimeUtil::todayIsDo(keyOf(slotHour), true));
      tick.renew = true;
    }
    // The last slot reached wins: a slot at 12 gives 15. From 21 on nextHour is left untouched.
    if (hour <= kLastHourWithSlotAhead)
      tick.nextHour = slotHour + kHoursBetweenSlots;
  }
  return tick;
}

bool MarketSlots::isPending(int hour) const {
  const auto slot = pending_.find(hour);
  return slot != pending_.end() && slot->second;
}

std::string MarketSlots::nextText(int nextHour) {
  if (nextHour == 0)
    return "09:00";
  char text[16];
  std::snprintf(text, sizeof text, "%2d:00", nextHour);
  return text;
}

std::string MarketSlots::keyOf(int hour) {
  return "refreshMarket" + std::to_string(hour);
}
