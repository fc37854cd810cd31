// The actions that steer the stage: its win and loss rules reaching the battle, the target
// count, the weighted random branch (its draws, its cache, its cut of a branch that leads back
// to itself) and the assignment of a script property by name, value or expression.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Action/RandomAction.h"
#include "Action/SetTargetValue.h"
#include "Action/StageFlowActions.h"
#include "ActionBattle.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Model/Config/RandomActionInfo.h"
#include "ObjectDataEvents.h"
#include "Service/Game/LevelSpawner.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "support/TestEnvironment.h"

namespace {

using action_testing::ActionBattle;
using action_testing::fireWith;

// The event type of the test's triggers: no battle raises it.
constexpr int kTestEvent = 9600;

// Gives the tests the rows that a level's configuration would hold. A branch row ties a group to a
// trigger id, a stored trigger makes that id known to the dispatcher, and an assignment row names
// a target, a property and a value. The tests then fire a trigger whose action id selects the
// group or row, and look at the battle, the changed object or the log. Rows must be inserted
// before the action first reads them, because a group is kept once read.
class FlowActionsTest : public ActionBattle {
 protected:
  // The trigger service is a single shared instance, so triggers left in it would still be
  // registered in the next test. They are removed before the battle itself is torn down.
  void TearDown() override {
    for (const engine::RefPtr<TriggerInfo>& row : rows_)
      TriggerService::getInstance()->removeTrigger(row.get());
    ActionBattle::TearDown();
  }
  // A stored trigger row of the action, registered with the dispatcher until the test ends.
  engine::RefPtr<Trigger> storedTrigger(int id, const std::string& action, int actionId) {
    insertRow("TriggerInfo",
              {"id", "conditionLambda", "actionName", "actionId", "count", "eventType", "targetId",
               "priority"},
              {number(id), SqlValue(std::string("1 = 1")), SqlValue(action), number(actionId),
               number(1), number(kTestEvent), number(-1), number(0)});
    auto* row = static_cast<TriggerInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        TriggerInfo::CLAZZ, "id", id, nullptr, true));
    engine::RefPtr<Trigger> made(Trigger::create(row));
    TriggerService::getInstance()->registerTrigger(made.get());
    // Removal goes by the row's pointer, so the row is held here until TearDown.
    rows_.emplace_back(row);
    return made;
  }
  // The type is the group number that a random action's trigger carries as its action id. The
  // trigger id is not checked on insertion, so a branch may be stored before its trigger or
  // without one.
  static void insertBranch(int id, int type, int weight, int triggerId) {
    insertRow("RandomActionInfo", {"id", "type", "weight", "triggerInfo_id"},
              {number(id), number(type), number(weight), number(triggerId)});
  }
  // The value is stored as text whatever its kind; the type says how the action is to read it.
  // Text values carry their own quotation marks.
  static void insertAssignment(int id, const std::string& name, const std::string& value, int type,
                               const std::string& targetName) {
    insertRow("SetTargetValueInfo", {"id", "name", "value", "type", "targetName"},
              {number(id), SqlValue(name), SqlValue(value), number(type), SqlValue(targetName)});
  }
  // An enemy of the battle's enemy list, as a spawned one is once the frame has taken it in.
  engine::RefPtr<Enemy> listedEnemy(float x) {
    engine::RefPtr<Enemy> enemy = enemyAt(1001, x, kGround, 1.0f);
    // The list is asked first so that the enemy is not entered twice.
    if (enemy && !battle->getEnemys().contains(enemy.get()))
      battle->getEnemys().pushBack(enemy.get());
    return enemy;
  }
  // Counts lines rather than testing for a match, so a message that is repeated fails a check for
  // exactly one.
  static int saidLines(const testing_support::LogCapture& log, const std::string& text) {
    int said = 0;
    for (const std::string& line : log.lines()) said += line.find(text) != std::string::npos;
    return said;
  }

 private:
  std::vector<engine::RefPtr<TriggerInfo>> rows_;
};

TEST_F(FlowActionsTest, TheWinAndLossRulesReachTheBattle) {
  // Rules out a battle that counts as won from the start, which would let the next check pass
  // without the action.
  ASSERT_FALSE(battle->getIswin());
  fire(*trigger(WinAction::CLAZZ, 0), nullptr);
  EXPECT_TRUE(battle->getIswin());
  battle->setPause(false, false);
  fire(*trigger(LostAction::CLAZZ, 0), role.get());
  EXPECT_TRUE(battle->getFullStop());
}

// The amount is the trigger's action id itself, with its sign: from a count of 5, -1 gives 4 and
// then 3 gives 7.
TEST_F(FlowActionsTest, TheTargetCountMovesByTheRowsAmount) {
  const int before = battle->getTargetNowSize();
  fire(*trigger(ChangeTarget::CLAZZ, -1), nullptr);
  EXPECT_EQ(battle->getTargetNowSize(), before - 1);
  fire(*trigger(ChangeTarget::CLAZZ, 3), nullptr);
  EXPECT_EQ(battle->getTargetNowSize(), before + 2);
}

// Draws start at 0 and the weights are laid end to end in row order. With weights 3 and 5, draws 0
// to 2 fall to the first row and 3 to 7 to the second; 8 is past the total and gives null. No
// trigger is registered for these ids, since picking the row does not need one.
TEST_F(FlowActionsTest, EachBranchWinsAsManyDrawsAsItWeighs) {
  insertBranch(99011, 9901, 1, 990011);
  insertBranch(99012, 9901, 1, 990012);
  insertBranch(99021, 9902, 3, 990011);
  insertBranch(99022, 9902, 5, 990012);
  const struct {
    int type;
    int draw;
    int row;  // 0: none
  } cases[] = {{9901, 0, 99011}, {9901, 1, 99012}, {9901, 2, 0},     {9902, 0, 99021},
               {9902, 2, 99021}, {9902, 3, 99022}, {9902, 7, 99022}, {9902, 8, 0}};
  for (const auto& c : cases) {
    const RandomActionInfo* row = RandomAction::rowFor(c.type, c.draw);
    EXPECT_EQ(row ? row->getId() : 0, c.row) << "group " << c.type << " draw " << c.draw;
  }
}

TEST_F(FlowActionsTest, TheDrawnTriggerRunsItsActionWithoutItsConditionAndTheGroupIsKept) {
  storedTrigger(990031, "ProtectPlay", 5);
  storedTrigger(990032, "ProtectPlay", 7);
  insertBranch(99031, 9903, 1, 990031);
  insertBranch(99032, 9903, 1, 990032);
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  engine::RefPtr<Trigger> branch = trigger(RandomAction::CLAZZ, 9903);
  std::vector<int> seen;
  // With equal weights, the chance that 40 draws miss one of the two values is about 1 in 2 to the
  // power 39.
  for (int run = 0; run < 40; ++run) {
    // Reset before each draw, so a 0 read back means that the drawn trigger did not run or did not
    // get the crate.
    crate->setprotectPlay(0);
    fire(*branch, crate.get());
    seen.push_back(crate->getprotectPlay());
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), 5), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), 7), seen.end());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0);
  // Read once: a row added later does not join the group.
  insertBranch(99033, 9903, 1000, 990031);
  // Still two rows, although the third has a weight of 1000 and would win nearly every draw.
  EXPECT_EQ(RandomAction::group(9903).rows.size(), 2u);
}

// Two loops: group 9904 draws a trigger that draws from 9904 again, and 9905 goes through 9906
// back to 9905. With one row per group the draw has no choice, so the loop is certain to be met.
TEST_F(FlowActionsTest, ABranchThatLeadsBackToItsOwnGroupStopsThere) {
  engine::RefPtr<Trigger> looped = storedTrigger(990041, RandomAction::CLAZZ, 9904);
  insertBranch(99041, 9904, 1, 990041);
  storedTrigger(990051, RandomAction::CLAZZ, 9906);
  insertBranch(99051, 9905, 1, 990051);
  insertBranch(99061, 9906, 1, 990052);
  storedTrigger(990052, RandomAction::CLAZZ, 9905);
  for (auto [branch, group] :
       {std::pair{looped, 9904}, std::pair{trigger(RandomAction::CLAZZ, 9905), 9905}}) {
    SCOPED_TRACE(group);
    testing_support::LogCapture log;
    fire(*branch, nullptr);
    EXPECT_EQ(saidLines(log, "comes back to group " + std::to_string(group)), 1);
    // Preloading walks the same loop and must return too. It comes after the log check, so what it
    // may log is not counted there.
    looped->getAction()->loadTex(group);
  }
}

// Group 9907 has a row but no trigger behind it, and 9908 has no row at all. The two are told
// apart by their messages.
TEST_F(FlowActionsTest, ABranchWithoutRowsOrWithoutItsTriggerRunsNothingAndSaysSo) {
  insertBranch(99071, 9907, 1, 990071);  // no such trigger registered
  const struct {
    int group;
    const char* said;
  } cases[] = {{9907, "not registered"}, {9908, "has no rows"}};
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    fire(*trigger(RandomAction::CLAZZ, c.group), nullptr);
    EXPECT_EQ(saidLines(log, c.said), 1) << c.group;
  }
}

// The rows run one after another on the same enemy, and each expected value differs from the one
// before, so a row that does nothing is noticed. The literal 0 must count as a value and not as a
// failed reading.
TEST_F(FlowActionsTest, APropertyTakesAValueAnExpressionOrALiteralZero) {
  engine::RefPtr<Enemy> enemy = listedEnemy(600.0f);
  ASSERT_TRUE(enemy);
  const std::string name = "enemy_" + std::to_string(enemy->getIndex());
  role->setMaxHp(400);
  role->setHp(321);
  insertAssignment(9611, "hp", "500", SetTargetValue::kInteger, name);
  insertAssignment(9612, "hp", "userRole.hp", SetTargetValue::kInteger, name);
  insertAssignment(9613, "hp", "0", SetTargetValue::kInteger, name);
  // 321 / 2 is 160.5, which the integer property takes as 160. The target here is an object passed
  // with the event, not a name from the enemy list.
  insertAssignment(9614, "hp", "userRole.hp / 2", SetTargetValue::kInteger, "triggerRole");
  const struct {
    int row;
    Enemy* changed;
    int hp;
  } cases[] = {{9611, enemy.get(), 500},
               {9612, enemy.get(), 321},
               {9613, enemy.get(), 0},
               {9614, enemy.get(), 160}};
  for (const auto& c : cases) {
    fireWith(*trigger(SetTargetValue::CLAZZ, c.row), nullptr,
             {{"userRole", role.get()}, {"triggerRole", enemy.get()}});
    EXPECT_EQ(c.changed->getHp(), c.hp) << c.row;
  }
  // The expressions only read the character's health.
  EXPECT_EQ(role->getHp(), 321);
  Enemy::destroy(enemy.get());
}

// The number after the prefix is matched in two ways: against the index of an obstacle already in
// the battle, and against the id of the objects the spawner still holds.
TEST_F(FlowActionsTest, AnObstacleNameReachesTheLiveObstacleAndTheWaitingOnesOfThatId) {
  LevelSpawner* spawner = battle->getLevelSpawner();
  ASSERT_NE(spawner, nullptr);
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  const int index = crate->getIndex();
  insertAssignment(9621, "hp", "42", SetTargetValue::kInteger, "obstacle_" + std::to_string(index));
  insertAssignment(9622, "resName", "\"door_open\"", SetTargetValue::kText, "obstacle_2");
  fire(*trigger(SetTargetValue::CLAZZ, 9621), nullptr);
  EXPECT_EQ(crate->getCondition("hp")->getValue<int>(), 42);
  testing_support::LogCapture log;
  fire(*trigger(SetTargetValue::CLAZZ, 9622), nullptr);
  int marked = 0;
  for (const engine::Value& object : spawner->getObstacles()) {
    const engine::ValueMap& properties = object.asValueMap();
    const bool isTwo = engine::TMXObjectGroup::valueOf(properties, "id").asInt() == 2;
    auto found = properties.find("resName");
    marked += found != properties.end() && found->second.asString() == "\"door_open\"";
    // Checked for each waiting object, so a mark on an object with another id fails as surely as a
    // missing one.
    EXPECT_EQ(found != properties.end(), isTwo);
  }
  EXPECT_EQ(marked, 1);
}

TEST_F(FlowActionsTest, ARecordPropertyTakesACopyOfARecordOfItsOwnClassOnly) {
  engine::RefPtr<RandomActionInfo> branch = engine::makeRef<RandomActionInfo>();
  engine::RefPtr<GoodsDropInfo> drop = engine::makeRef<GoodsDropInfo>();
  drop->setId(77);
  TriggerInfo* held = branch->getTriggerInfo();
  // A recognisable value that neither record offered below carries, so any copying shows.
  held->setId(-5);
  insertAssignment(9631, "triggerInfo", "dropInfo", SetTargetValue::kRecord, "branch");
  // The value names the record of the firing trigger; it is not among the objects passed in.
  insertAssignment(9632, "triggerInfo", "triggerInfo", SetTargetValue::kRecord, "branch");
  fireWith(*trigger(SetTargetValue::CLAZZ, 9631), nullptr, {},
           {{"branch", branch.get()}, {"dropInfo", drop.get()}});
  EXPECT_EQ(held->getId(), -5);
  engine::RefPtr<Trigger> copying = trigger(SetTargetValue::CLAZZ, 9632);
  fireWith(*copying, nullptr, {}, {{"branch", branch.get()}});
  // The branch keeps its own record, now holding the trigger row's values.
  EXPECT_EQ(branch->getTriggerInfo(), held);
  EXPECT_EQ(held->getId(), copying->getTriggerInfo()->getId());
  EXPECT_EQ(held->getActionName(), SetTargetValue::CLAZZ);
}

// Each row is wrong in one place: the target in the first two, then the property, then the type or
// the value. It must leave one message and the health as it was.
TEST_F(FlowActionsTest, AMissingObjectOrPropertyOrAValueOfAnotherKindChangesNothing) {
  engine::RefPtr<Enemy> enemy = listedEnemy(600.0f);
  ASSERT_TRUE(enemy);
  const std::string name = "enemy_" + std::to_string(enemy->getIndex());
  const int hp = enemy->getHp();
  const struct {
    int row;
    const char* property;
    const char* value;
    int type;
    std::string target;
    const char* said;
  } cases[] = {
      {9641, "hp", "7", SetTargetValue::kInteger, "enemy_99999", "nothing answers"},
      {9642, "hp", "7", SetTargetValue::kInteger, "nobody", "nothing answers"},
      {9643, "noSuchProperty", "7", SetTargetValue::kInteger, name, "has no property"},
      {9644, "hp", "\"seven\"", SetTargetValue::kText, name, "does not take"},
      {9645, "hp", "\"seven\"", SetTargetValue::kInteger, name, "is no number"},
      {9646, "hp", "7", 2, name, "does not take"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    insertAssignment(c.row, c.property, c.value, c.type, c.target);
    testing_support::LogCapture log;
    fireWith(*trigger(SetTargetValue::CLAZZ, c.row), nullptr, {{"userRole", role.get()}});
    EXPECT_EQ(saidLines(log, c.said), 1);
    EXPECT_EQ(enemy->getHp(), hp);
  }
  Enemy::destroy(enemy.get());
}

}  // namespace
