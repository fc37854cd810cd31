// The disk syncs of a launch from the logo screen to the lobby, counted for real: this program
// defines fsync and fdatasync itself, so every sync of the game's file copies and of SQLite
// (linked as a shared library, whose calls resolve to the program's definitions) passes through
// the count before it reaches the kernel. SQLite's flush of the folder when it makes a journal
// is one of them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "GameUI/Layer/Main/FirstBgLayer.h"
#include "GameUI/Layer/Main/LogoLayer.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Model/Data/DataBase.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

// The files synced while counting, in order, named relative to the writable folder.
std::vector<std::string>* syncedFiles = nullptr;
const char* const kFolder = "(a folder)";

void noteSync(int fd) {
  if (!syncedFiles)
    return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    syncedFiles->push_back(kFolder);
    return;
  }
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  std::string name = length > 0 ? std::string(path, static_cast<size_t>(length)) : "?";
  const std::string& writable = testing_support::writableDir();
  syncedFiles->push_back(name.rfind(writable, 0) == 0 ? name.substr(writable.size()) : name);
}

}  // namespace

extern "C" int fsync(int fd) {
  noteSync(fd);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
  noteSync(fd);
  return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace {

// Enough for the logo, the start screen's loading and the lobby.
constexpr int kFrameLimit = 1200;

class FirstLaunchSyncTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({testing_support::writableDir() + "Resources", "Resources"});
    // No logo pictures and no tutorial battle: the logo screen leads to the start screen.
    const std::string folder = testing_support::writableDir() + "Resources/";
    ASSERT_TRUE(files->createDirectory(folder));
    ASSERT_TRUE(
        files->writeStringToFile("logos=\ndebug_closeGuide=1\n", folder + "property.properties"));
    // Before 9 o'clock, the first hour of the PVP ladder's daily reshuffles: a launch later in
    // the day would also commit a reshuffle.
    ASSERT_TRUE(GameClock::setFixedFromText("2018-01-01 08:00:00"));
  }
  void TearDown() override {
    syncedFiles = nullptr;
    GameClock::useSystemClock();
  }

  // From a new logo screen to the lobby, the syncs counted on the way.
  void launchToTheLobby() {
    syncedFiles = &synced_;
    LogoLayer* logo = LogoLayer::create();
    ASSERT_NE(logo, nullptr);
    engine::Scene* logoScene = engine::Scene::create();
    logoScene->addChild(logo);
    director->replaceScene(logoScene);
    FirstBgLayer* start = nullptr;
    for (int frame = 0; frame < kFrameLimit && !(start && !start->isClickGuarded()); ++frame) {
      this->frame();
      start = dynamic_cast<FirstBgLayer*>(runningLayer());
    }
    ASSERT_NE(start, nullptr) << "the start screen never showed";
    ASSERT_FALSE(start->isClickGuarded()) << "the start screen never finished loading";
    engine::EventDispatcher* events = director->getEventDispatcher();
    events->dispatchTouchBegan(0, engine::Vec2(400, 240));
    events->dispatchTouchEnded(0, engine::Vec2(400, 240));
    frame();
    ASSERT_NE(dynamic_cast<MainLayer*>(runningLayer()), nullptr) << "the lobby never showed";
    syncedFiles = nullptr;
  }

  engine::Node* runningLayer() const {
    engine::Scene* running = director->getRunningScene();
    return running && running->getChildrenCount() > 0 ? running->getChildren().front() : nullptr;
  }

  std::string syncList() const {
    std::string list;
    for (const std::string& file : synced_) list += "\n  " + file;
    return list;
  }

  int syncsOf(const std::string& file) const {
    int count = 0;
    for (const std::string& synced : synced_) count += synced == file ? 1 : 0;
    return count;
  }

  static int savedVersion() {
    auto* row = static_cast<DataBase*>(DataBaseService::getInstance()->findUniqueByProperty(
        DataBase::CLAZZ, "id", 1, nullptr, false));
    return row ? row->getVersion() : -1;
  }

  std::vector<std::string> synced_;
};

// The first launch: three files installed from the package, each flushed before its rename (a
// renamed torn file would stop the start-up); three commits of the save file: the start-up
// steps and the migration, what the start screen's first network time stores (the
// returning-player check, the activity resets, the two time keys), and the lobby's daily
// checks (the day's tasks drawn, the activity counters reset); and four of the leaderboard
// file: the first day's seeding of the opponents' growth, the start screen's seeding of the PVP
// ratings (the packaged ladder has none), the first endless season started by the first network
// time, and the lobby raising the player's own row to their power. A commit costs
// five syncs with SQLite's rollback journal at synchronous FULL: the journal, the folder (when
// the journal is new; the save file's first flush also makes the three installs' renames
// durable), the journal's header, the file, and the journal's reset.
TEST_F(FirstLaunchSyncTest, FirstLaunchToTheLobbySyncsAtMostThirtyThreeTimes) {
  launchToTheLobby();

  EXPECT_LE(synced_.size(), 33u) << syncList();
  for (const char* part : {"Grimwarden.db.part", "Grimwarden_info.db.part", "RankList.db.part"}) {
    EXPECT_EQ(syncsOf(part), 1) << part << syncList();
  }
  EXPECT_EQ(syncsOf("Grimwarden.db"), 3) << "three commits of the save file" << syncList();
  EXPECT_EQ(syncsOf("RankList.db"), 4) << "four commits of the leaderboard" << syncList();
  EXPECT_EQ(syncsOf(kFolder), 2) << "the folder flushed once per new journal" << syncList();
  EXPECT_EQ(syncsOf("Grimwarden.db.backup.part"), 0) << "the package is the backup" << syncList();
  EXPECT_EQ(savedVersion(), 1);
}

// A save file written by an earlier launch but not migrated (that launch was cut short): the
// start-up writes are committed, the save file is backed up from what is committed, and the
// migration follows in its own commit, with no error on the way.
TEST_F(FirstLaunchSyncTest, UnmigratedSaveFileIsBackedUpFromItsCommittedState) {
  DataBaseService* dataBase = DataBaseService::getInstance();
  ASSERT_TRUE(dataBase->execSql("CREATE TABLE EarlierLaunch (x)", false, false, false));
  ASSERT_FALSE(dataBase->saveHoldsPackagedFile());
  ASSERT_TRUE(dataBase->checkVersion());

  launchToTheLobby();

  EXPECT_EQ(syncsOf("Grimwarden.db.backup.part"), 1) << syncList();
  EXPECT_EQ(syncsOf(kFolder), 3)
      << "the backup in place, then gone for good, and the leaderboard's new journal" << syncList();
  EXPECT_EQ(syncsOf("Grimwarden.db"), 4)
      << "the start-up writes, the migration, the first network time, the lobby's checks"
      << syncList();
  EXPECT_FALSE(std::filesystem::exists(testing_support::writableDir() + "Grimwarden.db.backup"));
  EXPECT_EQ(savedVersion(), 1);
}

}  // namespace
