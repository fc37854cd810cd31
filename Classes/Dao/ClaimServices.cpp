/*
 * Static calls go to the registered services; without them the date comes from the clock and the
 * task count is dropped.
 */
#include "Dao/ClaimServices.h"

#include "Util/TimeUtil.h"

DateString ClaimServices::takeNetTime() {
  if (ClaimServices* services = registered())
    return services->takeCurrentTimeAsNetTime();
  return TimeUtil::currentDate();
}

void ClaimServices::countTask(int taskType, int amount) {
  if (ClaimServices* services = registered())
    services->countClaimTask(taskType, amount);
}
