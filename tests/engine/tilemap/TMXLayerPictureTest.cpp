// Tile layers draw their tiles from the tileset picture, the file's top row highest, and boxes
// where the picture cannot give a tile: a tile outside it, or a tileset whose tiles lie 0
// points or less apart (refused at load).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

// A tileset picture of two 4 x 4 tiles: red, then green.
std::string writeTileset() {
  engine::Image image(8, 4, kRed);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) image.setPixel(x, y, kGreen);
  const std::string path = testing_support::writableDir() + "tiles.png";
  EXPECT_TRUE(engine::PngCodec::writeFile(image, path));
  return path;
}

std::string mapText(const std::string& tilesetImage, int spacing = 0) {
  return R"(<map width="3" height="2" tilewidth="4" tileheight="4">
 <tileset firstgid="1" name="t" tilewidth="4" tileheight="4" spacing=")" +
         std::to_string(spacing) + R"("><image source=")" + tilesetImage + R"("/></tileset>
 <layer name="zd1" width="3" height="2"><data encoding="csv">2,0,9, 1,1,0</data></layer>
</map>)";
}

TEST(TMXLayerPictureTest, TilesComeFromTheirPartOfThePicture) {
  const std::string tileset = writeTileset();
  const engine::RefPtr<engine::TMXTiledMap> map(
      engine::TMXTiledMap::createWithText(mapText(tileset), "map/picture.tmx"));
  ASSERT_TRUE(map);
  const engine::NodeRenderer renderer(engine::Size(12, 8), 1.0f);
  const engine::Image picture = renderer.render(map.get());
  // Canvas rows run from the top: the file's top row (2, 0, 9) is the picture's top half.
  EXPECT_EQ(picture.getPixel(1, 1), kGreen);
  EXPECT_EQ(picture.getPixel(5, 1), kBlack);
  const Color4B box = picture.getPixel(9, 1);  // tile 9 lies outside the picture
  EXPECT_EQ(box.r, box.g);
  EXPECT_NE(box, kBlack);
  EXPECT_EQ(picture.getPixel(1, 5), kRed);
  EXPECT_EQ(picture.getPixel(5, 5), kRed);
  EXPECT_EQ(picture.getPixel(9, 5), kBlack);
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::AutoreleasePool::getInstance()->clear();
}

// Whether the pixel is one of the grey boxes drawn for a tile the picture cannot give.
bool isBox(const Color4B& pixel) {
  return pixel.r == pixel.g && pixel.g == pixel.b && pixel != kBlack;
}

TEST(TMXLayerPictureTest, ATilesetWhoseTilesLieNoPointsApartDrawsBoxesAndIsNamed) {
  const std::string tileset = writeTileset();
  // Tile width 4: a spacing of -4 steps 0 points from one column to the next (it divided by
  // zero when drawn), -6 steps back.
  for (const int spacing : {-4, -6}) {
    SCOPED_TRACE(spacing);
    testing_support::LogCapture log;
    const engine::RefPtr<engine::TMXTiledMap> map(
        engine::TMXTiledMap::createWithText(mapText(tileset, spacing), "map/spaced.tmx"));
    ASSERT_TRUE(map) << "the map loads without the tileset's picture";
    EXPECT_TRUE(log.contains("map map/spaced.tmx: the tileset t steps"));
    const engine::Image picture = engine::NodeRenderer(engine::Size(12, 8), 1.0f).render(map.get());
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{5, 5}})
      EXPECT_TRUE(isBox(picture.getPixel(x, y))) << x << ", " << y;
    EXPECT_EQ(picture.getPixel(5, 1), kBlack) << "an empty cell stays empty";
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AutoreleasePool::getInstance()->clear();
  }
}

}  // namespace
