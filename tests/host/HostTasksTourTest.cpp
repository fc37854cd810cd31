// The tasks tour (host/scripts/tasks.txt): a share card whose success finishes the day's share
// task, the tasks with a claim, a chest and a go-to, the world boss screen with its rewards and
// its fight's preparation, the chapter gift offer and its card answered by a failure and then a
// success, and the returning-player dialog's three tabs; a picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostTasksTourTest, ClaimsATaskAndAChestAndVisitsTheWorldBossSharesAndWelfare) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("tasks", "tasks-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "JniService.share",
      "host: native shareSuccess",
      "screen: TaskLayer opened",
      "screen: WeaponLayer opened (tab 1, replace mode 0)",
      "screen: WorldBossLayer opened",
      "screen: WorldBossRewardDialog opened with 6 pages",
      "host: scene ReadyLayer",
      "host: scene WorldBossLayer",
      "screen: GiftShareDialog opened for chapter 1, gift bag 7001",
      "host: native shareFail",
      "host: native shareSuccess",
      "screen: ReturnDialog shows tab 1",
      "screen: ReturnDialog shows tab 2",
      "screen: ReturnDialog shows tab 3"};
  host_tests::expectStepsInOrder(run.log, steps);
  host_tests::expectMarkPicturesExist(run.snapshots, {410, 520, 540, 570, 590, 620, 670, 700, 750,
                                                      815, 835, 880, 935, 965, 980, 995});
}

}  // namespace
