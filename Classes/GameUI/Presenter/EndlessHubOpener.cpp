/*
 * Swaps the running scene for a freshly built endless hub, and leaves that scene running when the
 * hub cannot be created.
 */
#include "GameUI/Presenter/EndlessHubOpener.h"

#include "GameUI/Layer/Endless/EndlessLayerNew.h"
#include "Util/SceneManager.h"

EndlessHubOpener* EndlessHubOpener::getInstance() {
  static EndlessHubOpener* instance = new EndlessHubOpener();
  return instance;
}

void EndlessHubOpener::returnToEndlessHub() {
  EndlessLayerNew* hub = EndlessLayerNew::createInstance();
  if (!hub)
    return;  // logged by createInstance
  hub->setIsReturnToMain(true);
  SceneManager::getInstance()->replaceScene(hub);
}
