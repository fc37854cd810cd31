// Dispatch: which passing triggers run and in which order, counting, target ids, nested
// dispatch from an action, the dispatcher's data, the stage's own triggers and the named
// objects. The actions are the tests' own: they record the trigger rows they ran for.
#include "Service/Trigger/TriggerService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using trigger_test::makeRow;
using trigger_test::ProbeActor;
using trigger_test::ProbeSprite;

std::vector<int>& runs() {
  static std::vector<int> ids;
  return ids;
}

int runningTriggerId(GameEvent* event) {
  auto* row = dynamic_cast<TriggerInfo*>(event->getRecordData("triggerInfo"));
  return row ? row->getId() : 0;
}

}  // namespace

// Records the id of the trigger row it runs for.
class TestRecordAction : public TriggerAction {
  DECLARE_CLASS(TestRecordAction)
 public:
  void exec(GameEvent* event) override { runs().push_back(runningTriggerId(event)); }
};
IMPLEMENT_CLASS(TestRecordAction)

// Records, then raises an event of the type in its row's actionId with the same target.
class TestRaiseAction : public TriggerAction {
  DECLARE_CLASS(TestRaiseAction)
 public:
  void exec(GameEvent* event) override {
    runs().push_back(runningTriggerId(event));
    const int type = static_cast<TriggerInfo*>(event->getRecordData("triggerInfo"))->getActionId();
    TriggerService::getInstance()->dispatchEvent(GameEvent::create(type, event->getTarget()));
  }
};
IMPLEMENT_CLASS(TestRaiseAction)

namespace {

// What the battle holds of an event's target; TestDropTargetAction lets go of it, as an action
// that removes the target from the battle does.
engine::RefPtr<ProbeSprite>& battleHeldTarget() {
  static engine::RefPtr<ProbeSprite> held;
  return held;
}

}  // namespace

class TestDropTargetAction : public TriggerAction {
  DECLARE_CLASS(TestDropTargetAction)
 public:
  void exec(GameEvent*) override { battleHeldTarget().reset(); }
};
IMPLEMENT_CLASS(TestDropTargetAction)

// Hands the target actor to a new life, as an action that sends it back to its pool and
// spawns from that pool does.
class TestReuseTargetAction : public TriggerAction {
  DECLARE_CLASS(TestReuseTargetAction)
 public:
  void exec(GameEvent* event) override {
    if (auto* actor = dynamic_cast<trigger_test::ProbeActor*>(event->getTarget()))
      actor->reuse();
  }
};
IMPLEMENT_CLASS(TestReuseTargetAction)

// Records the target's "hp".
class TestReadTargetAction : public TriggerAction {
  DECLARE_CLASS(TestReadTargetAction)
 public:
  void exec(GameEvent* event) override {
    auto* target = dynamic_cast<ReflectBase*>(event->getTarget());
    runs().push_back(target ? target->getCondition("hp")->getValue<int>() : -1);
  }
};
IMPLEMENT_CLASS(TestReadTargetAction)

namespace {

class TriggerServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DataBaseService::getInstance()->isUsable());
    service_ = TriggerService::getInstance();
    runs().clear();
  }
  void TearDown() override {
    service_->setBattleState(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  Trigger* add(TriggerInfo* row) {
    Trigger* trigger = Trigger::create(row);
    service_->registerTrigger(trigger);
    return trigger;
  }
  void dispatch(GameEventType type, engine::Node* target = nullptr) {
    service_->dispatchEvent(GameEvent::create(type, target));
  }
  static CrossInfo* stage(int id) {
    return static_cast<CrossInfo*>(
        DataBaseService::getInstance()->findUniqueByProperty("CrossInfo", "id", id, nullptr, true));
  }

  TriggerService* service_ = nullptr;
};

TEST_F(TriggerServiceTest, PrioritiesChooseAmongTriggersOfOneActionName) {
  struct Row {
    int id;
    const char* action;
    int priority;
  };
  const struct {
    const char* name;
    std::vector<Row> rows;
    std::vector<int> expected;
  } cases[] = {
      {"one name, 5 then 3", {{1, "TestRecordAction", 5}, {2, "TestRecordAction", 3}}, {1}},
      {"one name, 3 then 5", {{1, "TestRecordAction", 3}, {2, "TestRecordAction", 5}}, {1, 2}},
      {"two names, 5 and 3", {{1, "TestRecordAction", 5}, {2, "TestRaiseAction", 3}}, {2, 1}},
      {"a negative priority", {{1, "TestRecordAction", -1}}, {}},
      {"equal priorities", {{1, "TestRecordAction", 2}, {2, "TestRecordAction", 2}}, {1, 2}},
      {"0 then -1", {{1, "TestRecordAction", 0}, {2, "TestRecordAction", -1}}, {1}},
  };
  GameEventType type = 9001;
  for (const auto& c : cases) {
    for (const Row& row : c.rows)
      // TestRaiseAction raises type 0, which has no triggers.
      add(makeRow(row.id, type, "1 = 1", row.action, row.priority));
    runs().clear();
    dispatch(type++);
    EXPECT_EQ(runs(), c.expected) << c.name;
  }
}

TEST_F(TriggerServiceTest, AFailingConditionKeepsATriggerOutOfTheChoice) {
  add(makeRow(1, 9010, "1 = 2", "TestRecordAction", 5));
  add(makeRow(2, 9010, "1 = 1", "TestRecordAction", 3));
  dispatch(9010);
  EXPECT_EQ(runs(), std::vector<int>{2});
}

TEST_F(TriggerServiceTest, ATargetIdBindsATriggerToTargetsWithThatId) {
  add(makeRow(7, 9020, "1 = 1", "TestRecordAction", 0, 1, 7));
  add(makeRow(100, 9020, "1 = 1", "TestRecordAction", 0, 1, -1));
  dispatch(9020, ProbeSprite::create(7, 1));
  EXPECT_EQ(runs(), (std::vector<int>{7, 100}));
  runs().clear();
  dispatch(9020, ProbeSprite::create(8, 1));
  dispatch(9020, nullptr);
  dispatch(9020, engine::Node::create());  // a target without an "id"
  EXPECT_EQ(runs(), (std::vector<int>{100, 100, 100}));
}

TEST_F(TriggerServiceTest, ACountRunsTheActionOnEveryNthPassingEventAcrossBattles) {
  GameService::getInstance()->setCrossInfo(stage(11));
  Trigger* general = add(makeRow(2, 9030, "hp > 0", "TestRecordAction", 0, 2));
  ProbeSprite* alive = ProbeSprite::create(1, 5);
  dispatch(9030, alive);
  dispatch(9030, ProbeSprite::create(1, 0));  // does not pass, is not counted
  EXPECT_TRUE(runs().empty());
  EXPECT_EQ(general->getHits(), 1);

  service_->removeSpecialTrigger();  // the battle ends, the next one starts
  service_->registerSpecialTrigger();
  dispatch(9030, alive);
  EXPECT_EQ(runs(), std::vector<int>{2});
  EXPECT_EQ(general->getHits(), 0);
  dispatch(9030, alive);
  dispatch(9030, alive);
  EXPECT_EQ(runs(), (std::vector<int>{2, 2}));
  service_->removeSpecialTrigger();
}

TEST_F(TriggerServiceTest, AnEventOfATypeWithoutTriggersGoesBackToThePoolUntouched) {
  IntEnc time(3);
  Condition* datum = Condition::create(DataType::INT, &time, "");
  datum->retain();
  GameEvent* event = GameEvent::create(9999, nullptr);
  const std::size_t idle = GameEvent::idleCount();
  event->addData("time", datum);
  service_->dispatchEvent(event);
  EXPECT_EQ(GameEvent::idleCount(), idle + 1);
  EXPECT_EQ(datum->getReferenceCount(), 2u);  // ours and its autorelease; the event let go
  EXPECT_TRUE(runs().empty());
  datum->release();
}

TEST_F(TriggerServiceTest, TheDispatcherAddsTheBattleStateOverTheRaisersData) {
  trigger_test::FixedBattleState battle;
  ProbeSprite* role = ProbeSprite::create(1, 100);
  battle.userRole = role;
  battle.score = 120;
  battle.stop = 3;
  service_->setBattleState(&battle);
  add(makeRow(1, 10004, "stop = 3 && score = 120 && userRole.hp = 100 && npc = 0",
              "TestRecordAction", 0));
  IntEnc raisersStop(99);
  GameEvent* event = GameEvent::create(10004, nullptr);
  event->addData("stop", Condition::create(DataType::INT, &raisersStop, ""));
  service_->dispatchEvent(event);
  EXPECT_EQ(runs(), std::vector<int>{1});

  service_->setBattleState(nullptr);
  add(makeRow(2, 9040, "stop = 0 && score = 0 && userRole = 0", "TestRecordAction", 0));
  dispatch(9040);
  EXPECT_EQ(runs(), (std::vector<int>{1, 2}));
}

TEST_F(TriggerServiceTest, AnActionMayDispatchAnEventWhileItsOwnDispatchRuns) {
  ProbeSprite* enemy = ProbeSprite::create(5, 1);
  add(makeRow(1, 9050, "id = 5", "TestRaiseAction", 0, 1, -1, 9051));
  add(makeRow(2, 9050, "id = 5", "TestRecordAction", 1));
  add(makeRow(3, 9051, "id = 5", "TestRecordAction", 0));
  dispatch(9050, enemy);
  // The inner event ran between the outer event's two triggers; the outer event kept its own
  // data (the second trigger saw its own row).
  EXPECT_EQ(runs(), (std::vector<int>{1, 3, 2}));
}

TEST_F(TriggerServiceTest, ATargetAnActionRemovesStaysAliveForTheLaterActions) {
  battleHeldTarget() = engine::makeRef<ProbeSprite>();
  battleHeldTarget()->hp = 42;
  add(makeRow(1, 9055, "hp = 42", "TestDropTargetAction", 0));
  add(makeRow(2, 9055, "hp = 42", "TestReadTargetAction", 1));
  ProbeSprite* target = battleHeldTarget().get();
  dispatch(9055, target);
  EXPECT_EQ(runs(), std::vector<int>{42});
  EXPECT_EQ(battleHeldTarget(), nullptr);
}

TEST_F(TriggerServiceTest, ATargetAnActionHandsToANewLifeIsNoTargetForTheLaterActions) {
  ProbeActor* enemy = ProbeActor::create(5, 42);
  add(makeRow(1, 9056, "hp = 42", "TestReadTargetAction", 0));
  add(makeRow(2, 9056, "hp = 42", "TestReuseTargetAction", 1));
  add(makeRow(3, 9056, "hp = 42", "TestReadTargetAction", 2));
  dispatch(9056, enemy);
  EXPECT_EQ(runs(), (std::vector<int>{42, -1})) << "the last action sees no target";
}

TEST_F(TriggerServiceTest, AnActionRaisingItsOwnEventStopsAtTheDepthCap) {
  add(makeRow(1, 9060, "1 = 1", "TestRaiseAction", 0, 1, -1, 9060));
  testing_support::expectErrorLog("event 9060 refused");
  dispatch(9060);
  EXPECT_EQ(runs().size(), static_cast<std::size_t>(TriggerService::kMaxDepth));
  runs().clear();
  dispatch(9060);  // the service is usable again
  EXPECT_EQ(runs().size(), static_cast<std::size_t>(TriggerService::kMaxDepth));
}

TEST_F(TriggerServiceTest, ARowWithoutARegisteredActionCountsAndRunsNothing) {
  Trigger* trigger = add(makeRow(1, 9070, "1 = 1", "NoSuchAction", 0, 3));
  EXPECT_EQ(trigger->getAction(), nullptr);
  dispatch(9070);
  EXPECT_EQ(trigger->getHits(), 1);

  testing_support::expectErrorLog("\"TriggerInfo\" is not an action class");
  EXPECT_EQ(Trigger::create(makeRow(2, 9070, "", "TriggerInfo"))->getAction(), nullptr);
}

TEST_F(TriggerServiceTest, TheStagesOwnTriggersLiveForOneBattle) {
  GameService::getInstance()->setCrossInfo(stage(11));
  CrossInfo* eleven = stage(11);
  service_->registerSpecialTrigger();
  service_->registerSpecialTrigger();  // a battle started again without a teardown
  for (TriggerInfo* row : CrossInfoDao::getInstance()->getTiggers(*eleven)) {
    const TriggerService::TriggerList& list = service_->getTriggers().at(row->getEventType());
    const long copies = std::count_if(list.begin(), list.end(), [row](const auto& t) {
      return t->getTriggerInfo()->getId() == row->getId();
    });
    EXPECT_EQ(copies, 1) << row->getId();
    EXPECT_NE(service_->getTrigger(row), nullptr);
  }
  service_->removeSpecialTrigger();
  for (TriggerInfo* row : CrossInfoDao::getInstance()->getTiggers(*eleven)) {
    // 310101 is a general trigger as well: it stays, as every general trigger does.
    if (row->getId() == 310101)
      EXPECT_NE(service_->getTrigger(row), nullptr);
    else
      EXPECT_EQ(service_->getTrigger(row), nullptr) << row->getId();
  }
}

TEST_F(TriggerServiceTest, RemoveTriggerRemovesThatVeryRow) {
  TriggerInfo* row = makeRow(1, 9080, "1 = 1", "TestRecordAction");
  add(row);
  service_->removeTrigger(makeRow(1, 9080, "", ""));  // same id, another record
  EXPECT_NE(service_->getTrigger(row), nullptr);
  service_->removeTrigger(row);
  EXPECT_EQ(service_->getTrigger(row), nullptr);
  dispatch(9080);
  EXPECT_TRUE(runs().empty());
}

TEST_F(TriggerServiceTest, NamedObjectsNeverOutliveWhatTheyName) {
  ProbeSprite* door = ProbeSprite::create(1, 1);
  ProbeSprite* gate = ProbeSprite::create(2, 1);
  service_->addObj("door", door);
  service_->addObj("exit", door);
  service_->addObj("gate", gate);
  EXPECT_EQ(service_->getObjByName("door"), door);
  EXPECT_EQ(door->getReferenceCount(), 3u);  // its autorelease and two names

  service_->removeObj(door);  // the door leaves the battle
  EXPECT_EQ(service_->getObjByName("door"), nullptr);
  EXPECT_EQ(service_->getObjByName("exit"), nullptr);
  EXPECT_EQ(door->getReferenceCount(), 1u);
  EXPECT_EQ(service_->getObjByName("gate"), gate);

  service_->addObj("gate", door);  // a later name replaces the earlier
  EXPECT_EQ(service_->getObjByName("gate"), door);
  service_->removeSpecialTrigger();  // the battle's teardown
  EXPECT_EQ(service_->getObjByName("gate"), nullptr);
  EXPECT_EQ(gate->getReferenceCount(), 1u);
  EXPECT_EQ(door->getReferenceCount(), 1u);
}

TEST_F(TriggerServiceTest, ANamedActorWhoseLifeEndedAnswersNullByItsOldName) {
  ProbeActor* door = ProbeActor::create(1, 1);
  ProbeActor* gate = ProbeActor::create(2, 1);
  service_->addObj("door", door);
  service_->addObj("gate", gate);
  EXPECT_EQ(service_->getObjByName("door"), door);
  EXPECT_EQ(door->getReferenceCount(), 1u) << "a name holds no reference on an actor";

  door->reuse();  // back to its pool and handed to the next spawn
  EXPECT_EQ(service_->getObjByName("door"), nullptr);
  gate->endLife();  // back to its pool
  EXPECT_EQ(service_->getObjByName("gate"), nullptr);

  service_->addObj("gate", door);  // its new life may be named again
  EXPECT_EQ(service_->getObjByName("gate"), door);
  service_->removeObj(door);
  EXPECT_EQ(service_->getObjByName("gate"), nullptr);
}

}  // namespace
