/*
 * Drives frames and keeps the scene stack apart from the running scene. The public scene calls
 * edit only the stack; `switchToTopScene`, run once per frame, brings `runningScene_` into line
 * with its top. Clean-up of a removed scene is split between `takeTopSceneOff`, for scenes that
 * are not running, and the switch, for the one that is.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// ---- scenes ----

Scene* Director::getTopScene() const {
  return scenes_.empty() ? nullptr : scenes_.back().get();
}

bool Director::isOnStack(const Scene* scene) const {
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [scene](const RefPtr<Scene>& held) { return held.get() == scene; });
}

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    LOG_NOTE("Director::runWithScene with no scene");
    return;
  }
  // This and `replaceScene` forward to each other, but on opposite states of the stack, so the
  // calls cannot go round in circles.
  if (!scenes_.empty()) {
    LOG_NOTE("Director::runWithScene while a scene runs; replacing it");
    replaceScene(scene);
    return;
  }
  pushScene(scene);
  startAnimation();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    LOG_NOTE("Director::replaceScene with no scene");
    return;
  }
  if (scenes_.empty()) {
    runWithScene(scene);
    return;
  }
  // Without this, the top scene would be taken off and, if not yet running, cleaned up just before
  // going back on.
  if (scene == getTopScene())
    return;
  // A scene may be on the stack only once; with a second entry, `isOnStack` would still find it
  // after a pop and its clean-up at the switch would be skipped.
  if (isOnStack(scene)) {
    LOG_NOTE("Director::replaceScene: the scene is already on the stack");
    return;
  }
  // Retained first, since taking the old scene off can run its clean-up and release it, which
  // might drop the last other reference to the new one.
  RefPtr<Scene> held(scene);
  takeTopSceneOff();
  scenes_.push_back(std::move(held));
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    LOG_NOTE("Director::pushScene with no scene");
    return;
  }
  if (isOnStack(scene)) {
    LOG_NOTE("Director::pushScene: the scene is already on the stack");
    return;
  }
  scenes_.emplace_back(scene);
}

void Director::popScene() {
  if (scenes_.size() <= 1) {
    LOG_NOTE("Director::popScene: no scene below the top one; ignored");
    return;
  }
  takeTopSceneOff();
}

void Director::popToRootScene() {
  while (scenes_.size() > 1) takeTopSceneOff();
}

void Director::takeTopSceneOff() {
  // The local reference keeps the scene alive through `cleanup` after it has left the stack. A
  // scene pushed and popped before the next frame ends here without ever having entered.
  RefPtr<Scene> scene = std::move(scenes_.back());
  scenes_.pop_back();
  // The running scene exits and is cleaned up at the switch; any other leaves for good now.
  if (scene != runningScene_)
    scene->cleanup();
}

void Director::switchToTopScene() {
  Scene* next = getTopScene();
  // Only the final top counts: a push undone by a pop within the same frame causes no exit or
  // enter.
  if (runningScene_ == next)
    return;
  // Held until the new scene has entered: the old one is still the running scene while it exits.
  RefPtr<Scene> old = runningScene_;
  if (old) {
    old->onExitTransitionDidStart();
    old->onExit();
    if (!isOnStack(old.get()))
      old->cleanup();
  }
  // Set before the enter calls, so code they run already sees the new scene as running. If that
  // code changes the stack, the change waits for the next frame.
  runningScene_ = next;
  if (next) {
    next->onEnter();
    next->onEnterTransitionDidFinish();
  }
}

// ---- frame loop ----

void Director::mainLoop(float dt) {
  if (!animationRunning_)
    return;
  if (inFrame_) {
    LOG_NOTE("Director::mainLoop called from inside a frame; ignored");
    return;
  }
  // A bad frame time does not skip the frame: the scheduler still runs, with 0, and a pending
  // switch still happens.
  if (!std::isfinite(dt) || dt < 0) {
    LOG_NOTE("Director::mainLoop: frame time %f taken as 0", static_cast<double>(dt));
    dt = 0;
  }
  inFrame_ = true;
  scheduler_->update(dt);
  // Follows the scheduler so that a scene change made by a callback takes effect in this frame.
  // The pool is drained last, keeping autoreleased objects usable until both steps are done.
  switchToTopScene();
  ++totalFrames_;
  AutoreleasePool::getInstance()->clear();
  inFrame_ = false;
}

// ---- services ----

void Director::setOpenGLView(GLView* view) {
  view_ = view;
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
  return view_ ? view_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
  return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::addNodeCleanupHandler(std::function<void(Node*)> handler) {
  if (handler)
    nodeCleanupHandlers_.push_back(std::move(handler));
}

void Director::runNodeCleanupHandlers(Node* node) const {
  // By index: a handler may register another one.
  for (std::size_t i = 0; i < nodeCleanupHandlers_.size(); ++i) nodeCleanupHandlers_[i](node);
}

}  // namespace engine
