// `BroadPhaseGrid`: which of a collision step's boxes a box may meet, without testing them all.
// The boxes are filed once, by their index numbers, into a uniform grid of cells laid over an
// area (the visible range); a query answers the boxes filed in the cells the query box covers.
//
// - Complete: every filed box that meets the query box (the engine's `intersectsRect`: touching
//   counts) is among the answers. Cells are found by the same float arithmetic for both boxes,
//   which keeps the order of their edges, so two boxes that meet share a cell. Around the area
//   runs a ring of cells that hold everything beyond it, so boxes outside the area (or reaching
//   out of it) are still found; a box with a NaN coordinate, which meets everything, is filed in
//   and answered from every cell. Boxes of negative size are taken by their corners.
// - The answers are ascending and each box comes once, so walking them walks the boxes in their
//   filing order. Some answers may not meet the query box: the caller tests each.
// - The grid has about as many cells inside the area as boxes (at most kMostCells), so that a
//   query finds a few boxes wherever they crowd; a box covering many cells is filed in each.
// - Rebuilding reuses the storage: once the grid has held as many boxes and cells before, neither
//   `build` nor `query` allocates.
//
// A value; GL thread only, like the collision step that owns it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

class BroadPhaseGrid {
 public:
  // The most cells inside the area.
  static constexpr int kMostCells = 1024;

  // Files `boxes` (their index numbers are their places in the vector) in cells over `area`;
  // the boxes filed before are forgotten. An area without a finite, positive size is one cell.
  void build(const engine::Rect& area, const std::vector<engine::Rect>& boxes);
  // A run of box numbers, ascending and each once.
  struct Found {
    const int* first = nullptr;
    const int* last = nullptr;
    [[nodiscard]] const int* begin() const { return first; }
    [[nodiscard]] const int* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    [[nodiscard]] bool empty() const { return first == last; }
  };

  // The index numbers of the filed boxes that may meet `box`, ascending and each once. The run
  // is the grid's own for a box within one cell, else gathered in `scratch`; it lasts until the
  // next build, or the next query with the same scratch.
  Found query(const engine::Rect& box, std::vector<int>& scratch) const;
  // The number of boxes filed.
  std::size_t size() const { return spans_.size(); }

 private:
  // A box's cells: columns and rows from first to last, counted with the ring (0 and
  // columns_ + 1 are the ring's columns).
  struct Span {
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
  };

  void layOut(const engine::Rect& area, std::size_t boxes);
  Span spanOf(const engine::Rect& box) const;
  // The column (or row) of a coordinate given as its distance from the area's edge times the
  // cells per unit (`cells` of them inside the area); beyond the area the ring's. `last` places
  // a coordinate that has no place (NaN): in the last cell for the end of a span, in the first
  // for its start.
  static int cellOf(float scaled, int cells, bool last);
  int cellIndex(int column, int row) const { return row * (columns_ + 2) + column; }

  engine::Vec2 origin_;
  float columnsPerUnit_ = 0.0f;
  float rowsPerUnit_ = 0.0f;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<Span> spans_;      // by box
  std::vector<int> cellStarts_;  // the first member of each cell, and the end of the last
  std::vector<int> members_;     // box numbers, cell by cell, ascending within a cell
  std::vector<int> filled_;      // build's count of the members placed in each cell
};
