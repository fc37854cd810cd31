// An enemy of a battle as the level map spawns it: a node on the map layer made from a level
// placement (`EnemyMapInfo`) and its kind's `EnemyInfo` row, standing at the placement's point.
// It carries what spawning and stop counting read: its sprite index, unique in the battle and
// counted from 1, and its stop number. It has no armature, behaviours, health or death.
//
// Ownership: the battle's live enemy list and the map layer hold it; it holds its placement and
// kind. GL thread only.
#pragma once

#include <string>

#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class Enemy : public engine::Node {
 public:
  // An enemy of the placement's kind, autoreleased; null (logged) when the kind has no
  // `EnemyInfo` row or the placement is null.
  static Enemy* create(EnemyMapInfo* placement);
  // "Enemy_" + id: the name the kind's pool and registration use.
  static std::string getClassNameById(int enemyId);
  // Whether the kind can be made (its `EnemyInfo` row exists); logged when not.
  static bool loadTex(int enemyId);
  // Starts the sprite indices of a new battle from 1 again.
  static void resetSpriteIndex();

  int getIndex() const { return index_; }
  // The stop number of its placement (0 none).
  int getEnd() const { return placement_->getIsEnd(); }
  EnemyInfo* getEnemyInfo() const { return info_.get(); }
  EnemyMapInfo* getMapInfo() const { return placement_.get(); }

 private:
  Enemy(EnemyMapInfo* placement, EnemyInfo* info, int index);
  static EnemyInfo* findKind(int enemyId);

  engine::RefPtr<EnemyMapInfo> placement_;
  engine::RefPtr<EnemyInfo> info_;
  int index_;
};
