// What the character's damage and event tests share: the player's character (30 x 60, maximum
// health 1000, full health, no armour) in a running battle of stage 11, whose battle screen
// records the hit overlays, the shakes and the shares of health it is asked to show.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace user_role_battle {

constexpr int kMaxHp = 1000;
constexpr int64_t kStartMillis = 1000000;

// The battle screen of the test: stage 11's map, and what the battle shows on it.
class RecordingScreen : public BattleScreen {
 public:
  explicit RecordingScreen(engine::TMXTiledMap* map) : map_(map) {}
  engine::TMXTiledMap* getFrontGround() const override { return map_.get(); }
  void addLeftHand(engine::Node* /*node*/) override {}
  void addMiniMap(engine::Node* /*node*/) override {}
  void setUserRoleHp(float hpPercent, float armorPercent, bool /*instant*/) override {
    shownHp = hpPercent;
    shownArmor = armorPercent;
  }
  void setSp(int points) override { shownSp = points; }
  void runHitAction(int level) override { hitLevels.push_back(level); }
  void runShakeAction(int level) override { shakes.push_back(level); }

  float shownHp = -1.0f;
  float shownArmor = -1.0f;
  int shownSp = -1;
  std::vector<int> hitLevels;
  std::vector<int> shakes;

 private:
  engine::RefPtr<engine::TMXTiledMap> map_;
};

class UserRoleBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClock::setFixedMillis(kStartMillis);
    maxArmorBefore = UserSkinService::getInstance()->getMaxArmor();
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setBcrossId(1);
    stage->setCrossType(CROSS_TYPE_STORY);
    game()->setCrossInfo(stage.get());
    role = UserRole::create();
    ASSERT_TRUE(role);
    role->setContentSize(engine::Size(30, 60));
    role->setMaxHp(kMaxHp);
    role->setHp(kMaxHp);
    role->setArmor(0);
    game()->setUserRole(role.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    {
      testing_support::LogCapture quiet;
      map = engine::TMXTiledMap::create("map/map_11.tmx");
    }
    ASSERT_TRUE(map);
    layer = engine::Node::create();
    game()->setBattleLayers(layer.get(), map.get());
    screen = std::make_unique<RecordingScreen>(map.get());
    game()->init(screen.get());
    ASSERT_TRUE(game()->getGameing());
    game()->setMapView(0.0f, 0.0f, 0.8f);
    role->setX(100.0f);
    role->setY(63.0f);
    role->setPosition(100.0f, 63.0f);
  }
  void TearDown() override {
    game()->destroy(true);
    screen.reset();
    UserSkinService::getInstance()->setMaxArmor(maxArmorBefore);
    engine::AutoreleasePool::getInstance()->clear();
    GameClock::useSystemClock();
  }

  static GameService* game() { return GameService::getInstance(); }
  // The clock that far after the start of the test.
  static void at(int64_t millis) { GameClock::setFixedMillis(kStartMillis + millis); }
  // A plain hit of that damage with no attacker.
  void hit(int damage) { role->underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f); }

  engine::RefPtr<CrossInfo> stage;
  engine::RefPtr<UserRole> role;
  engine::RefPtr<engine::TMXTiledMap> map;
  engine::RefPtr<engine::Node> layer;
  std::unique_ptr<RecordingScreen> screen;
  int maxArmorBefore = 0;
};

}  // namespace user_role_battle
