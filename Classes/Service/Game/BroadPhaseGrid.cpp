/*
 * Files boxes by a counting sort, so that the members of each cell lie side by side in one array.
 * A build fixes the grid's shape first, since spans and cell numbers depend on it, then counts and
 * places the box numbers. A query turns its box into a span the same way and reads those runs.
 */
#include "Service/Game/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace {

[[nodiscard]] bool hasPositiveFiniteSize(const engine::Rect& area) {
  return std::isfinite(area.origin.x) && std::isfinite(area.origin.y) &&
         std::isfinite(area.size.width) && std::isfinite(area.size.height) &&
         area.size.width > 0.0f && area.size.height > 0.0f;
}

}  // namespace

void BroadPhaseGrid::build(const engine::Rect& area, const std::vector<engine::Rect>& boxes) {
  layOut(area, boxes.size());
  const auto cells = static_cast<std::size_t>((columns_ + 2) * (rows_ + 2));
  spans_.clear();
  // Each count is stored one place after its cell, so that the running sum below yields starts:
  // counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5, where cell 2 owns places 2 to
  // 4.
  cellStarts_.assign(cells + 1, 0);
  for (const engine::Rect& box : boxes) {
    const Span span = spanOf(box);
    spans_.push_back(span);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column)
        ++cellStarts_[static_cast<std::size_t>(cellIndex(column, row)) + 1];
    }
  }
  for (std::size_t cell = 0; cell < cells; ++cell) cellStarts_[cell + 1] += cellStarts_[cell];
  members_.resize(static_cast<std::size_t>(cellStarts_[cells]));
  filled_.assign(cells, 0);
  // Boxes are placed in ascending order, which leaves every cell ascending; the one-cell answer of
  // query relies on this, as it does not sort.
  for (std::size_t box = 0; box < spans_.size(); ++box) {
    const Span& span = spans_[box];
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        const auto cell = static_cast<std::size_t>(cellIndex(column, row));
        members_[static_cast<std::size_t>(cellStarts_[cell] + filled_[cell]++)] =
            static_cast<int>(box);
      }
    }
  }
}

BroadPhaseGrid::Found BroadPhaseGrid::query(const engine::Rect& box,
                                            std::vector<int>& scratch) const {
  if (spans_.empty())
    return {};
  const Span span = spanOf(box);
  if (span.firstColumn == span.lastColumn && span.firstRow == span.lastRow) {
    const auto cell = static_cast<std::size_t>(cellIndex(span.firstColumn, span.firstRow));
    const int* members = members_.data();
    return {members + cellStarts_[cell], members + cellStarts_[cell + 1]};
  }
  // Several cells may share a box.
  scratch.clear();
  for (int row = span.firstRow; row <= span.lastRow; ++row) {
    for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
      const auto cell = static_cast<std::size_t>(cellIndex(column, row));
      scratch.insert(scratch.end(), members_.begin() + cellStarts_[cell],
                     members_.begin() + cellStarts_[cell + 1]);
    }
  }
  // unique drops only equal neighbours, so the sort must come first: cells holding 0, 2 and 1, 2
  // gather 0, 2, 1, 2 and end as 0, 1, 2.
  std::sort(scratch.begin(), scratch.end());
  scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());
  return {scratch.data(), scratch.data() + scratch.size()};
}

void BroadPhaseGrid::layOut(const engine::Rect& area, std::size_t boxes) {
  // A zero size could not be divided by below. With zero cells per unit every finite coordinate
  // scales to 0 and falls in the one inner cell.
  if (!hasPositiveFiniteSize(area)) {
    origin_ = engine::Vec2::ZERO;
    columns_ = 1;
    rows_ = 1;
    columnsPerUnit_ = 0.0f;
    rowsPerUnit_ = 0.0f;
    return;
  }
  const int cells = static_cast<int>(std::clamp<std::size_t>(boxes, 1, kMostCells));
  const double aspect = static_cast<double>(area.size.width) / area.size.height;
  // Columns follow the area's shape, so that cells come out about square: 8 boxes over 200 by 100
  // give sqrt(8 x 2) = 4 columns and 8 / 4 = 2 rows.
  const double columns = std::round(std::sqrt(cells * aspect));
  columns_ = static_cast<int>(std::clamp(columns, 1.0, static_cast<double>(cells)));
  rows_ = std::max(1, cells / columns_);
  origin_ = area.origin;
  columnsPerUnit_ = static_cast<float>(columns_) / area.size.width;
  rowsPerUnit_ = static_cast<float>(rows_) / area.size.height;
}

BroadPhaseGrid::Span BroadPhaseGrid::spanOf(const engine::Rect& box) const {
  const float minX = box.getMinX();
  const float maxX = box.getMaxX();
  const float minY = box.getMinY();
  const float maxY = box.getMaxY();
  // A NaN anywhere (or infinities of both signs, which sum to NaN: every cell is safe for them
  // too) spans every cell.
  if (std::isnan(minX + maxX + minY + maxY))
    return {0, columns_ + 1, 0, rows_ + 1};
  return {cellOf((std::min(minX, maxX) - origin_.x) * columnsPerUnit_, columns_, false),
          cellOf((std::max(minX, maxX) - origin_.x) * columnsPerUnit_, columns_, true),
          cellOf((std::min(minY, maxY) - origin_.y) * rowsPerUnit_, rows_, false),
          cellOf((std::max(minY, maxY) - origin_.y) * rowsPerUnit_, rows_, true)};
}

int BroadPhaseGrid::cellOf(float scaled, int cells, bool last) {
  // An infinite coordinate over a one-cell area (no cells per unit) has no place.
  if (std::isnan(scaled))
    return last ? cells + 1 : 0;
  // Both ends are tested before the cast, since converting a float beyond int's range is
  // undefined. Over 4 cells, 1.2 gives cell 2, -0.1 gives 0 and 4.0 gives 5.
  if (scaled < 0.0f)
    return 0;
  if (scaled >= static_cast<float>(cells))
    return cells + 1;
  return static_cast<int>(scaled) + 1;
}
