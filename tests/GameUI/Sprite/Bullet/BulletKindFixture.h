// What the bullet behaviour tests share: stage 11's battle running with the player's character,
// enemies of the sample package put straight into the battle's enemy list, and bullet kinds of
// the tests' own on a small armature, each carrying the behaviours its rows name.
//
// The armature "bullet_kind_fixture" has one bone "dan" with an 8 x 8 body centred on the
// bullet, and the movements "fly" (looping), "bomb_start", "bomb_loop" (looping) and "bomb_end"
// (an "onCollision" frame event on "dan" at frames 2 and 4).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace bullet_kinds {

constexpr const char* kArmatureFile = R"({
  "armatures": [{
    "name": "bullet_kind_fixture",
    "bones": [{"name": "dan", "colliders": [[[-4, -4], [4, -4], [4, 4], [-4, 4]]]}],
    "movements": [
      {"name": "fly", "duration": 10, "loop": true},
      {"name": "bomb_start", "duration": 6},
      {"name": "bomb_loop", "duration": 6, "loop": true},
      {"name": "bomb_end", "duration": 6, "bones": [{"name": "dan", "frames": [
        {"frame": 0}, {"frame": 2, "event": "onCollision"}, {"frame": 4, "event": "onCollision"},
        {"frame": 6}]}]}
    ]
  }]
})";

// One behaviour row of a test kind: its class name and its configuration row.
struct Behaviour {
  const char* name;
  int actionId;
};

inline void exec(const std::string& sql, const std::vector<SqlValue>& values) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, values, true, false)) << sql;
}

inline SqlValue whole(int value) {
  return SqlValue(std::int64_t{value});
}

// A bullet kind of that id on the fixture armature, without gravity or acceleration, carrying
// the behaviours in order (its behaviour rows take the ids id x 10 + 1, + 2, ...).
inline void addKind(int id, const std::vector<Behaviour>& behaviours) {
  exec(
      "INSERT OR REPLACE INTO BulletInfo (id, gravity, acceleration, weaponType, natureType, "
      "placementAnm, res, c_desc, streakImg, outScene, pubRes, flipY) "
      "VALUES (?1, 0, 0, 1, 0, '', 'bullet_kind_fixture', '', '', 40, '', 0)",
      {whole(id)});
  int row = id * 10;
  for (const Behaviour& behaviour : behaviours)
    exec(
        "INSERT OR REPLACE INTO BulletHaveActionInfo (id, bulletId, bulletActionName, actionId) "
        "VALUES (?1, ?2, ?3, ?4)",
        {whole(++row), whole(id), SqlValue(std::string(behaviour.name)),
         whole(behaviour.actionId)});
}

class BulletKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    RoleBaseSprite::nowIndex = 0;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = testing_support::writableDir() + "armature";
    ASSERT_TRUE(files->createDirectory(folder));
    const std::string path = folder + "/bullet_kind_fixture.ExportJson";
    ASSERT_TRUE(files->writeStringToFile(kArmatureFile, path));
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
    cross_ = map_battle::makeStage(1021, 2, CROSS_TYPE_GUARD);
    // Enemies and obstacles with the health and attack of their rows.
    cross_->setHpCoefficient(100);
    cross_->setAttackCoefficient(100);
    role_ = UserRole::create();
    testing_support::LogCapture quiet;
    ASSERT_TRUE(map_battle::start(cross_.get(), role_.get()));
    role_->setX(100);
    role_->setY(64);
    role_->setPosition(100, 64);
  }
  void TearDown() override {
    game()->getEnemys().clear();
    game()->getAddEnemys().clear();
    game()->getAddMoves().clear();
    game()->getMoves().clear();
    game()->destroy(true);
    TriggerService::getInstance()->deleteAllObjs();
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }
  static GameService* game() { return GameService::getInstance(); }

  // An enemy of the sample kind standing at (x, y), in the battle's enemy list.
  static engine::RefPtr<Enemy> enemyAt(float x, float y, int kind = 1003) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(x);
    placement->setY(y);
    testing_support::LogCapture quiet;
    engine::RefPtr<Enemy> enemy(Enemy::create(placement.get()));
    game()->getEnemys().takeAll(game()->getAddEnemys());
    return enemy;
  }

  // A bullet of the kind fired by `owner` from (x, y) at the angle and speed, range 1200.
  static engine::RefPtr<BulletBaseSprite> fire(int kind, OwnerSpriteBase* owner, float x, float y,
                                               float angle, float speed) {
    engine::RefPtr<BulletBaseSprite> bullet(
        BulletBaseSprite::create(BulletBaseSprite::getClassNameById(kind)));
    EXPECT_TRUE(bullet);
    if (!bullet)
      return bullet;
    BulletVO descriptor(owner, angle, speed, 0, 0, kind, 0, 0, 1200, 1);
    descriptor.setStartX(x);
    descriptor.setStartY(y);
    bullet->resetState(descriptor);
    return bullet;
  }

  engine::RefPtr<CrossInfo> cross_;
  engine::RefPtr<UserRole> role_;
};

}  // namespace bullet_kinds
