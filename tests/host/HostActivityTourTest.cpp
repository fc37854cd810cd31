// The activity tour (host/scripts/activity.txt): the lobby's activity button opens the centre on
// its first tab, the tab list scrolled to its last tabs (badges, red dots), the news tab's grown
// header and the event tab without one; the reward button opens it on the sign-in tab, where the
// player signs in, makes up a missed day, is asked first for a day doubled from a VIP level and
// makes it up anyway. The save holds the three sign-ins of the fixed clock's day; a picture at
// each step.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "support/SqliteQuery.h"

namespace {

std::string saveText(const std::string& folder, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string value = "<none>";
  if (sqlite3_open_v2((folder + "/Grimwarden.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    const testing_support::FirstText answer = testing_support::queryFirstText(db, sql);
    if (answer.hasRow)
      value = answer.text;
  }
  sqlite3_close(db);
  return value;
}

TEST(HostActivityTourTest, PlaysTheCentresTabsAndTheMonthlySignIn) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("activity", "activity-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "host: scene MainLayer",
      "activity: the page of notice type 1 is shown",
      "host: tap 110 280",
      "activity: the page of notice type 16 is shown",
      "host: drag 1 96 200 96 440 20",
      "activity: the page of notice type 20 is shown",
      "activity: the page of notice type 21 is shown",
      "host: tap 530 405",
      "activity: the page of notice type 1 is shown",
      "sign-in: today signed, 1 this month",
      "sign-in: a missed day made up, 2 this month, 7 missed",
      "sign-in: the day doubles from a VIP level above the player's; asked first",
      "sign-in: a missed day made up, 3 this month, 6 missed",
      "host: ran 651 frames; running scene: MainLayer"};
  const std::size_t missing = host_tests::firstMissing(run.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << run.log;
  // One sign-in and two make-ups, all recorded on the fixed clock's day.
  EXPECT_EQ(saveText(run.folder,
                     "SELECT count(*) FROM PlayerLoginRewords WHERE year = 2026 AND "
                     "month = 1 AND day = 9"),
            "3");
  EXPECT_EQ(saveText(run.folder,
                     "SELECT group_concat(gType) FROM (SELECT gType FROM "
                     "PlayerLoginRewords ORDER BY id)"),
            "0,1,1");
  // The first tab with its header, the last tabs, the grown header, no header, the sign-in
  // page before and after today's sign-in, the make-up, the VIP prompt, the day made up anyway
  // and the lobby.
  for (int frame : {410, 485, 498, 508, 535, 550, 558, 570, 578, 610, 625, 633, 650}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = run.snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace
