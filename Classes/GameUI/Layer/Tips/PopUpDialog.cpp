#include "GameUI/Layer/Tips/PopUpDialog.h"

#include <cstring>
#include <utility>

#include "Util/SceneManager.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kShowKey = "PopUpDialog.show";
constexpr const char* kIntoTimeline = "tlInto";
constexpr const char* kOutTimeline = "tlOut";

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

}  // namespace

const PopUpDialog::Members& PopUpDialog::members() {
  static const Members table = {{"outScale9", &PopUpDialog::background_},
                                {"contentLabel", &PopUpDialog::label_}};
  return table;
}

PopUpDialog* PopUpDialog::getInstance() {
  static PopUpDialog* instance = nullptr;
  if (!instance) {
    instance = createInstance();
    if (instance)
      instance->retain();
  }
  return instance;
}

void PopUpDialog::showMessage(const std::string& text, std::function<void()> callback,
                              float showSeconds, float delay, bool blockTouches,
                              bool releaseTouchesAtEnd, const engine::Color3B& colour) {
  destroy();
  showSeconds_ = showSeconds;
  releaseTouchesAtEnd_ = releaseTouchesAtEnd;
  text_ = text;
  setClickGuarded(blockTouches);
  colour_ = colour;
  if (text_.empty()) {
    // Nothing to read: the last text is not shown again, and the caller goes on at once.
    if (callback)
      callback();
    return;
  }
  doneCallback_ = std::move(callback);
  if (delay > 0.0f) {
    scheduler()->scheduleOnce([this](float elapsed) { showDialog(elapsed); }, &delayedShowTarget_,
                              delay, kShowKey);
  } else {
    showDialog(0.0f);
  }
}

void PopUpDialog::showDialog(float /*elapsed*/) {
  removeFromParent();
  SceneManager::getInstance()->addNodeToScene(kOverlayName, this, engine::Vec2(0, 0));
  if (isClickGuarded())
    initListener();
  paintText();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kIntoTimeline);
}

void PopUpDialog::paintText() {
  if (!label_ || !background_)
    return;
  label_->setScale(1.0f);
  label_->setString(text_);
  label_->enableOutline(engine::Color4B(0, 0, 0, 255), kOutlineWidth);
  label_->setColor(colour_);
  const float width = label_->getContentSize().width + 2.0f * label_->getSystemFontSize();
  background_->setPreferredSize(engine::Size(width, background_->getPreferredSize().height));
}

void PopUpDialog::playOutTimeLine(float /*elapsed*/) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kOutTimeline);
}

void PopUpDialog::destroy() {
  removeListener();
  doneCallback_ = nullptr;
  // A message still waiting for its delay goes too, or it would come back after the replacing
  // message (or after being taken off).
  scheduler()->unschedule(kShowKey, &delayedShowTarget_);
  // With clean-up: the running timeline and the pending out timeline stop.
  removeFromParentAndCleanup(true);
}

void PopUpDialog::completedAnimationSequenceNamed(const char* name) {
  if (std::strcmp(name, kIntoTimeline) == 0) {
    scheduleOnce(SCHEDULE_SELECTOR(PopUpDialog::playOutTimeLine), showSeconds_);
  } else if (std::strcmp(name, kOutTimeline) == 0) {
    endMessage();
  }
}

void PopUpDialog::endMessage() {
  if (releaseTouchesAtEnd_)
    removeListener();
  // Out of view at the end of "tlOut"; off the scene, so that nothing of it stays on screen.
  removeFromParent();
  if (doneCallback_) {
    // The callback may show the next message, which replaces the stored one.
    std::function<void()> done = std::move(doneCallback_);
    doneCallback_ = nullptr;
    done();
  }
}

void PopUpDialog::onEnter() {
  DialogLayer::onEnter();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void PopUpDialog::onExit() {
  DialogLayer::onExit();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}
