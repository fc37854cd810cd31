// The game date as the calendar rules of Util read it (`TimeUtil::gameDate`, `gameSeconds` and
// the once-a-day gate): the date of the last network time the game took, and that time. The
// user interface service keeps them; the start-up registers the source. With none registered
// the game date is unknown (0, 0, 0 and 0 seconds), as before the first network time.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <cstdint>

#include "Util/DateString.h"
#include "Util/RegisteredPresenter.h"

class GameDateSource : public RegisteredPresenter<GameDateSource> {
 public:
  virtual ~GameDateSource() = default;

  // The full year, month 1 to 12 and day of the month; 0, 0, 0 until a time was taken.
  virtual DateString gameDate() = 0;
  // The network time in seconds since the epoch; 0 until taken.
  virtual int64_t gameSeconds() = 0;
};
