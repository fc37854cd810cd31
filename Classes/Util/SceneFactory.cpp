/*
 * Both ways of naming loaders end in ScreenFileFactory::getNode, and its result passes through
 * tagged() on the way out. The file-name forms of getScene build on getLayer and then on
 * getScene(layer), so a failed read travels along the whole chain as null and nothing is wrapped.
 */
#include "Util/SceneFactory.h"

#include "Util/ScreenFileFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

ScreenLayer* SceneFactory::getLayer(const char* fileName, const char* loaderName,
                                    engine::LayerLoader* loader) {
  return tagged(ScreenFileFactory::getNode(fileName, loaderName, loader));
}

ScreenLayer* SceneFactory::getLayer(const char* fileName,
                                    const std::vector<ScreenLoaderPair>& loaders) {
  return tagged(ScreenFileFactory::getNode(fileName, loaders));
}

ScreenLayer* SceneFactory::getLayer(const char* fileName, const char* loaderName,
                                    engine::LayerLoader* loader, const engine::Size& parentSize) {
  return tagged(ScreenFileFactory::getNode(fileName, loaderName, loader, parentSize));
}

engine::Scene* SceneFactory::getScene(engine::Layer* layer) {
  // The file-name overloads rely on this check: they pass the result of getLayer on without
  // testing it.
  if (!layer)
    return nullptr;
  engine::Scene* scene = engine::Scene::create();
  if (!scene) {
    LOG_ERROR("no scene could be made");
    return nullptr;
  }
  scene->addChild(layer);
  return scene;
}

engine::Scene* SceneFactory::getScene(const char* fileName, const char* loaderName,
                                      engine::LayerLoader* loader) {
  return getScene(getLayer(fileName, loaderName, loader));
}

engine::Scene* SceneFactory::getScene(const char* fileName,
                                      const std::vector<ScreenLoaderPair>& loaders) {
  return getScene(getLayer(fileName, loaders));
}

// Accepts null so that each getLayer can wrap its read directly. A layer given straight to
// getScene does not come through here and keeps its own tag.
ScreenLayer* SceneFactory::tagged(ScreenLayer* layer) {
  if (layer)
    layer->setTag(ScreenLayer::kLayerTag);
  return layer;
}
