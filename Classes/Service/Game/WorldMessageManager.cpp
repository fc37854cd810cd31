#include "Service/Game/WorldMessageManager.h"

#include <utility>

#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {
const char* const kContinueKey = "WorldMessageManager::continue";
}

WorldMessageManager* WorldMessageManager::getInstance() {
  static WorldMessageManager* instance = [] {
    WorldMessageManager* manager = new WorldMessageManager();
    manager->onEnter();
    return manager;
  }();
  return instance;
}

void WorldMessageManager::resetMessageLayer() {
  if (messageLayer_ && messageLayer_->getParent())
    messageLayer_->removeFromParentAndCleanup(false);
  continueAction();
}

void WorldMessageManager::continueAction() {
  if (isMessageOver())
    return;
  scheduleOnce([this](float) { showLayerOnRunningScene(); }, kContinueDelay, kContinueKey);
}

void WorldMessageManager::closeWorldMessage() {
  unschedule(kContinueKey);
  setMessageLayer(nullptr);
}

void WorldMessageManager::setMessageLayer(engine::Node* layer) {
  if (layer == messageLayer_.get())
    return;
  engine::RefPtr<engine::Node> next(layer);
  if (messageLayer_)
    messageLayer_->removeFromParentAndCleanup(true);
  messageLayer_ = std::move(next);
}

void WorldMessageManager::showLayerOnRunningScene() {
  if (!messageLayer_ || messageLayer_->getParent())
    return;
  SceneManager::getInstance()->addNodeToScene(kLayerName, messageLayer_.get(), engine::Vec2(0, 0));
}
