// The common loading steps of a battle, run through the loading queue frame by frame: the
// order of the actors' hooks, the armatures loaded from the package (missing files and keys
// only noted), the steps that depend on the stage kind, and the endless mode's kinds.
#include "Service/Game/BattleCommonLoads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleLoadQueue.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/ui/SpriteFrameCache.h"
#include "support/TestEnvironment.h"

namespace {

using Stage = BattleCommonLoads::Stage;

// The gun slots are fixed at 1 and 2, which is where the "gun 1", "gun 2", "bullets 1" and
// "bullets 2" entries of the expected order come from.
Stage stage(int crossType, int crossId, int language, bool endless = false) {
  Stage s;
  s.crossType = crossType;
  s.crossId = crossId;
  s.language = language;
  s.gunSlots = {1, 2};
  s.endless = endless;
  return s;
}

class BattleCommonLoadsTest : public ::testing::Test {
 protected:
  // The queue is declared before calls and so is built first. The callback may touch calls only
  // when it is run later, not while the queue is being constructed.
  BattleCommonLoadsTest() : queue([this] { calls.push_back("loaded"); }) {}
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  BattleCommonLoads::Hooks recordingHooks() {
    BattleCommonLoads::Hooks h;
    // The lambdas keep the bare name pointer, which is fine for string literals, and the fixture's
    // address, so the hooks must not outlive the fixture.
    auto named = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    auto bySlot = [this](const char* name) {
      // Joins the label and the slot number, so "gun " with slot 2 is recorded as "gun 2".
      return [this, name](int slot) { calls.push_back(name + std::to_string(slot)); };
    };
    h.loadRole = named("role");
    h.loadUiProps = named("ui props");
    h.loadCombatDigits = named("digits");
    h.loadGun = bySlot("gun ");
    h.preloadFriend = named("friend");
    h.preloadSectionKinds = named("sections");
    // The preloaded ids and names go to lists of their own, so calls holds just the order of the
    // steps while each kind can be compared by itself.
    h.preloadEnemy = [this](int id) { enemies.push_back(id); };
    h.preloadObstacle = [this](int id) { obstacles.push_back(id); };
    h.preloadDebris = [this](const std::string& name) { debris.push_back(name); };
    h.preloadBullet = [this](int id) { bullets.push_back(id); };
    h.loadBullets = bySlot("bullets ");
    h.loadSkillsAndProps = named("skills");
    h.createTasks = named("tasks");
    h.initPool = named("pool");
    return h;
  }
  void runToTheEnd() {
    queue.start();
    // Each pass is one director frame, which lets the queue advance. The limit of 40 frames turns
    // a queue that never finishes into a failed check instead of a hang.
    for (int frame = 0; frame < 40 && (queue.isRunning() || !queue.isLoaded()); ++frame) {
      engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    // A failed ASSERT leaves only this helper; the test that called it carries on with its own
    // checks.
    ASSERT_FALSE(queue.isRunning());
  }

  BattleLoadQueue queue;
  std::vector<std::string> calls;
  std::vector<int> enemies, obstacles, bullets;
  std::vector<std::string> debris;
};

TEST_F(BattleCommonLoadsTest, AStoryStageLoadsInOrderAndEndsOnce) {
  testing_support::LogCapture log;
  BattleCommonLoads::queue(queue, stage(1, 11, 0), recordingHooks());
  // The friend and the section scan run while the queue is filled.
  EXPECT_EQ(calls, (std::vector<std::string>{"friend", "sections"}));
  runToTheEnd();

  std::vector<std::string> steps;
  // The end callback is filtered out of the step order and counted separately below, so the test
  // fixes how often it comes but not its place among the steps.
  for (const std::string& call : calls) {
    if (call != "loaded")
      steps.push_back(call);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"friend", "sections", "role", "ui props", "digits",
                                             "gun 1", "gun 2", "bullets 1", "bullets 2", "skills",
                                             "tasks", "pool"}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "loaded"), 1);
  auto* armatures = engine::ArmatureDataManager::getInstance();
  for (const char* path : {"armature/lighteffects/battle_effects/battle_effects.ExportJson",
                           "armature/Element/Element_Body.ExportJson",
                           "armature/debris/beiji_xue_1/beiji_xue_1.ExportJson",
                           "armature/prop/diaoluo_998/diaoluo_998.ExportJson",
                           "armature/lighteffects/lj_320_gx2/lj_320_gx2.ExportJson",
                           "armature/gun/js_huohuayan.ExportJson"}) {
    EXPECT_TRUE(armatures->isFileLoaded(path)) << path;
  }
  EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
      "armature/enemy/FKtongji0_EN.plist"));
  // What the sample package lacks is noted and skipped.
  EXPECT_TRUE(log.contains("SHOUWEI_AM"));
  EXPECT_TRUE(log.contains("BUFF_PLIST"));
  // That sheet belongs to the guard stage, so a story stage must not even try it; an attempt would
  // have left its name in the log.
  EXPECT_FALSE(log.contains("FKshouwei0"));
}

TEST_F(BattleCommonLoadsTest, StageKindDecidesTheGuardAndKindSteps) {
  // The two guard rows differ only in crossId, 2001 against 2000, so the cross type alone does not
  // decide: 2001 adds a fifteenth step and the guard poster, while 2000 behaves like the story
  // stage. Language 0 goes with the _EN sheets and 1 with the _CN ones.
  const struct {
    const char* what;
    Stage stage;
    std::size_t steps;
    bool scansSections;
    // The poster sheet the stage reads (read when the package has it, else noted as missing),
    // or null.
    const char* poster;
  } cases[] = {
      {"story stage", stage(1, 11, 0), 14, true, "FKtongji0_EN.plist"},
      {"guard stage", stage(4, 2001, 1), 15, true, "FKshouwei0_CN.plist"},
      {"guard stage of a normal chapter", stage(4, 2000, 1), 14, true, "FKtongji0_CN.plist"},
      {"endless level", stage(100, 1000, 0, true), 18, false, nullptr},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    // The hooks of every case write to the same fixture list, so the entries of the case before
    // must go first.
    calls.clear();
    // This queue is filled but never started. Its size can then be read before any step has run,
    // and the steps are drained by calling loadTexFunc by hand, without director frames.
    BattleLoadQueue fresh([] {});
    BattleCommonLoads::queue(fresh, c.stage, recordingHooks());
    EXPECT_EQ(fresh.size(), c.steps) << c.what;
    // The section scan happens while the queue is being filled, so it can be counted before the
    // first step runs.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sections"), c.scansSections ? 1 : 0)
        << c.what;
    if (c.poster == nullptr)
      continue;  // the endless kinds have a test of their own
    while (fresh.size() > 0) fresh.loadTexFunc(0.0f);
    // Either outcome shows that the step asked for the right sheet: it is in the cache, or its
    // name was logged.
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
                    std::string("armature/enemy/") + c.poster) ||
                log.contains(c.poster))
        << c.what;
  }
}

TEST_F(BattleCommonLoadsTest, AnEndlessLevelPreloadsEveryKindButTheExcludedEnemies) {
  auto* db = DataBaseService::getInstance();
  // Of these three added ids only 50000 turns up in the expected enemies; 3050 and 50001 are the
  // excluded ones.
  for (int id : {3050, 50000, 50001}) {
    ASSERT_TRUE(db->execSql("INSERT INTO EnemyInfo (id) VALUES (?1)", {SqlValue(std::int64_t{id})},
                            true, false));
  }
  BattleCommonLoads::queue(queue, stage(100, 1000, 0, true), recordingHooks());
  runToTheEnd();
  // The comparison is exact, so it checks the order and the absence of repeats as well as the ids.
  EXPECT_EQ(enemies,
            (std::vector<int>{100, 1001, 1002, 1003, 1004, 1040, 1501, 2001, 2002, 50000}));
  EXPECT_EQ(obstacles, (std::vector<int>{1, 2, 3, 8, 30, 51, 52, 53, 54, 1040}));
  EXPECT_EQ(debris, (std::vector<std::string>{"debris_crate", "debris_barrel"}));
  EXPECT_EQ(bullets, (std::vector<int>{1,    2,    3,    4,    5,    6,    7,    122,  141,
                                       1110, 1111, 1112, 1113, 1114, 1120, 1121, 1122, 1123,
                                       1124, 1130, 1131, 1140, 1141, 1150, 1160, 1161, 3090}));
}

TEST_F(BattleCommonLoadsTest, EmptyHooksAreSkipped) {
  // No hook is set at all. The endless stage makes the longest queue of the cases above, 18 steps,
  // and it has to run to its end all the same.
  BattleCommonLoads::queue(queue, stage(100, 1000, 0, true), BattleCommonLoads::Hooks());
  runToTheEnd();
  // The one entry comes from the fixture's own end callback, not from a hook.
  EXPECT_EQ(calls, (std::vector<std::string>{"loaded"}));
}

}  // namespace
