// The big skill's layer: its damage by frame event and stage factor, the one start of the
// character's skill per show, its hold on every touch while it plays and its end, at a win and
// under a loss.
#include "GameUI/Sprite/Skill/BigSkill.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/SkillBattle.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/TriggerInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

// The probe is named to the trigger only by its class name, so the test holds no instance to ask.
// The count therefore lives in a static outside the class and must be set to 0 before use.
int& bigSkillHits() {
  static int count = 0;
  return count;
}

// Counts the big skill's hit events (900) its trigger lets through.
class BigSkillHitProbe : public TriggerAction {
  DECLARE_CLASS(BigSkillHitProbe)
 public:
  void exec(GameEvent* /*event*/) override { ++bigSkillHits(); }
};
// Registration lets the class be found by the name that the trigger row carries in its action
// name.
IMPLEMENT_CLASS(BigSkillHitProbe)

namespace {

using skill_battle::SkillBattleTest;
using skill_battle::TargetRole;

// Runs each test on the shared battle of stage 11, with the layer the battle itself made. Tests
// drive the layer by calling its frame and movement events directly instead of waiting for the
// animation to play.
class BigSkillTest : public SkillBattleTest {
 protected:
  void SetUp() override {
    SkillBattleTest::SetUp();
    // The base set-up must come first, since it starts the battle and registers the presenter
    // whose makeBigSkill creates this layer.
    skill = dynamic_cast<BigSkill*>(game()->getBigSkill());
    ASSERT_NE(skill, nullptr) << "the battle makes the sample skin's big skill";
  }
  void TearDown() override {
    // Listeners added by the tests capture local counters by reference and the director's
    // dispatcher outlives the test, so none may remain to be called by a later test's touches.
    engine::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    SkillBattleTest::TearDown();
  }
  // Shows the skill as the battle's button does, with a full bar.
  void showWithFullBar() {
    // 10000 points are exactly one big skill's worth; with 9999 the button is refused.
    role->setSP(10000);
    game()->showBigSkill(nullptr);
  }
  void frameEvent(const char* name) { skill->onFrameEvent(nullptr, name, 0, 0); }

  BigSkill* skill = nullptr;
};

TEST_F(BigSkillTest, EachFrameEventDealsItsDamageByTheStageFactor) {
  struct Case {
    const char* event;
    int stageId;
    int hpCoefficient;
    int damage;
    bool knockBack;
  };
  // Base damages are 20 for onCollision, 70 for onCollision1 and 400 for attBullet2, scaled by the
  // coefficient in percent: 70 * 250 / 100 = 175, and 400 * 50 / 100 = 200. With stage id -1 the
  // coefficient is left out, so 250 still gives 20. The event is recognised inside a longer name,
  // and x_onCollision1 must give 70 rather than the 20 of the shorter name it contains. Only
  // attBullet2 does not push the enemy back.
  const Case cases[] = {
      {"onCollision", 11, 250, 50, true},   {"onCollision", -1, 250, 20, true},
      {"onCollision", 11, 100, 20, true},   {"x_onCollision1", 11, 100, 70, true},
      {"onCollision1", 11, 250, 175, true}, {"attBullet2", 11, 100, 400, false},
      {"attBullet2_b", 11, 50, 200, false}, {"zorder", 11, 100, 0, false},
      {"playSound_x", 11, 100, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    stage->setId(c.stageId);
    stage->setHpCoefficient(c.hpCoefficient);
    TargetRole* inView = targetAt(300.0f, kGroundTop);
    TargetRole* outOfView = targetAt(2400.0f, kGroundTop);
    skill->setVisible(true);
    frameEvent(c.event);
    if (c.damage == 0) {
      // An event that is no strike must not reach the enemy at all, not even as a hit of 0.
      EXPECT_TRUE(inView->hits.empty());
    } else {
      ASSERT_EQ(inView->hits.size(), 1u);
      EXPECT_EQ(inView->hits[0].damage, c.damage);
      EXPECT_EQ(inView->hits[0].attacker, role.get());
      EXPECT_EQ(inView->hits[0].bombBodyLevel, 1);
      EXPECT_EQ(inView->pushes.size(), c.knockBack ? 1u : 0u);
    }
    EXPECT_TRUE(outOfView->hits.empty()) << "enemies out of view are untouched";
    // The list holds the only lasting reference to the targets, so both pointers are finished with
    // before this clear. It also gives the next row fresh targets with no recorded hits.
    game()->getEnemys().clear();
  }
}

// All three strikes cost a crate the same, 100000 down to 98000, although they hurt enemies by
// different amounts.
TEST_F(BigSkillTest, ObstaclesInViewTakeTwoThousand) {
  for (const char* event : {"onCollision", "onCollision1", "attBullet2"}) {
    SCOPED_TRACE(event);
    ObstaclesBase* inView = crateAt(300.0f, kGroundTop);
    ObstaclesBase* outOfView = crateAt(2400.0f, kGroundTop);
    ASSERT_TRUE(inView && outOfView);
    skill->setVisible(true);
    frameEvent(event);
    EXPECT_EQ(inView->getHp(), 100000 - BigSkill::kObstacleDamage);
    EXPECT_EQ(outOfView->getHp(), 100000);
    game()->getObstacles().clear();
  }
}

// The target stands where the other tests hit it, so the hidden layer is the only thing that
// spares it.
TEST_F(BigSkillTest, NothingIsHurtWhileTheLayerIsHidden) {
  TargetRole* target = targetAt(300.0f, kGroundTop);
  skill->setVisible(false);
  frameEvent("onCollision");
  EXPECT_TRUE(target->hits.empty());
}

TEST_F(BigSkillTest, TheHitEventGoesOutOncePerStrikeAndNeverForTheSecondStrike) {
  auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  row->setId(1);
  row->setEventType(GameEventTypes::kBigSkillHit);
  row->setTargetId(-1);
  // The condition is true for every event, so the count depends only on how often the layer sends
  // the hit event.
  row->setConditionLambda("1 = 1");
  row->setActionName(BigSkillHitProbe::CLAZZ);
  TriggerService::getInstance()->registerTrigger(Trigger::create(row));
  bigSkillHits() = 0;
  skill->setVisible(true);
  frameEvent("onCollision");
  EXPECT_EQ(bigSkillHits(), 1);
  // Neither the second strike nor the bullet strike sends the event, so the count stays at 1 until
  // the next onCollision raises it to 2.
  frameEvent("onCollision1");
  frameEvent("attBullet2");
  EXPECT_EQ(bigSkillHits(), 1);
  frameEvent("onCollision");
  EXPECT_EQ(bigSkillHits(), 2);
}

TEST_F(BigSkillTest, OneShowStartsTheCharactersSkillOnceAtItsFirstFrameEvent) {
  role->getBuffHelper()->addBuff(301, 1);  // kind 2: the trial gun, 10000 points at once
  // Two shows' worth of points make a repeated start visible: three frame events in one show must
  // leave 20000 - 10000 = 10000, and a second start would take more.
  role->setSP(20000);
  role->getBuffHelper()->addBuff(UserRole::kSkillBarBuff, 1);
  game()->showBigSkill(nullptr);
  ASSERT_TRUE(skill->getPlaying());
  EXPECT_TRUE(game()->getPause()) << "the show stops the battle";
  frameEvent("onCollision");
  EXPECT_FALSE(game()->getPause()) << "the character's skill resumes it";
  EXPECT_EQ(role->getBigSkillType(), UserRole::kTrialGunSkill);
  frameEvent("onCollision1");
  frameEvent("attBullet2");
  EXPECT_EQ(role->getSP(), 10000) << "one show takes one big skill's points";
}

TEST_F(BigSkillTest, ATouchDuringTheSkillReachesNoOtherControl) {
  int reached = 0;
  engine::RefPtr<engine::EventListenerTouchOneByOne> control =
      engine::EventListenerTouchOneByOne::create();
  control->onTouchBegan = [&reached](engine::Touch*, engine::Event*) {
    ++reached;
    return true;
  };
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // This control stands for whatever lies under the layer. It would accept the touch, so a count
  // of 0 proves that the layer took it first.
  dispatcher->addEventListenerWithFixedPriority(control.get(), 1);
  showWithFullBar();
  ASSERT_TRUE(skill->isHoldingTouches());
  dispatcher->dispatchTouchBegan(1, engine::Vec2(400, 240));
  dispatcher->dispatchTouchEnded(1, engine::Vec2(400, 240));
  EXPECT_EQ(reached, 0);

  frameEvent("onCollision");
  // The end of the movement is reported by hand. It must hide the layer and its dimming, let go of
  // the touches and resume the battle.
  skill->animationEvent(skill->getArmature(), engine::MovementEventType::COMPLETE, "play");
  EXPECT_FALSE(skill->isVisible());
  EXPECT_FALSE(skill->getDimming()->isVisible());
  EXPECT_FALSE(game()->getPause()) << "the end resumes the battle";
  dispatcher->dispatchTouchBegan(2, engine::Vec2(400, 240));
  EXPECT_EQ(reached, 1) << "after the skill touches reach the battle again";
}

TEST_F(BigSkillTest, AWinDuringTheSkillLetsTouchesReachTheWin) {
  int reached = 0;
  engine::RefPtr<engine::EventListenerTouchOneByOne> winDialog =
      engine::EventListenerTouchOneByOne::create();
  winDialog->onTouchBegan = [&reached](engine::Touch*, engine::Event*) {
    ++reached;
    return true;
  };
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithFixedPriority(winDialog.get(), 1);
  showWithFullBar();
  frameEvent("onCollision");
  // The win arrives before the movement's end is reported, so showWin itself has to hide the layer
  // and free the touches; otherwise the dialog's own listener would get none.
  game()->showWin();
  EXPECT_FALSE(skill->isHoldingTouches());
  EXPECT_FALSE(skill->isVisible());
  dispatcher->dispatchTouchBegan(1, engine::Vec2(400, 240));
  EXPECT_EQ(reached, 1);
}

// Once the character's skill has resumed the battle, a stop that comes before the show ends
// is another's: the show's end leaves it. A show without a frame event still holds its own.
TEST_F(BigSkillTest, TheEndResumesOnlyTheStopOfItsOwnShow) {
  // With nothing told, the show's own stop still stands and its end lifts it, giving false. In the
  // other two rows the frame event has already lifted that stop, so the later setPause belongs to
  // someone else and must survive the end, giving true.
  enum class Meanwhile { kNothingTold, kLoss, kPauseDialog };
  const struct {
    Meanwhile meanwhile;
    bool pausedAfter;
  } cases[] = {{Meanwhile::kNothingTold, false},
               {Meanwhile::kPauseDialog, true},
               {Meanwhile::kLoss, true}};  // the loss last: the character stays dead
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.meanwhile));
    showWithFullBar();
    if (c.meanwhile != Meanwhile::kNothingTold) {
      frameEvent("onCollision");
      ASSERT_FALSE(game()->getPause());
      if (c.meanwhile == Meanwhile::kLoss)
        role->onDead();
      game()->setPause(true, true);  // the revival offer, or the pause dialog of a background
    }
    skill->animationEvent(skill->getArmature(), engine::MovementEventType::COMPLETE, "play");
    // The touches are let go in every row, even where the battle stays stopped, or a dialog opened
    // meanwhile could not be used.
    EXPECT_FALSE(skill->isHoldingTouches());
    EXPECT_EQ(game()->getPause(), c.pausedAfter);
    // Lifts whatever stop the row left, so the next show starts from a running battle.
    game()->setPause(false, true);
  }
}

TEST_F(BigSkillTest, TheBattlesTearDownLetsGoOfTheTouchesItHolds) {
  // This extra reference keeps the layer alive past the tear-down, so its state can still be read
  // afterwards.
  const engine::RefPtr<BigSkill> held(skill);
  showWithFullBar();
  ASSERT_TRUE(held->isHoldingTouches());
  game()->destroy(false);
  EXPECT_FALSE(held->isHoldingTouches());
}

TEST_F(BigSkillTest, TheButtonIsRefusedWithoutABigSkillsWorthOrAfterAWin) {
  role->setSP(9999);
  game()->showBigSkill(nullptr);
  EXPECT_FALSE(skill->getPlaying());
  // The bar is full now, so only the pending win can be what refuses the button.
  role->setSP(10000);
  game()->setNeedShowWin(true);
  game()->showBigSkill(nullptr);
  EXPECT_FALSE(skill->getPlaying());
}

// The battle loads the big skill's flash by the worn skin's family: every skin of the package
// has it, or that skin's battles would have no big skill (found by the soak, skin 1160).
TEST_F(BigSkillTest, EverySkinOfThePackageHasItsBigSkillsFlash) {
  UserSkinService* skins = UserSkinService::getInstance();
  const int worn = skins->getUsingSkinId();
  for (ModelBase* row : DataBaseService::getInstance()->findAll(UserSkinInfo::CLAZZ)) {
    const int skinId = static_cast<UserSkinInfo*>(row)->getId();
    skins->useSkin(skinId);
    // A missing flash shows as a null layer. The check does not end the test, so every skin
    // lacking one is listed and the worn skin is still put back after the loop.
    EXPECT_NE(BigSkill::create(), nullptr) << "skin " << skinId;
  }
  skins->useSkin(worn);
}

}  // namespace
