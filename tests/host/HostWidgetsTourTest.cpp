// The widget kit's tour (host/scripts/widgets.txt) on the fixed clock: the gallery's paged view
// dragged page by page by the first finger (two drags that change page, a short one that glides
// back), the reward cells of a wingman and three weapons, the styled text with its
// character-map numbers, the glow of strengthened guns and a details popup of coloured runs; a
// picture at each step, and the same log twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

// The log from the first lobby on, without the lines that name the run's own folder.
std::string fromTheLobby(const std::string& log) {
  const std::size_t at = log.find("host: scene MainLayer");
  return at == std::string::npos ? log : log.substr(at);
}

// How often the text appears in the log.
int countOf(const std::string& log, const std::string& text) {
  int count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
    ++count;
  return count;
}

TEST(HostWidgetsTourTest, DragsThePagedViewPageByPageAndShowsTheWidgets) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("widgets", "widgets-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {"host: scene MainLayer",
                                          "host: screen PagedView",
                                          "host: drag 0 560 240 400 240 10",
                                          "host: up 0",
                                          "paged view: a page change starts",
                                          "paged view: page 1",
                                          "host: drag 0 560 240 400 240 10",
                                          "host: up 0",
                                          "paged view: a page change starts",
                                          "paged view: page 2",
                                          "host: drag 0 400 240 415 240 5",
                                          "host: up 0",
                                          "paged view: page 2",
                                          "host: screen RewardCells",
                                          "host: screen RichText",
                                          "host: screen SSGlow",
                                          "host: screen ColourDetails",
                                          "host: screen none"};
  const std::size_t missing = host_tests::firstMissing(run.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << run.log;
  EXPECT_EQ(run.log.find("could not be"), std::string::npos) << run.log;
  // The short drag glides back to the third page: no third page change starts.
  EXPECT_EQ(countOf(run.log, "paged view: a page change starts"), 2) << run.log;
  EXPECT_EQ(run.log.find("paged view: page 3"), std::string::npos) << run.log;
  for (int frame : {410, 426, 500, 590, 650, 670, 690, 710, 730, 755, 770, 790, 810}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = run.snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
  }
}

TEST(HostWidgetsTourTest, TwoRunsLogTheSameTour) {
  const host_tests::ScreenTourRun first = host_tests::playScreenTour("widgets", "widgets-first");
  const host_tests::ScreenTourRun second = host_tests::playScreenTour("widgets", "widgets-second");
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(fromTheLobby(first.log), fromTheLobby(second.log));
}

}  // namespace
