// The sample package's level scripts: the general triggers and the tutorial stage's and stage
// 11's own triggers load from the configuration, their conditions pass and fail on the events
// they are written for, and an event dispatched through them is counted.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Model/Config/CrossInfo.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/GameEventType.h"
#include "Service/Trigger/TriggerService.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using trigger_test::ProbeSprite;

// The values a sample event may carry; a case sets those its condition reads.
struct EventValues {
  IntEnc stop;
  IntEnc score;
  IntEnc time;
  IntEnc weaponType;
  float speedRatio = 1.0f;
  bool xuliFull = false;
  std::string movementId;
  std::string frameEventId;
  engine::Node* userRole = nullptr;
  engine::Node* triggerRole = nullptr;
  ModelBase* dropInfo = nullptr;
};

// The tests work on the trigger service and the configuration shared by the whole process. A test
// picks its stage, registers that stage's triggers and checks them against events built from
// values_.
class SampleTriggersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DataBaseService::getInstance()->isUsable());
    service_ = TriggerService::getInstance();
  }
  void TearDown() override {
    // This runs even when an assertion ends a test early, so the triggers of one stage do not
    // remain for the next test.
    service_->removeSpecialTrigger();
    engine::AutoreleasePool::getInstance()->clear();
  }

  // The cast is unchecked; it is valid because the query names the CrossInfo table, just as the
  // next helper names TriggerInfo's.
  static CrossInfo* stage(int id) {
    return static_cast<CrossInfo*>(
        DataBaseService::getInstance()->findUniqueByProperty("CrossInfo", "id", id, nullptr, true));
  }
  static TriggerInfo* row(int id) {
    return static_cast<TriggerInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        TriggerInfo::CLAZZ, "id", id, nullptr, true));
  }
  // Every value is attached whatever the event type, so a condition finds each name it may read
  // and the cases need not list them. addData returns the event, which allows the chain.
  GameEvent* event(int type, engine::Node* target) {
    GameEvent* e = GameEvent::create(type, target);
    e->addData("stop", Condition::create(DataType::INT, &values_.stop, ""))
        ->addData("score", Condition::create(DataType::INT, &values_.score, ""))
        ->addData("time", Condition::create(DataType::INT, &values_.time, ""))
        ->addData("weaponType", Condition::create(DataType::INT, &values_.weaponType, ""))
        ->addData("speedRatio", Condition::create(DataType::FLOAT, &values_.speedRatio, ""))
        ->addData("xuliFull", Condition::create(DataType::BOOL, &values_.xuliFull, ""))
        ->addData("movementId", Condition::create(DataType::STRING, &values_.movementId, ""))
        ->addData("frameEventId", Condition::create(DataType::STRING, &values_.frameEventId, ""))
        ->addData("userRole", GameEvent::objectDatum(&values_.userRole))
        ->addData("triggerRole", GameEvent::objectDatum(&values_.triggerRole))
        ->addData("dropInfo", GameEvent::recordDatum(&values_.dropInfo));
    return e;
  }

  TriggerService* service_ = nullptr;
  EventValues values_;
};

TEST_F(SampleTriggersTest, EveryTriggerRowListensToAnEventTypeTheBattleRaises) {
  ModelArray rows = DataBaseService::getInstance()->findAll(TriggerInfo::CLAZZ);
  // With no rows the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(rows.empty());
  for (ModelBase* record : rows) {
    auto* trigger = static_cast<TriggerInfo*>(record);
    EXPECT_TRUE(GameEventTypes::isKnown(trigger->getEventType()))
        << trigger->getId() << " listens to " << trigger->getEventType();
    // An empty condition is accepted when it is built but fails each check, so a row without one
    // would load and stay silent.
    EXPECT_FALSE(trigger->getConditionLambda().empty()) << trigger->getId() << " never passes";
  }
  // A number outside the known types must be refused, or the check in the loop would prove
  // nothing.
  EXPECT_FALSE(GameEventTypes::isKnown(210));
}

TEST_F(SampleTriggersTest, TheStagesTriggersLoadForTheirBattle) {
  // Stage 11 has a win rule of its own, 100011.
  for (auto [stageId, win] : {std::pair{1, 100001}, std::pair{11, 100011}}) {
    // The stage is set first because registerSpecialTrigger() takes no argument and loads
    // different triggers depending on the current stage.
    GameService::getInstance()->setCrossInfo(stage(stageId));
    // In the second round this also shows that removal works: 100002 and 100003 were loaded for
    // stage 1 and must be gone before stage 11 registers them again.
    for (int id : {win, 100002, 100003})
      EXPECT_EQ(service_->getTrigger(row(id)), nullptr) << "before stage " << stageId;
    service_->registerSpecialTrigger();
    // The longer list adds triggers that are not tied to the win rule. They are left out of the
    // check above, which covers only the three that must be absent beforehand.
    for (int id : {win, 100002, 100003, 310101, 800001, 800006, 800012})
      EXPECT_NE(service_->getTrigger(row(id)), nullptr) << id << " in stage " << stageId;
    service_->removeSpecialTrigger();
  }
}

// The boss stages' win rule waits for the end of the last boss's fall (the boss marker never
// reports stop 100, so a rule on that stop could never pass).
TEST_F(SampleTriggersTest, ABossStageIsWonOnceItsLastBossHasFallen) {
  GameService::getInstance()->setCrossInfo(stage(1));
  service_->registerSpecialTrigger();
  Trigger* win = service_->getTrigger(row(100001));
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(row(100001)->getEventType(), GameEventTypes::kBossDeathOver);
  // The event has no target, so the rule must pass on the event type and its data alone.
  EXPECT_TRUE(win->check(event(GameEventTypes::kBossDeathOver, nullptr)));
  service_->removeSpecialTrigger();
}

TEST_F(SampleTriggersTest, EachSampleConditionPassesTheEventItIsWrittenFor) {
  GameService::getInstance()->setCrossInfo(stage(11));
  service_->registerSpecialTrigger();
  // The enemy, the fallen one and the lift start with 0 hp, as the death conditions need, while
  // the role has 100. The id tells the kinds apart: 1002 and 3 pass different conditions below.
  ProbeSprite* enemy = ProbeSprite::create(1002, 0);
  ProbeSprite* role = ProbeSprite::create(1, 100);
  ProbeSprite* fallen = ProbeSprite::create(3, 0);
  ProbeSprite* lift = ProbeSprite::create(3, 0);  // the lifts' kind
  auto* drop = ClassFactory::getInstance()->getClassByName<GoodsDropInfo>(GoodsDropInfo::CLAZZ);
  values_.userRole = role;
  values_.dropInfo = drop;

  // The two functions set the values for a check that must pass and one that must fail. A null
  // failing function marks a condition that depends on the target and not on these values; those
  // four triggers get their failing targets after the loop.
  struct Case {
    int id;
    int type;
    engine::Node* target;
    void (*passing)(EventValues&);
    void (*failing)(EventValues&);
  };
  // Failing values stay close to the passing ones so that the cause is clear. Trigger 800002
  // passes with stop 7 and score 600 and fails with stop 7 and score 100, so the score decides.
  // Trigger 800004 passes at time 120 and fails at 121, which pins its limit, and 800001 passes at
  // stop 5 but not at 4.
  const Case cases[] = {
      {100011, 300, fallen, [](EventValues&) {}, nullptr},
      {100002, 401, fallen, [](EventValues&) {}, nullptr},
      {800001, 10004, nullptr, [](EventValues& v) { v.stop = 5; },
       [](EventValues& v) { v.stop = 4; }},
      {800002, 10004, nullptr,
       [](EventValues& v) {
         v.stop = 7;
         v.score = 600;
       },
       [](EventValues& v) {
         v.stop = 7;
         v.score = 100;
       }},
      {800003, 300, enemy, [](EventValues&) {}, nullptr},
      {800004, 10003, nullptr, [](EventValues& v) { v.time = 120; },
       [](EventValues& v) { v.time = 121; }},
      {800005, 10003, nullptr, [](EventValues& v) { v.time = 112; },
       [](EventValues& v) { v.time = 130; }},
      {800006, 204, lift, [](EventValues& v) { v.speedRatio = 1.0f; },
       [](EventValues& v) { v.speedRatio = 2.5f; }},
      {800007, 208, enemy, [](EventValues& v) { v.movementId = "open"; },
       [](EventValues& v) { v.movementId = "close"; }},
      {800008, 212, enemy,
       [](EventValues& v) {
         v.frameEventId = "hit";
         v.triggerRole = v.userRole;
       },
       [](EventValues& v) {
         v.frameEventId = "hit";
         v.triggerRole = nullptr;
       }},
      {800009, 1101, nullptr, [](EventValues& v) { v.xuliFull = true; },
       [](EventValues& v) { v.xuliFull = false; }},
      {800010, 202, enemy, [](EventValues& v) { v.weaponType = 1; },
       [](EventValues& v) { v.weaponType = 3; }},
      {800011, 10005, nullptr,
       [](EventValues& v) {
         v.stop = 3;
         v.score = 150;
       },
       [](EventValues& v) {
         v.stop = 3;
         v.score = 50;
       }},
      {800013, 1000, fallen, [](EventValues&) {}, nullptr},
      {310101, 800, nullptr,
       [](EventValues& v) { static_cast<GoodsDropInfo*>(v.dropInfo)->setCount(2); },
       [](EventValues& v) { static_cast<GoodsDropInfo*>(v.dropInfo)->setCount(0); }},
  };
  for (const Case& c : cases) {
    Trigger* trigger = service_->getTrigger(row(c.id));
    ASSERT_NE(trigger, nullptr) << c.id;
    // values_ is not reset between cases, so whatever an earlier case set is still there. Each
    // function therefore has to set every value its own condition depends on.
    c.passing(values_);
    EXPECT_TRUE(trigger->check(event(c.type, c.target)))
        << c.id << " " << trigger->getCondition()->getText();
    if (c.failing) {
      c.failing(values_);
      EXPECT_FALSE(trigger->check(event(c.type, c.target))) << c.id;
    }
  }
  // This comes after the loop because the cases above need the enemy at 0 hp. With 5 hp left, the
  // triggers for a death must refuse the same events.
  enemy->hp = 5;
  EXPECT_FALSE(service_->getTrigger(row(100002))->check(event(401, enemy)));
  EXPECT_FALSE(service_->getTrigger(row(100011))->check(event(300, enemy)));
  EXPECT_FALSE(service_->getTrigger(row(800013))->check(event(1000, enemy)));
  // This target has no health either, so the refusal comes from its kind: 1001 in place of the
  // 1002 that passed in the loop.
  EXPECT_FALSE(service_->getTrigger(row(800003))->check(event(300, ProbeSprite::create(1001, 0))));
}

TEST_F(SampleTriggersTest, AnEnemyDeathIsCountedByTheSampleDropTrigger) {
  GameService::getInstance()->setCrossInfo(stage(1));
  service_->registerSpecialTrigger();
  Trigger* drop = service_->getTrigger(row(800003));  // every second kill drops props
  ASSERT_NE(drop, nullptr);
  // The trigger may already have counted hits, so the expected number is worked out from this one.
  const int before = drop->getHits();
  service_->dispatchEvent(GameEvent::create(300, ProbeSprite::create(1002, 0)));
  // The count starts over at two: from 0 it goes to 1, and from 1 it goes back to 0.
  EXPECT_EQ(drop->getHits(), (before + 1) % 2);
  service_->dispatchEvent(GameEvent::create(300, ProbeSprite::create(1001, 0)));  // a grunt
  // The grunt's event has the same type but fails the condition, so it must not be counted and the
  // number stays as it was.
  EXPECT_EQ(drop->getHits(), (before + 1) % 2);
}

}  // namespace
