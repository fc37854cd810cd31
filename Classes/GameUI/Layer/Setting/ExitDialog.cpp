#include "GameUI/Layer/Setting/ExitDialog.h"

#include "Dao/WorldBossDao.h"
#include "Service/Game/JniService.h"
#include "Service/Game/WorldMessageManager.h"
#include "engine/base/Log.h"

const ExitDialog::Members& ExitDialog::members() {
  static const Members table = {{"outControl", &ExitDialog::outControl_},
                                {"continueControl", &ExitDialog::continueControl_},
                                {"closeNode", &ExitDialog::closeNode_},
                                {"propNode", &ExitDialog::propNode_}};
  return table;
}

const ExitDialog::Selectors& ExitDialog::selectors() {
  static const Selectors table = {{"onContinue", &ExitDialog::onContinue},
                                  {"onOut", &ExitDialog::onOut},
                                  {"onClose", &ExitDialog::onClose}};
  return table;
}

void ExitDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::log("exit: the quit dialog is shown");
}

bool ExitDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void ExitDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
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
