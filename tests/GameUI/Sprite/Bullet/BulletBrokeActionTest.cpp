// A bullet that breaks into a volley: event 10006 once a flight however it ends, with the
// volley's row placed ahead of the bullet and aimed along its flight.
#include "GameUI/Sprite/Bullet/BulletBrokeAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "BulletKindFixture.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"

namespace {

// Drives bullets through their endings and checks the volley event each one raises. A trigger row
// registered in SetUp runs a recording action, which copies what the event carries into one static
// list, and the tests then read that list. Two bullet kinds feed it: one that carries a blast as
// well as the break and whose volley row has a real attack angle, and one that only breaks and
// whose row has -1 there. The list outlives a test, so SetUp empties it before anything is fired.
struct Volley {
  engine::Node* target;
  engine::Node* shooter;
  int bulletId;
  int pointX;
  int pointY;
  int attackAngle;
};

// The tests never hold the action object, so it hands over what it saw through this static list.
std::vector<Volley>& volleys() {
  static std::vector<Volley> seen;
  return seen;
}

}  // namespace

// Records each volley event it runs for.
class TestVolleyAction : public TriggerAction {
  DECLARE_CLASS(TestVolleyAction)
 public:
  void exec(GameEvent* event) override {
    auto* row = dynamic_cast<FiredBulletsInfo*>(event->getRecordData("FiredBulletsInfo"));
    // A failed ASSERT returns from exec at once, so an event without the row records nothing and
    // the null pointer is not dereferenced below.
    ASSERT_NE(row, nullptr);
    volleys().push_back({event->getTarget(), event->getObjectData("triggerRole"),
                         row->getBulletId(), row->getPointOffsetX(), row->getPointOffsetY(),
                         row->getAttackAngle()});
  }
};
IMPLEMENT_CLASS(TestVolleyAction)

namespace {

using bullet_kinds::BulletKindTest;
using bullet_kinds::whole;
using engine::RefPtr;

constexpr int kAimed = 9301;
constexpr int kUnaimed = 9302;

class BulletBrokeActionTest : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    volleys().clear();
    // The 15 is there to be replaced by the flight angle; the -1 of the next row marks a volley
    // that is not aimed.
    addVolley(9301, 3, 15, -1);
    addVolley(9302, 1, -1, -1);
    bullet_kinds::exec(
        "INSERT OR REPLACE INTO BulletBombInfo (id, startAnmName, loopAnmName, "
        "loopTime, endAnmName, natureType, keepAngle, sound) "
        "VALUES (?1, '', '', 0, 'bomb_end', 0, 0, '')",
        {whole(9301)});
    // Order matters: the blast comes first, so the break behaviour sits at index 1, where the
    // first test looks it up.
    bullet_kinds::addKind(kAimed, {{"BulletBombAction", 9301}, {"BulletBrokeAction", 9301}});
    bullet_kinds::addKind(kUnaimed, {{"BulletBrokeAction", 9302}});
    row_ = RefPtr<TriggerInfo>(
        ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ));
    row_->setId(930100);
    row_->setEventType(GameEventTypes::kBulletBroken);
    // The action is named only as text, so this must match the class registered by IMPLEMENT_CLASS
    // above.
    row_->setActionName("TestVolleyAction");
    row_->setCount(1);
    row_->setTargetId(-1);
    row_->setConditionLambda("1 = 1");
    TriggerService::getInstance()->registerTrigger(Trigger::create(row_.get()));
  }
  void TearDown() override {
    // Goes before the base TearDown, which ends the battle and deletes the trigger service's
    // objects.
    TriggerService::getInstance()->removeTrigger(row_.get());
    BulletKindTest::TearDown();
  }
  static void addVolley(int id, int bulletId, int attackAngle, int bulletAngle) {
    bullet_kinds::exec(
        "INSERT OR REPLACE INTO FiredBulletsInfo (id, bulletId, flightSpeed, flightRange, "
        "pointOffsetX, pointOffsetY, triggerFiredBulletsId, bulletCount, attackAngle, "
        "bulletAngle, attackDelay, bulletDelay, bulletScale, randomOffsetAngle, pointType, "
        "sound, bombBodyLevel, flyBodyLevel, attRatio) "
        "VALUES (?1, ?2, 10, 600, 7, 7, 0, 3, ?3, ?4, 0, 0, 100, 0, 1, '', 0, 0, 100)",
        {whole(id), whole(bulletId), whole(attackAngle), whole(bulletAngle)});
  }

  RefPtr<TriggerInfo> row_;
};

TEST_F(BulletBrokeActionTest, BreaksOnceAFlightEvenWhenItExplodesAndThenEnds) {
  RefPtr<BulletBaseSprite> bullet = fire(kAimed, role_.get(), 200, 300, 90, 0);
  ASSERT_TRUE(bullet);
  bullet->onBomb();
  bullet->onReach();  // the blast's end movement ends it
  ASSERT_EQ(volleys().size(), 1u);
  const Volley& volley = volleys()[0];
  EXPECT_EQ(volley.target, bullet.get());
  EXPECT_EQ(volley.shooter, role_.get());
  EXPECT_EQ(volley.bulletId, 3);
  // 25 ahead along the flight angle; the aimed row takes the flight angle.
  EXPECT_EQ(volley.pointX, 200);
  // The flight angle is 90, so the 25 goes wholly into y: 300 + 25 = 325, while x stays at 200.
  EXPECT_EQ(volley.pointY, 325);
  EXPECT_EQ(volley.attackAngle, 90);
  // The configured row itself is left as it is.
  auto* broke = dynamic_cast<BulletBrokeAction*>(bullet->getActions().at(1));
  ASSERT_NE(broke, nullptr);
  EXPECT_EQ(broke->getFiredBulletsInfo()->getPointOffsetX(), 7);
  EXPECT_EQ(broke->getFiredBulletsInfo()->getAttackAngle(), 15);

  // The next flight breaks again.
  BulletVO descriptor(role_.get(), 0, 0, 0, 0, kAimed, 0, 0, 1200, 1);
  descriptor.setStartX(100);
  descriptor.setStartY(100);
  // Reusing the same bullet shows that a reset lifts the once-a-flight limit.
  bullet->resetState(descriptor);
  bullet->onReach();
  ASSERT_EQ(volleys().size(), 2u);
  // At angle 0 the 25 goes into x: 100 + 25 = 125.
  EXPECT_EQ(volleys()[1].pointX, 125);
  EXPECT_EQ(volleys()[1].attackAngle, 0);
}

// The shot flies at 30, so an angle wrongly taken from the flight would show as 30 instead of -1.
TEST_F(BulletBrokeActionTest, AnUnaimedVolleyKeepsItsAngles) {
  RefPtr<BulletBaseSprite> bullet = fire(kUnaimed, role_.get(), 200, 300, 30, 0);
  ASSERT_TRUE(bullet);
  bullet->onReach();
  ASSERT_EQ(volleys().size(), 1u);
  EXPECT_EQ(volleys()[0].attackAngle, -1);
}

}  // namespace
