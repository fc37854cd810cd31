// Where the armory puts its cards: three a row from the top of the grid, each card anchored at
// its top-left corner. With w and h the card's size and W the grid's width, three cards
// narrower than W share the rest as two gaps of (W - 3w) / 2; three wider than W are scaled to
// s = (w - (3w - W) / 3) / w. Rows lie s x h + 15 apart, the first with its top 5 below the
// container's top; the container is rows x (s x h + 15) high.
//
// A plain value. Any thread.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

struct WeaponGridLayout {
  static constexpr int kColumns = 3;
  static constexpr float kRowGap = 15.0f;
  static constexpr float kTopInset = 5.0f;

  std::vector<engine::Vec2> positions;  // one per card, in list order
  float scale = 1.0f;
  float height = 0.0f;

  // The layout of `count` cards of one size on a grid `width` wide; no card, no height.
  static WeaponGridLayout place(int count, const engine::Size& cell, float width);
};
