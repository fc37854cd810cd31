// The event types of the level scripts, the number a trigger row's `eventType` names, with what
// raises each one and the data it carries (besides "target", the event's battle object, and the
// dispatcher's "userRole", "npc", "score" and "stop", see TriggerService).
//
// Obstacle events carry "valueMap" (the obstacle's map-object properties); "triggerRole" is the
// character concerned and "speedRatio" (float) the frame time over 1/60 s. There is no type 210.
// Enemy events carry "valueMap" (the placement's properties) unless stated. Plain constants.
#pragma once

#include <array>

using GameEventType = int;

namespace GameEventTypes {

// Obstacles; target: the obstacle.
constexpr GameEventType kObstacleSetUp = 200;         // "valueMap"
constexpr GameEventType kObstacleOverlapStart = 201;  // "speedRatio", "valueMap", "triggerRole"
constexpr GameEventType kObstacleHit = 202;           // "weaponType" (int), "attacker"
constexpr GameEventType kObstacleBroken = 203;        // no data
constexpr GameEventType kObstacleStoodOn = 204;       // "speedRatio", "valueMap", "triggerRole"
constexpr GameEventType kObstacleLeft = 205;          // "speedRatio", "valueMap", "triggerRole"
constexpr GameEventType kObstacleInRange = 206;       // "speedRatio", "valueMap", "triggerRole"
constexpr GameEventType kObstacleOutOfRange = 207;    // "speedRatio", "valueMap", "triggerRole"
constexpr GameEventType kObstacleMovementDone = 208;  // "movementId" (text), "valueMap"
constexpr GameEventType kObstacleFrameEvent = 209;    // "frameEventId" (text), "valueMap"
constexpr GameEventType kObstacleOverlapEnd = 211;    // "speedRatio", "valueMap", "triggerRole"
constexpr GameEventType kObstacleFrameTouch = 212;    // "frameEventId", "triggerRole", "valueMap"
// Enemies; target: the enemy.
constexpr GameEventType kEnemyDead = 300;        // "movementId" (text), "valueMap"
constexpr GameEventType kEnemyFrameEvent = 301;  // "frameEventId" (text), "valueMap"
constexpr GameEventType kVolleyFired = 302;      // target: the shooter; "triggerRole",
                                                 // "FiredBulletsInfo" (the volley record)
constexpr GameEventType kEnemyReset = 303;       // "valueMap"
constexpr GameEventType kEnemyLanded = 304;      // no data
constexpr GameEventType kBossDeathOver = 305;    // no data; sometimes no target
constexpr GameEventType kEnemyBattling = 306;    // no data
constexpr GameEventType kEnemyCreated = 307;     // "valueMap"
// Others.
constexpr GameEventType kRoleDead = 401;        // target: the character; no data
constexpr GameEventType kBulletExploded = 701;  // target: the bullet; no data
constexpr GameEventType kPropPickedUp = 800;    // target: the prop; "dropInfo", "userRole"
constexpr GameEventType kBigSkillHit = 900;     // no target, no data
constexpr GameEventType kNpcDead = 1000;        // target: the character; no data
constexpr GameEventType kGunFired = 1101;       // target: the gun; "triggerRole",
                                                // "valueMap" (the shot), "xuliFull" (bool)
constexpr GameEventType kStageWon = 10001;      // no target; "time" (int, seconds)
constexpr GameEventType kSecondTick = 10003;    // no target; "time" (int, seconds)
constexpr GameEventType kStopReached = 10004;   // no target; "stop", "valueMap"
constexpr GameEventType kStopCleared = 10005;   // no target; "stop", "valueMap"
constexpr GameEventType kBulletBroken = 10006;  // target: the bullet; "triggerRole",
                                                // "FiredBulletsInfo" (the follow-up volley)

constexpr std::array<GameEventType, 31> kAll = {
    kObstacleSetUp,
    kObstacleOverlapStart,
    kObstacleHit,
    kObstacleBroken,
    kObstacleStoodOn,
    kObstacleLeft,
    kObstacleInRange,
    kObstacleOutOfRange,
    kObstacleMovementDone,
    kObstacleFrameEvent,
    kObstacleOverlapEnd,
    kObstacleFrameTouch,
    kEnemyDead,
    kEnemyFrameEvent,
    kVolleyFired,
    kEnemyReset,
    kEnemyLanded,
    kBossDeathOver,
    kEnemyBattling,
    kEnemyCreated,
    kRoleDead,
    kBulletExploded,
    kPropPickedUp,
    kBigSkillHit,
    kNpcDead,
    kGunFired,
    kStageWon,
    kSecondTick,
    kStopReached,
    kStopCleared,
    kBulletBroken,
};

// True for one of the types above.
[[nodiscard]] constexpr bool isKnown(GameEventType type) {
  for (GameEventType known : kAll) {
    if (known == type)
      return true;
  }
  return false;
}

}  // namespace GameEventTypes
