/*
 * Shows a panel and takes it away again: a touch is tracked when it begins and judged when it
 * ends, and a tap outside goes through the same handler as the close button, so both ways out play
 * the sound and remove the dialog.
 */
#include "GameUI/Layer/Setting/AboutDialog.h"

#include "Service/Game/SoundService.h"

const AboutDialog::Members& AboutDialog::members() {
  static const Members table = {{"closeNode", &AboutDialog::closeNode_}};
  return table;
}

const AboutDialog::Selectors& AboutDialog::selectors() {
  static const Selectors table = {{"onClose", &AboutDialog::onClose}};
  return table;
}

void AboutDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

bool AboutDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void AboutDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void AboutDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  hide();
  removeSelf();
}
