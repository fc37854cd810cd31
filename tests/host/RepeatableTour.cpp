/*
 * Plays one tour twice, one run after the other on folders of their own, and compares the logs of
 * the two runs, whole or from the lobby on.
 */
#include "RepeatableTour.h"

#include <gtest/gtest.h>

#include "TourLog.h"
#include "TourPictures.h"

namespace host_tests {
namespace {

// A function of its own because ASSERT_EQ returns without a value, which only a void function
// allows; expectRepeatableTour has to return the run.
void expectTheSameRuns(const ScreenTourRun& first, const ScreenTourRun& second,
                       const std::vector<std::string>& steps, std::initializer_list<int> marks) {
  ASSERT_EQ(first.status, 0) << first.log;
  expectStepsInOrder(first.log, steps);
  // The logs can be equal although the folders differ, because playScreenTour writes "WRITABLE"
  // for each run's own path.
  EXPECT_EQ(first.log, second.log);
  expectMarkPictures(first.snapshots, marks);
}

}  // namespace

ScreenTourRun expectRepeatableTour(const std::string& tour, const std::vector<std::string>& steps,
                                   std::initializer_list<int> marks) {
  ScreenTourRun first = playScreenTour(tour, tour + "-a");
  const ScreenTourRun second = playScreenTour(tour, tour + "-b");
  expectTheSameRuns(first, second, steps, marks);
  return first;
}

void expectTheSameLogFromTheLobby(const std::string& tour) {
  const ScreenTourRun first = playScreenTour(tour, tour + "-first");
  const ScreenTourRun second = playScreenTour(tour, tour + "-second");
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(fromTheLobby(first.log), fromTheLobby(second.log));
}

}  // namespace host_tests
