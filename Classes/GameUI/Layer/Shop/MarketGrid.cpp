/*
 * Computes where the cells of the two-line market lie and how wide their container must be.
 */
#include "GameUI/Layer/Shop/MarketGrid.h"

// With 5 offers the first line holds 3, so k = 3 starts the bottom line at column 0. Its y is the
// cell's height because the corner is the top one.
engine::Vec2 MarketGrid::cellCorner(int k, int offers, const engine::Size& cell, float viewHeight) {
  const int line = lineLength(offers);
  const bool top = k < line;
  const int column = top ? k : k - line;
  return engine::Vec2(column * (cell.width + kGap), top ? viewHeight : cell.height);
}

// Five offers of width 100 give 3 * 100 + 2 * 20 = 340; without the check, no offers would give
// -20.
float MarketGrid::contentWidth(int offers, float cellWidth) {
  const int line = lineLength(offers);
  return line == 0 ? 0.0f : line * cellWidth + (line - 1) * kGap;
}
