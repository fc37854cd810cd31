// A tiled map as a node: read from a TMX file (FORMAT.md), its tile layers are children at
// the z-order of their place among the file's layers (the first one lowest) and its object
// groups are kept by name. Its content size is the map's extent in points; map coordinates
// start at its lower-left corner.
//
// `create` answers null (with the reader's error line) for a file that cannot be read, so
// there is never a half-read map. Ownership: the map holds its layers (as children) and its
// groups. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

class TMXTiledMap : public Node {
 public:
  // The map of the file found through the search paths, autoreleased, or null.
  static TMXTiledMap* create(const std::string& fileName);
  // The map of text read already; `fileName` names it and locates its tileset pictures.
  static TMXTiledMap* createWithText(const std::string& text, const std::string& fileName);

  // Grid size in tiles and tile size in points.
  Size getMapSize() const;
  const Size& getTileSize() const { return tileSize_; }
  const ValueMap& getProperties() const { return properties_; }

  // The tile layer of that name (the first when names repeat), or null.
  TMXLayer* getLayer(const std::string& name) const;
  // The object group of that name (the first when names repeat), or null.
  TMXObjectGroup* getObjectGroup(const std::string& name) const;
  const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return groups_; }

 private:
  TMXTiledMap() = default;
  static TMXTiledMap* createWithInfo(const TMXMapInfo& info);
  bool initWithInfo(const TMXMapInfo& info);

  int width_ = 0;
  int height_ = 0;
  Size tileSize_;
  ValueMap properties_;
  std::vector<RefPtr<TMXLayer>> layers_;
  std::vector<RefPtr<TMXObjectGroup>> groups_;
};

}  // namespace engine
