/*
 * Wraps layers into scenes, hands them to the director and runs the refresh around each switch.
 * Both replaceScene forms refresh before they call the director, while pushScene and popScene
 * refresh after it. Overlays take a separate path: overlayScene picks the scene, the table filled
 * in the constructor gives the z-order, and no refresh runs.
 */
#include "Util/SceneManager.h"

#include "Util/LobbyMaker.h"
#include "Util/SceneFactory.h"
#include "Util/SceneSwitchListener.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

SceneManager* SceneManager::getInstance() {
  static SceneManager* instance = new SceneManager();
  return instance;
}

SceneManager::SceneManager()
    : zOrders_{
          {"GuideDialog", 1},   {"UpZhanLiDialog", 40},    {"ShareUpPowerLayer", 50},
          {"TalkDialog", 80},   {"GetWeaponsDialog", 90},  {"GetDialog", 91},
          {"ItemDetails", 92},  {"WorldMessageLayer", 92}, {"LoadingNetDialog", 100},
          {"PopUpDialog", 100}, {"TryPlayLayer", 101},     {"VipUpDialog", 102},
      } {}

engine::Scene* SceneManager::overlayScene() {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  return scene ? scene : director->getTopScene();
}

void SceneManager::replaceScene(engine::Scene* scene) {
  if (!scene)
    return;
  refresh();
  engine::Director::getInstance()->replaceScene(scene);
}

void SceneManager::replaceScene(engine::Layer* layer) {
  if (!layer)
    return;
  // Runs before the scene is made, so the listener has been told even if SceneFactory then answers
  // null and nothing is replaced. pushScene differs: a failed scene there returns without a
  // refresh.
  refresh();
  engine::Scene* scene = SceneFactory::getScene(layer);
  if (scene)
    engine::Director::getInstance()->replaceScene(scene);
}

void SceneManager::pushScene(engine::Layer* layer) {
  if (!layer)
    return;
  engine::Scene* scene = SceneFactory::getScene(layer);
  if (!scene)
    return;
  engine::Director::getInstance()->pushScene(scene);
  refresh();
}

void SceneManager::popScene() {
  engine::Director::getInstance()->popScene();
  refresh();
}

void SceneManager::returnToMainScene() {
  refresh();
  LobbyMaker* maker = LobbyMaker::registered();
  engine::Layer* lobby = maker ? maker->makeLobby() : nullptr;
  // Tested before anything is popped, because after popToRootScene the old stack could not be
  // kept.
  if (!lobby) {
    LOG_ERROR("the lobby could not be made; the scenes stay as they are");
    return;
  }
  // Replacing alone would swap one scene and leave those below it on the stack, so the stack is
  // cut to its root first.
  engine::Director::getInstance()->popToRootScene();
  replaceScene(lobby);
}

void SceneManager::addNodeToScene(const std::string& name, engine::Node* node,
                                  const engine::Vec2& position) {
  engine::Scene* scene = overlayScene();
  if (!node || !scene) {
    LOG_ERROR("%s not added: %s", name.c_str(), node ? "no scene runs" : "no node");
    return;
  }
  int zOrder = 0;
  if (findZOrder(name, zOrder)) {
    scene->addChild(node, zOrder);
  } else {
    scene->addChild(node);
  }
  node->setPosition(position);
}

// On a miss zOrder is left untouched: "PopUpDialog" sets it to 100, an unlisted name leaves the
// caller's value.
bool SceneManager::findZOrder(const std::string& name, int& zOrder) const {
  auto found = zOrders_.find(name);
  if (found == zOrders_.end())
    return false;
  zOrder = found->second;
  return true;
}

void SceneManager::refresh() {
  SceneSwitchListener::notifySwitch();
}
