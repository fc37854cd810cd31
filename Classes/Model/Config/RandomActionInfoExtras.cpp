/*
 * Picks one action row with a chance in proportion to its weight, for a given draw or a fresh one.
 * The chosen index is mapped straight back to the row list.
 */
#include "Model/Config/RandomActionInfo.h"
#include "Model/Config/WeightedChoice.h"

namespace {

std::vector<int> weightsOf(const std::vector<RandomActionInfo*>& rows) {
  std::vector<int> weights;
  weights.reserve(rows.size());
  // A null row weighs 0 instead of being skipped, which keeps the weight indexes in step with the
  // rows.
  for (const RandomActionInfo* row : rows) weights.push_back(row ? row->getWeight() : 0);
  return weights;
}

}  // namespace

RandomActionInfo* RandomActionInfo::chooseByWeight(const std::vector<RandomActionInfo*>& rows,
                                                   int draw) {
  const int index = WeightedChoice::indexFor(weightsOf(rows), draw);
  return index < 0 ? nullptr : rows[index];
}

RandomActionInfo* RandomActionInfo::choose(const std::vector<RandomActionInfo*>& rows) {
  const int index = WeightedChoice::drawIndex(weightsOf(rows));
  return index < 0 ? nullptr : rows[index];
}
