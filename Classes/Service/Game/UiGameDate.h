// The game date source of the calendar rules, kept by the user interface service: its year,
// month and day and its network time (`UiService::getYear` ... `getNetMillis`).
//
// One process-wide instance, never destroyed; the start-up registers it as the game date
// source. GL thread only.
#pragma once

#include "Util/GameDateSource.h"

class UiGameDate : public GameDateSource {
 public:
  [[nodiscard]] static UiGameDate* getInstance();

  DateString gameDate() override;
  int64_t gameSeconds() override;

 private:
  UiGameDate() = default;
};
