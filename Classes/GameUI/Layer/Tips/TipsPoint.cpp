#include "GameUI/Layer/Tips/TipsPoint.h"

#include "engine/screenfile/CCBAnimationManager.h"

void TipsPoint::onEnter() {
  CCBLayer::onEnter();
  // Embedded, the dot's manager is the one its file left in the user object; read alone, the
  // factory stored it. Either way the timeline starts over.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimeline);
}
