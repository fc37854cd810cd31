// What the screens call to get their root layer from their screen file (through
// ScreenFileFactory), tagged 5000, and to wrap a layer into a scene of its own. The file-name
// forms are those of ScreenFileFactory: with one loader the name usually carries ".ccbi",
// with a list of pairs it usually does not; either reads the same file.
//
// Stateless. Layers and scenes are answered autoreleased; null (logged) when the file cannot
// be read. GL thread only.
#pragma once

#include <vector>

#include "Util/ScreenLayer.h"
#include "Util/ScreenLoaderPair.h"
#include "engine/base/Geometry.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class SceneFactory {
 public:
  [[nodiscard]] static ScreenLayer* getLayer(const char* fileName, const char* loaderName,
                                             engine::LayerLoader* loader);
  [[nodiscard]] static ScreenLayer* getLayer(const char* fileName,
                                             const std::vector<ScreenLoaderPair>& loaders);
  [[nodiscard]] static ScreenLayer* getLayer(const char* fileName, const char* loaderName,
                                             engine::LayerLoader* loader,
                                             const engine::Size& parentSize);

  // A new scene holding the layer; null for no layer.
  [[nodiscard]] static engine::Scene* getScene(engine::Layer* layer);
  [[nodiscard]] static engine::Scene* getScene(const char* fileName, const char* loaderName,
                                               engine::LayerLoader* loader);
  [[nodiscard]] static engine::Scene* getScene(const char* fileName,
                                               const std::vector<ScreenLoaderPair>& loaders);

 private:
  [[nodiscard]] static ScreenLayer* tagged(ScreenLayer* layer);
};
