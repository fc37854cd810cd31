// The disk syncs of a launch from the app's start to the lobby, counted for real (every fsync
// and fdatasync of the program passes through support/CountingSyncs.h): on a fresh save, on the
// save of a second day and on a second launch the same day. A launch of an earlier day runs in
// a child process, so that the launch under test starts as on the phone.
//
// A commit costs four syncs with SQLite's rollback journal at synchronous FULL (the journal,
// its header, the file and the journal's reset), five when it makes the session's journal (the
// folder is flushed too). The clock stands before 9 o'clock, the first hour of the PVP
// ladder's daily reshuffles: a launch later in the day would also commit a reshuffle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "Model/Data/DataBase.h"
#include "Service/DataBase/DataBaseService.h"
#include "support/CountingSyncs.h"
#include "support/LaunchToLobby.h"
#include "support/TestEnvironment.h"

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr const char* kFirstDay = "2018-01-01 08:00:00";
constexpr const char* kFirstDayLater = "2018-01-01 08:10:00";
constexpr const char* kSecondDay = "2018-01-02 08:00:00";

class LaunchSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No logo pictures: the logo screen leads to the start screen at once.
    ASSERT_TRUE(
        launch_to_lobby::writeProperties(std::string("logos=\n") + launch_to_lobby::kSkipTutorial));
  }
  void TearDown() override { GameClock::useSystemClock(); }

  static void launchEarlier(const char* clock) {
    ASSERT_TRUE(launch_to_lobby::launchInChildProcess(clock, kSeed)) << "the launch at " << clock;
  }

  // The launch under test, in this process, its syncs counted.
  void launchCounted(const char* clock) {
    syncs_ = std::make_unique<counting_syncs::Recording>(testing_support::writableDir());
    ASSERT_TRUE(launch_to_lobby::launchAt(app_, clock, kSeed));
    syncs_->stop();
  }

  int syncsOf(const std::string& file) const { return syncs_->countOf(file); }

  static int savedVersion() {
    auto* row = static_cast<DataBase*>(DataBaseService::getInstance()->findUniqueByProperty(
        DataBase::CLAZZ, "id", 1, nullptr, false));
    return row ? row->getVersion() : -1;
  }

  AppDelegate app_;
  std::unique_ptr<counting_syncs::Recording> syncs_;
};

// The first launch: three files installed from the package, each flushed before its rename (a
// renamed torn file would stop the start-up); three commits of the save file: the start-up
// steps and the migration, what the start screen's first network time stores (the
// returning-player check, the activity resets, the two time keys), and the lobby's daily
// checks (the day's tasks drawn, the activity counters reset); and four of the leaderboard
// file: the first day's growth (one opponent's VIP level), the first endless season started by
// the first network time, the start screen's seeding of the PVP ratings (the packaged ladder
// has none), and the lobby raising the player's own row to their power. The save file's first
// flush also makes the three installs' renames durable.
TEST_F(LaunchSyncTest, AFreshSaveSyncsAtMostThirtyThreeTimes) {
  launchCounted(kFirstDay);

  EXPECT_LE(syncs_->count(), 33) << syncs_->list();
  for (const char* part : {"Grimwarden.db.part", "Grimwarden_info.db.part", "RankList.db.part"}) {
    EXPECT_EQ(syncsOf(part), 1) << part << syncs_->list();
  }
  EXPECT_EQ(syncsOf("Grimwarden.db"), 3) << "three commits of the save file" << syncs_->list();
  EXPECT_EQ(syncsOf("RankList.db"), 4) << "four commits of the leaderboard" << syncs_->list();
  EXPECT_EQ(syncsOf(counting_syncs::kFolder), 2)
      << "the folder flushed once per new journal" << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db.backup.part"), 0)
      << "the package is the backup" << syncs_->list();
  EXPECT_EQ(savedVersion(), 1);
}

// The next day: the save file's three commits of every launch, and two of the leaderboard: the
// opponents' growth by the day's hours with the ladder's catch-up on the player (one step), and
// the PVP ratings seeded again while the player's is still 0.
TEST_F(LaunchSyncTest, TheSecondDaySyncsAtMostTwentyTwoTimes) {
  launchEarlier(kFirstDay);
  launchCounted(kSecondDay);

  EXPECT_LE(syncs_->count(), 22) << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db"), 3) << syncs_->list();
  EXPECT_EQ(syncsOf("RankList.db"), 2) << "the growth step and the seeding" << syncs_->list();
}

// Ten minutes later the same day nothing of the leaderboard is due: it is not written at all.
TEST_F(LaunchSyncTest, ASecondLaunchTheSameDaySyncsAtMostTenTimes) {
  launchEarlier(kFirstDay);
  launchCounted(kFirstDayLater);

  EXPECT_LE(syncs_->count(), 10) << syncs_->list();
  EXPECT_EQ(syncsOf("RankList.db"), 0) << syncs_->list();
  EXPECT_EQ(syncsOf("RankList.db-journal"), 0) << syncs_->list();
}

// A save file written by an earlier launch but not migrated (that launch was cut short): the
// start-up writes are committed, the save file is backed up from what is committed, and the
// migration follows in its own commit, with no error on the way.
TEST_F(LaunchSyncTest, UnmigratedSaveFileIsBackedUpFromItsCommittedState) {
  DataBaseService* dataBase = DataBaseService::getInstance();
  ASSERT_TRUE(dataBase->execSql("CREATE TABLE EarlierLaunch (x)", false, false, false));
  ASSERT_FALSE(dataBase->saveHoldsPackagedFile());
  ASSERT_TRUE(dataBase->checkVersion());

  launchCounted(kFirstDay);

  EXPECT_EQ(syncsOf("Grimwarden.db.backup.part"), 1) << syncs_->list();
  EXPECT_EQ(syncsOf(counting_syncs::kFolder), 3)
      << "the backup in place, then gone for good, and the leaderboard's new journal"
      << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db"), 4)
      << "the start-up writes, the migration, the first network time, the lobby's checks"
      << syncs_->list();
  EXPECT_FALSE(std::filesystem::exists(testing_support::writableDir() + "Grimwarden.db.backup"));
  EXPECT_EQ(savedVersion(), 1);
}

}  // namespace
