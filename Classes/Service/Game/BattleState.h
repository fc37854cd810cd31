// Everything one battle owns: the chosen stage's records, the player's character, the live
// sprite lists with their queues of additions and removals, the level map of the section in
// play, the stage clock, the counters and the flags. The battle controller (`GameService`) holds
// exactly one and answers every question about the battle from it; leaving a battle replaces it
// with a new one that takes over only the choice of the next stage (`carryStageChoice`), so
// nothing of a finished battle reaches the next by accident.
//
// The sprite lists retain their members. Queued changes reach the live lists only at `flush`,
// never while a list is walked. A record of the battle; its fields are read and written by the
// controller. GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Config/EndlessInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/BattleCollisions.h"
#include "Service/Game/BattleLoadQueue.h"
#include "Service/Game/BattleScreenLinks.h"
#include "Service/Game/BattleWorld.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/LevelMapContent.h"
#include "Service/Game/StageProgress.h"
#include "Service/Game/Terrain.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class BattleActor;
class BattleBullet;
class BattleJoystick;
class BattleMinimap;
class BattleScreen;

class BattleState {
 public:
  BattleState() = default;
  BattleState(const BattleState&) = delete;
  BattleState& operator=(const BattleState&) = delete;

  // A new battle's state holding what was chosen for it before it started: the stage records,
  // the difficulty, the endless level, the free-refill flag and the map scale.
  static std::unique_ptr<BattleState> carryStageChoice(const BattleState& previous);

  // ---- the stage chosen ----
  engine::RefPtr<CrossInfo> crossInfo;
  engine::RefPtr<CrossmapInfo> crossmapInfo;
  engine::RefPtr<PlayerCross> playerCrossInfo;
  // The map row of the endless level in play, null outside the endless mode.
  engine::RefPtr<EndlessInfo> endlessInfo;
  // 0 normal, 1 hard.
  int gameModel = 0;
  int endlessNum = 0;
  bool isMianFei = false;
  float mapScale = 0.8f;

  // ---- the world and its collision step ----
  BattleWorld world;
  BattleCollisions collisions;

  // ---- clock, counters and outcome ----
  StageProgress progress;

  // ---- flags ----
  bool gameing = false;
  bool pause = false;
  bool fullStop = false;
  bool attButtonClicked = false;
  bool isPortal = false;
  bool canDropPortal = false;
  bool portalUsed = false;

  // ---- the battle screen ----
  BattleScreenLinks screenLinks;

  // The share of the queued armature files read so far.
  float loadedProgress = 0.0f;
  // ---- loading ----
  // The loads queued behind the loading screen, one a frame; null once the battle left.
  std::unique_ptr<BattleLoadQueue> loadQueue;
  // The battle scene made while loading, held until it replaces the loading screen.
  engine::RefPtr<engine::Scene> battleScene;
  // From `startGame` until loading ended.
  bool loading = false;
  // Set once loading ended: later reports change nothing.
  bool loaded = false;
  // ---- section bookkeeping ----
  // The `CrossmapInfo` drawn for the portal section, 0 none.
  int portalMapId = 0;
  // The section to come back to after the portal, -1 none.
  int portalReturnMapId = -1;
};
