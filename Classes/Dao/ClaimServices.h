// What a reward claim of the rules needs from the game services above them: the network time
// taken as the game date at the moment of the claim, and the daily task a granted claim counts
// for (its analytics go through `AnalyticsReporter`). The start-up registers the game services'
// implementation; the rule calls it synchronously at the point of the claim.
//
// With none registered (a test or a tool without the game services) a claim takes its date from
// the game's clock (`TimeUtil::currentDate`, the date that taking the network time would give)
// and counts for no task.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/DateString.h"
#include "Util/RegisteredPresenter.h"

class ClaimServices : public RegisteredPresenter<ClaimServices> {
 public:
  virtual ~ClaimServices() = default;

  // The game date after taking the current time as the network time, from the registered
  // services or else from the game's clock.
  static DateString takeNetTime();
  // Counts `amount` for today's tasks of the task type, through the registered services.
  static void countTask(int taskType, int amount);

  // Takes the current time as the game's network time; answers the game date it gives.
  virtual DateString takeCurrentTimeAsNetTime() = 0;
  // Advances today's tasks of the type by the amount.
  virtual void countClaimTask(int taskType, int amount) = 0;
};
