/*
 * Draws by index from a shrinking copy of the rows, so the caller's array stays as it was and no
 * position is drawn twice.
 */
#include "Dao/RandomRows.h"

#include <vector>

#include "Model/Config/WeightedChoice.h"
#include "Util/UtilMath.h"

ModelArray RandomRows::pick(const ModelArray& rows, int count) {
  std::vector<ModelBase*> left(rows.begin(), rows.end());
  ModelArray picked;
  while (count-- > 0 && !left.empty()) {
    const auto index =
        static_cast<std::size_t>(UtilMath::getRandNumber(static_cast<int>(left.size()), 0));
    picked.pushBack(left[index]);
    // Erasing keeps the order of the remaining rows, on which the next drawn index depends.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return picked;
}

ModelBase* RandomRows::pickOne(const ModelArray& rows) {
  const ModelArray one = pick(rows, 1);
  return one.empty() ? nullptr : one.at(0);
}

ModelBase* RandomRows::pickWeighted(const ModelArray& rows,
                                    const std::function<int(ModelBase*)>& weightOf) {
  std::vector<int> weights;
  weights.reserve(static_cast<std::size_t>(rows.size()));
  // Weights stand in row order, so the drawn index is also the row's index.
  for (ModelBase* row : rows) weights.push_back(weightOf(row));
  const int index = WeightedChoice::drawIndex(weights);
  return index < 0 ? nullptr : rows.at(index);
}
