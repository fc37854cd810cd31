// The wingman's chain of decorators: built from its rows in table order (the first row
// innermost), skipping a row whose class or parameter row is missing; every call passes through
// the whole chain, and `getWingman` answers the base from anywhere in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/WingmanDao.h"
#include "GameUI/Sprite/Wingman/ProbeDecorator.h"
#include "GameUI/Sprite/Wingman/WingmanBattle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/PlayerService.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

namespace {

using wingman_test::calls;

// Builds wingmen through `WingmanBase::create` from decorator rows that a test inserts first,
// since the chain is put together at creation and later rows would not be seen. The result is
// examined from its outermost object: the links inward, the base behind `getWingman`, the captured
// log and the `calls()` list that the probes write to. A role passed to `create` makes a battle
// wingman, a null role a picture for a screen. The last tests leave the chain and look at the
// effect helpers of a decorator and at the loading of armature files.
class WingmanChainTest : public wingman_test::WingmanBattleTest {
 protected:
  // Hides the fixture's static helper of the same name and inserts the same columns. The name is
  // put between quotes as it stands, so it must hold no single quote.
  void addRow(int id, const std::string& name, int decoratorId) {
    runConfig(
        "INSERT INTO WingmanUseDecoratorInfo (id, wingmanId, decoratorName, decoratorId) "
        "VALUES (" +
        std::to_string(id) + ", " + std::to_string(wingman_test::kPlainWingman) + ", '" + name +
        "', " + std::to_string(decoratorId) + ")");
  }
  // `calls()` lives outside the fixture, so entries left by one test would show up in the next
  // one's comparison.
  void TearDown() override {
    calls().clear();
    WingmanBattleTest::TearDown();
  }
};

TEST_F(WingmanChainTest, WithoutRowsTheWingmanIsAStillPicture) {
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  EXPECT_EQ(wingman->getClassName(), "WingmanBase");
  // With no decorator around it the base is its own outermost object, so `getWingman` has to
  // answer the object itself.
  EXPECT_EQ(wingman->getWingman(), wingman.get());
  EXPECT_EQ(wingman->getDtype(), 1);
  wingman->setPosition(200.0f, 150.0f);
  // 120 frames of 1/60 s are two seconds, in which neither `move` nor `AI` of the bare base may
  // shift it or change its idle.
  for (int i = 0; i < 120; ++i) {
    wingman->move(wingman_test::kFrame);
    wingman->AI(wingman_test::kFrame);
  }
  EXPECT_EQ(wingman->getPosition(), engine::Vec2(200.0f, 150.0f));
  EXPECT_EQ(playing(*wingman), "battle_wait");
  EXPECT_FALSE(wingman->getBanAttack());
  EXPECT_EQ(wingman->getAtt(AttackNature::WEAPON_GUN), 0);
}

TEST_F(WingmanChainTest, TheFirstRowIsInnermostAndMissingOnesAreSkipped) {
  addRow(9001, "ProbeDecorator", 1);
  addRow(9002, "NoSuchDecorator", 5);
  addRow(9003, "ProbeDecorator", 2);
  addRow(9004, "", 0);
  addRow(9005, "ProbeDecorator", 0);  // its parameter row is missing
  // The capture has to start before the wingman is made, because the skipped rows are reported
  // while the chain is being built.
  testing_support::LogCapture log;
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  EXPECT_TRUE(log.contains("NoSuchDecorator Info Read Error!"));
  EXPECT_TRUE(log.contains("ProbeDecorator Info Read Error!"));

  // Of the five rows two become links: row 9003 (parameter 2) outside, row 9001 (parameter 1)
  // inside it, then the base. A skipped row leaves no gap, so the outer link's inner object is
  // directly the other probe.
  auto* outer = dynamic_cast<WingmanDecorator*>(wingman.get());
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->getDecoratorId(), 2);
  auto* inner = dynamic_cast<WingmanDecorator*>(outer->getInner());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->getDecoratorId(), 1);
  EXPECT_EQ(inner->getInner()->getClassName(), "WingmanBase");
  EXPECT_EQ(outer->getWingman(), inner->getInner());
  EXPECT_EQ(inner->getWingman(), inner->getInner());

  wingman->move(wingman_test::kFrame);
  wingman->AI(wingman_test::kFrame);
  wingman->initPoint();
  wingman->destroy();
  // For each call the inner probe 1 is recorded before the outer probe 2, so an outer decorator
  // acts on what the inner ones have already done.
  EXPECT_EQ(calls(), (std::vector<std::string>{"move 1", "move 2", "AI 1", "AI 2", "initPoint 1",
                                               "initPoint 2", "destroy 1", "destroy 2"}));
}

TEST_F(WingmanChainTest, OnlyABattlesWingmanLivesAmongTheActors) {
  // A screen's figure is a picture: a screen showing it after a battle holds no battle actor.
  addRow(9001, "ProbeDecorator", 1);
  ActorHandles& actors = ActorHandles::getInstance();
  // The count is compared with its value before, so actors that the battle itself registered do
  // not matter.
  const std::size_t before = actors.liveCount();
  engine::RefPtr<WingmanBase> figure = WingmanBase::create(wingman_test::kPlainWingman, 0, nullptr);
  ASSERT_TRUE(figure);
  EXPECT_EQ(actors.liveCount(), before);
  // The picture's base still has a handle to ask for, but it must resolve to null.
  EXPECT_FALSE(actors.resolve(figure->getWingman()->getActorHandle()));

  engine::RefPtr<WingmanBase> fighter = plainWingman();
  ASSERT_TRUE(fighter);
  EXPECT_EQ(actors.liveCount(), before + 2);  // the base and its decorator
  // The handle leads to the base even though `fighter` points to the decorator around it.
  EXPECT_EQ(actors.resolve(fighter->getWingman()->getActorHandle()), fighter->getWingman());
}

TEST_F(WingmanChainTest, AWingmanWithoutItsRowIsNotMade) {
  testing_support::LogCapture log;
  EXPECT_FALSE(WingmanBase::create(99999, 0, role.get()));
  EXPECT_TRUE(log.contains("wingman 99999 has no configuration row"));
}

TEST_F(WingmanChainTest, TheArmatureFileFollowsTheResourceName) {
  WingmanInfo* info = WingmanDao::getInstance()->findWingmanData(301);
  ASSERT_TRUE(info);
  EXPECT_EQ(WingmanBase::getArmatureFilePath(info), "armature/wingman/wingman_301.ExportJson");
  // A null row gives an empty path instead of being read.
  EXPECT_EQ(WingmanBase::getArmatureFilePath(nullptr), "");
}

TEST_F(WingmanChainTest, DestroyDropsTheFrameHandlerOfTheChain) {
  addRow(9001, "ProbeDecorator", 1);
  engine::RefPtr<WingmanBase> wingman = plainWingman();
  ASSERT_TRUE(wingman);
  WingmanBase* base = wingman->getWingman();
  int events = 0;
  // The handler is set on the base, not on the decorator, and captures the local counter by
  // reference, so it must not run after this test returns.
  base->setFrameEventHandler([&events](engine::Bone*, const std::string&) { ++events; });
  ASSERT_TRUE(
      base->playAnimation("shoot", WingmanBase::kActionPriority, WingmanBase::kActionRequest));
  runPicture(*base, 1.0f);
  EXPECT_EQ(events, 1);
  // Called on the outermost link, `destroy` has to reach the base and take the handler off it; the
  // picture itself stays usable.
  wingman->destroy();
  // Clears the need left by "shoot", so that the request for "attack" at the same priority is
  // accepted and its frames really run.
  base->setPlaybackNeeds(0);
  ASSERT_TRUE(
      base->playAnimation("attack", WingmanBase::kActionPriority, WingmanBase::kActionRequest));
  runPicture(*base, 1.0f);
  EXPECT_EQ(events, 1);
}

TEST_F(WingmanChainTest, ABaseThatOutlivesItsChainCallsNoHandlerOfIt) {
  addRow(9001, "ProbeDecorator", 1);
  engine::RefPtr<WingmanBase> chain = WingmanBase::create(wingman_test::kPlainWingman, 0, nullptr);
  ASSERT_TRUE(chain);
  // This second reference keeps the base alive once the chain around it is released.
  engine::RefPtr<WingmanBase> base = chain->getWingman();
  // If both were the same object, dropping `chain` below would release nothing and the test would
  // prove nothing.
  ASSERT_NE(base.get(), chain.get());
  int events = 0;
  base->setFrameEventHandler([&events](engine::Bone*, const std::string&) { ++events; });
  chain = nullptr;
  // The pool may still hold a reference to the decorator; clearing it lets the chain end here,
  // before the movement is played.
  engine::AutoreleasePool::getInstance()->clear();
  ASSERT_TRUE(
      base->playAnimation("shoot", WingmanBase::kActionPriority, WingmanBase::kActionRequest));
  runPicture(*base, 1.0f);
  EXPECT_EQ(events, 0);
}

TEST_F(WingmanChainTest, AnEffectThatDoesNotLoadIsLeftOut) {
  testing_support::LogCapture log;
  EXPECT_FALSE(wingman_test::ProbeDecorator::makeEffect("gx_no_such_effect"));
  EXPECT_TRUE(log.contains("gx_no_such_effect does not load"));
  EXPECT_FALSE(wingman_test::ProbeDecorator::makeEffect(""));
  engine::RefPtr<engine::Armature> effect = wingman_test::ProbeDecorator::makeEffect("wingman_321");
  ASSERT_TRUE(effect);
  // A loaded effect gets the same speed scale as the wingman's own movements.
  EXPECT_FLOAT_EQ(effect->getAnimation()->getSpeedScale(), WingmanBase::kAnimationSpeed);
}

TEST_F(WingmanChainTest, AnEffectIsScaledToAHeightUnlessItHasNone) {
  struct Case {
    float ownHeight;
    float height;
    float scale;
  };
  // The scale is wanted height over own height: 60 / 20 = 3 and 10 / 40 = 0.25. A height of 0
  // cannot be divided by, so the third effect keeps the 0.7 it had.
  const Case cases[] = {{20.0f, 60.0f, 3.0f}, {40.0f, 10.0f, 0.25f}, {0.0f, 60.0f, 0.7f}};
  for (const Case& c : cases) {
    engine::RefPtr<engine::Node> effect = engine::Node::create();
    effect->setContentSize(engine::Size(10.0f, c.ownHeight));
    // The starting scale shows that the result replaces the old one: the first case ends at 3, not
    // at 3 x 0.7 = 2.1.
    effect->setScale(0.7f);
    wingman_test::ProbeDecorator::scaleToHeight(*effect, c.height);
    EXPECT_FLOAT_EQ(effect->getScaleX(), c.scale) << c.ownHeight;
    EXPECT_FLOAT_EQ(effect->getScaleY(), c.scale) << c.ownHeight;
  }
}

TEST_F(WingmanChainTest, TheBattleLoadsTheEquippedWingmanAndWingman330) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // Loads queued earlier may still be waiting, so the checks below count from this number.
  const std::size_t pending = armatures->getPendingLoadCount();
  PlayerService::getInstance()->setEquipmentWingmanid(0);
  WingmanBase::loadTex();
  EXPECT_EQ(armatures->getPendingLoadCount(), pending);
  PlayerService::getInstance()->setEquipmentWingmanid(391);
  WingmanBase::loadTex();
  // Two files are queued, the equipped 391 and the 330 that is loaded along with it; with id 0
  // above not even 330 was queued.
  EXPECT_EQ(armatures->getPendingLoadCount(), pending + 2);
  // `loadTex` only queues the files; they become loaded while the main loop runs.
  EXPECT_FALSE(armatures->isFileLoaded("armature/wingman/wingman_391.ExportJson"));
  // One frame for each waiting load, the earlier ones included, is enough to finish them all.
  for (std::size_t i = 0; i < pending + 2; ++i)
    engine::Director::getInstance()->mainLoop(wingman_test::kFrame);
  EXPECT_TRUE(armatures->isFileLoaded("armature/wingman/wingman_391.ExportJson"));
  EXPECT_TRUE(armatures->isFileLoaded("armature/wingman/wingman_330.ExportJson"));
}

}  // namespace
