#include "GameUI/Layer/Setting/SetDialog.h"

#include <vector>

#include "GameUI/Layer/CCBLayerLoader.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/SceneFactory.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ControlButton.h"

SetDialog* SetDialog::createInstance() {
  std::vector<ScreenLoaderPair> loaders = {
      ScreenLoaderPair(kClassName, CCBLayerLoader<SetDialog>::loader())};
  auto* dialog = dynamic_cast<SetDialog*>(SceneFactory::getLayer(kFileName, loaders));
  if (!dialog)
    LOG_NOTE("the settings dialog could not be read from %s", kFileName);
  return dialog;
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

engine::Control::Handler SetDialog::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                  const char* selectorName) {
  return resolveControl<SetDialog>(
      target, selectorName,
      {{"onContinue", &SetDialog::onContinue}, {"onClose", &SetDialog::onClose}});
}

bool SetDialog::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                          engine::Node* node) {
  return bindMember(target, memberVariableName, node, "closeControl", closeControl_) ||
         bindMember(target, memberVariableName, node, "closeNode", closeNode_);
}

void SetDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

bool SetDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_, touch);
}

void SetDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_, touch))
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
