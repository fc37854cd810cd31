// The mall tour (host/scripts/mall.txt) on the fixed clock: from the lobby's top bar to the
// mall's diamond page, a pack bought and answered by the store (its diamonds once in the save),
// the market renewed at ten and again across noon, a month card bought, and claimed the next
// day; the gallery's mall pages and shop layouts; a picture at each step, and the same log
// twice.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RepeatableTour.h"
#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

// A value of the run's save dictionary; "<none>" without it.
std::string savedValue(const std::string& folder, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value = "<none>";
  if (sqlite3_open_v2((folder + "/Grimwarden.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM NavicatDictionary WHERE key = ?", -1, &statement,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

TEST(HostMallTourTest, BuysAPackRenewsTheMarketAndClaimsAMonthCardTheNextDay) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("mall", "mall-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "host: scene MainLayer",
      "host: tap 767 457",
      "screen: MallDialog opened (page 2",
      "host: tap 285 323",
      "toPay(I)V 5",
      "host: native paySuccess",
      "buySccessFc_id === 5",
      "host: tap 70 280",
      "mall: the market is renewed for free; the next free renewal is at 12:00",
      "screen: MallDialog closes",
      "host: clock 7187",
      "host: the clock reads 2026-01-09 11:59:55",
      "screen: MallDialog opened (page 2",
      "mall: the market is renewed for free; the next free renewal is at 15:00",
      "host: tap 305 212",
      "toPay(I)V 16",
      "buySccessFc_id === 16",
      "month card of pay type 16 bought: 250 diamonds, claimable today",
      "host: clock 86400",
      "host: the clock reads 2026-01-10",
      "mall: month card 1 claimed today",
      "host: screen MallDialog1",
      "screen: MallDialog opened (page 1",
      "host: screen ShopDialog8Black",
      "screen: ShopDialog opened (page 2, 8 packs)",
      "host: screen none"};
  EXPECT_EQ(host_tests::firstMissing(run.log, steps), steps.size()) << run.log;
  EXPECT_EQ(host_tests::occurrences(run.log, "buySccessFc_id === 5"), 1u)
      << "the pack is booked once";
  // 1000 diamonds at the start, 50 for the pack, 250 for the card, 100 for its first day.
  EXPECT_EQ(savedValue(run.folder, "medal"), "1400");
  EXPECT_EQ(run.log.find("could not be opened"), std::string::npos) << "every gallery screen";
  for (const char* mark : {"mark-000410.png", "mark-000440.png", "mark-000470.png",
                           "mark-001060.png", "mark-001110.png", "mark-001200.png"}) {
    EXPECT_TRUE(std::filesystem::exists(run.snapshots + "/" + mark)) << mark;
  }
  for (int frame = 1250; frame <= 1430; frame += 20) {
    const std::string mark = "mark-00" + std::to_string(frame) + ".png";
    EXPECT_TRUE(std::filesystem::exists(run.snapshots + "/" + mark)) << mark;
  }
}

TEST(HostMallTourTest, TwoRunsLogTheSameTour) {
  host_tests::expectTheSameLogFromTheLobby("mall");
}

}  // namespace
