#include "EnemyProbes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerService.h"

IMPLEMENT_CLASS(ProbeAction)

void ProbeAction::AI(float dt) {
  EnemyAction::AI(dt);
  ++thoughts;
  lastThought = dt;
}

bool ProbeAction::actionStart() {
  ++starts;
  return EnemyAction::actionStart();
}

void ProbeAction::move(float /*dt*/) {
  ++moves;
}

void ProbeAction::onPlayAnimation(const std::string& name) {
  lastAnimation = name;
}

void ProbeAction::onFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                               int /*originFrame*/, int /*currentFrame*/) {
  ++frameEvents;
}

void ProbeAction::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType /*type*/,
                                 const std::string& /*movementId*/) {
  ++movementEvents;
}

IMPLEMENT_CLASS(EnemyEventProbe)

void EnemyEventProbe::exec(GameEvent* event) {
  heard().emplace_back(event->getEventType(), event->getTarget());
}

std::vector<std::pair<GameEventType, engine::Node*>>& EnemyEventProbe::heard() {
  // Lives as long as the program, so entries carry over between tests unless cleared. The target
  // pointers are only compared here, never followed.
  static std::vector<std::pair<GameEventType, engine::Node*>> events;
  return events;
}

int EnemyEventProbe::count(GameEventType type, const engine::Node* target) {
  int found = 0;
  for (const auto& [heardType, heardTarget] : heard()) {
    // A null target matches every entry of the type.
    if (heardType == type && (!target || heardTarget == target))
      ++found;
  }
  return found;
}

namespace enemy_testing {

void listenTo(GameEventType type) {
  auto* row = ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ);
  ASSERT_NE(row, nullptr);
  row->setId(9000 + type);
  row->setEventType(type);
  row->setTargetId(-1);
  row->setConditionLambda("1 = 1");
  row->setActionName(EnemyEventProbe::CLAZZ);
  TriggerService::getInstance()->registerTrigger(Trigger::create(row));
}

void giveProbes(int enemyId, int count) {
  DataBaseService* db = DataBaseService::getInstance();
  const SqlValue kind(std::int64_t{enemyId});
  // Old rows go first, leaving the kind with exactly count probes, or with no actions if count is
  // 0.
  ASSERT_TRUE(
      db->execSql("DELETE FROM EnemyHaveActionInfo WHERE enemyId = ?1", {kind}, true, false));
  for (std::int64_t i = 1; i <= count; ++i) {
    ASSERT_TRUE(db->execSql(
        "INSERT INTO EnemyHaveActionInfo (id, enemyId, needLevel, enemyActionName, actionId, "
        "needAnger, consumeAnger, cdTime) VALUES (?1, ?2, 0, ?3, ?4, 0, 0, 0)",
        {SqlValue(9000 + i), kind, SqlValue(ProbeAction::CLAZZ), SqlValue(i)}, true, false));
  }
}

}  // namespace enemy_testing
