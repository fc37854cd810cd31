/*
 * Draws one grid of tile ids. The constructor copies the layer's description and pairs each
 * tileset with its picture, so drawing needs no file or cache access of its own. For each filled
 * cell, draw hands the id to drawCell, which finds the owning tileset and the tile's rectangle in
 * its picture; when either is lacking, a grey box takes the tile's place.
 */
#include "engine/tilemap/TMXLayer.h"

#include <new>

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {

TMXLayer* TMXLayer::create(const TMXLayerInfo& layer, const std::vector<TMXTilesetInfo>& tilesets,
                           const Size& mapTileSize) {
  auto* node = new (std::nothrow) TMXLayer(layer, tilesets, mapTileSize);
  if (!node || !node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

TMXLayer::TMXLayer(const TMXLayerInfo& layer, const std::vector<TMXTilesetInfo>& tilesets,
                   const Size& mapTileSize)
    : info_(layer), tileSize_(mapTileSize) {
  // A tileset without a picture still gets an entry. Were it dropped, its ids would fall to the
  // tileset before it and show that one's tiles.
  for (const TMXTilesetInfo& tileset : tilesets) {
    Texture2D* texture = tileset.imageSource.empty()
                             ? nullptr
                             : TextureCache::getInstance()->addImage(tileset.imageSource);
    tilesets_.push_back(Tileset{tileset, RefPtr<Texture2D>(texture)});
  }
  setName(layer.name);
  setVisible(layer.visible);
  setOpacity(layer.opacity);
  setContentSize(Size(static_cast<float>(layer.width) * tileSize_.width,
                      static_cast<float>(layer.height) * tileSize_.height));
}

Size TMXLayer::getLayerSize() const {
  return Size(static_cast<float>(info_.width), static_cast<float>(info_.height));
}

std::uint32_t TMXLayer::getTileGIDAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= info_.width || row >= info_.height)
    return 0;
  // Relies on `gids` holding width x height ids, which the map reader checks. In a grid 10 wide,
  // row 2, column 3 is entry 23.
  return info_.gids[static_cast<std::size_t>(row) * info_.width + column];
}

const TMXLayer::Tileset* TMXLayer::tilesetOf(std::uint32_t gid) const {
  // The search runs on to the last match, so tilesets must be listed with rising first ids. With
  // first ids 1 and 101, id 100 belongs to the first and id 150 to the second.
  const Tileset* holder = nullptr;
  for (const Tileset& tileset : tilesets_) {
    if (tileset.info.firstGid >= 0 && static_cast<std::uint32_t>(tileset.info.firstGid) <= gid)
      holder = &tileset;
  }
  return holder;
}

Rect TMXLayer::sourceRectOf(const Tileset& tileset, std::uint32_t gid) {
  if (!tileset.texture || tileset.texture->isMissing())
    return Rect();
  const Size& tile = tileset.info.tileSize;
  const float step = tileset.info.columnStep();
  const float margin = static_cast<float>(tileset.info.margin);
  const Image& image = tileset.texture->getImage();
  // The reader refuses a tileset without a positive step; a hand-made one finds no tile.
  if (!(tile.width > 0.0f && tile.height > 0.0f && step > 0.0f))
    return Rect();
  // No spacing follows the last column, so one is added back before dividing. A picture 70 wide
  // with tiles of 16, spacing 2 and margin 0 gives 72 / 18 = 4 columns; local id 5 is then column
  // 1, row 1, at x 18.
  const int columns = static_cast<int>(
      (static_cast<float>(image.getWidth()) - 2 * margin + tileset.info.spacing) / step);
  if (columns <= 0)
    return Rect();
  const std::uint32_t local = gid - static_cast<std::uint32_t>(tileset.info.firstGid);
  const float x = margin + static_cast<float>(local % columns) * step;
  const float y =
      margin + static_cast<float>(local / columns) * (tile.height + tileset.info.spacing);
  if (x + tile.width > image.getWidth() || y + tile.height > image.getHeight())
    return Rect();
  return Rect(x, y, tile.width, tile.height);
}

void TMXLayer::drawCell(Canvas& canvas, const AffineTransform& nodeToCanvas, std::uint32_t gid,
                        const Rect& cell) const {
  const Tileset* tileset = tilesetOf(gid);
  const Rect source = tileset ? sourceRectOf(*tileset, gid) : Rect();
  if (source.size.width <= 0.0f) {
    // The shade stays within 96 to 191 and is fixed by the id, so equal tiles look equal: id 3
    // gives 96 + 111 % 96 = 111.
    const auto shade = static_cast<std::uint8_t>(96 + (gid * 37) % 96);
    canvas.fillRect(nodeToCanvas, cell, Color4B(shade, shade, shade, getDisplayedOpacity()));
    return;
  }
  ImagePaint paint;
  paint.sourceRect = source;
  paint.tint = getDisplayedColor();
  paint.opacity = getDisplayedOpacity();
  canvas.drawImage(nodeToCanvas, cell, tileset->texture->getImage(), paint);
}

void TMXLayer::draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const {
  for (int row = 0; row < info_.height; ++row) {
    // Rows count down from the top while y grows upward: with 3 rows of 32 points, row 0 lies at y
    // 64 and row 2 at y 0.
    const float y = static_cast<float>(info_.height - 1 - row) * tileSize_.height;
    for (int column = 0; column < info_.width; ++column) {
      const std::uint32_t gid = getTileGIDAt(column, row);
      if (gid != 0)
        drawCell(canvas, nodeToCanvas, gid,
                 Rect(static_cast<float>(column) * tileSize_.width, y, tileSize_.width,
                      tileSize_.height));
    }
  }
}

}  // namespace engine
