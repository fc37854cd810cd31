// Small steps the walking behaviours share: reading their parameter record and turning the
// owner round.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "engine/base/Log.h"

namespace enemy_walk {

// The behaviour's parameter record of that id; null (logged) when the row is missing or the
// read failed, so a behaviour with no parameters is never made.
template <class Finder>
[[nodiscard]] auto* readRecord(int id) {
  auto* record = Finder::byId(id).record();
  if (!record)
    LOG_WARNING("no parameter row %d for an enemy behaviour", id);
  return record;
}

// Walking left becomes walking right and the other way round; standing stays.
inline void reverse(Enemy& owner) {
  if (owner.getState() == 1)
    owner.setState(2);
  else if (owner.getState() == 2)
    owner.setState(1);
}

}  // namespace enemy_walk
