#include "Model/Config/WeightedChoice.h"

int WeightedChoice::total(const std::vector<int>& weights) {
  long long sum = 0;
  for (int weight : weights) sum += weight;
  return static_cast<int>(sum);
}

int WeightedChoice::indexFor(const std::vector<int>& weights, int draw) {
  long long remaining = draw;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= remaining)
      return static_cast<int>(i);
    remaining -= weights[i];
  }
  return -1;
}
