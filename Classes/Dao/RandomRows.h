// Random picks over rows read from a table, drawn with the game's seeded random source
// (`UtilMath::getRandNumber`), so that a replayed run picks the same rows. The Daos read every
// candidate row in a fixed order and pick here instead of letting SQL order by RANDOM().
//
//   const ModelArray cards = RandomRows::pick(rowsOfType, 2);
//   auto* card = static_cast<CrossDrawInfo*>(RandomRows::pickWeighted(
//       cards, [](ModelBase* row) { return static_cast<CrossDrawInfo*>(row)->getProbability(); }));
//
// Stateless apart from the random source; GL thread only.
#pragma once

#include <functional>

#include "Model/Base/ModelBase.h"

class RandomRows {
 public:
  // Up to `count` distinct rows in the order drawn: each pick draws once among the rows not
  // picked yet. Fewer rows than asked give all of them; a count of 0 or less gives none.
  static ModelArray pick(const ModelArray& rows, int count);
  // One row drawn evenly, or null when there is none.
  [[nodiscard]] static ModelBase* pickOne(const ModelArray& rows);
  // One row drawn by weight with the game's shared rule (`WeightedChoice`), or null when there
  // is none.
  [[nodiscard]] static ModelBase* pickWeighted(const ModelArray& rows,
                                               const std::function<int(ModelBase*)>& weightOf);
};
