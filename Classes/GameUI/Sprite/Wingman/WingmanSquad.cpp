/*
 * Drives a list of wingman chains through battle. `move`, `AI` and `destroy` go to the outermost
 * object of a chain, while position, parent and character belong to the innermost node that
 * `getWingman` answers. Both ways of getting onto the map layer, `add` and `place`, end in `show`.
 */
#include "GameUI/Sprite/Wingman/WingmanSquad.h"

#include "Service/Game/GameService.h"

WingmanSquad::~WingmanSquad() {
  tearDown();
}

void WingmanSquad::add(engine::RefPtr<WingmanBase> wingman) {
  if (!wingman)
    return;
  show(*wingman->getWingman());
  wingmen_.push_back(std::move(wingman));
}

void WingmanSquad::place() {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen_) {
    wingman->initPoint();
    WingmanBase* node = wingman->getWingman();
    // The node leaves its old parent before `show` adds it again, since it can have one parent at
    // a time.
    node->removeFromParent();
    show(*node);
  }
}

void WingmanSquad::step(float dt, bool paused) {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen_) {
    // A chain without a character is skipped whole, its `move` included.
    if (!wingman->getWingman()->getUserRole())
      continue;
    wingman->move(dt);
    if (!paused)
      wingman->AI(dt);
  }
}

void WingmanSquad::pause() {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen_) wingman->pause();
}

void WingmanSquad::resume() {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen_) wingman->resume();
}

engine::Vec2 WingmanSquad::lastPoint() const {
  if (wingmen_.empty())
    return engine::Vec2();
  return wingmen_.back()->getWingman()->getPosition();
}

void WingmanSquad::hide() {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen_)
    wingman->getWingman()->removeFromParent();
}

void WingmanSquad::destroyShown() {
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen_) {
    WingmanBase* node = wingman->getWingman();
    // Nodes already off the layer are passed over, so a second call does not destroy their chains
    // again.
    if (!node->getParent())
      continue;
    wingman->destroy();
    node->removeFromParent();
  }
}

void WingmanSquad::tearDown() {
  // Taken out first, so that a destroy that reaches the character finds no list to walk.
  std::vector<engine::RefPtr<WingmanBase>> wingmen = std::move(wingmen_);
  // With the member empty, a second call, such as the destructor's, has nothing left to destroy.
  wingmen_.clear();
  for (const engine::RefPtr<WingmanBase>& wingman : wingmen) {
    wingman->destroy();
    wingman->getWingman()->removeFromParent();
  }
}

void WingmanSquad::show(WingmanBase& wingman) {
  wingman.setLocalZOrder(WingmanBase::kBattleZOrder);
  GameService::getInstance()->addChildTobg(&wingman);
}
