// What a tiled map file describes, as read by `TMXMapReader`: the grid, its tilesets, its
// tile layers in file order and its object groups with every object as a property map in
// lower-left map coordinates (see FORMAT.md). A plain value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

struct TMXTilesetInfo {
  std::string name;
  int firstGid = 1;
  Size tileSize;
  // The tileset picture as a package file name (resolved against the map file's folder).
  std::string imageSource;
  int spacing = 0;
  int margin = 0;

  // The distance in points from one column of tiles in the picture to the next: the tile
  // width plus the spacing. Only a positive step finds tiles.
  float columnStep() const { return tileSize.width + static_cast<float>(spacing); }
};

struct TMXLayerInfo {
  std::string name;
  int width = 0;
  int height = 0;
  bool visible = true;
  std::uint8_t opacity = 255;
  // Tile ids row by row from the top row, `width` x `height` of them; 0 is an empty cell.
  // The flip bits of the file are removed.
  std::vector<std::uint32_t> gids;
  ValueMap properties;
};

struct TMXObjectGroupInfo {
  std::string name;
  ValueMap properties;
  // One ValueMap per object, in file order.
  ValueVector objects;
};

struct TMXMapInfo {
  // Grid size in tiles and tile size in points.
  int width = 0;
  int height = 0;
  Size tileSize;
  ValueMap properties;
  std::vector<TMXTilesetInfo> tilesets;
  std::vector<TMXLayerInfo> layers;
  std::vector<TMXObjectGroupInfo> objectGroups;

  // The map's extent in points: the grid times the tile size.
  Size sizeInPoints() const {
    return Size(static_cast<float>(width) * tileSize.width,
                static_cast<float>(height) * tileSize.height);
  }
};

}  // namespace engine
