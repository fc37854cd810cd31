// A running battle on stage 11's map for the debris: an 800 x 480 running scene with a layer
// standing in for the battle's map layer, the package searched after the writable folder and a
// fixed seed. Stage 11's ground is the box (0, 0, 3200, 64); a piece centred at kOnGroundY
// touches its top, one at kInTheAirY does not.
#pragma once

#include <string>

#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementMoveSprite.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Util/GameRandom.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/MapBattle.h"
#include "support/TestEnvironment.h"

namespace debris_testing {

constexpr float kOnGroundY = 66.0f;
constexpr float kInTheAirY = 300.0f;

class DebrisFixture : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir(), "Resources/"});
    GameRandom::seed(20261227);
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setBcrossId(1);
    stage->setCrossType(CROSS_TYPE_STORY);
    stage->setHpCoefficient(100);
    stage->setAttackCoefficient(100);
    game()->setCrossInfo(stage.get());
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    ASSERT_TRUE(map_battle::readMap("map/map_11.tmx"));
    mapLayer = engine::Node::create();
    director->getRunningScene()->addChild(mapLayer.get());
  }
  void TearDown() override {
    game()->destroy(true);
    DropElementSprite::releasePool();
  }

  static GameService* game() { return GameService::getInstance(); }

  // A piece of the description taken from the pool, on the map layer and in the battle's
  // debris list, as the callers that throw debris place it.
  template <class Piece = ElementMoveSprite>
  Piece* thrown(const DropElementVO& description) {
    auto* piece = static_cast<Piece*>(DropElementSprite::getDropForPool(description));
    if (!piece)
      return nullptr;
    mapLayer->addChild(piece);
    game()->getElementMoveSprites().pushBack(piece);
    return piece;
  }
  static DropElementVO body(float x, float y) {
    return DropElementVO("ElementBodySprite_Element_Body", x, y, 0, 0, 20, 0, 0, 0.0f, "pub_1");
  }

  engine::RefPtr<CrossInfo> stage;
  engine::RefPtr<engine::Node> mapLayer;
};

}  // namespace debris_testing
