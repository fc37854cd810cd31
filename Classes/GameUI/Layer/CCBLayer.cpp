/*
 * Gives screen layers their common behaviour: click guards, the back key, named nodes, the
 * animation manager and a close callback. Two separate locks limit input: clickGuard_ is taken by
 * beginClick and freed by the caller or a timer, while controlLock_ is taken by a finished button
 * touch and cleared on entering or leaving the scene. The back key pauses a running game or opens
 * the quit dialog. Destruction empties the bound nodes first and then runs the close callback,
 * which is how an opener learns that the layer is gone.
 */
#include "GameUI/Layer/CCBLayer.h"

#include "GameUI/Layer/Setting/ExitDialog.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Util/CheckMemory.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ParticleSystemQuad.h"

CCBLayer::CCBLayer() {
  setKeyboardEnabled(true);
  engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
  // The lambda holds a bare this, so the listener must not outlive the layer; registering it with
  // the layer as its node ties the two together.
  keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
    onKeyReleased(code, event);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      keys, this);
  setTag(kLayerTag);
  CheckMemory::getInstance()->addObj(this);
}

CCBLayer::~CCBLayer() {
  releaseCCBNode();
  animationManager_.reset();
  // By now the derived class's part is already destroyed and the bound nodes are released, so the
  // callback must not use this layer as a whole screen.
  runCloseCallback();
  CheckMemory::getInstance()->delObj(this);
  nodeMap_.clear();
}

void CCBLayer::runCloseCallback() {
  // Moved out and cleared before the call, so the callback runs at most once even if it leads back
  // here.
  std::function<void()> callback = std::move(closeCallback_);
  closeCallback_ = nullptr;
  if (callback)
    callback();
}

void CCBLayer::show() {
  // Refreshed before it becomes visible, so that no old content shows.
  updateUI();
  setVisible(true);
}

void CCBLayer::setCCBAnimationManager(engine::CCBAnimationManager* manager) {
  animationManager_ = manager;
}

engine::CCBAnimationManager* CCBLayer::getCCBAnimationManager() const {
  if (animationManager_)
    return animationManager_.get();
  // Without a manager set explicitly, the node's user object is tried; the cast gives null when
  // that is something else.
  return dynamic_cast<engine::CCBAnimationManager*>(getUserObject());
}

// Takes the guard and reports whether it was free. After true, the caller has to see to its
// release, through setClickEnable or setClickGuarded(false), or later clicks are refused.
bool CCBLayer::beginClick() {
  if (clickGuard_)
    return false;
  clickGuard_ = true;
  return true;
}

void CCBLayer::setClickEnable(float seconds) {
  scheduleOnce(SCHEDULE_SELECTOR(CCBLayer::delayEnableClick), seconds);
}

void CCBLayer::delayEnableClick(float /*elapsed*/) {
  clickGuard_ = false;
}

bool CCBLayer::getControlTouchStauts(engine::Ref* sender, engine::Control::EventType event,
                                     bool keepUnlocked) {
  using EventType = engine::Control::EventType;
  // After one accepted click, other buttons handled here are refused until the layer enters or
  // leaves a scene. If two fingers hold two buttons, only the first to be lifted inside counts,
  // unless keepUnlocked is set.
  if (!keepUnlocked && controlLock_)
    return false;
  switch (event) {
    case EventType::TOUCH_DOWN:
      trackedControl_ = sender;
      controlStatus_ = kTouchPressed;
      return false;
    case EventType::TOUCH_UP_INSIDE:
      controlStatus_ = kTouchClicked;
      trackedControl_ = nullptr;
      if (!keepUnlocked)
        controlLock_ = true;
      // Lifting the finger inside the control is the only event that counts as a click; pressing
      // and dragging merely update the tracked state.
      return true;
    case EventType::DRAG_EXIT:
    case EventType::TOUCH_UP_OUTSIDE:
      controlStatus_ = kTouchLeft;
      trackedControl_ = nullptr;
      return false;
    default:
      return false;
  }
}

void CCBLayer::removeSelf() {
  // Removal from the parent may drop the last reference while a method of this layer is still
  // running; the extra retain, given back by the autorelease pool, keeps it alive until then.
  retain();
  autorelease();
  removeFromParent();
}

void CCBLayer::resetParticles(engine::ParticleSystemQuad* particles) {
  if (!particles)
    return;
  // Parent and z-order are read before the removal, which clears the parent, so the particles
  // return to the same layer of drawing.
  engine::Node* parent = particles->getParent();
  int zOrder = particles->getLocalZOrder();
  engine::RefPtr<engine::ParticleSystemQuad> keptWhileOut(particles);
  particles->removeFromParentAndCleanup(false);
  particles->setTotalParticles(particles->getTotalParticles());
  if (parent)
    parent->addChild(particles, zOrder);
}

void CCBLayer::pushNodeToMap(const std::string& name, engine::Node* node) {
  nodeMap_[name] = node;
}

engine::Node* CCBLayer::getNodeFromMap(const std::string& name) const {
  auto found = nodeMap_.find(name);
  // A name whose node was released stays in the map with a null value, so it is treated like an
  // unknown name.
  if (found == nodeMap_.end() || !found->second) {
    LOG_NOTE("CCBLayer::getNodeFromMap not find key %s", name.c_str());
    return nullptr;
  }
  return found->second;
}

void CCBLayer::releaseCCBNode() {
  releaseBoundMembers();
  for (auto& entry : nodeMap_) entry.second = nullptr;
}

void CCBLayer::onEnter() {
  engine::Layer::onEnter();
  controlLock_ = false;
}

void CCBLayer::onExit() {
  engine::Layer::onExit();
  controlLock_ = false;
  // Only a layer as large as the window resets the pressed-button state; a small panel going away
  // leaves it alone.
  if (getContentSize() == engine::Director::getInstance()->getWinSize())
    engine::ControlButton::resetPushDown();
}

void CCBLayer::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
  int code = static_cast<int>(keyCode);
  LOG_NOTE("onKeyReleased %d", code);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Each layer has its own key listener, so one press can arrive several times; a quit dialog
  // already in the scene stops any further handling.
  if (!scene || scene->getChildByName(kExitDialogName))
    return;
  if (code != kBackKey)
    return;
  if (GuideService::getInstance()->isGuiding(-1, -1))
    return;
  // During a battle the back key pauses and goes no further, so the quit dialog does not open over
  // a running game.
  if (GameService::getInstance()->getGameing()) {
    GameService::getInstance()->pauseGame();
    return;
  }
  openExitDialog();
}

void CCBLayer::openExitDialog() {
  ExitDialog* dialog = ExitDialog::createInstance();
  if (!dialog) {
    LOG_NOTE("the quit dialog could not be made");
    return;
  }
  // The name is what onKeyReleased searches for, so it must be set for a second press to be
  // ignored.
  dialog->setName(kExitDialogName);
  SceneManager::getInstance()->addNodeToScene("ExitDialog", dialog, engine::Vec2(0, 0));
}

void CCBLayer::logWrongKind(const char* memberName, const engine::Node* node) const {
  LOG_NOTE("%s: the member %s of the screen file is of the wrong kind (%s); it stays empty",
           CheckMemory::runtimeClassName(this).c_str(), memberName,
           CheckMemory::runtimeClassName(node).c_str());
}
