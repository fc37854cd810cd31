#include "GameUI/Layer/Tips/PopUpDialog.h"

#include "Util/SceneManager.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kShowKey = "PopUpDialog.show";
constexpr const char* kEndKey = "PopUpDialog.end";

engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

}  // namespace

PopUpDialog* PopUpDialog::getInstance() {
  static PopUpDialog* instance = [] {
    PopUpDialog* made = create();
    if (made)
      made->retain();
    return made;
  }();
  return instance;
}

void PopUpDialog::showMessage(const std::string& text, std::function<void()> callback,
                              float showSeconds, float delay, bool blockTouches,
                              bool releaseTouchesAtEnd, const engine::Color3B& colour) {
  destroy();
  showSeconds_ = showSeconds;
  doneCallback_ = std::move(callback);
  releaseTouchesAtEnd_ = releaseTouchesAtEnd;
  if (!text.empty())
    text_ = text;
  setClickGuarded(blockTouches);
  colour_ = colour;
  if (delay > 0.0f) {
    scheduler()->scheduleOnce([this](float elapsed) { showDialog(elapsed); }, this, delay,
                              kShowKey);
  } else {
    showDialog(0.0f);
  }
}

void PopUpDialog::destroy() {
  removeListener();
  doneCallback_ = nullptr;
  // A message still waiting for its delay goes too, or it would come back after the replacing
  // message (or after being taken off).
  scheduler()->unschedule(kShowKey, this);
  scheduler()->unschedule(kEndKey, this);
  removeFromParentAndCleanup(true);
}

void PopUpDialog::showDialog(float /*elapsed*/) {
  removeFromParent();
  SceneManager::getInstance()->addNodeToScene("PopUpDialog", this, engine::Vec2(0, 0));
  if (isClickGuarded())
    initListener();
  scheduler()->scheduleOnce([this](float elapsed) { endMessage(elapsed); }, this, showSeconds_,
                            kEndKey);
}

void PopUpDialog::endMessage(float /*elapsed*/) {
  if (releaseTouchesAtEnd_)
    removeListener();
  removeFromParent();
  if (doneCallback_) {
    // The callback may show the next message, which replaces the stored one.
    std::function<void()> done = std::move(doneCallback_);
    doneCallback_ = nullptr;
    done();
  }
}
