/*
 * Computes card positions, scale and container height for the armory grid in a single pass,
 * without touching any node.
 */
#include "GameUI/Layer/Weapon/WeaponGridLayout.h"

WeaponGridLayout WeaponGridLayout::place(int count, const engine::Size& cell, float width) {
  WeaponGridLayout layout;
  if (count <= 0)
    return layout;
  const int rows = (count - 1) / kColumns + 1;
  const float row = cell.width * kColumns;
  float gap = 0.0f;
  if (row < width)
    gap = (width - row) * 0.5f;
  else if (row > width && cell.width > 0.0f)
    layout.scale = (cell.width - (row - width) / kColumns) / cell.width;
  const float s = layout.scale;
  float x = 0.0f;
  // Four cards 100 high at scale 1 make two rows: y starts at 195, the first card sits at 225 in a
  // 230 high container, the second row at 110.
  float y = rows * cell.height * s - kTopInset;
  for (int position = 0; position < count; ++position) {
    layout.positions.emplace_back(x, y + rows * kRowGap);
    if (position % kColumns < kColumns - 1) {
      x += s * cell.width + gap;
    } else {
      y -= s * cell.height + kRowGap;
      x = 0.0f;
    }
  }
  layout.height = rows * cell.height * s + rows * kRowGap;
  return layout;
}
