// Two small enemy behaviours for tests and benchmarks, and an enemy kind that lists them.
//
// TestWalkLoop: always wants to run a little (value 1); it walks its owner to and fro, turning
// every kTurnSeconds, and asks for the "walk" loop at (0, 0). TestStrike: wants to run (value 5)
// whenever it is ready; it plays the owner's "shoot" movement at (2, 1), strikes on every frame
// event holding "onCollision" (the contact hit) and ends on the movement's completion.
//
// `addTestEnemyKind(id)` writes an `EnemyInfo` row of that id into the configuration file (the
// rifleman's armature, 100 health, full activity) with one row per behaviour, walk first; call
// it before the kind is first read. The behaviours register under their class names once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassFactory.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"

namespace enemy_testing {

class TestWalkLoop : public EnemyAction {
 public:
  static constexpr const char* CLAZZ = "TestWalkLoop";
  static constexpr float kTurnSeconds = 2.0f;

  void AI(float dt) override {
    EnemyAction::AI(dt);
    setActionValue(1);
  }
  bool actionStart() override {
    // A loop's movement plays only while nothing of priority does; the walk starts anyway.
    if (Enemy* owner = getOwner()) {
      (void)owner->playAnimation("walk", kLoopPriority, kLoopLevel);
      owner->setState(2);
    }
    return EnemyAction::actionStart();
  }
  void move(float dt) override {
    walked_ += dt;
    if (walked_ < kTurnSeconds || !getOwner())
      return;
    walked_ = 0.0f;
    getOwner()->setState(getOwner()->getState() == 1 ? 2 : 1);
  }

 private:
  float walked_ = 0.0f;
};

class TestStrike : public EnemyAction {
 public:
  static constexpr const char* CLAZZ = "TestStrike";

  void AI(float dt) override {
    EnemyAction::AI(dt);
    setActionValue(isReady() ? 5 : 0);
  }
  bool actionStart() override {
    Enemy* owner = getOwner();
    if (!owner || !owner->playAnimation("shoot", kActionPriority, kActionLevel))
      return false;
    return EnemyAction::actionStart();
  }
  void onFrameEvent(engine::Bone* bone, const std::string& event, int /*originFrame*/,
                    int /*currentFrame*/) override {
    if (event.find(kContactEvent) != std::string::npos)
      contactHit(bone);
  }
  void animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                      const std::string& /*movementId*/) override {
    if (getActioning() && type == engine::MovementEventType::COMPLETE)
      onActionEnd();
  }
};

template <class Action>
void* createTestAction(const std::string& /*className*/) {
  return static_cast<void*>(static_cast<engine::Ref*>(new Action()));
}

inline void registerTestEnemyActions() {
  ClassFactory::getInstance()->registClass(TestWalkLoop::CLAZZ, &createTestAction<TestWalkLoop>);
  ClassFactory::getInstance()->registClass(TestStrike::CLAZZ, &createTestAction<TestStrike>);
}

// One behaviour row of the kind: the class, the anger it needs and pays, its cooldown.
struct TestActionRow {
  const char* className;
  int needAnger;
  int consumeAnger;
  double cdTime;
};

// False when a row could not be written (logged by the database).
[[nodiscard]] inline bool addTestEnemyKind(int kindId, const std::vector<TestActionRow>& rows = {
                                                           {TestWalkLoop::CLAZZ, 0, 0, 0.0},
                                                           {TestStrike::CLAZZ, 10, 10, 1.0}}) {
  registerTestEnemyActions();
  DataBaseService* database = DataBaseService::getInstance();
  if (!database->execSql(
          "INSERT INTO \"EnemyInfo\" (\"id\", \"hp\", \"speed\", \"att\", \"activeDegree\", "
          "\"warnRep\", \"warnRepY\", \"sightPos\", \"resName\", \"waitAnmName\", \"name\") "
          "VALUES (?1, 100, 30, 10, 100, 400, 120, 0.5, 'enemy_soldier', 'wait', 'test')",
          {SqlValue{std::int64_t{kindId}}}, true, false))
    return false;
  for (const TestActionRow& row : rows) {
    if (!database->execSql(
            "INSERT INTO \"EnemyHaveActionInfo\" (\"enemyId\", \"needLevel\", \"enemyActionName\", "
            "\"actionId\", \"needAnger\", \"consumeAnger\", \"cdTime\") "
            "VALUES (?1, 0, ?2, 0, ?3, ?4, ?5)",
            {SqlValue{std::int64_t{kindId}}, SqlValue{std::string(row.className)},
             SqlValue{std::int64_t{row.needAnger}}, SqlValue{std::int64_t{row.consumeAnger}},
             SqlValue{row.cdTime}},
            true, false))
      return false;
  }
  return true;
}

}  // namespace enemy_testing
