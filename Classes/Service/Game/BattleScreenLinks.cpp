/*
 * Joins the battle to the layers, the screen face and the controls it is shown with. setLayers has
 * to come before setScreen, because it clears the face; makeControls then fills in the joystick
 * and the minimap. Each control is kept twice, as a counted node and as a raw face pointer to the
 * same object, so the two are set and cleared together. During play, move passes the frame step
 * on, and release lets go at the end.
 */
#include "Service/Game/BattleScreenLinks.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Service/Game/BattleJoystick.h"
#include "Service/Game/BattleMinimap.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleScreen.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace {

// The resource keys of the joystick's knob and base pictures.
constexpr const char* kJoystickKnobKey = "ROCK";
constexpr const char* kJoystickBaseKey = "ROCK_BG";
// How far the knob may be pulled from the centre.
constexpr float kJoystickRadius = 60.0f;
constexpr float kMiniMapScale = 0.8f;

// The picture of the resource key, or null when the configuration names none.
[[nodiscard]] engine::Sprite* pictureOf(const char* key) {
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue(key);
  return file.empty() ? nullptr : engine::Sprite::create(file);
}

// The joystick with its knob resting at the middle of its base, or null (warned) without the
// configured pictures.
[[nodiscard]] engine::Node* makeJoystick(BattleScenePresenter& screens) {
  engine::Sprite* knob = pictureOf(kJoystickKnobKey);
  engine::Sprite* base = pictureOf(kJoystickBaseKey);
  if (!knob || !base) {
    LOG_WARNING(
        "battle: the joystick's pictures (\"%s\", \"%s\") are not configured; the "
        "battle screen has no joystick",
        kJoystickKnobKey, kJoystickBaseKey);
    return nullptr;
  }
  // The knob's rest point is half the base's size, so a 200 by 160 base puts it at (100, 80).
  const engine::Size& baseSize = base->getContentSize();
  return screens.makeJoystick(engine::Vec2(baseSize.width / 2, baseSize.height / 2),
                              kJoystickRadius, knob, base);
}

void setPaused(engine::Node* node, bool pause) {
  if (pause)
    node->pause();
  else
    node->resume();
}

}  // namespace

// ---- the layers and the screen ----

void BattleScreenLinks::setLayers(engine::Node* screenLayer, engine::Node* mapLayer) {
  screenLayer_ = screenLayer;
  mapLayer_ = mapLayer;
  // The sum covers requests for one map layer only; carried over, it would reserve room for nodes
  // of the old map.
  mapRoom_ = 0;
  // The screen face belongs to the layers it came with; the screen's set-up hands over the new
  // one.
  screen_ = nullptr;
}

void BattleScreenLinks::addToScreen(engine::Node* node, int zOrder) const {
  if (!node)
    return;
  // Without a screen layer the node goes on the overlay scene, so it can still be shown between
  // battle screens.
  engine::Node* layer = screenLayer_ ? screenLayer_.get() : SceneManager::overlayScene();
  if (!layer) {
    LOG_NOTE("no battle screen to show a node on");
    return;
  }
  layer->addChild(node, zOrder);
}

void BattleScreenLinks::makeRoomOnMap(std::size_t nodes) {
  if (!mapLayer_)
    return;
  // Requests add up, so a later one does not eat into an earlier one. With 5 children on the
  // layer, asking for 30 reserves 35, and asking for 20 more then reserves 55.
  mapRoom_ += nodes;
  mapLayer_->reserveChildren(mapLayer_->getChildrenCount() + mapRoom_);
}

void BattleScreenLinks::addToMap(engine::Node* node) const {
  if (!node)
    return;
  if (!mapLayer_) {
    LOG_NOTE("no battle map to show a node on");
    return;
  }
  mapLayer_->addChild(node);
}

void BattleScreenLinks::pauseScreen(bool pause) const {
  engine::Node* screen = screenLayer_.get();
  if (!screen)
    return;
  setPaused(screen, pause);
  // A tag with no child at the moment is skipped, so a child added after the pause is not paused
  // by it.
  for (int tag : kPausedScreenChildTags) {
    if (engine::Node* child = screen->getChildByTag(tag))
      setPaused(child, pause);
  }
}

void BattleScreenLinks::move(float dt, bool cameraHeld) const {
  if (screen_ && !cameraHeld)
    screen_->move(dt);
  // Outside the camera check, so the minimap keeps following while a zoom holds the camera.
  if (minimap_)
    minimap_->move(dt);
}

// ---- the view ----

void BattleScreenLinks::setMapView(float nowMapX, float nowMapY) {
  nowMapX_ = nowMapX;
  nowMapY_ = nowMapY;
}

// ---- the joystick and the minimap ----

void BattleScreenLinks::makeControls(BattleScreen& screen, BattleScenePresenter* screens) {
  // The old controls go first: if the presenter or the pictures are absent, getDirection and the
  // pin calls must not reach the previous screen's controls.
  joystickNode_ = nullptr;
  joystick_ = nullptr;
  minimapNode_ = nullptr;
  minimap_ = nullptr;
  if (!screens)
    return;
  if (engine::Node* joystick = makeJoystick(*screens)) {
    joystickNode_ = joystick;
    // The cast gives null for a node without this face; the node is still shown, but getDirection
    // then reports kAtRest.
    joystick_ = dynamic_cast<BattleJoystick*>(joystick);
    screen.addLeftHand(joystick);
  }
  if (engine::Node* minimap = screens->makeMiniMap()) {
    minimap->setScale(kMiniMapScale);
    minimapNode_ = minimap;
    minimap_ = dynamic_cast<BattleMinimap*>(minimap);
    screen.addMiniMap(minimap);
  }
}

float BattleScreenLinks::getDirection() const {
  return joystick_ ? joystick_->getDirection() : BattleJoystick::kAtRest;
}

engine::Node* BattleScreenLinks::getMinimapPins() const {
  return minimap_ ? minimap_->getPinLayer() : nullptr;
}

void BattleScreenLinks::addMinimapPin(engine::Node* node) const {
  if (node && minimap_)
    minimap_->addNode(node);
}

void BattleScreenLinks::removeMinimapPin(engine::Node* node) const {
  if (!node)
    return;
  if (minimap_)
    minimap_->removeNode(node);
  else
    node->removeFromParent();
}

// ---- the section and the end ----

void BattleScreenLinks::startSection() {
  // Only what belongs to one section is reset; the layers, the controls and the map view stay as
  // they are.
  goalSprite_ = nullptr;
  mapEnd_ = 0;
  bossX_ = 0.0f;
  showGoalTip_ = true;
  bossMoveEnd_ = false;
}

void BattleScreenLinks::release() {
  // The raw face is cleared before the layer that keeps it alive is let go.
  screen_ = nullptr;
  screenLayer_ = nullptr;
  mapLayer_ = nullptr;
  mapRoom_ = 0;
  gust_ = nullptr;
  joystickNode_ = nullptr;
  joystick_ = nullptr;
  minimapNode_ = nullptr;
  minimap_ = nullptr;
  // The local reference keeps the node alive through removeFromParent and drops it when the
  // statement ends.
  if (engine::RefPtr<engine::Node> bigSkill = std::move(bigSkill_))
    bigSkill->removeFromParent();
}
