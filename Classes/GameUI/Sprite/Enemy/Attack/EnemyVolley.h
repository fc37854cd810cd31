// The volley an enemy behaviour raises on a frame event holding "attBullet": the behaviour
// fires no bullet itself; it raises game event 302 with the volley record and the shooter, and
// the stage's triggers for that event fire the bullets.
#pragma once

#include <string>

#include "Model/Config/FiredBulletsInfo.h"

class Enemy;

namespace enemy_volley {

constexpr const char* kVolleyEvent = "attBullet";

// The volley a frame event names: the row's own for the bare word (names shorter than 11
// characters), else the record whose id follows the word and one separator
// ("attBullet_1201"); null (logged) when that record does not load.
[[nodiscard]] FiredBulletsInfo* volleyOf(const std::string& event, FiredBulletsInfo* own);

// Preloads the volley's bullet; a bullet that cannot be loaded is logged with the behaviour's
// name. Nothing without a volley.
void preload(const FiredBulletsInfo* volley, const char* behaviour);

// Raises game event 302 on the shooter with "FiredBulletsInfo" = the volley and
// "triggerRole" = the shooter; nothing without a volley.
void raise(Enemy& shooter, FiredBulletsInfo* volley);

}  // namespace enemy_volley
