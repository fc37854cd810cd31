// A running battle for the props: an 800 x 480 running scene with the battle's map and screen
// layers, the package searched after the writable folder, a fixed clock and seed, stage 11's
// terrain, the player's character standing on the ground, the weapons carried refilled, and
// the sounds played recorded. The director's frames run the battle's own frame (movement,
// pick-ups, removals).
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/support/RunningScene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace props_testing {

class PropFixture : public engine_testing::RunningScene {
 protected:
  static constexpr int64_t kStart = 1800000000000;  // a date in 2027
  // The ground's top in stage 11.
  static constexpr float kGround = 64.0f;

  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir(), "Resources/"});
    GameClock::setFixedMillis(kStart);
    GameRandom::seed(20261227);
    role = UserRole::create();
    role->setContentSize(engine::Size(40.0f, 80.0f));
    battle->setUserRole(role.get());
    screenLayer = show(engine::Layer::create());
    mapLayer = show(engine::Layer::create());
    battle->setBattleLayers(screenLayer, mapLayer);
    mapLayer->addChild(role.get());
    battle->startGame(false);
    battle->dataLoaded(1.0f);
    const engine::RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::create("map/map_11.tmx");
    ASSERT_TRUE(map && battle->initMapData(map.get()));
    battle->setMapView(0.0f, 0.0f, 1.0f);
    role->initPoint(engine::Vec2(100.0f, kGround));
    Prop::loadParameters();
    engine::AudioEngine::getInstance()->setListener(
        [this](const engine::AudioEvent& event) { sounds.push_back(event.path); });
  }
  void TearDown() override {
    engine::AudioEngine::getInstance()->setListener(nullptr);
    battle->destroy(true);
    battle->setUserRole(nullptr);
    GameClock::useSystemClock();
  }

  // Frames adding up to about the given seconds, the clock moving with them.
  void run(float seconds) {
    const int count = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < count; ++i) {
      GameClock::advanceMillis(17);
      frame();
    }
  }
  // A prop of the row dropped at (x, y), as the drop pool hands it out.
  Prop* drop(int rowId, float x, float y) {
    const DropElementVO description(Prop::getClassNameById(rowId), x, y, 0, 0, 0, 0, 0, 0.0f, "");
    return dynamic_cast<Prop*>(DropElementSprite::getDropForPool(description));
  }
  bool played(const std::string& name) const {
    for (const std::string& path : sounds)
      if (path.find(name) != std::string::npos)
        return true;
    return false;
  }
  const CollisionShape* shape(int id) const {
    for (const auto& each : battle->getTerrain()->getShapes())
      if (each->getId() == id)
        return each.get();
    return nullptr;
  }
  bool inProps(const Prop* prop) { return battle->getProps().contains(prop); }

  GameService* battle = GameService::getInstance();
  engine::RefPtr<UserRole> role;
  engine::Layer* screenLayer = nullptr;
  engine::Layer* mapLayer = nullptr;
  std::vector<std::string> sounds;
};

}  // namespace props_testing
