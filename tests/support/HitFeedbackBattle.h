// What a battle screen gives the hit feedback, for the tests and benches that hit enemies again
// and again: the battle's layers in a running scene with the floating numbers loaded and let go
// as a battle's loading and end do (`BattleScreen`), and the blood the hits throw made before,
// as a battle's loading fills the drop pool once the screen is up (`fillBloodPool`, after the
// screen: the pool makes room on its map layer for every piece).
#pragma once

#include <map>
#include <string>

#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementBloodSprite.h"
#include "Service/Game/GameService.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace hit_feedback {

class BattleScreen {
 public:
  BattleScreen()
      : scene_(engine::Scene::create()),
        screen_(engine::Node::create()),
        map_(engine::Node::create()) {
    screen_->addChild(map_.get());
    scene_->addChild(screen_.get());
    engine::Director::getInstance()->runWithScene(scene_.get());
    engine::Director::getInstance()->mainLoop(0.0f);
    GameService::getInstance()->setBattleLayers(screen_.get(), map_.get());
    GoneDigitalSprite::loadTex();
  }
  ~BattleScreen() {
    GoneDigitalSprite::deleteDigital();
    GameService::getInstance()->setBattleLayers(nullptr, nullptr);
  }
  BattleScreen(const BattleScreen&) = delete;
  BattleScreen& operator=(const BattleScreen&) = delete;

 private:
  engine::RefPtr<engine::Scene> scene_;
  engine::RefPtr<engine::Node> screen_;
  engine::RefPtr<engine::Node> map_;
};

// How many pieces are in the air at once depends on their throws: 32 of each of the two kinds.
inline void fillBloodPool() {
  constexpr int kBloodKinds = 2;
  constexpr int kBloodPiecesAKind = 32;
  std::map<std::string, int> counts = DropElementSprite::_objecPool->getWantedCounts();
  for (int kind = 1; kind <= kBloodKinds; ++kind)
    counts[std::string(ElementBloodSprite::CLAZZ) + "beiji_xue_" + std::to_string(kind)] =
        kBloodPiecesAKind;
  DropElementSprite::initPool(counts);
}

}  // namespace hit_feedback
