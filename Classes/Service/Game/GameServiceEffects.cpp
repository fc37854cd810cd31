// The battle's short effects on the battle screen layer: the win overlay, the zoom on the
// character and the "GO" arrow (see GameService.h).
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Util/ScaleScene.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float kZoomSeconds = 1.3f;
constexpr float kZoomScale = 1.25f;
constexpr float kZoomInShare = 0.45f;
constexpr float kZoomOutShare = 0.25f;

// The arrow swings 50 units to the left of its home and back, at a constant height.
const engine::Vec2 kGoHome(700.0f, 320.0f);
const engine::Vec2 kGoAhead(650.0f, 320.0f);
constexpr int kGoZOrder = 1000;
// Each round is two moves of 0.5 s, so three rounds take 3 s and the closing fade brings the whole
// run to 3.2 s.
constexpr int kGoRounds = 3;
constexpr float kGoMoveSeconds = 0.5f;
constexpr float kGoFadeSeconds = 0.2f;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void GameService::runWinAction() {
  engine::Node* screen = battle_->screenLinks.getScreenLayer();
  auto* overlay =
      screen ? dynamic_cast<engine::Armature*>(screen->getChildByTag(kWinOverlayTag)) : nullptr;
  // The overlay is looked up by tag and never made here. A missing screen, a missing child or a
  // child of another type all end in doing nothing.
  if (!overlay)
    return;
  overlay->setVisible(true);
  overlay->getAnimation()->playWithIndex(0);
}

// A zoom is recognised by its action tag on the front ground, so no separate flag has to be kept.
// The frame's move passes the answer on to the screen links.
bool GameService::isMapZooming() const {
  BattleScreen* screen = battle_->screenLinks.getScreen();
  engine::Node* front = screen ? screen->getFrontGround() : nullptr;
  return front && front->getActionByTag(kZoomTag);
}

void GameService::runScaleAction(int /*unused*/) {
  BattleScreen* screen = battle_->screenLinks.getScreen();
  engine::Node* front = screen ? screen->getFrontGround() : nullptr;
  engine::Node* role = getUserRoleNode();
  // A second zoom is refused while one runs, so two actions never scale the same node against each
  // other.
  if (!front || !role || isMapZooming())
    return;
  const engine::Rect box = role->getBoundingBox();
  ScaleScene* zoom = ScaleScene::create(kZoomSeconds, engine::Vec2(box.getMidX(), box.getMidY()),
                                        kZoomScale, kZoomInShare, kZoomOutShare);
  // Without this tag isMapZooming would not see the zoom, and the guard above would let another
  // one start.
  zoom->setTag(kZoomTag);
  front->runAction(zoom);
}

// The arrow is created on the first call and stays a child of the screen under its tag, invisible
// after its fade, so later calls find it and reuse it.
void GameService::runGoGo() {
  engine::Node* screen = battle_->screenLinks.getScreenLayer();
  if (!screen)
    return;
  engine::Node* arrow = screen->getChildByTag(kGoArrowTag);
  if (!arrow) {
    arrow = engine::Sprite::create(DictionaryDao::getInstance()->findInfoPathValue("GO"));
    if (!arrow) {
      LOG_NOTE("battle: the \"GO\" arrow's picture cannot be read");
      return;
    }
    arrow->setPosition(kGoHome);
    screen->addChild(arrow, kGoZOrder, kGoArrowTag);
  }
  // A repeated call cuts the running sequence short, as two sequences would pull the arrow in
  // different directions. The opacity is then restored because a finished run leaves it faded out.
  arrow->stopAllActions();
  arrow->setOpacity(kOpaque);
  std::vector<engine::FiniteTimeAction*> steps;
  for (int round = 0; round < kGoRounds; ++round) {
    steps.push_back(engine::MoveTo::create(kGoMoveSeconds, kGoAhead));
    steps.push_back(engine::MoveTo::create(kGoMoveSeconds, kGoHome));
  }
  steps.push_back(engine::FadeOut::create(kGoFadeSeconds));
  arrow->runAction(engine::Sequence::createWithVector(steps));
}
