/*
 * Supplies the tutorial's two overlays; each call asks for a new one and returns it as a plain
 * node, not yet attached here.
 */
#include "GameUI/Presenter/GuideOverlaysMaker.h"

#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Guide/TalkDialog.h"

GuideOverlaysMaker* GuideOverlaysMaker::getInstance() {
  static GuideOverlaysMaker* instance = new GuideOverlaysMaker();
  return instance;
}

engine::Node* GuideOverlaysMaker::makeHand() {
  return GuideDialog::createInstance();
}

engine::Node* GuideOverlaysMaker::makeTalk() {
  return TalkDialog::createInstance();
}
