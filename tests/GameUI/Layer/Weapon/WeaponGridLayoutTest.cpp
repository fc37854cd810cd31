// Where the armory puts its cards: rows of three from the top, the spare width shared as two
// gaps, cards too wide for three shrunk to fit, no height for no card.
#include "GameUI/Layer/Weapon/WeaponGridLayout.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic of WeaponGridLayout::place on one shared card size: each test makes a
// single call and compares parts of the result with figures worked out from its inputs. The widths
// 640, 480 and 570 lie above, below and exactly at three cards, 3 * 190.
const engine::Size kCard(190.0f, 240.0f);

TEST(WeaponGridLayoutTest, FourCardsMakeTwoRowsWithTheFourthAtTheLeft) {
  const WeaponGridLayout layout = WeaponGridLayout::place(4, kCard, 640.0f);
  ASSERT_EQ(layout.positions.size(), 4u);
  EXPECT_FLOAT_EQ(layout.scale, 1.0f);
  EXPECT_FLOAT_EQ(layout.height, 2 * 240.0f + 30.0f);
  // (640 - 570) / 2 = 35, so the three cards of the first row start at 0, 225 and 450.
  const float gap = (640.0f - 3 * 190.0f) * 0.5f;
  // Heights count upwards from the bottom: 510 - 5 = 505 for the first row, 505 - 240 - 15 = 250
  // for the second.
  const float top = layout.height - 5.0f;
  const engine::Vec2 expected[] = {
      {0.0f, top}, {190.0f + gap, top}, {2 * (190.0f + gap), top}, {0.0f, top - 240.0f - 15.0f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(layout.positions[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(layout.positions[i].y, expected[i].y) << i;
  }
  EXPECT_FLOAT_EQ(layout.positions[2].x + 190.0f, 640.0f) << "the third card ends at the edge";
}

TEST(WeaponGridLayoutTest, ThreeCardsWiderThanTheGridShrinkToFitWithoutGaps) {
  const WeaponGridLayout layout = WeaponGridLayout::place(3, kCard, 480.0f);
  // The 90 units that are missing are split over three cards: (190 - 30) / 190, about 0.842. The
  // 15 in the height below is not scaled.
  const float s = (190.0f - (570.0f - 480.0f) / 3) / 190.0f;
  EXPECT_FLOAT_EQ(layout.scale, s);
  EXPECT_FLOAT_EQ(layout.positions[1].x, s * 190.0f);
  EXPECT_FLOAT_EQ(layout.positions[2].x + s * 190.0f, 480.0f);
  EXPECT_FLOAT_EQ(layout.height, 240.0f * s + 15.0f);
}

TEST(WeaponGridLayoutTest, ExactlyThreeWidthsNeedNeitherGapNorScale) {
  const WeaponGridLayout layout = WeaponGridLayout::place(3, kCard, 570.0f);
  EXPECT_FLOAT_EQ(layout.scale, 1.0f);
  EXPECT_FLOAT_EQ(layout.positions[1].x, 190.0f);
}

TEST(WeaponGridLayoutTest, NoCardHasNoPlaceAndNoHeight) {
  const WeaponGridLayout layout = WeaponGridLayout::place(0, engine::Size(), 640.0f);
  EXPECT_TRUE(layout.positions.empty());
  EXPECT_FLOAT_EQ(layout.height, 0.0f);
}

}  // namespace
