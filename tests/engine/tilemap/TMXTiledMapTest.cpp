// Tiled maps as the level loader reads them: objects as property maps in lower-left map
// coordinates with numbers read as numbers, tile layers by name and z-order, and every kind of
// broken file refused whole.
#include "engine/tilemap/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

using engine::RefPtr;
using engine::TMXObjectGroup;
using engine::TMXTiledMap;
using engine::Value;
using engine::ValueMap;

// 4 x 3 tiles of 32 points: 128 x 96 points.
constexpr const char* kFixture = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="4" height="3" tilewidth="32" tileheight="32">
 <properties><property name="music" value="bj_chapter1"/></properties>
 <tileset firstgid="1" name="ground" tilewidth="32" tileheight="32">
  <image source="tiles/none.png" width="64" height="32"/>
 </tileset>
 <layer name="zd1" width="4" height="3">
  <data encoding="csv">0,0,0,0,
0,0,0,2,
1,1,1,1</data>
 </layer>
 <layer name="hide" width="4" height="3">
  <data><tile gid="0"/><tile gid="0"/><tile gid="0"/><tile gid="0"/><tile gid="0"/><tile gid="0"/>
  <tile gid="0"/><tile gid="0"/><tile gid="0"/><tile gid="0"/><tile gid="0"/><tile gid="2147483651"/></data>
 </layer>
 <objectgroup name="collisionShape">
  <object id="7" x="0" y="64" width="128" height="32">
   <properties><property name="id" value="1"/><property name="boss" type="int" value="0"/></properties>
  </object>
 </objectgroup>
 <objectgroup name="monster1">
  <object id="8" name="1001" type="2" x="96.5" y="40" width="16" height="24">
   <properties>
    <property name="hp" type="int" value="120"/>
    <property name="wave" value=" 2 "/>
    <property name="speed" type="string" value="1.5"/>
    <property name="label" value="boss"/>
    <property name="addHpProp" type="bool" value="true"/>
    <property name="EquipGunInfo.gunId" value="10"/>
    <property name="width" value="20"/>
   </properties>
  </object>
  <object id="9" name="tip" x="10" y="96"/>
 </objectgroup>
</map>
)";

// The pool is cleared only in TearDown, after the test body's locals have gone, so a map a test
// still holds in a RefPtr is never cut off halfway through its checks.
class TMXTiledMapTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Parses the fixture text afresh on each call, so no test sees changes made by another. A
  // refused map comes back as an empty RefPtr, which is why callers assert on it before using it.
  static RefPtr<TMXTiledMap> fixture() {
    return RefPtr<TMXTiledMap>(TMXTiledMap::createWithText(kFixture, "map/fixture.tmx"));
  }
};

// The file measures y down from the map's top to the object's top edge, while the loaded map
// measures up from the bottom to its lower edge. So both the file's y and the object's height are
// taken from the map height.
TEST_F(TMXTiledMapTest, ObjectsAreValueMapsFromTheLowerLeftCorner) {
  testing_support::LogCapture log;  // the tileset picture is missing on purpose
  const RefPtr<TMXTiledMap> map = fixture();
  ASSERT_TRUE(map);
  TMXObjectGroup* shapes = map->getObjectGroup("collisionShape");
  ASSERT_NE(shapes, nullptr);
  // Must be an assertion, not an expectation: the next line indexes element 0 and would read past
  // the end of an empty list.
  ASSERT_EQ(shapes->getObjects().size(), 1u);
  const ValueMap& shape = shapes->getObjects()[0].asValueMap();
  EXPECT_EQ(shape.at("x"), Value(0.0f));
  EXPECT_EQ(shape.at("y"), Value(0.0f));  // 96 - 64 - 32: the bottom row
  EXPECT_EQ(shape.at("width"), Value(128.0f));
  EXPECT_EQ(shape.at("height"), Value(32.0f));
  // The custom "id" is the object's id, not the editor's own object number.
  EXPECT_EQ(shape.at("id"), Value(1));
  // This object has no name attribute, and its key is left out instead of being stored as an empty
  // text.
  EXPECT_EQ(shape.count("name"), 0u);
  // A missing key reads as a null value whose integer form is 0. A caller that must tell "absent"
  // from a stored 0 has to ask isNull, because asInt gives 0 for both.
  EXPECT_EQ(TMXObjectGroup::valueOf(shape, "leftEdge").asInt(), 0);
  EXPECT_TRUE(TMXObjectGroup::valueOf(shape, "leftEdge").isNull());

  const ValueMap& enemy = map->getObjectGroup("monster1")->getObjects()[0].asValueMap();
  // Attributes go through the same number reading as properties: the name "1001" and the type "2"
  // both arrive as integers.
  EXPECT_EQ(enemy.at("name"), Value(1001));
  EXPECT_EQ(enemy.at("type"), Value(2));
  EXPECT_EQ(enemy.at("x"), Value(96.5f));
  // The height here is the attribute's 24. The custom width property replaces the width entry only
  // and has no part in this sum.
  EXPECT_EQ(enemy.at("y"), Value(32.0f));   // 96 - 40 - 24
  EXPECT_EQ(enemy.at("width"), Value(20));  // the property wins over the attribute
  EXPECT_EQ(enemy.at("hp"), Value(120));
  // The file has " 2 " with a space on each side, which does not keep it from being read as a
  // number.
  EXPECT_EQ(enemy.at("wave"), Value(2));
  // The editor declared this property a string, yet its text is numeric, so a number is expected
  // all the same.
  EXPECT_EQ(enemy.at("speed"), Value(1.5));
  EXPECT_EQ(enemy.at("label"), Value("boss"));
  EXPECT_EQ(enemy.at("addHpProp"), Value(true));
  // A dot in a property name has no special meaning: the whole name is one flat key, not a path
  // into a nested map.
  EXPECT_EQ(enemy.at("EquipGunInfo.gunId"), Value(10));

  // The object "tip" gives neither width nor height, so both count as 0 and its y becomes 96 - 96
  // - 0 = 0.
  const ValueMap point = map->getObjectGroup("monster1")->getObject("tip");
  EXPECT_EQ(point.at("y"), Value(0.0f));  // a point at the bottom edge
  EXPECT_EQ(point.at("height"), Value(0.0f));
  // The two lookups report a miss differently: an unknown object name gives an empty map, an
  // unknown group name gives nullptr. Callers have to check each in its own way.
  EXPECT_TRUE(map->getObjectGroup("monster1")->getObject("nobody").empty());
  EXPECT_EQ(map->getObjectGroup("monster2"), nullptr);
  EXPECT_EQ(map->getProperties().at("music"), Value("bj_chapter1"));
}

TEST_F(TMXTiledMapTest, LayersByNameInFileOrderOverTheMapExtent) {
  testing_support::LogCapture log;
  const RefPtr<TMXTiledMap> map = fixture();
  ASSERT_TRUE(map);
  // The map size counts tiles and the content size counts points: 4 x 32 = 128 wide and 3 x 32 =
  // 96 high.
  EXPECT_EQ(map->getMapSize(), engine::Size(4, 3));
  EXPECT_EQ(map->getTileSize(), engine::Size(32, 32));
  EXPECT_EQ(map->getContentSize(), engine::Size(128, 96));
  engine::TMXLayer* ground = map->getLayer("zd1");
  engine::TMXLayer* hide = map->getLayer("hide");
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(map->getLayer("zd2"), nullptr);
  // Draw order follows file order: zd1 is written before hide, so it must get the lower z-order
  // and lie beneath it.
  EXPECT_LT(ground->getLocalZOrder(), hide->getLocalZOrder());
  EXPECT_EQ(ground->getParent(), map.get());
  EXPECT_EQ(ground->getContentSize(), engine::Size(128, 96));
  // Arguments are column, then row, with row 0 the first row of the file. Row 1 of the CSV is
  // 0,0,0,2, so column 3 gives 2; row 2 is all ones.
  EXPECT_EQ(ground->getTileGIDAt(3, 1), 2u);
  EXPECT_EQ(ground->getTileGIDAt(0, 2), 1u);
  // Columns run from 0 to 3, so column 4 is one past the edge. It answers 0, the same as an empty
  // cell, instead of failing.
  EXPECT_EQ(ground->getTileGIDAt(4, 0), 0u);
  // The stored id is 2147483651, which is 2147483648 (the top bit) plus 3. It is the last of the
  // twelve tile elements, hence column 3 of row 2.
  EXPECT_EQ(hide->getTileGIDAt(3, 2), 3u);  // the flip bit is dropped
}

// One refused file. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores; logged is a fragment of the error that tells which check refused
// the file.
struct BrokenMap {
  const char* name;
  std::string text;
  const char* logged;
};

// Both arguments are pasted in as they stand, without escaping, so a case can build malformed
// content. Anything appended to the attributes needs its own leading space.
std::string mapWith(const std::string& attributes, const std::string& body) {
  return "<map " + attributes + ">" + body + "</map>";
}

// Two cells in one row: a layer on this grid needs exactly two tile ids, so one id is too few and
// three are too many.
const std::string kGrid = R"(width="2" height="1" tilewidth="10" tileheight="10")";

// Builds one group of identical point objects. Each is acceptable alone, so only their number can
// get the map refused; the caller passes 4097, one above the limit of 4096.
std::string manyObjects(std::size_t count) {
  std::string body = "<objectgroup name=\"monster1\">";
  for (std::size_t i = 0; i < count; ++i) body += "<object x=\"1\" y=\"1\"/>";
  return body + "</objectgroup>";
}

class BrokenMapTest : public ::testing::TestWithParam<BrokenMap> {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// Refusal means nullptr, not a map with the bad part left out, and the log must name the file as
// well as the reason.
TEST_P(BrokenMapTest, IsRefusedWholeWithOneError) {
  testing_support::expectErrorLog(GetParam().logged);
  testing_support::LogCapture log;
  EXPECT_EQ(TMXTiledMap::createWithText(GetParam().text, "map/broken.tmx"), nullptr);
  EXPECT_TRUE(log.contains("map/broken.tmx"));
}

// Each case breaks one thing, so the expected message can come only from the check it aims at.
// HugeGrid, for instance, is 5000 tiles wide but keeps its height and tile size at 1.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMapTest,
    ::testing::Values(
        BrokenMap{"NotXml", "<map width=", "is not XML"},
        BrokenMap{"NoMapElement", "<plist/>", "has no <map>"},
        BrokenMap{"NoGrid", mapWith(R"(tilewidth="10" tileheight="10")", ""), "grid size"},
        BrokenMap{"HugeGrid",
                  mapWith(R"(width="5000" height="1" tilewidth="1" tileheight="1")", ""),
                  "grid size"},
        BrokenMap{"ZeroTile", mapWith(R"(width="2" height="1" tilewidth="0" tileheight="10")", ""),
                  "tile size"},
        BrokenMap{
            "ShortCsv",
            mapWith(
                kGrid,
                R"(<layer name="a" width="2" height="1"><data encoding="csv">1</data></layer>)"),
            "1 tiles for 2 cells"},
        BrokenMap{
            "LongCsv",
            mapWith(
                kGrid,
                R"(<layer name="a" width="2" height="1"><data encoding="csv">1,2,3</data></layer>)"),
            "as many tile ids"},
        BrokenMap{
            "TextInCsv",
            mapWith(
                kGrid,
                R"(<layer name="a" width="2" height="1"><data encoding="csv">1,x</data></layer>)"),
            "as many tile ids"},
        BrokenMap{
            "Base64",
            mapWith(
                kGrid,
                R"(<layer name="a" width="2" height="1"><data encoding="base64">AAAA</data></layer>)"),
            "encoding base64"},
        BrokenMap{"NoData", mapWith(kGrid, R"(<layer name="a" width="2" height="1"/>)"),
                  "no tile data"},
        BrokenMap{"Infinite", mapWith(kGrid + R"( infinite="1")", ""), "infinite"},
        BrokenMap{"TooManyObjects", mapWith(kGrid, manyObjects(4097)), "more than 4096 objects"},
        BrokenMap{
            "TooManyLayers",
            mapWith(
                kGrid,
                [] {
                  std::string layers;
                  // One layer more than the limit of 64. Each holds the two ids its grid needs, so
                  // the layer count is the only ground for refusal.
                  for (int i = 0; i < 65; ++i)
                    layers +=
                        R"(<layer name="a" width="2" height="1"><data encoding="csv">0,0</data></layer>)";
                  return layers;
                }()),
            "more than 64 <layer>"}),
    [](const ::testing::TestParamInfo<BrokenMap>& info) { return std::string(info.param.name); });

TEST(TMXMapFileTest, MissingAndOversizedFilesAreRefused) {
  testing_support::expectErrorLog("not found");
  testing_support::expectErrorLog("larger than");
  engine::FileUtils* files = engine::FileUtils::getInstance();
  EXPECT_EQ(TMXTiledMap::create("map/none.tmx"), nullptr);
  // The filler is 4 x 1048576 = 4194304 characters inside an XML comment, and the tags around it
  // push the file just past 4 MiB. The XML stays well formed, so only the size can be at fault.
  const std::string big = testing_support::writableDir() + "big.tmx";
  ASSERT_TRUE(
      files->writeStringToFile(mapWith(kGrid, "<!--" + std::string(4u << 20, 'x') + "-->"), big));
  EXPECT_EQ(TMXTiledMap::create(big), nullptr);
}

}  // namespace
