/*
 * Keeps one loader per class name, and the name is looked up exactly as registered. createDefault
 * gives a library already filled with the engine's kinds, while create gives an empty one. Loaders
 * are shared by all entries of their name, so they should keep no state about a single entry.
 */
#include "engine/screenfile/NodeLoaderLibrary.h"

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/ControlButtonLoader.h"
#include "engine/screenfile/LabelAtlasLoader.h"
#include "engine/screenfile/LabelLoader.h"
#include "engine/screenfile/LayerColorLoader.h"
#include "engine/screenfile/LayerLoader.h"
#include "engine/screenfile/NodeLoader.h"
#include "engine/screenfile/ParticleSystemQuadLoader.h"
#include "engine/screenfile/ProgressTimerLoader.h"
#include "engine/screenfile/Scale9SpriteLoader.h"
#include "engine/screenfile/ScrollViewLoader.h"
#include "engine/screenfile/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
  NodeLoaderLibrary* library = create();
  if (library)
    library->registerDefaultNodeLoaders();
  return library;
}

NodeLoaderLibrary::NodeLoaderLibrary() = default;
NodeLoaderLibrary::~NodeLoaderLibrary() = default;

NodeLoaderLibrary* NodeLoaderLibrary::create() {
  return makeAutoreleased<NodeLoaderLibrary>();
}

// Goes through registerNodeLoader, so calling it on a library that already has one of these names
// replaces that loader. Custom loaders for a built-in name must be registered afterwards.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
  registerNodeLoader("Node", NodeLoader::create());
  registerNodeLoader("Layer", LayerLoader::create());
  registerNodeLoader("LayerColor", LayerColorLoader::create());
  registerNodeLoader("Sprite", SpriteLoader::create());
  registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::create());
  registerNodeLoader("Label", LabelLoader::create());
  registerNodeLoader("LabelAtlas", LabelAtlasLoader::create());
  registerNodeLoader("ControlButton", ControlButtonLoader::create());
  registerNodeLoader("ScrollView", ScrollViewLoader::create());
  registerNodeLoader("ProgressTimer", ProgressTimerLoader::create());
  registerNodeLoader("ParticleSystem", ParticleSystemQuadLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
  // Refused before the map is touched, so a null loader never leaves an empty slot behind.
  if (className.empty() || !loader) {
    LOG_NOTE("a node loader needs a class name and a loader (%s)", className.c_str());
    return;
  }
  // A reference into the map: a new name gets an empty slot here, and the assignment below fills
  // it.
  RefPtr<NodeLoader>& slot = loaders_[className];
  if (slot)
    LOG_NOTE("the loader of %s is replaced", className.c_str());
  slot = loader;
}

// An unknown name is ignored.
void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
  loaders_.erase(className);
}

// Null means the name is not registered. The pointer is borrowed from the map, so a caller that
// keeps it beyond a replacement or removal needs its own reference.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
  auto found = loaders_.find(className);
  return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace engine
