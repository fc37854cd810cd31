// A running battle for the trigger actions: the props' battle of stage 11 (PropFixture: the
// player's character standing on the ground at x = 100, the view at the map's start) with the
// start-up registration done, so the actions exist by name. A trigger of an action is made as
// the level scripts make it; `fire` hands it an event as the dispatcher does and gives the
// event back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Prop/PropFixture.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/RegisterSevice.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerService.h"
#include "Service/Trigger/TriggerTestKit.h"
#include "engine/base/RefPtr.h"

namespace action_testing {

// The data an event carries besides its target, as the raisers attach them.
struct EventData {
  engine::Node* triggerRole = nullptr;
  ModelBase* volley = nullptr;  // "FiredBulletsInfo"
  const engine::ValueMap* valueMap = nullptr;
};

class ActionBattle : public props_testing::PropFixture {
 protected:
  void SetUp() override {
    // First, as at the game's start: the general triggers made with the battle find their
    // actions registered.
    RegisterSevice::getInstance()->registerClass();
    PropFixture::SetUp();
  }
  void TearDown() override {
    for (const engine::RefPtr<TriggerInfo>& row : registered_)
      TriggerService::getInstance()->removeTrigger(row.get());
    battle->getAddEnemys().clear();
    PropFixture::TearDown();
  }

  // A trigger of the action with its parameter row id (or flags), as a level script's row.
  static engine::RefPtr<Trigger> trigger(const std::string& action, int actionId) {
    TriggerInfo* row = trigger_test::makeRow(900100, 9600, "1 = 1", action, 0, 1, -1, actionId);
    return engine::RefPtr<Trigger>(Trigger::create(row));
  }
  // The same, registered with the dispatcher until the test ends.
  engine::RefPtr<Trigger> registeredTrigger(const std::string& action, int actionId) {
    engine::RefPtr<Trigger> made = trigger(action, actionId);
    TriggerService::getInstance()->registerTrigger(made.get());
    registered_.emplace_back(made->getTriggerInfo());
    return made;
  }
  // Runs the trigger's action for an event about the target with the data.
  static void fire(Trigger& trigger, engine::Node* target, EventData data = {}) {
    GameEvent* event = GameEvent::create(trigger.getEventType(), target);
    if (data.triggerRole)
      event->addData("triggerRole", GameEvent::objectDatum(&data.triggerRole));
    if (data.volley)
      event->addData("FiredBulletsInfo", GameEvent::recordDatum(&data.volley));
    engine::ValueMap values = data.valueMap ? *data.valueMap : engine::ValueMap{};
    if (data.valueMap)
      event->addData("valueMap", GameEvent::valueMapDatum(&values));
    trigger.onEvent(event);
    event->giveBack();
  }

  // An enemy of the kind standing at (x, y) on the map layer, facing as the sign says.
  engine::RefPtr<Enemy> enemyAt(int kind, float x, float y, float facing) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(x);
    placement->setY(y);
    engine::RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    if (!enemy)
      return nullptr;
    mapLayer->addChild(enemy.get());
    enemy->setX(x);
    enemy->setY(y);
    enemy->setScaleX(facing);
    return enemy;
  }
  // A crate (obstacle 1) at (x, y) in the battle, under the level scripts' name when one is
  // given.
  engine::RefPtr<ObstaclesBase> crateAt(float x, float y, const std::string& name = "") {
    engine::ValueMap properties;
    if (!name.empty())
      properties[ObstaclesBase::kScriptNameProperty] = engine::Value(name);
    engine::RefPtr<ObstaclesBase> crate(ObstaclesBase::createById(1, properties));
    if (!crate)
      return nullptr;
    crate->setX(x);
    crate->setY(y);
    crate->setPosition(x, y);
    mapLayer->addChild(crate.get());
    battle->getObstacles().pushBack(crate.get());
    return crate;
  }
  // The enemies on the map layer.
  std::vector<Enemy*> enemiesOnMap() const {
    std::vector<Enemy*> found;
    for (engine::Node* child : mapLayer->getChildren())
      if (auto* enemy = dynamic_cast<Enemy*>(child))
        found.push_back(enemy);
    return found;
  }
  // Adds a configuration row for the test (the configuration tables are the test's own copy),
  // every value bound.
  static void insertRow(const std::string& table, const std::vector<std::string>& columns,
                        const std::vector<SqlValue>& values) {
    std::string names;
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      names += (i ? ", " : "") + columns[i];
      marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    const std::string sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, values, true, false)) << sql;
  }
  static SqlValue number(int value) { return SqlValue(std::int64_t{value}); }

 private:
  std::vector<engine::RefPtr<TriggerInfo>> registered_;
};

}  // namespace action_testing
