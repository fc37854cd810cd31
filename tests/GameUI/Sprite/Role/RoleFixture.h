// What the character base's tests share: a character on a small armature of its own, and the
// battle of stage 11 running with its terrain, so that the visible range, the terrain's shapes
// and the battle's running state are those of a real battle.
//
// The armature "role_fixture" (90 x 60) has, in this order, a hittable "body" (x 0 to 30), an
// unhittable "arm_attack_no" (30 to 60), a shield "shield_dang" (60 to 90), the shoulder
// "jianbang1" (a 10 x 10 body centred at (15, 45)), the head "tou", an arm bone "G2" and a
// second-gun bone "sc_shou", the last three without colliders.
#pragma once

#include <gtest/gtest.h>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace role_fixture {

constexpr const char* kArmature = "role_fixture";
constexpr const char* kArmatureFile = R"({
  "armatures": [{
    "name": "role_fixture",
    "bones": [
      {"name": "body", "colliders": [[[0, 0], [30, 0], [30, 60], [0, 60]]]},
      {"name": "arm_attack_no", "colliders": [[[30, 0], [60, 0], [60, 60], [30, 60]]]},
      {"name": "shield_dang", "colliders": [[[60, 0], [90, 0], [90, 60], [60, 60]]]},
      {"name": "jianbang1", "colliders": [[[10, 40], [20, 40], [20, 50], [10, 50]]]},
      {"name": "tou"},
      {"name": "G2"},
      {"name": "sc_shou"}
    ]
  }]
})";

// The base with its protected set-up open to the tests.
class TestRole : public RoleBaseSprite {
 public:
  using RoleBaseSprite::setGun;
  using RoleBaseSprite::setSpakeType;
  void jumpEnd() override { ++jumpEnds; }
  int jumpEnds = 0;
};

// A character on the fixture armature at the logical and node position (x, y), its bones
// found.
inline engine::RefPtr<TestRole> makeRole(float x = 100.0f, float y = 100.0f) {
  auto role = engine::makeRef<TestRole>();
  EXPECT_TRUE(role->init(kArmature));
  role->initBones();
  role->setX(x);
  role->setY(y);
  role->setPosition(x, y);
  return role;
}

class RoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = testing_support::writableDir() + "armature/role_fixture.ExportJson";
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "armature"));
    ASSERT_TRUE(files->writeStringToFile(kArmatureFile, path));
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
    cross_ = stageOf(1021, 2, CROSS_TYPE_GUARD);
    game()->setCrossInfo(cross_.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    ASSERT_TRUE(map_battle::readMap("map/map_11.tmx"));
  }
  void TearDown() override {
    game()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  static GameService* game() { return GameService::getInstance(); }

  // A shape of the battle's terrain.
  static CollisionShape* addShape(float x, float y, float width, float height, int type) {
    CollisionShape* shape = CollisionShape::create(900, x, y, width, height, type, 1);
    game()->getTerrain()->addShape(shape);
    return shape;
  }

  engine::RefPtr<CrossInfo> cross_;
};

}  // namespace role_fixture
