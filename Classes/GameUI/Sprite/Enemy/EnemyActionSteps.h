// Steps the attack and support behaviours share: reading their parameter record, whether the
// owner is on screen and may act, and turning it to its target.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

namespace enemy_action_steps {

// The behaviour's parameter record of that id; null (logged with the behaviour's name) when the
// row is missing or the read failed, so a behaviour without parameters is never made.
template <class Finder>
[[nodiscard]] auto* readParameters(int id, const char* behaviour) {
  auto* record = Finder::byId(id).record();
  if (!record)
    LOG_WARNING("%s: no parameter row %d", behaviour, id);
  return record;
}

// Whether the owner's box is inside the view (not widened).
[[nodiscard]] inline bool isOnScreen(const Enemy& owner) {
  return GameService::getInstance()->isInVisibleRange(owner.getBoundingBox(), false);
}

// Whether the behaviour may act now: ready, its owner alert (the first notice plays the
// surprise) and on screen, tested in that order.
[[nodiscard]] inline bool mayAct(EnemyAction& action, Enemy& owner) {
  return action.isReady() && owner.isAlert() && isOnScreen(owner);
}

// Mirrored when the target is to its left, else facing right.
inline void faceTarget(Enemy& owner) {
  owner.setScaleX(owner.getUserDist().x < 0.0f ? -1.0f : 1.0f);
}

}  // namespace enemy_action_steps
