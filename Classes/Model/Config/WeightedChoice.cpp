#include "Model/Config/WeightedChoice.h"

#include "Util/UtilMath.h"

int WeightedChoice::total(const std::vector<int>& weights) {
  long long sum = 0;
  for (int weight : weights) sum += weight;
  return static_cast<int>(sum);
}

int WeightedChoice::indexFor(const std::vector<int>& weights, int draw) {
  if (draw < 0)
    return weights.empty() ? -1 : 0;
  long long remaining = draw;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0)
      continue;
    if (weights[i] >= remaining)
      return static_cast<int>(i);
    remaining -= weights[i];
  }
  return -1;
}

int WeightedChoice::drawIndex(const std::vector<int>& weights) {
  const int sum = total(weights);
  // An empty draw range answers -1 without drawing.
  return indexFor(weights, sum > 0 ? UtilMath::getRandNumber(sum, 0) : -1);
}
