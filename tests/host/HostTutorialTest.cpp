// The tutorial tour (host/scripts/tutorial.txt): a new save plays the first-run tutorial battle
// with the touch steps, each of guide 1's steps once and in order, on to the start screen and
// the lobby, the same way twice on a fixed clock and seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TourLog.h"
#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kSteps = 33;

struct TourRun {
  int status = -1;
  std::string log;
};

// Runs the tour on the built package in a writable folder of its own; the log names that folder
// as "WRITABLE".
TourRun runTour(const std::string& name) {
  const std::string folder = testing_support::writableDir() + name;
  const std::string logFile = folder + ".log";
  const std::string command = "exec '" + std::string(GRIMWARDEN_HOST_BINARY) + "' --package '" +
                              testing_support::packageDir() + "' --writable '" + folder +
                              "' --script '" + testing_support::sourceDir() +
                              "/host/scripts/tutorial.txt' --snapshot '" + folder +
                              "/snapshots' --clock 1514764800 --seed 7 > '" + logFile + "'";
  TourRun run;
  run.status = testing_support::runProgram({"/bin/sh", "-c", command}, folder + ".errors.txt");
  run.log = engine::FileUtils::getInstance()->getStringFromFile(logFile);
  for (std::size_t at; (at = run.log.find(folder)) != std::string::npos;)
    run.log.replace(at, folder.size(), "WRITABLE");
  return run;
}

TEST(HostTutorialTest, PlaysGuideOneToTheLobbyTheSameWayTwice) {
  const TourRun first = runTour("tutorial-a");
  const TourRun second = runTour("tutorial-b");
  ASSERT_EQ(first.status, 0) << first.log;
  std::vector<std::string> steps;
  for (int step = 1; step <= kSteps; ++step) {
    const std::string line = "guide 1: step " + std::to_string(step) + "\n";
    steps.push_back(line);
    const std::size_t once = first.log.find(line);
    ASSERT_NE(once, std::string::npos) << line << first.log;
    EXPECT_EQ(first.log.find(line, once + 1), std::string::npos) << "twice: " << line;
  }
  host_tests::expectStepsInOrder(first.log, steps);
  host_tests::expectStepsInOrder(first.log,
                                 {"guide 1: step 33", "battle: ended", "host: scene FirstBgLayer",
                                  "start: the lobby opens", "host: scene MainLayer"});
  EXPECT_EQ(first.log.find("debug_closeGuide"), std::string::npos);
  // The back key and a tap on the pause button's corner during the tutorial open no pause.
  EXPECT_NE(first.log.find("[frame 290] host: back"), std::string::npos);
  EXPECT_EQ(first.log.find("SetDialog"), std::string::npos) << first.log;
  EXPECT_EQ(first.log, second.log);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::size_t pictures = 0;
  const std::string folder = testing_support::writableDir();
  for (const auto& entry : std::filesystem::directory_iterator(folder + "tutorial-a/snapshots")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(files->getStringFromFile(entry.path().string()),
              files->getStringFromFile(folder + "tutorial-b/snapshots/" + name))
        << name;
    ++pictures;
  }
  EXPECT_GE(pictures, 6u) << "the talk line, the hand at the joystick and two buttons, the start "
                             "screen and the lobby";
}

}  // namespace
