// The journey tour (host/scripts/journey.txt): from the start screen and the lobby, by taps only,
// to the world map, its first stage, the preparation panel, the start, the loading screen and
// the battle screen of stage 1-1; played twice on the same clock and seed, it gives the same log
// and the same pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"
#include "engine/base/FileUtils.h"

namespace {

// The tour's marks: the start screen, the lobby, the map, the stage, the panel, the loading
// screen and the battle screen.
const int kMarks[] = {330, 390, 440, 455, 480, 491, 700};

std::string picture(const host_tests::ScreenTourRun& run, int frame) {
  return host_tests::markPicture(run.snapshots, frame);
}

TEST(HostJourneyTest, PlaysFromTheLobbyThroughTheMapIntoStageOneTheSameWayTwice) {
  const host_tests::ScreenTourRun first = host_tests::playScreenTour("journey", "journey-a");
  ASSERT_EQ(first.status, 0) << first.log;
  const std::vector<std::string> steps = {
      "host: scene FirstBgLayer", "host: scene MainLayer",
      "host: tap 400 60",         "screen: MapLayer opened (mode 0, chapter 1, stage 1)",
      "host: scene MapLayer",     "host: tap 680 60",
      "host: tap 680 60",         "battle: started",
      "host: scene LoadingLayer", "battle: loaded",
      "host: scene BattleLayer",  "running scene: BattleLayer"};
  host_tests::expectStepsInOrder(first.log, steps);

  const host_tests::ScreenTourRun second = host_tests::playScreenTour("journey", "journey-b");
  ASSERT_EQ(second.status, 0) << second.log;
  std::string secondLog = second.log;
  // The two runs differ only in their folders' names, which the logs carry.
  for (std::size_t at; (at = secondLog.find("journey-b")) != std::string::npos;)
    secondLog.replace(at, 9, "journey-a");
  EXPECT_EQ(secondLog, first.log);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  for (int frame : kMarks) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(std::filesystem::exists(picture(first, frame))) << picture(first, frame);
    EXPECT_GT(std::filesystem::file_size(picture(first, frame)), 0u);
    EXPECT_EQ(files->getDataFromFile(picture(first, frame)),
              files->getDataFromFile(picture(second, frame)))
        << "the same picture both times";
  }
}

}  // namespace
