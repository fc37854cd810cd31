/*
 * Turns a list of weights into a chosen index by walking a running sum, counting negative weights
 * as 0.
 */
#include "Model/Config/WeightedChoice.h"

#include <algorithm>
#include <climits>

#include "Util/UtilMath.h"

int WeightedChoice::total(const std::vector<int>& weights) {
  // Summed in a wider type and capped at INT_MAX, so large weights cannot overflow the int result.
  long long sum = 0;
  for (int weight : weights) sum += std::max(weight, 0);
  return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

int WeightedChoice::indexFor(const std::vector<int>& weights, int draw) {
  if (draw < 0)
    return weights.empty() ? -1 : 0;
  long long runningSum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    runningSum += std::max(weights[i], 0);
    // Strictly greater: with weights 3, 0, 5, draw 2 gives index 0, draw 3 gives index 2 and draw
    // 8 gives -1.
    if (runningSum > draw)
      return static_cast<int>(i);
  }
  return -1;
}

int WeightedChoice::drawIndex(const std::vector<int>& weights) {
  const int sum = total(weights);
  // An empty draw range answers -1 without drawing.
  return indexFor(weights, sum > 0 ? UtilMath::getRandNumber(sum, 0) : -1);
}
