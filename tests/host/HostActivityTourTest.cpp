// The activity tour (host/scripts/activity.txt): the lobby's activity button opens the centre on
// its first tab, the tab list scrolled to its last tabs (badges, red dots), the news tab's grown
// header and the event tab without one; the reward button opens it on the sign-in tab, where the
// player signs in, makes up a missed day, is asked first for a day doubled from a VIP level and
// makes it up anyway. Then every activity page: the daily recharge before and after a mall
// purchase and after its claim, the first recharge lit, the seven-day page before and after
// day 1 and on the next day, the VIP gift, exchange and discount pages (an offer bought), the
// month cards bought, claimable and claimed, and the money-spent tiers with their bar. The save
// holds the three sign-ins of the fixed clock's day and what the pages took; a picture at each
// step.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"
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

TEST(HostActivityTourTest, PlaysTheCentresTabsTheMonthlySignInAndEveryPage) {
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
      "activity: the page of notice type 14 is shown",
      "host: native paySuccess",
      "activity centre: the recharge gift of notice type 14 taken",
      "activity: the page of notice type 6 is shown",
      "seven-day page: day 1 taken",
      "activity: the page of notice type 10 is shown",
      "activity: the page of notice type 7 is shown",
      "activity: the page of notice type 8 is shown",
      "discount page: offer 101 bought",
      "activity: the page of notice type 15 is shown",
      "month card of pay type 16 bought: 250 diamonds, claimable today",
      "activity centre: month card 2 claimed today",
      "activity: the page of notice type 12 is shown",
      "activity: the page of notice type 6 is shown",
      "host: ran 1311 frames; running scene: MainLayer"};
  host_tests::expectStepsInOrder(run.log, steps);
  // One sign-in and two make-ups, all recorded on the fixed clock's day.
  EXPECT_EQ(saveText(run.folder,
                     "SELECT count(*) FROM PlayerLoginRewords WHERE year = 2026 AND "
                     "month = 1 AND day = 9"),
            "3");
  EXPECT_EQ(saveText(run.folder,
                     "SELECT group_concat(gType) FROM (SELECT gType FROM "
                     "PlayerLoginRewords ORDER BY id)"),
            "0,1,1");
  // The first seven-day gift, the purchase's money total and the week card's first day.
  EXPECT_EQ(
      saveText(run.folder, "SELECT value FROM NavicatDictionary WHERE key = 'sevenDayItem_1'"),
      "1");
  EXPECT_EQ(
      saveText(run.folder, "SELECT value FROM NavicatDictionary WHERE key = 'activity_cost_rmb'"),
      "5.98");
  EXPECT_EQ(saveText(run.folder, "SELECT getNum FROM MonthCard WHERE id = 1"), "1");
  // The first tab with its header, the last tabs, the grown header, no header, the sign-in
  // page before and after today's sign-in, the make-up, the VIP prompt, the day made up anyway
  // and the lobby; then the recharge pages, the seven-day page, the VIP gift, exchange and
  // discount pages, the month cards, the money-spent tiers and the next day's seven-day page.
  host_tests::expectMarkPictures(
      run.snapshots, {410,  485,  498,  508,  535,  550,  558,  570,  578,  610, 625, 633,
                      650,  680,  720,  750,  770,  790,  810,  830,  850,  870, 920, 980,
                      1020, 1040, 1060, 1110, 1180, 1200, 1220, 1240, 1290, 1310});
}

}  // namespace
