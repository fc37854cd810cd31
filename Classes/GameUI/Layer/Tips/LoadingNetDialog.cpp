#include "GameUI/Layer/Tips/LoadingNetDialog.h"

#include <utility>

#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

// The deferred show is scheduled on a target of its own rather than on the spinner: the
// spinner is paused whenever it is off the screen, and its pause would hold the show too.
const char kShowTarget = 0;
const char* const kShowKey = "LoadingNetDialog::addLayer";
const char* const kEndExitKey = "LoadingNetDialog::endExit";

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

[[nodiscard]] void* showTarget() {
  return const_cast<char*>(&kShowTarget);
}

}  // namespace

const LoadingNetDialog::Members& LoadingNetDialog::members() {
  static const Members table = {{" tipsNode", &LoadingNetDialog::tipsNode_},
                                {"loading1Sprite", &LoadingNetDialog::loading1Sprite_},
                                {"loadingSprite", &LoadingNetDialog::loadingSprite_},
                                {"dataNode", &LoadingNetDialog::dataNode_},
                                {"wenzikuang", &LoadingNetDialog::wenzikuang_}};
  return table;
}

LoadingNetDialog*& LoadingNetDialog::instance() {
  static LoadingNetDialog* theInstance = nullptr;
  return theInstance;
}

LoadingNetDialog* LoadingNetDialog::getInstance() {
  return instance();
}

bool LoadingNetDialog::isShowPending() {
  return scheduler()->isScheduled(kShowKey, showTarget());
}

LoadingNetDialog* LoadingNetDialog::showLoading(float timeoutSeconds, TimeoutCallback callback) {
  if (!engine::Director::getInstance()->getRunningScene())
    return instance();
  if (!instance()) {
    LoadingNetDialog* made = createInstance();
    if (!made) {
      LOG_ERROR("the network wait could not be made");
      return nullptr;
    }
    // Held for the life of the process.
    made->retain();
    instance() = made;
  }
  LoadingNetDialog* dialog = instance();
  dialog->timeoutCallback_ = std::move(callback);
  dialog->timeout_ = timeoutSeconds;
  // With clean-up: a pending time-out goes with it.
  dialog->removeFromParent();
  scheduler()->schedule([dialog](float elapsed) { dialog->addLayer(elapsed); }, showTarget(), 0.0f,
                        0, kShowDelay, false, kShowKey);
  return dialog;
}

void LoadingNetDialog::hideLoading() {
  LoadingNetDialog* dialog = instance();
  if (!dialog)
    return;
  scheduler()->unschedule(kShowKey, showTarget());
  dialog->removeFromParent();
}

void LoadingNetDialog::addLayer(float /*elapsed*/) {
  SceneManager::getInstance()->addNodeToScene(kOverlayName, this, engine::Vec2::ZERO);
  if (timeout_ > 0.0f)
    scheduleOnce([this](float elapsed) { endExit(elapsed); }, timeout_, kEndExitKey);
}

void LoadingNetDialog::endExit(float elapsed) {
  // The callback may show the spinner again: the removal below must not undo that show's
  // pending call, and the callback must survive its own replacement.
  TimeoutCallback callback = timeoutCallback_;
  if (callback)
    callback(elapsed);
  removeFromParent();
}

void LoadingNetDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setAdjust(false);
  UiService::getInstance()->nodeScaleAdjust(getChildByTag(kPanelTag), false);
  UiService::getInstance()->nodeScaleAdjust(getChildByTag(kDimmerTag), false);
}

void LoadingNetDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kLoopTimeline);
}
