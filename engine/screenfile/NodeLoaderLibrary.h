// The loaders a screen reader uses, by class name: the standard kinds ("Node", "Layer",
// "LayerColor", "Sprite", "Scale9Sprite", "Label", "LabelAtlas", "ControlButton",
// "ScrollView", "ProgressTimer", "ParticleSystem") and the custom classes a screen registers
// under the names its file uses. Registering a name that is taken replaces its loader and is
// logged. Holds one reference per loader. GL thread only.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
 public:
  // A library with the standard kinds, autoreleased.
  static NodeLoaderLibrary* createDefault();
  // An empty library, autoreleased.
  static NodeLoaderLibrary* create();
  NodeLoaderLibrary();
  ~NodeLoaderLibrary() override;

  void registerDefaultNodeLoaders();
  // A null loader or an empty name is refused (logged).
  void registerNodeLoader(const std::string& className, NodeLoader* loader);
  void unregisterNodeLoader(const std::string& className);
  NodeLoader* getNodeLoader(const std::string& className) const;
  std::size_t size() const { return loaders_.size(); }

 private:
  std::unordered_map<std::string, RefPtr<NodeLoader>> loaders_;
};

}  // namespace engine
