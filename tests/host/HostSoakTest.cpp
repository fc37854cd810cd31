// The host's soak run: random play from the launch, the same run for the same seed, its rules
// checked after every frame; a save that breaks one ends the run with exit status 3, the rule,
// the frame, the seed, the last inputs and a picture.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace {

struct SoakRun {
  int status = -1;
  std::string log;
};

// Runs the host on the built package in the test's writable folder `name` with the arguments.
SoakRun runHost(const std::string& name, const std::string& arguments) {
  const std::string folder = testing_support::writableDir() + name;
  const std::string logFile = folder + ".log";
  const std::string command = "exec '" + std::string(GRIMWARDEN_HOST_BINARY) + "' --package '" +
                              testing_support::packageDir() + "' --writable '" + folder + "' " +
                              arguments + " > '" + logFile + "'";
  SoakRun run;
  run.status = testing_support::runProgram({"/bin/sh", "-c", command}, folder + ".errors.txt");
  run.log = engine::FileUtils::getInstance()->getStringFromFile(logFile);
  for (std::size_t at; (at = run.log.find(folder)) != std::string::npos;)
    run.log.replace(at, folder.size(), "WRITABLE");
  return run;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(HostSoakTest, ASeedReplaysTheSameRunAndNamesItself) {
  const std::string arguments = "--soak 3000 --seed 11 --clock 1514764800";
  const SoakRun first = runHost("soak-a", arguments);
  const SoakRun second = runHost("soak-b", arguments);
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_TRUE(contains(first.log, "host: soak of 3000 frames, seed 11, ")) << first.log;
  EXPECT_TRUE(contains(first.log, "host: tap ")) << "it played";
  EXPECT_TRUE(contains(first.log, "host: ran 3000 frames")) << first.log;
  EXPECT_EQ(first.log, second.log);
}

// The frame of each "host: drag ID" line by its touch id, and the touch ids of "host: up ID".
struct TouchLines {
  std::map<std::string, long> drags;
  std::set<std::string> lifted;
};

TouchLines touchLines(const std::string& log) {
  TouchLines lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    long frame = 0;
    char id[32] = {};
    if (std::sscanf(line.c_str(), "[frame %ld] host: drag %31s", &frame, id) == 2)
      lines.drags[id] = frame;
    else if (std::sscanf(line.c_str(), "[frame %ld] host: up %31s", &frame, id) == 2)
      lines.lifted.insert(id);
  }
  return lines;
}

TEST(HostSoakTest, EveryDragIsLiftedOnceItHasReachedItsEnd) {
  // A drag lasts at most 120 frames; one still left down would stay on the dispatcher (and in
  // the host's touches, walked every frame) for the rest of the run.
  const SoakRun run = runHost("soak-drags", "--soak 6000 --seed 2 --clock 1514764800");
  ASSERT_EQ(run.status, 0) << run.log;
  const TouchLines lines = touchLines(run.log);
  ASSERT_FALSE(lines.drags.empty()) << "the run dragged the joystick";
  for (const auto& [id, frame] : lines.drags) {
    if (frame < 6000 - 122) {
      EXPECT_EQ(lines.lifted.count(id), 1u) << "drag " << id << " of frame " << frame;
    }
  }
}

// The soak CI plays in every build (the sanitizer build among them): three fixed seeds, 20,000
// frames each, every rule kept.
TEST(HostSoakTest, ThreeSeedsPlayTwentyThousandFramesKeepingEveryRule) {
  for (const char* seed : {"1", "2", "3"}) {
    const SoakRun run = runHost(std::string("soak-") + seed,
                                std::string("--soak 20000 --clock 1514764800 --log-level warning "
                                            "--seed ") +
                                    seed);
    EXPECT_EQ(run.status, 0) << "seed " << seed << "\n" << run.log;
    EXPECT_TRUE(contains(run.log, "host: ran 20000 frames")) << "seed " << seed;
  }
}

TEST(HostSoakTest, SoakTakesNoScriptAndAWholeNumberOfFrames) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--soak 0", "--soak needs a whole number of frames from 1"},
      {"--soak ten", "--soak needs a whole number of frames from 1"},
      {"--soak 10 --frames 5", "no --script or --frames with it"},
  };
  for (const Case& c : cases) {
    const std::string errors = testing_support::writableDir() + "bad.errors.txt";
    const SoakRun run = runHost("bad", std::string(c.arguments) + " 2> '" + errors + "'");
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(contains(engine::FileUtils::getInstance()->getStringFromFile(errors), c.message))
        << c.arguments;
  }
}

// A save whose gold was written below 0 outside the game's rules breaks the balance rule as
// soon as the game reads it.
TEST(HostSoakTest, ABrokenRuleEndsTheRunWithStatusThreeAndAPicture) {
  ASSERT_EQ(runHost("broken", "--frames 200").status, 0);  // past the start-up: the save is made
  const std::string folder = testing_support::writableDir() + "broken";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/Grimwarden.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE NavicatDictionary SET value = '-5' WHERE key = 'money'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);
  const SoakRun run = runHost("broken", "--soak 2000 --seed 4 --clock 1514764800");
  EXPECT_EQ(run.status, 3) << run.log;
  EXPECT_TRUE(contains(run.log, ": the gold balance is -5 (seed 4)")) << run.log;
  EXPECT_TRUE(contains(run.log, "host: soak: the last inputs, oldest first:")) << run.log;
  bool picture = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    picture = picture || entry.path().filename().string().rfind("mark-", 0) == 0;
  EXPECT_TRUE(picture) << "a picture of the frame that broke the rule";
}

}  // namespace
