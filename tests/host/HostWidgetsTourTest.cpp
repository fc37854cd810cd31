// The widget kit's tour (host/scripts/widgets.txt) on the fixed clock: the gallery's paged view
// dragged page by page by the first finger (two drags that change page, a short one that glides
// back), the reward cells of a wingman and three weapons, the styled text with its
// character-map numbers, the glow of strengthened guns and a details popup of coloured runs; a
// picture at each step, and the same log twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"
#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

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
  host_tests::expectStepsInOrder(run.log, steps);
  EXPECT_EQ(run.log.find("could not be"), std::string::npos) << run.log;
  // The short drag glides back to the third page: no third page change starts.
  EXPECT_EQ(host_tests::occurrences(run.log, "paged view: a page change starts"), 2u) << run.log;
  EXPECT_EQ(run.log.find("paged view: page 3"), std::string::npos) << run.log;
  host_tests::expectMarkPicturesExist(
      run.snapshots, {410, 426, 500, 590, 650, 670, 690, 710, 730, 755, 770, 790, 810});
}

TEST(HostWidgetsTourTest, TwoRunsLogTheSameTour) {
  host_tests::expectTheSameLogFromTheLobby("widgets");
}

}  // namespace
