// What the tests of the knife, the grenades, the big skill and the skill sprites share: a
// battle of stage 11 (its terrain, the view at the map's origin at scale 1) with the player's
// character of the sample package standing on the ground, and targets that record what reaches
// them: roles on the small armature "role_fixture" (see Role/RoleFixture.h) in the battle's
// live enemy list, and crates in its obstacle list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleFixture.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/BigSkill.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Game/Terrain.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace skill_battle {

// What a target was given by one hit.
struct Hit {
  int damage;
  const OwnerSpriteBase* attacker;
  AttackNature nature;
  int bombBodyLevel;
  int flyBodyLevel;
  float angle;
};

// A role of the fixture armature (90 x 60, its left third hittable) that keeps its hits and
// pushes instead of taking them.
class TargetRole : public RoleBaseSprite {
 public:
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override {
    hits.push_back({damage, attacker, nature, bombBodyLevel, flyBodyLevel, angle});
  }
  bool repulsed(float force, float rigidity) override {
    pushes.push_back({force, rigidity});
    return true;
  }
  void kill() { onDead(); }
  std::vector<Hit> hits;
  std::vector<std::pair<float, float>> pushes;
};

// The battle screen's calls the skills make, and the level map it shows.
class SkillScreen : public BattleScreen {
 public:
  engine::TMXTiledMap* getFrontGround() const override { return map.get(); }
  void addLeftHand(engine::Node* /*node*/) override {}
  void addMiniMap(engine::Node* /*node*/) override {}
  void setSp(int points) override { sp = points; }
  void setLeftSp(int points) override { leftSp = points; }
  void useGrenadeSuccess() override { ++grenadesUsed; }
  void changeCount(int kind) override { countsChanged.push_back(kind); }
  void runShakeAction(int level) override { shakes.push_back(level); }

  engine::RefPtr<engine::TMXTiledMap> map;
  int sp = -1;
  int leftSp = -1;
  int grenadesUsed = 0;
  std::vector<int> countsChanged;
  std::vector<int> shakes;
};

// The battle's presenter: of what it shows only the big skill's layer is made.
class SkillScreens : public QuietBattleScreens {
 public:
  engine::Node* makeBigSkill() override { return BigSkill::create(); }
};

class SkillBattleTest : public ::testing::Test {
 protected:
  static constexpr float kGroundTop = 64.0f;

  void SetUp() override {
    GameClock::setFixedMillis(1000000);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = testing_support::writableDir() + "armature/role_fixture.ExportJson";
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "armature"));
    ASSERT_TRUE(files->writeStringToFile(role_fixture::kArmatureFile, path));
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setBcrossId(1);
    stage->setCrossType(CROSS_TYPE_STORY);
    stage->setHpCoefficient(100);
    game()->setCrossInfo(stage.get());
    role = UserRole::create();
    ASSERT_TRUE(role);
    game()->setUserRole(role.get());
    BattleScenePresenter::registerPresenter(&screens);
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    {
      testing_support::LogCapture quiet;
      screen.map = engine::TMXTiledMap::create("map/map_11.tmx");
    }
    ASSERT_TRUE(screen.map);
    game()->init(&screen);
    ASSERT_TRUE(game()->getTerrain());
    game()->setMapView(0.0f, 0.0f, 1.0f);
    placeRole(100.0f, true);
  }
  void TearDown() override {
    game()->getEnemys().clear();
    game()->getObstacles().clear();
    game()->destroy(true);
    BattleScenePresenter::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  static GameService* game() { return GameService::getInstance(); }

  // The character standing on the ground at x, facing right or left.
  void placeRole(float x, bool facingRight) {
    role->setX(x);
    role->setY(kGroundTop);
    role->setPosition(x, kGroundTop);
    role->setScaleX(facingRight ? 1.0f : -1.0f);
    role->setCollidingTypeY(TerrainContact::kStanding);
  }

  // A target role at (x, y), in the battle's live enemy list.
  TargetRole* targetAt(float x, float y) {
    auto target = engine::makeRef<TargetRole>();
    EXPECT_TRUE(target->init(role_fixture::kArmature));
    target->setX(x);
    target->setY(y);
    target->setPosition(x, y);
    game()->getEnemys().pushBack(target.get());
    return target.get();
  }

  // A crate of the sample package (obstacle kind 1) with that much health at (x, y), in the
  // battle's obstacle list; the damage it took is its health lost.
  ObstaclesBase* crateAt(float x, float y, int hp = 100000) {
    const engine::ValueMap properties = {
        {"x", engine::Value(x)}, {"y", engine::Value(y)}, {"id", engine::Value(1)}};
    ObstaclesBase* crate = ObstaclesBase::createById(1, properties);
    EXPECT_TRUE(crate);
    if (!crate)
      return nullptr;
    crate->setHp(hp);
    game()->getObstacles().pushBack(crate);
    return crate;
  }

  SkillScreen screen;
  SkillScreens screens;
  engine::RefPtr<CrossInfo> stage;
  engine::RefPtr<UserRole> role;
};

}  // namespace skill_battle
