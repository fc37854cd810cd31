#include "GameUI/Layer/Setting/ExitDialog.h"

#include <vector>

#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/CCBLayerLoader.h"
#include "Service/Game/JniService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Util/SceneFactory.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

ExitDialog* ExitDialog::createInstance() {
  std::vector<ScreenLoaderPair> loaders = {
      ScreenLoaderPair(kClassName, CCBLayerLoader<ExitDialog>::loader())};
  auto* dialog = dynamic_cast<ExitDialog*>(SceneFactory::getLayer(kFileName, loaders));
  if (!dialog)
    LOG_NOTE("the quit dialog could not be read from %s", kFileName);
  return dialog;
}

engine::Control::Handler ExitDialog::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                   const char* selectorName) {
  return resolveControl<ExitDialog>(target, selectorName,
                                    {{"onContinue", &ExitDialog::onContinue},
                                     {"onOut", &ExitDialog::onOut},
                                     {"onClose", &ExitDialog::onClose}});
}

bool ExitDialog::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                           engine::Node* node) {
  return bindMember(target, memberVariableName, node, "outControl", outControl_) ||
         bindMember(target, memberVariableName, node, "continueControl", continueControl_) ||
         bindMember(target, memberVariableName, node, "closeNode", closeNode_) ||
         bindMember(target, memberVariableName, node, "propNode", propNode_);
}

void ExitDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::log("exit: the quit dialog is shown");
}

bool ExitDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_, touch);
}

void ExitDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_, touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void ExitDialog::onOut(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  WorldMessageManager::getInstance()->closeWorldMessage();
  WorldBossDao::getInstance()->closeWorldBossMessage();
  JniService::exitGame();
}

void ExitDialog::onContinue(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}

void ExitDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}

void ExitDialog::close() {
  engine::log("exit: the quit dialog closes");
  removeSelf();
}
