/*
 * Builds the node tree of a map from a file or from text. Both ways fill a TMXMapInfo through the
 * reader and meet in createWithInfo, which makes one child node per layer and one plain object
 * group per group. Lookups by name return the first match, or null.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <new>

#include "engine/tilemap/TMXMapReader.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& fileName) {
  TMXMapInfo info;
  if (!TMXMapReader::readFile(fileName, &info))
    return nullptr;
  return createWithInfo(info);
}

TMXTiledMap* TMXTiledMap::createWithText(const std::string& text, const std::string& fileName) {
  TMXMapInfo info;
  if (!TMXMapReader::readText(text, fileName, &info))
    return nullptr;
  return createWithInfo(info);
}

TMXTiledMap* TMXTiledMap::createWithInfo(const TMXMapInfo& info) {
  auto* map = new (std::nothrow) TMXTiledMap();
  // A map that fails halfway is deleted here, which also drops the references it holds to the
  // layers and groups already added.
  if (!map || !map->initWithInfo(info)) {
    delete map;
    return nullptr;
  }
  map->autorelease();
  return map;
}

bool TMXTiledMap::initWithInfo(const TMXMapInfo& info) {
  if (!init())
    return false;
  width_ = info.width;
  height_ = info.height;
  tileSize_ = info.tileSize;
  properties_ = info.properties;
  setContentSize(info.sizeInPoints());
  // Rising z orders keep the file's order, so a later layer is drawn over an earlier one.
  int zOrder = 0;
  for (const TMXLayerInfo& layerInfo : info.layers) {
    TMXLayer* layer = TMXLayer::create(layerInfo, info.tilesets, tileSize_);
    if (!layer)
      return false;
    addChild(layer, zOrder++, layerInfo.name);
    // Held here besides being a child, so getLayer still returns a valid layer after it has been
    // removed from the map node.
    layers_.emplace_back(layer);
  }
  for (const TMXObjectGroupInfo& groupInfo : info.objectGroups) {
    TMXObjectGroup* group =
        TMXObjectGroup::create(groupInfo.name, groupInfo.properties, groupInfo.objects);
    if (!group)
      return false;
    groups_.emplace_back(group);
  }
  return true;
}

Size TMXTiledMap::getMapSize() const {
  return Size(static_cast<float>(width_), static_cast<float>(height_));
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
  for (const RefPtr<TMXLayer>& layer : layers_) {
    if (layer->getLayerName() == name)
      return layer.get();
  }
  return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const {
  for (const RefPtr<TMXObjectGroup>& group : groups_) {
    if (group->getGroupName() == name)
      return group.get();
  }
  return nullptr;
}

}  // namespace engine
