// The lobby's world-boss tour (host/scripts/lobby.txt): no world-boss cell at ten o'clock; once
// the boss is announced the next entry shows it counting down, the one after the window opens
// shows it open, and its tap opens the world boss screen, whose back returns to the lobby; a
// picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostLobbyTourTest, TheWorldBossCellComesWithTheAnnouncementAndOpensTheBossScreen) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("lobby", "lobby-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {"lobby: the lobby is shown",
                                          "host: the clock reads 2026-01-09 11:45",
                                          "lobby: the world-boss cell is shown",
                                          "host: the clock reads 2026-01-09 12:15",
                                          "host: tap 570 182",
                                          "screen: WorldBossLayer opened",
                                          "host: scene WorldBossLayer",
                                          "host: scene MainLayer"};
  host_tests::expectStepsInOrder(run.log, steps);
  const std::size_t announced = run.log.find("host: the clock reads 2026-01-09 11:45");
  EXPECT_EQ(run.log.rfind("lobby: the world-boss cell is shown", announced), std::string::npos)
      << "no cell before the announcement";
  host_tests::expectMarkPicturesExist(run.snapshots, {390, 450, 510, 540, 570});
}

}  // namespace
