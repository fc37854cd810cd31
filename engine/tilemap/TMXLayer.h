// One tile layer of a tiled map as a node: its cells laid on the grid from the map's
// lower-left corner (the file's top row is drawn highest). It draws each filled cell with its
// tile from the tileset picture; a cell whose tileset has no readable picture, or whose tile
// lies outside the picture, is drawn as a grey box. Its content size is the map's extent in
// points. Made by `TMXTiledMap`, a child of it; GL thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class TMXLayer : public Node, public Drawable {
 public:
  // A layer of the map's grid, autoreleased; the tileset pictures are loaded through the
  // texture cache.
  static TMXLayer* create(const TMXLayerInfo& layer, const std::vector<TMXTilesetInfo>& tilesets,
                          const Size& mapTileSize);

  const std::string& getLayerName() const { return info_.name; }
  // Width and height in cells.
  Size getLayerSize() const;
  // The tile id of a cell, column from the left and row from the top; 0 for an empty cell or
  // one outside the grid.
  std::uint32_t getTileGIDAt(int column, int row) const;
  const ValueMap& getProperties() const { return info_.properties; }

  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 private:
  struct Tileset {
    TMXTilesetInfo info;
    RefPtr<Texture2D> texture;
  };

  TMXLayer(const TMXLayerInfo& layer, const std::vector<TMXTilesetInfo>& tilesets,
           const Size& mapTileSize);
  // The tileset holding the id (the last one whose first id is not above it), or null.
  const Tileset* tilesetOf(std::uint32_t gid) const;
  // The tile's part of its tileset picture; empty when the picture cannot show it.
  static Rect sourceRectOf(const Tileset& tileset, std::uint32_t gid);
  void drawCell(Canvas& canvas, const AffineTransform& nodeToCanvas, std::uint32_t gid,
                const Rect& cell) const;

  TMXLayerInfo info_;
  std::vector<Tileset> tilesets_;
  Size tileSize_;
};

}  // namespace engine
