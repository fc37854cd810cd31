// The disk syncs of a launch from the app's start to the lobby, counted for real (every fsync
// and fdatasync of the program passes through support/CountingSyncs.h): on a fresh save, on the
// save of a second day and on a second launch the same day. A launch of an earlier day runs in
// a child process, so that the launch under test starts as on the phone.
//
// With the write-ahead log at synchronous NORMAL a commit costs no sync: the first commit of a
// session on a file starts its log, which syncs the log's header once (and the folder once when
// the log is a new file); the file itself is synced only by a checkpoint, which a launch's
// writes do not reach. The clock stands before 9 o'clock, the first hour of the PVP ladder's
// daily reshuffles: a launch later in the day would also commit a reshuffle.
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
// renamed torn file would stop the start-up), with its switch to the write-ahead log inside that
// one flush, the three flushes made together; then the save file's and the leaderboard's commits
// (the start-up steps and the migration, the first network time, the lobby's daily checks; the
// player's own row, whose power the lobby raises; the first day's ladder work waits for the frame
// after the lobby's first), which start one new log each. The first new log's folder flush also
// makes the three installs' renames durable.
TEST_F(LaunchSyncTest, AFreshSaveSyncsAtMostSevenTimes) {
  launchCounted(kFirstDay);

  EXPECT_LE(syncs_->count(), 7) << syncs_->list();
  for (const char* part : {"Grimwarden.db.part", "Grimwarden_info.db.part", "RankList.db.part"}) {
    EXPECT_EQ(syncsOf(part), 1) << part << syncs_->list();
  }
  for (const char* file : {"Grimwarden.db", "RankList.db", "Grimwarden_info.db"}) {
    EXPECT_EQ(syncsOf(file), 0) << file << ": commits do not sync the file" << syncs_->list();
  }
  for (const char* log : {"Grimwarden.db-wal", "RankList.db-wal"}) {
    EXPECT_EQ(syncsOf(log), 1) << log << ": the header of the started log" << syncs_->list();
  }
  EXPECT_EQ(syncsOf(counting_syncs::kFolder), 2)
      << "the folder flushed once per new log" << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db.backup.part"), 0)
      << "the package is the backup" << syncs_->list();
  EXPECT_EQ(savedVersion(), 1);
}

// The next day: the save file's commits of every launch. The day's work on the leaderboard (the
// opponents' growth with the ladder's catch-up on the player, the PVP ratings seeded again while
// the player's is still 0) waits for the frame after the lobby's first, so the launch does not
// write the leaderboard. The last launch closed both files cleanly (their logs moved into them
// and deleted), so the save file starts a new log.
TEST_F(LaunchSyncTest, TheSecondDaySyncsAtMostTwice) {
  launchEarlier(kFirstDay);
  launchCounted(kSecondDay);

  EXPECT_LE(syncs_->count(), 2) << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db"), 0) << syncs_->list();
  for (const char* file : {"RankList.db", "RankList.db-wal", "RankList.db-journal"}) {
    EXPECT_EQ(syncsOf(file), 0) << file << ": the ladder's work comes after the lobby"
                                << syncs_->list();
  }
}

// Ten minutes later the same day nothing of the leaderboard is due: it is not written at all.
TEST_F(LaunchSyncTest, ASecondLaunchTheSameDaySyncsAtMostTwice) {
  launchEarlier(kFirstDay);
  launchCounted(kFirstDayLater);

  EXPECT_LE(syncs_->count(), 2) << syncs_->list();
  for (const char* file : {"RankList.db", "RankList.db-wal", "RankList.db-journal"}) {
    EXPECT_EQ(syncsOf(file), 0) << file << syncs_->list();
  }
}

// A save file written by an earlier launch but not migrated (that launch was cut short): the
// start-up writes are committed, the commits in the log are moved into the save file (its log
// synced, then the file) so that the backup copies everything committed, and the migration
// follows in its own commit, with no error on the way.
TEST_F(LaunchSyncTest, UnmigratedSaveFileIsBackedUpFromItsCommittedState) {
  DataBaseService* dataBase = DataBaseService::getInstance();
  ASSERT_TRUE(dataBase->execSql("CREATE TABLE EarlierLaunch (x)", false, false, false));
  ASSERT_FALSE(dataBase->saveHoldsPackagedFile());
  ASSERT_TRUE(dataBase->checkVersion());

  launchCounted(kFirstDay);

  EXPECT_LE(syncs_->count(), 8) << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db.backup.part"), 1) << syncs_->list();
  EXPECT_EQ(syncsOf(counting_syncs::kFolder), 3)
      << "the backup in place, then gone for good, and the leaderboard's new log" << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db"), 1) << "the log moved in before the copy" << syncs_->list();
  EXPECT_EQ(syncsOf("Grimwarden.db-wal"), 2)
      << "the log before it is moved in, and its header when it starts again" << syncs_->list();
  EXPECT_FALSE(std::filesystem::exists(testing_support::writableDir() + "Grimwarden.db.backup"));
  EXPECT_EQ(savedVersion(), 1);
}

}  // namespace
