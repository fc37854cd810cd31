/*
 * Runs a two-step confirmation: the first accepted press of the confirming button only plays a
 * second timeline, the next runs the stored closure and removes the dialog. Cancelling runs the
 * other closure instead and removes it at once.
 */
#include "GameUI/Layer/GiftPackage/GiftagainDialog.h"

#include <functional>
#include <utility>

#include "Service/Game/SoundService.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

void playButton() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

}  // namespace

const GiftagainDialog::Members& GiftagainDialog::members() {
  static const Members table = {{"cancelControl", &GiftagainDialog::cancelControl_},
                                {"determineControl", &GiftagainDialog::determineControl_}};
  return table;
}

const GiftagainDialog::Selectors& GiftagainDialog::selectors() {
  static const Selectors table = {{"onCancel", &GiftagainDialog::onCancel},
                                  {"onDetermine", &GiftagainDialog::onDetermine}};
  return table;
}

void GiftagainDialog::show(std::function<void()> confirm) {
  DialogLayer::show();
  confirm_ = std::move(confirm);
}

// Works from either step, without looking at the click guard. The closure is moved into a local,
// which keeps it alive for the whole call.
void GiftagainDialog::onCancel(engine::Ref*, engine::Control::EventType) {
  playButton();
  if (std::function<void()> onContinue = std::move(continue_))
    onContinue();
  removeSelf();
}

void GiftagainDialog::onDetermine(engine::Ref*, engine::Control::EventType) {
  playButton();
  if (isClickGuarded())
    return;
  if (!confirmedOnce_) {
    if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
      manager->runAnimationsForSequenceNamed("TL2");
    // The guard has to stay clear here, or the second press would be turned away above.
    setClickGuarded(false);
    confirmedOnce_ = true;
    return;
  }
  setClickGuarded(true);
  if (std::function<void()> confirm = std::move(confirm_))
    confirm();
  removeSelf();
}
