/*
 * Funnels the three getNode forms into read(), which fills a loader library, reads the node graph
 * and checks the type of its root. A single loader travels as a one-element list, and a null
 * parentSize selects the reader call without a size. The animation manager is stored before
 * setAnimationManagerAfter runs, so a layer's hook can already use it.
 */
#include "Util/ScreenFileFactory.h"

#include "engine/base/Log.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/LayerLoader.h"
#include "engine/screenfile/NodeLoaderLibrary.h"

namespace {

// Appending a null pointer to a std::string is undefined behaviour, so a null file name counts as
// empty text and the path becomes "ui/ccb/".
[[nodiscard]] const char* orEmpty(const char* text) {
  return text ? text : "";
}

}  // namespace

ScreenLayer* ScreenFileFactory::getNode(const char* fileName, const char* loaderName,
                                        engine::LayerLoader* loader) {
  return read(screenPath(fileName), {ScreenLoaderPair(loaderName, loader)}, nullptr);
}

ScreenLayer* ScreenFileFactory::getNode(const char* fileName, const char* loaderName,
                                        engine::LayerLoader* loader,
                                        const engine::Size& parentSize) {
  // The name must come without its extension here: "MapLayer" gives "ui/ccb/MapLayer.ccbi", while
  // "MapLayer.ccbi" would carry the extension twice.
  return read(screenPath(fileName) + ".ccbi", {ScreenLoaderPair(loaderName, loader)}, &parentSize);
}

ScreenLayer* ScreenFileFactory::getNode(const char* fileName,
                                        const std::vector<ScreenLoaderPair>& loaders) {
  return read(screenPath(fileName), loaders, nullptr);
}

std::string ScreenFileFactory::screenPath(const char* fileName) {
  return std::string(kRootPath) + "ccb/" + orEmpty(fileName);
}

ScreenLayer* ScreenFileFactory::read(const std::string& path,
                                     const std::vector<ScreenLoaderPair>& loaders,
                                     const engine::Size* parentSize) {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  for (const ScreenLoaderPair& pair : loaders) {
    // A pair with either half null is skipped, so getNode with a null loader reads the file with
    // the default library alone.
    if (pair.className && pair.loader)
      library->registerNodeLoader(pair.className, pair.loader);
  }
  engine::CCBReader* reader = engine::CCBReader::create(library);
  reader->setCCBRootPath(kRootPath);
  engine::Node* node = parentSize ? reader->readNodeGraphFromFile(path, nullptr, *parentSize)
                                  : reader->readNodeGraphFromFile(path);
  if (!node) {
    LOG_ERROR("screen file %s could not be read", path.c_str());
    return nullptr;
  }
  auto* layer = dynamic_cast<ScreenLayer*>(node);
  if (!layer) {
    LOG_ERROR("the root of screen file %s is not a screen layer", path.c_str());
    // A timeline the file started at once (autoplay) would keep the refused tree alive.
    node->cleanup();
    return nullptr;
  }
  layer->setCCBAnimationManager(reader->getAnimationManager());
  layer->setAnimationManagerAfter();
  return layer;
}
