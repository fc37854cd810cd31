// The terrain tests against boxes and slopes: a rectangle, a segment, and a character's contact
// resolution with its blocking states.
#include "Service/Game/Terrain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kFalling = TerrainContact::kFalling;
constexpr int kRising = 1;

class TerrainTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Shapes enter the list in the order of the calls, which matters where a test asks for the first
  // match.
  CollisionShape* add(float x, float y, float width, float height, int type) {
    CollisionShape* shape = CollisionShape::create(nextId++, x, y, width, height, type, /*fill=*/1);
    terrain->addShape(shape);
    return shape;
  }

  // directionY and collidingTypeY describe the character before the step; resolveContact reads
  // them and leaves the new state in the same object.
  static TerrainContact contact(const Rect& box, int directionY, int collidingTypeY = 0) {
    TerrainContact c;
    c.box = box;
    c.directionY = directionY;
    c.collidingTypeY = collidingTypeY;
    c.collidingTypeX = TerrainContact::kBlockedLeft;  // every resolution starts it again
    return c;
  }

  engine::RefPtr<Terrain> terrain = Terrain::create();
  int nextId = 1;
};

// A slope is tested at the rectangle's middle x, both ends of its width included.
TEST_F(TerrainTest, ARectangleMeetsASlopeAtItsMiddleXUpToTheSlopesEnds) {
  // This slope spans x 100 to 300 with its surface at (x - 100) / 2; the other spans 400 to 600
  // with its surface at (600 - x) / 2.
  CollisionShape* rising = add(100, 0, 200, 100, CollisionShape::kSlopeHighRight);
  CollisionShape* falling = add(400, 0, 200, 100, CollisionShape::kSlopeHighLeft);
  struct Case {
    const char* what;
    const CollisionShape* shape;
    float midX;
    float bottom;
    float height;
    bool overlaps;
  };
  // At x 300 the rising surface is at 100, so a bottom of 99 overlaps. At 200 it is at 50, so a
  // bottom of 51 is clear, while a rectangle from -5 to 5 lies wholly under the surface and still
  // counts, as the slope is solid below.
  const Case cases[] = {
      {"rising, high end x", rising, 300, 99, 10, true},
      {"rising, one unit past the high end", rising, 301, 99, 10, false},
      {"rising, low end x on the ground", rising, 100, 0, 10, true},
      {"rising, one unit before the low end", rising, 99, 0, 10, false},
      {"rising, above the surface", rising, 200, 51, 10, false},
      {"rising, top under the surface", rising, 200, -5, 10, true},
      {"falling, high end x", falling, 400, 99, 10, true},
      {"falling, one unit before the high end", falling, 399, 99, 10, false},
      {"falling, low end x", falling, 600, 0, 10, true},
      {"falling, one unit past the low end", falling, 601, 0, 10, false},
  };
  for (const Case& c : cases) {
    // The rectangle is 40 wide around midX, so one unit past an end nearly half of it is still
    // over the slope, and the answer is no all the same.
    const Rect rect(c.midX - 20, c.bottom, 40, c.height);
    EXPECT_EQ(Terrain::overlapsShape(rect, *c.shape), c.overlaps) << c.what;
  }
}

TEST_F(TerrainTest, BoxesOverlapWhenTouchingAndOtherTypesNever) {
  CollisionShape* box = add(0, 0, 100, 100, CollisionShape::kBox);
  CollisionShape* unknown = add(0, 0, 100, 100, 7);
  // The rectangle starts exactly at the box's corner (100, 100), and shared edges count as
  // overlap; one unit further right they no longer do.
  EXPECT_TRUE(Terrain::overlapsShape(Rect(100, 100, 10, 10), *box)) << "corners touching";
  EXPECT_FALSE(Terrain::overlapsShape(Rect(101, 50, 10, 10), *box));
  EXPECT_FALSE(Terrain::overlapsShape(Rect(40, 40, 10, 10), *unknown));
}

TEST_F(TerrainTest, TheFirstShapeInListOrderAnswers) {
  // Listed first and covering the rectangle, but of a type that overlaps nothing, so the search
  // must go past it. The two boxes after it are identical, which leaves the order as the only
  // difference.
  add(0, 0, 50, 50, 7);
  CollisionShape* first = add(0, 0, 100, 100, CollisionShape::kBox);
  add(0, 0, 100, 100, CollisionShape::kBox);
  EXPECT_EQ(terrain->firstShapeOverlapping(Rect(10, 10, 5, 5)), first);
  EXPECT_TRUE(terrain->overlapsAnyShape(Rect(10, 10, 5, 5)));
  EXPECT_EQ(terrain->firstShapeOverlapping(Rect(200, 10, 5, 5)), nullptr);
  EXPECT_FALSE(terrain->overlapsAnyShape(Rect(200, 10, 5, 5)));
}

// A sight line over a slope's empty half passes; one through its solid half does not.
TEST_F(TerrainTest, ASegmentCrossesASlopeOnlyThroughItsTriangle) {
  add(100, 0, 200, 100, CollisionShape::kSlopeHighRight);
  // The segment runs inside the slope's bounding box, but at x 150 the surface is at 25 and the
  // segment at 95, so it stays in the empty half. The next one drops at x 250 from 200 to 50 and
  // passes the surface at 75.
  EXPECT_FALSE(terrain->segmentCrossesShape(Vec2(90, 80), Vec2(150, 95)));
  EXPECT_TRUE(terrain->segmentCrossesShape(Vec2(250, 200), Vec2(250, 50)));
  add(400, 0, 100, 100, CollisionShape::kBox);
  EXPECT_TRUE(terrain->segmentCrossesShape(Vec2(350, 50), Vec2(450, 50)));
  EXPECT_FALSE(terrain->segmentCrossesShape(Vec2(350, 150), Vec2(450, 150)));
}

// The feet overlap the box's top in both cases; only a falling character lands.
TEST_F(TerrainTest, FeetOnABoxTopStandOnlyWhileFalling) {
  CollisionShape* floor = add(0, 0, 200, 100, CollisionShape::kBox);
  // The bottom at 90 reaches 10 units into the box, whose top is at 100.
  const Rect body(50, 90, 40, 80);

  TerrainContact rising = contact(body, kRising);
  terrain->resolveContact(rising);
  EXPECT_EQ(rising.collidingTypeY, TerrainContact::kInAir);
  EXPECT_EQ(rising.collidingTypeX, TerrainContact::kFree);
  EXPECT_EQ(rising.nowOnShape, nullptr);

  TerrainContact falling = contact(body, kFalling);
  terrain->resolveContact(falling);
  EXPECT_EQ(falling.collidingTypeY, TerrainContact::kStanding);
  EXPECT_EQ(falling.nowOnShape, floor);

  // With its bottom at 60 the character is 40 units under the top, so falling alone is not enough
  // to stand: the feet must still reach the top edge.
  TerrainContact sunk = contact(Rect(50, 60, 40, 80), kFalling);
  terrain->resolveContact(sunk);
  EXPECT_EQ(sunk.collidingTypeY, TerrainContact::kInAir) << "feet wholly below the top";
}

TEST_F(TerrainTest, AWallAndAFloorAtOnceStandAndBlock) {
  CollisionShape* floor = add(0, 0, 600, 100, CollisionShape::kBox);
  // The wall covers x 200 to 250 and rises from the floor's top at 100 to 300.
  add(200, 100, 50, 200, CollisionShape::kBox);
  struct Case {
    const char* what;
    float left;
    int blocked;
  };
  // The body is 40 wide: from 170 it ends at 210, inside the wall's left side; from 240 it begins
  // inside the right side; from 300 it is clear. Its bottom at 95 is 5 units into the floor in
  // each case, so being blocked must not cost it the standing state.
  const Case cases[] = {
      {"wall on the right", 170, TerrainContact::kBlockedRight},
      {"wall on the left", 240, TerrainContact::kBlockedLeft},
      {"clear of the wall", 300, TerrainContact::kFree},
  };
  for (const Case& c : cases) {
    TerrainContact role = contact(Rect(c.left, 95, 40, 80), kFalling);
    terrain->resolveContact(role);
    EXPECT_EQ(role.collidingTypeY, TerrainContact::kStanding) << c.what;
    EXPECT_EQ(role.collidingTypeX, c.blocked) << c.what;
    EXPECT_EQ(role.nowOnShape, floor) << c.what;
  }
}

// A ramp on a platform: the character touches both and stands on the ramp, wherever it is listed.
TEST_F(TerrainTest, ABoxAndASlopeAtOnceStandOnTheSlope) {
  // Both orders are run, because taking the first shape that touches would give the right answer
  // in one of them.
  for (bool slopeFirst : {true, false}) {
    engine::RefPtr<Terrain> ground = Terrain::create();
    CollisionShape* box = CollisionShape::create(1, 0, 0, 400, 100, CollisionShape::kBox, 0);
    CollisionShape* ramp =
        CollisionShape::create(2, 100, 100, 200, 100, CollisionShape::kSlopeHighRight, 0);
    ground->addShape(slopeFirst ? ramp : box);
    ground->addShape(slopeFirst ? box : ramp);
    // Guards the setup: the bottom at 100 just touches the platform's top. Without that contact
    // the test would have the ramp alone and prove nothing about the choice.
    ASSERT_TRUE(Terrain::overlapsShape(Rect(150, 100, 40, 80), *box));

    TerrainContact role = contact(Rect(150, 100, 40, 80), kFalling);
    ground->resolveContact(role);
    EXPECT_EQ(role.collidingTypeY, TerrainContact::kStanding) << slopeFirst;
    EXPECT_EQ(role.nowOnShape, ramp) << slopeFirst;
  }
}

// With no contact a ceiling state stays and any other becomes "in the air"; standing on
// something overrides a ceiling hit in the same step.
TEST_F(TerrainTest, VerticalStateWithoutContactAndUnderACeiling) {
  add(0, 200, 200, 50, CollisionShape::kBox);
  struct Case {
    const char* what;
    Rect body;
    int directionY;
    int before;
    int after;
  };
  // The plain numbers are the vertical states: 0 in the air, 1 against a ceiling, 2 standing. The
  // bodies at x 400 touch nothing. The ones at x 50 reach from 150 to 210, 10 units into the
  // ceiling at 200, and that turns into state 1 from the air but not from standing, where the
  // result is 0.
  const Case cases[] = {
      {"in the air stays", Rect(400, 0, 40, 60), kFalling, 0, 0},
      {"ceiling stays", Rect(400, 0, 40, 60), kFalling, 1, 1},
      {"standing falls off", Rect(400, 0, 40, 60), kFalling, 2, 0},
      {"head against the ceiling", Rect(50, 150, 40, 60), kRising, 0, 1},
      {"no new ceiling while standing", Rect(50, 150, 40, 60), kRising, 2, 0},
  };
  for (const Case& c : cases) {
    TerrainContact role = contact(c.body, c.directionY, c.before);
    terrain->resolveContact(role);
    EXPECT_EQ(role.collidingTypeY, c.after) << c.what;
    EXPECT_EQ(role.collidingTypeX, TerrainContact::kFree) << c.what;
  }

  // Added after the table, whose cases have no floor. The body from 140 to 210 now reaches 10
  // units into the floor and 10 into the ceiling, and the floor wins.
  CollisionShape* floor = add(0, 0, 200, 150, CollisionShape::kBox);
  TerrainContact between = contact(Rect(50, 140, 40, 70), kFalling);
  terrain->resolveContact(between);
  EXPECT_EQ(between.collidingTypeY, TerrainContact::kStanding);
  EXPECT_EQ(between.nowOnShape, floor);
}

// A slope holds a character by its uphill edge: the left one on a slope high on the left.
TEST_F(TerrainTest, ASlopeHoldsACharacterByItsUphillEdge) {
  // The surface is at (300 - x) / 2, so 75 under the left edge at x 150 and 55 under the right
  // edge at 190. A bottom of 70 touches by the left edge only, which shows which edge is used; 76
  // is above both.
  CollisionShape* slope = add(100, 0, 200, 100, CollisionShape::kSlopeHighLeft);
  TerrainContact onIt = contact(Rect(150, 70, 40, 80), kRising);
  // The character is rising here and still touches: the direction does not enter into this test,
  // unlike standing on a box.
  EXPECT_TRUE(Terrain::touchesShape(onIt, *slope)) << "surface at x 150 is 75";
  TerrainContact above = contact(Rect(150, 76, 40, 80), kFalling);
  EXPECT_FALSE(Terrain::touchesShape(above, *slope));
  // The body covers x 80 to 120, so its left edge is outside the slope, and that alone rules out
  // the contact.
  TerrainContact leftEdgeOutside = contact(Rect(80, 10, 40, 80), kFalling);
  EXPECT_FALSE(Terrain::touchesShape(leftEdgeOutside, *slope)) << "the right edge is inside";
}

}  // namespace
