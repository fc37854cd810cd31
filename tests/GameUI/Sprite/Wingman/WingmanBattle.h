// What the wingman tests share: the battle of stage 11 with the player's character (30 x 60)
// standing at (100, 63) facing right, the view at the map's left edge, and ways to make a
// wingman for it, place enemies and run the picture's frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRoleBattle.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameRandom.h"

namespace wingman_test {

constexpr float kFrame = 1.0f / 60.0f;
// The sample wingman with no decorator rows.
constexpr int kPlainWingman = 330;

class WingmanBattleTest : public user_role_battle::UserRoleBattleTest {
 protected:
  void SetUp() override {
    UserRoleBattleTest::SetUp();
    GameRandom::seed(17);
  }
  void TearDown() override {
    game()->getEnemys().clear();
    UserRoleBattleTest::TearDown();
  }

  // A configuration statement the test needs (rows of its own).
  static void runConfig(const std::string& sql) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
  }
  // A decorator row of the plain wingman.
  static void addRow(int id, const std::string& name, int decoratorId) {
    runConfig(
        "INSERT INTO WingmanUseDecoratorInfo (id, wingmanId, decoratorName, decoratorId) "
        "VALUES (" +
        std::to_string(id) + ", " + std::to_string(kPlainWingman) + ", '" + name + "', " +
        std::to_string(decoratorId) + ")");
  }
  // A plain wingman for the character, shown on the battle's map as the character shows it.
  engine::RefPtr<WingmanBase> plainWingman() {
    engine::RefPtr<WingmanBase> wingman = WingmanBase::create(kPlainWingman, 0, role.get());
    if (!wingman)
      return nullptr;
    wingman->getWingman()->setLocalZOrder(WingmanBase::kBattleZOrder);
    game()->addChildTobg(wingman->getWingman());
    return wingman;
  }
  // A decorator of that class wrapped around `inner` with its parameter row.
  template <class Decorator>
  engine::RefPtr<Decorator> wrap(WingmanBase* inner, int rowId) {
    engine::RefPtr<Decorator> decorator =
        ClassFactory::getInstance()->getClassByName<Decorator>(Decorator::CLAZZ);
    if (!decorator || !decorator->setWingman(inner, rowId))
      return nullptr;
    return decorator;
  }
  // An enemy (the box kind 1003) whose box has its centre at that point.
  engine::RefPtr<Enemy> enemyCentredAt(float x, float y) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(1003);
    placement->setX(x);
    placement->setY(y);
    engine::RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    if (!enemy)
      return nullptr;
    const engine::Rect box = enemy->getBoundingBox();
    enemy->setPosition(enemy->getPosition() + engine::Vec2(x - box.getMidX(), y - box.getMidY()));
    game()->getEnemys().pushBack(enemy.get());
    return enemy;
  }
  // Runs the picture's frames (the armature ticker's work) for that many seconds.
  static void runPicture(WingmanBase& wingman, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) wingman.getMain()->advance(kFrame);
  }
  static std::string playing(WingmanBase& wingman) {
    return wingman.getMain()->getAnimation()->getCurrentMovementID();
  }
  static engine::Vec2 centreOf(const engine::Rect& box) {
    return engine::Vec2(box.getMidX(), box.getMidY());
  }
};

}  // namespace wingman_test
