// Helpers for the composite actions (sequence, spawn) over their list of parts: dropping the
// null entries a caller may pass and folding the parts' durations. The lists hold borrowed
// pointers; the composite retains what it keeps. GL thread only.
#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// The parts without their null entries, in order.
inline std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& parts) {
  std::vector<FiniteTimeAction*> kept;
  for (FiniteTimeAction* part : parts) {
    if (part)
      kept.push_back(part);
  }
  return kept;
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
