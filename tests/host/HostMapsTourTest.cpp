// The maps tour (host/scripts/maps.txt): from the lobby, the gallery's alternative story map
// screens (the stage icons, a chapter page, the simpler map), then the developer's stage step
// starts every stage of chapter 1, stage 12's second section, the hell twin of stage 11, the
// PVP fight and the two VIP bosses, each on its own map; a picture of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostMapsTourTest, ShowsTheMapScreensAndStartsEveryStageOnItsOwnMap) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("maps", "maps-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  struct Step {
    const char* command;
    int map;
  };
  const Step steps[] = {{"stage 11", 11},  {"stage 12", 12},  {"section 121", 13},
                        {"stage 13", 14},  {"stage 14", 15},  {"stage 15", 16},
                        {"stage 511", 11}, {"stage 100", 90}, {"stage 1000", 91},
                        {"stage 1001", 92}};
  std::vector<std::string> expected;
  for (const char* screen : {"StageIcon", "MapBackground", "MapLayerNew"}) {
    expected.push_back(std::string("host: screen ") + screen + "\n");
    expected.push_back("host: snapshot WRITABLE/snapshots/mark-");
  }
  for (const Step& step : steps) {
    expected.push_back(std::string("host: ") + step.command);
    expected.push_back("now map " + std::to_string(step.map) + "\n");
    expected.push_back("host: snapshot WRITABLE/snapshots/mark-");
  }
  host_tests::expectStepsInOrder(run.log, expected);
  EXPECT_EQ(run.log.find(".tmx not found"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("could not be opened"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("host: there is no stage"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("there is no section"), std::string::npos) << run.log;
  std::size_t marks = 0;
  for (const auto& entry : std::filesystem::directory_iterator(run.snapshots)) {
    if (entry.path().filename().string().rfind("mark-", 0) != 0)
      continue;
    EXPECT_GT(std::filesystem::file_size(entry.path()), 0u) << entry.path();
    ++marks;
  }
  EXPECT_EQ(marks, 3 + std::size(steps));
}

}  // namespace
