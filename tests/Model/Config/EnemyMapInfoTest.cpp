// The placement of an enemy, built from a level map object's properties or from explicit values.
#include "Model/Config/EnemyMapInfo.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Builds placements through both create forms and checks how each fills the members. The map form
// converts texts, renames some keys and corrects the wave, while the form with explicit values
// takes its arguments as they are and leaves the property map empty. Both answer reference-counted
// objects, so the pool is cleared after each test and a placement meant to last has to be
// retained.
class EnemyMapInfoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(EnemyMapInfoTest, AMapObjectsPropertiesFillThePlacementAndItsDict) {
  // Map objects carry their properties as the texts of the level file.
  const ValueMap object = {{"x", Value("120.5")},    {"y", Value("64")},
                           {"name", Value("1002")},  {"id", Value("17")},
                           {"end", Value("2")},      {"wave", Value("3")},
                           {"type", Value("-1")},    {"officer", Value("4")},
                           {"soldier", Value("5")},  {"forceMove", Value("6")},
                           {"initType", Value("1")}, {"addDelay", Value("250")},
                           {"hp", Value("900")},     {"EnemyInfo.att", Value("30")}};
  // "name" and "id" are easy to confuse: "name" 1002 becomes the id and "id" 17 the index.
  // Different numbers are used so that a swap would show.
  EnemyMapInfo* placement = EnemyMapInfo::create(object);
  EXPECT_FLOAT_EQ(placement->getX(), 120.5f);
  EXPECT_FLOAT_EQ(placement->getY(), 64.0f);
  EXPECT_EQ(placement->getId(), 1002) << "the kind comes from \"name\"";
  EXPECT_EQ(placement->getIndex(), 17) << "the map object's own \"id\" is the index";
  EXPECT_EQ(placement->getIsEnd(), 2);
  EXPECT_EQ(placement->getWave(), 3);
  EXPECT_EQ(placement->getType(), -1);
  EXPECT_EQ(placement->getOfficer(), 4);
  EXPECT_EQ(placement->getSoldier(), 5);
  EXPECT_EQ(placement->getForceMove(), 6);
  EXPECT_EQ(placement->getInitType(), 1);
  EXPECT_EQ(placement->getAddDelay(), 250);
  EXPECT_EQ(placement->getHp(), 900);
  // These two keys are not in the map, so the members keep their defaults.
  EXPECT_EQ(placement->getAddTime(), 0);
  EXPECT_FALSE(placement->getAddHpProp());
  // The map also holds "EnemyInfo.att", which matches none of the getters checked above, so the
  // kept copy is where it can still be found.
  EXPECT_EQ(placement->getDict(), object) << "the whole property map is kept";
}

// Missing and "0" give the same result, so a level file cannot ask for wave 0 through the map.
TEST_F(EnemyMapInfoTest, AMissingOrZeroWaveBecomesWaveOne) {
  EXPECT_EQ(EnemyMapInfo::create(ValueMap{})->getWave(), 1);
  EXPECT_EQ(EnemyMapInfo::create(ValueMap{{"wave", Value("0")}})->getWave(), 1);
}

TEST_F(EnemyMapInfoTest, AnyNonZeroAddHpPropIsTrue) {
  const struct {
    const char* text;
    // "0.5" counts as true, so the text must not be cut to an integer first, which would give 0
    // and false. An empty text counts as zero.
    bool expected;
  } cases[] = {{"1", true}, {"-3", true}, {"0.5", true}, {"0", false}, {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(EnemyMapInfo::create(ValueMap{{"addHpProp", Value(c.text)}})->getAddHpProp(),
              c.expected)
        << c.text;
  }
}

TEST_F(EnemyMapInfoTest, ExplicitValuesKeepTheirOrderAndWave) {
  // x, y, id, hp, att, isEnd, wave, move, warnRep, moveRep, nature, appear, type, officer,
  // soldier, addDelay, forceMove.
  EnemyMapInfo* placement =
      EnemyMapInfo::create(10.f, 20.f, 1001, 300, 40, 2, 0, 1, 500, 200, 7, 8, 10, 0, 0, 50, 0);
  EXPECT_EQ(placement->getId(), 1001);
  EXPECT_EQ(placement->getNature(), 7);
  EXPECT_EQ(placement->getAppear(), 8);
  EXPECT_EQ(placement->getWave(), 0) << "an explicit wave 0 stays 0";
  EXPECT_EQ(placement->getType(), 10);
  EXPECT_EQ(placement->getAddDelay(), 50);
  // Index, initType and addHpProp have no argument in this form and stay at their defaults.
  EXPECT_EQ(placement->getIndex(), 0);
  EXPECT_EQ(placement->getInitType(), 0);
  EXPECT_FALSE(placement->getAddHpProp());
  EXPECT_TRUE(placement->getDict().empty());
}

TEST_F(EnemyMapInfoTest, APlacementLivesPastTheFrameOnlyWhileRetained) {
  EnemyMapInfo* kept = EnemyMapInfo::create(ValueMap{});
  // Adds a second reference to the one the pool will drop. Clearing the pool takes the count from
  // 2 to 1, and the release below gives up the last one, after which kept must not be used.
  kept->retain();
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
}

}  // namespace
