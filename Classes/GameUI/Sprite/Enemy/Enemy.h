// An enemy of a battle as the level map spawns it: a character made from a level placement
// (`EnemyMapInfo`) and its kind's `EnemyInfo` row, standing at the placement's point on the
// enemies' side. It shows its kind's armature (the row's resName, under "armature/role")
// playing the row's standing movement, or a labelled box of kDefaultWidth x kDefaultHeight when
// the package has no such armature.
//
// What it does in the frame: it stands. Its behaviour step does nothing and its movement step
// only keeps the node on its logical position. A bullet meets it when the bullet's box meets
// the enemy's box; a hit lowers its health (the row's hp at the start) and the hit that brings
// it to 0 queues it in the battle's removal list and takes it off the scene. It has no
// behaviours, no walking, jumping or gravity, no hit or death animation, no drops, no score and
// no pool: every spawn makes a new enemy.
//
// The level scripts read its reflected integer "id" (the kind).
//
// It carries what spawning and stop counting read: its sprite index, unique in the battle and
// counted from 1, and its stop number. Making one puts it in the battle's queue of enemies
// joining the live list (`GameService::getAddEnemys`).
//
// Ownership: the battle's lists and the map layer hold it; it holds its placement and kind.
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Base/IntEnc.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/BattleActor.h"
#include "engine/base/RefPtr.h"

class Enemy : public RoleBaseSprite, public BattleActor {
 public:
  // The box shown, and hit, when the kind has no armature.
  static constexpr float kDefaultWidth = 40.0f;
  static constexpr float kDefaultHeight = 60.0f;

  // An enemy of the placement's kind, autoreleased; null (logged) when the kind has no
  // `EnemyInfo` row or the placement is null.
  static Enemy* create(EnemyMapInfo* placement);
  // "Enemy_" + id: the name the kind's pool and registration use.
  static std::string getClassNameById(int enemyId);
  // Reads the kind's armature when the package has it; false (logged) when the kind has no
  // `EnemyInfo` row.
  static bool loadTex(int enemyId);
  // Starts the sprite indices of a new battle from 1 again.
  static void resetSpriteIndex();

  // The stop number of its placement (0 none).
  int getEnd() const { return placement_->getIsEnd(); }
  EnemyInfo* getEnemyInfo() const { return info_.get(); }
  EnemyMapInfo* getMapInfo() const { return placement_.get(); }
  int getHp() const { return hp_; }
  int getMaxHp() const { return maxHp_; }
  // Whether a hit brought its health to 0.
  bool isDead() const { return dead_; }
  // What the enemy is doing; 0 is standing, which a new enemy does.
  int getState() const { return state_; }
  void setState(int state) { state_ = state; }

  void AI(float dt) override;
  // An enemy of `enemyType` 0 goes back to standing; the others keep their state.
  void onSoftPause() override;
  void move(float dt) override;
  // A visible bullet of a living enemy meets it when their boxes meet.
  bool collisionCheck(BattleBullet& bullet) override;
  // Lowers the health by the damage, not below 0; at 0 the enemy leaves the battle. A dead
  // enemy takes no more hits.
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;

 private:
  Enemy(EnemyMapInfo* placement, EnemyInfo* info);
  static EnemyInfo* findKind(int enemyId);
  void showKind();
  void leaveBattle();

  engine::RefPtr<EnemyMapInfo> placement_;
  engine::RefPtr<EnemyInfo> info_;
  IntEnc kindId_;
  int hp_;
  int maxHp_;
  bool dead_ = false;
  int state_ = 0;
};
