// Helpers for the composite actions (sequence, spawn) over their list of parts: counting the
// parts besides the null entries a caller may pass and folding the parts' durations. The lists hold
// borrowed pointers; the composite retains what it keeps. GL thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// The number of non-null parts.
inline std::size_t countParts(const std::vector<FiniteTimeAction*>& parts) {
  std::size_t count = 0;
  for (const FiniteTimeAction* part : parts) count += part ? 1 : 0;
  return count;
}

// Folds the durations of the non-null parts with `combine`, starting from 0: a sum for a
// sequence, a maximum for a spawn.
template <typename Combine>
float foldDurations(const std::vector<FiniteTimeAction*>& parts, Combine combine) {
  float folded = 0.0f;
  for (FiniteTimeAction* part : parts) {
    if (part)
      folded = combine(folded, part->getDuration());
  }
  return folded;
}

}  // namespace engine
