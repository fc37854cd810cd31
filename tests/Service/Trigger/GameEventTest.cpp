// The event object and its pool: data by name, the target datum, a target whose life ends
// while the event is out, and the pool that hands out cleared events and holds each idle event
// once.
#include "Service/Trigger/GameEvent.h"

#include <gtest/gtest.h>

#include "Service/Trigger/ConditionLambda.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using trigger_test::ProbeActor;
using trigger_test::ProbeSprite;

// Emptying the autorelease pool ends the events that a test neither dispatched nor gave back,
// while those given back stay in the event pool, which outlives the test.
class GameEventTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(GameEventTest, ATargetIsTheTargetDatumAndNoTargetMeansNone) {
  ProbeSprite* sprite = ProbeSprite::create(7, 10);
  GameEvent* withTarget = GameEvent::create(300, sprite);
  EXPECT_EQ(withTarget->getEventType(), 300);
  EXPECT_EQ(withTarget->getTarget(), sprite);
  EXPECT_EQ(withTarget->getObjectData("target"), sprite);

  // Without a target the "target" datum is absent altogether; it is not a datum that holds a null
  // pointer.
  GameEvent* without = GameEvent::create(900, nullptr);
  EXPECT_EQ(without->getData("target"), nullptr);
}

TEST_F(GameEventTest, ATargetWhoseLifeEndedIsNoTargetEvenWhenItsSpriteLivesAgain) {
  // Each case ends the actor's life in its own way while the event still points to it. The object
  // stays in memory both times, so the event cannot rely on the pointer alone to notice.
  struct Case {
    const char* what;
    void (*endLife)(ProbeActor&);
  };
  const Case cases[] = {
      {"back in its pool", [](ProbeActor& actor) { actor.endLife(); }},
      {"handed to the next spawn", [](ProbeActor& actor) { actor.reuse(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProbeActor* enemy = ProbeActor::create(7, 10);
    GameEvent* event = GameEvent::create(300, enemy);
    // The actor has 10 health, so the condition passes while it lives. Once the target is gone,
    // "target.hp" is read as the number 0, and 0 = 10 fails; a comparison with 0 would pass for
    // the wrong reason.
    ConditionLambda* hpOfTarget = ConditionLambda::create("target.hp = 10");
    ASSERT_EQ(event->getTarget(), enemy);
    EXPECT_TRUE(hpOfTarget->check(event));

    c.endLife(*enemy);
    EXPECT_EQ(event->getTarget(), nullptr);
    EXPECT_EQ(event->getObjectData("target"), nullptr);
    EXPECT_FALSE(hpOfTarget->check(event)) << "the condition reads no stranger's health";
    event->giveBack();
  }
}

TEST_F(GameEventTest, ANodeThatIsNoActorIsHeldUntilTheEventGoesBack) {
  // makeRef leaves this test as the sole owner, so the counts below are exact: one for the test,
  // and a second for the event until giveBack() drops it.
  engine::RefPtr<ProbeSprite> marker = engine::makeRef<ProbeSprite>();
  GameEvent* event = GameEvent::create(900, marker.get());
  EXPECT_EQ(marker->getReferenceCount(), 2u);
  EXPECT_EQ(event->getTarget(), marker.get());
  event->giveBack();
  EXPECT_EQ(marker->getReferenceCount(), 1u);
}

TEST_F(GameEventTest, AddingANameTwiceKeepsTheSecondValue) {
  IntEnc first(1);
  IntEnc second(2);
  GameEvent* event = GameEvent::create(10003, nullptr);
  event->addData("time", Condition::create(DataType::INT, &first, ""))
      ->addData("time", Condition::create(DataType::INT, &second, ""));
  // The datum has to exist before the next line reads through it, hence the assertion that stops
  // the test.
  ASSERT_NE(event->getData("time"), nullptr);
  EXPECT_EQ(event->getData("time")->getValue<int>(), 2);
  EXPECT_EQ(event->getData("missing"), nullptr);
}

// A datum asked for as another shape answers null and is not cast, which would turn a record
// pointer into a node pointer. The pointers are declared with their base types because the datum
// functions take the addresses of these variables.
TEST_F(GameEventTest, DataOfEachShapeReadBackOnlyAsThatShape) {
  engine::Node* role = ProbeSprite::create(1, 1);
  ModelBase* row = trigger_test::makeRow(5, 300, "", "None");
  engine::ValueMap map{{"AddEnemyInfo.count", engine::Value(3)}};
  GameEvent* event = GameEvent::create(300, nullptr);
  event->addData("triggerRole", GameEvent::objectDatum(&role))
      ->addData("triggerInfo", GameEvent::recordDatum(&row))
      ->addData("valueMap", GameEvent::valueMapDatum(&map));

  EXPECT_EQ(event->getObjectData("triggerRole"), role);
  EXPECT_EQ(event->getRecordData("triggerInfo"), row);
  // The same address comes back, so the event refers to the caller's map, which has to outlive
  // that use.
  EXPECT_EQ(event->getValueMap(), &map);
  EXPECT_EQ(event->getRecordData("triggerRole"), nullptr);
  EXPECT_EQ(event->getObjectData("triggerInfo"), nullptr);
  EXPECT_EQ(event->getObjectData("valueMap"), nullptr);
  EXPECT_EQ(event->getRecordData("valueMap"), nullptr);
}

TEST_F(GameEventTest, ThePoolHoldsAnEventOnceAndHandsItOutCleared) {
  // The pool is shared by the whole process and may already hold events from earlier tests, so the
  // counts are compared with this starting value.
  const std::size_t idleBefore = GameEvent::idleCount();
  IntEnc time(4);
  GameEvent* event = GameEvent::create(10003, ProbeSprite::create(1, 1));
  event->addData("time", Condition::create(DataType::INT, &time, ""));
  event->giveBack();
  // The second call must change nothing. If the event entered the pool twice, two later create()
  // calls could hand the same object to two users.
  event->giveBack();
  EXPECT_EQ(GameEvent::idleCount(), idleBefore + 1);
  EXPECT_EQ(event->getData("time"), nullptr);
  EXPECT_EQ(event->getTarget(), nullptr);

  GameEvent* reused = GameEvent::create(200, nullptr);
  // Getting this very event back, even if others were idle before it, means that the pool hands
  // out the one returned last.
  EXPECT_EQ(reused, event);
  EXPECT_EQ(GameEvent::idleCount(), idleBefore);
  EXPECT_EQ(reused->getEventType(), 200);
  EXPECT_EQ(reused->getData("time"), nullptr);
  EXPECT_EQ(reused->getData("target"), nullptr);
}

TEST_F(GameEventTest, AnEventNeitherDispatchedNorGivenBackIsFreedAtTheEndOfTheFrame) {
  IntEnc time(4);
  Condition* datum = Condition::create(DataType::INT, &time, "");
  // The extra reference keeps the datum alive, so that its count can still be read after the pool
  // has been emptied.
  datum->retain();
  GameEvent::create(10003, nullptr)->addData("time", datum);
  EXPECT_EQ(datum->getReferenceCount(), 3u);  // ours, the autorelease pool's, the event's
  engine::AutoreleasePool::getInstance()->clear();
  // Emptying the pool takes away its own reference and frees the event, which gives up another: 3
  // - 2 leaves the one held here.
  EXPECT_EQ(datum->getReferenceCount(), 1u);
  datum->release();
}

TEST_F(GameEventTest, AGivenBackEventOutlivesTheFrameInThePool) {
  GameEvent* event = GameEvent::create(401, nullptr);
  event->giveBack();
  engine::AutoreleasePool::getInstance()->clear();
  // The remaining reference is the event pool's. Without it the event would have been freed
  // together with the frame's other objects.
  EXPECT_EQ(event->getReferenceCount(), 1u);
  EXPECT_EQ(GameEvent::create(401, nullptr), event);
}

}  // namespace
