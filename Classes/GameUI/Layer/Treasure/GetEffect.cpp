/*
 * Keeps one named flash under a highlighted node and restarts its timeline, so repeated highlights
 * move the same flash instead of stacking new ones.
 */
#include "GameUI/Layer/Treasure/GetEffect.h"

#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

GetEffect* GetEffect::highlight(engine::Node* parent, const engine::Vec2& position) {
  if (!parent) {
    LOG_NOTE("a flash needs a node to highlight");
    return nullptr;
  }
  // A child of this name but of another class fails the cast and counts as none.
  auto* flash = dynamic_cast<GetEffect*>(parent->getChildByName(kNodeName));
  if (!flash) {
    flash = createInstance();
    if (!flash)
      return nullptr;
    flash->setName(kNodeName);
    parent->addChild(flash);
  }
  flash->setPosition(position);
  flash->playAnimation();
  return flash;
}

void GetEffect::playAnimation() {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimeline);
}
