// The trigger action base: the parameter row by the trigger's actionId, the map object's
// override on a copy, and the preloading the loaders ask for. The action is the tests' own: it
// reads the SpriteMoveInfo rows of the sample package.
#include "Action/SpriteAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Model/Base/ClassRegistration.h"
#include "Model/Config/SpriteMoveInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerPreloader.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// One run of the action, copied out of its row as plain values, so a later change to the row
// cannot alter what was recorded. Comparing the floats with == is exact here because 2.5, 4.0 and
// 1.5 have exact binary forms.
struct Seen {
  float speed;
  int range;
  int loop;
  bool operator==(const Seen& other) const {
    return speed == other.speed && range == other.range && loop == other.loop;
  }
};

// The list outlives the actions and the tests that fill it, so SetUp has to empty it, or one test
// would find the runs of the one before.
std::vector<Seen>& seen() {
  static std::vector<Seen> runs;
  return runs;
}

// "<actionId>" for a plain preload, "<actionId>:<name>" for a map object's.
std::vector<std::string>& preloads() {
  static std::vector<std::string> asked;
  return asked;
}

}  // namespace

// Records its runs and preloads instead of moving a sprite. The registration below lets a trigger
// create it from the action name that makeRow stores.
class ProbeMoveAction : public SpriteAction {
  DECLARE_CLASS(ProbeMoveAction)
 public:
  void exec(GameEvent* event) override {
    // Null when the event has no trigger row. The run then leaves no entry, which is how a test
    // tells "ran nothing" from "ran with default values".
    SpriteMoveInfo* row = getEventRow<SpriteMoveInfo>(event);
    if (row)
      seen().push_back({row->getSpeed(), row->getRange(), row->getLoop()});
  }
  void loadTex(int id) override { preloads().push_back(std::to_string(id)); }
  void loadTex(int id, const engine::ValueMap& valueMap) override {
    preloads().push_back(std::to_string(id) + ":" + valueMap.at("name").asString());
  }
};
IMPLEMENT_CLASS(ProbeMoveAction)

namespace {

// A trigger row whose condition holds for every event, so only the event type and the target
// decide whether it matches. The default target of -1 matches whatever the event is about.
TriggerInfo* makeRow(int id, int eventType, int actionId, int targetId = -1) {
  auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  row->setId(id);
  row->setEventType(eventType);
  row->setConditionLambda("1 = 1");
  row->setActionName(ProbeMoveAction::CLAZZ);
  row->setActionId(actionId);
  row->setTargetId(targetId);
  return row;
}

// Gives the shared row itself, not a copy. The tests compare its address and its values to find
// out whether the action wrote to it.
SpriteMoveInfo* cachedRow(int id) {
  return static_cast<SpriteMoveInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      SpriteMoveInfo::CLAZZ, "id", id, nullptr, true));
}

class SpriteActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parameter rows come from the database. Without it the lookups below would fail for
    // reasons that have nothing to do with the action.
    ASSERT_TRUE(DataBaseService::getInstance()->isUsable());
    seen().clear();
    preloads().clear();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // An event as a trigger of the row hands it to its action.
  static GameEvent* eventFor(ModelBase** row) {
    // The datum is made from the address of the caller's pointer, so that pointer has to stay
    // alive while the event is in use. The tests keep it in a local variable.
    GameEvent* event = GameEvent::create(9100, nullptr);
    event->addData("triggerInfo", GameEvent::recordDatum(row));
    return event;
  }
};

TEST_F(SpriteActionTest, TheParameterRowIsTheRowOfTheTriggersActionId) {
  engine::RefPtr<ProbeMoveAction> action = engine::makeRef<ProbeMoveAction>();
  ModelBase* first = makeRow(1, 9100, 1);
  ModelBase* second = makeRow(2, 9100, 2);
  action->exec(eventFor(&first));
  action->exec(eventFor(&second));
  // Going back to the first row with the same action object shows that the second run left nothing
  // behind in it.
  action->exec(eventFor(&first));
  EXPECT_EQ(seen(), (std::vector<Seen>{{2.5f, 200, 1}, {4.0f, 120, 0}, {2.5f, 200, 1}}));
  // Without a value map the action works on the cached row itself.
  EXPECT_EQ(SpriteAction::getEventRow<SpriteMoveInfo>(eventFor(&first)), cachedRow(1));
}

TEST_F(SpriteActionTest, AMapObjectOverridesACopyAndNeverTheCachedRow) {
  // A key counts only with the prefix of the row's own table. So SpriteMoveInfo.range at 350 turns
  // {2.5, 200, 1} into {2.5, 350, 1}, while AddEnemyInfo.range and a bare range change nothing.
  // Zero means "no override", and text is converted to a number.
  const struct {
    const char* name;
    engine::ValueMap map;
    Seen expected;
  } cases[] = {
      {"a number", {{"SpriteMoveInfo.range", engine::Value(350)}}, {2.5f, 350, 1}},
      {"0 keeps the row's value", {{"SpriteMoveInfo.range", engine::Value(0)}}, {2.5f, 200, 1}},
      {"map text", {{"SpriteMoveInfo.speed", engine::Value("1.5")}}, {1.5f, 200, 1}},
      {"another table's key", {{"AddEnemyInfo.range", engine::Value(9)}}, {2.5f, 200, 1}},
      {"an unprefixed key", {{"range", engine::Value(9)}}, {2.5f, 200, 1}},
  };
  engine::RefPtr<ProbeMoveAction> action = engine::makeRef<ProbeMoveAction>();
  ModelBase* row = makeRow(1, 9100, 1);
  for (const auto& c : cases) {
    seen().clear();
    // The datum takes the address of a map it may change, and the table of cases is const, so each
    // case works on its own copy.
    engine::ValueMap map = c.map;
    GameEvent* event = eventFor(&row);
    event->addData("valueMap", GameEvent::valueMapDatum(&map));
    action->exec(event);
    action->exec(eventFor(&row));  // the next run without a map starts from the table again
    EXPECT_EQ(seen(), (std::vector<Seen>{c.expected, {2.5f, 200, 1}})) << c.name;
    // The cached row is shared, so a write to it would leak into the following cases and into
    // later lookups of the same id.
    EXPECT_EQ(cachedRow(1)->getRange(), 200) << c.name;
    EXPECT_EQ(cachedRow(1)->getSpeed(), 2.5f) << c.name;
  }
}

TEST_F(SpriteActionTest, AMissingRowRunsWithDefaultsAndAMissingTriggerRowRunsNothing) {
  engine::RefPtr<ProbeMoveAction> action = engine::makeRef<ProbeMoveAction>();
  // No parameter row has the id 999. The lookup still gives an object, with id -1 and range 0, so
  // an action need not check for a missing parameter row, only for a missing trigger row.
  ModelBase* missing = makeRow(1, 9100, 999);
  SpriteMoveInfo* row = SpriteAction::getEventRow<SpriteMoveInfo>(eventFor(&missing));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getId(), -1);
  EXPECT_EQ(row->getRange(), 0);

  // Announced before the run that logs it.
  testing_support::expectErrorLog("the event carries no trigger row");
  action->exec(GameEvent::create(9100, nullptr));
  EXPECT_TRUE(seen().empty());
}

TEST_F(SpriteActionTest, ATriggerCreatesItsActionByNameAndRunsItWithTheEvent) {
  TriggerService* service = TriggerService::getInstance();
  Trigger* trigger = Trigger::create(makeRow(1, 9101, 2));
  // The trigger was given only the class name from its row, so the cast succeeds only if the
  // action was created by that name.
  ASSERT_NE(dynamic_cast<ProbeMoveAction*>(trigger->getAction()), nullptr);
  service->registerTrigger(trigger);
  // Row 2 has loop 0. The map raises it to 3 and leaves speed 4.0 and range 120, which shows that
  // the value map reaches the action through the dispatch as well.
  engine::ValueMap map{{"SpriteMoveInfo.loop", engine::Value(3)}};
  GameEvent* event = GameEvent::create(9101, nullptr);
  event->addData("valueMap", GameEvent::valueMapDatum(&map));
  service->dispatchEvent(event);
  EXPECT_EQ(seen(), (std::vector<Seen>{{4.0f, 120, 3}}));
}

TEST_F(SpriteActionTest, LoadersAskTheActionsOfMatchingTriggersToPreload) {
  TriggerService* service = TriggerService::getInstance();
  service->registerTrigger(Trigger::create(makeRow(1, 201, 11, 12)));  // obstacle named 12
  service->registerTrigger(Trigger::create(makeRow(2, 299, 22, -1)));  // every obstacle
  service->registerTrigger(Trigger::create(makeRow(3, 300, 33, -1)));  // an enemy type
  // Three rows share one event type and differ only in their target, for the lookup by id at the
  // end.
  service->registerTrigger(Trigger::create(makeRow(4, 1101, 44, 110)));
  service->registerTrigger(Trigger::create(makeRow(5, 1101, 55, -1)));
  service->registerTrigger(Trigger::create(makeRow(6, 1101, 66, 111)));

  engine::ValueVector obstacles;
  obstacles.emplace_back(engine::ValueMap{{"name", engine::Value("12")}});
  obstacles.emplace_back(engine::ValueMap{{"name", engine::Value("13")}});
  TriggerPreloader::preloadPlacements(200, 299, obstacles);
  // Sorted because the order of the preloads is not what is checked. Object 12 matches its own
  // trigger and the general one, object 13 only the general one, and event type 300 lies outside
  // 200 to 299.
  std::sort(preloads().begin(), preloads().end());
  EXPECT_EQ(preloads(), (std::vector<std::string>{"11:12", "22:12", "22:13"}));

  preloads().clear();
  // Asks for target 110. The row for 110 and the row for -1 match, the row for 111 does not. There
  // is no map object here, so the plain loadTex runs and the entries carry no name.
  TriggerPreloader::preloadById(1101, 110);
  EXPECT_EQ(preloads(), (std::vector<std::string>{"44", "55"}));
}

}  // namespace
