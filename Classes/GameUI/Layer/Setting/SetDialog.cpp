#include "GameUI/Layer/Setting/SetDialog.h"

#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "engine/screenfile/CCBAnimationManager.h"

const SetDialog::Members& SetDialog::members() {
  static const Members table = {{"closeControl", &SetDialog::closeControl_},
                                {"closeNode", &SetDialog::closeNode_}};
  return table;
}

const SetDialog::Selectors& SetDialog::selectors() {
  static const Selectors table = {{"onContinue", &SetDialog::onContinue},
                                  {"onClose", &SetDialog::onClose}};
  return table;
}

void SetDialog::playTimeLine(EM_SETDIALOG_TIMELINE face) {
  const char* timeline = nullptr;
  if (face == EM_SETDIALOG_TIMELINE_SET) {
    timeline = "tlSet";
  } else if (face == EM_SETDIALOG_TIMELINE_SUSPEND) {
    timeline = "tlSuspend";
  }
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (!timeline || !manager)
    return;
  manager->runAnimationsForSequenceNamed(timeline);
}

void SetDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

bool SetDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void SetDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    closeAndResume();
}

void SetDialog::onContinue(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  closeAndResume();
}

void SetDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  closeAndResume();
}

void SetDialog::closeAndResume() {
  removeSelf();
  GameService* game = GameService::getInstance();
  if (!game->getGameing())
    return;
  game->setPause(false, true);
  SoundService::getInstance()->resumeSound();
}
