// An enemy of a battle as the level map spawns it: a character of a kind's `EnemyInfo` row,
// standing at its placement's (`EnemyMapInfo`) point on the enemies' side. It shows its kind's
// armature (the row's resName, under "armature/role") playing the row's standing movement, or
// a labelled box of kDefaultWidth x kDefaultHeight when the package has no such armature.
//
// Pool: enemies are not thrown away during a battle. One pool, keyed by the kind's class name
// ("Enemy_" + id), keeps the idle enemies of every kind; `create(name)` is the creator it makes
// new ones with (the kind's row, display and reflected id are set up once per object). Taking
// an enemy for a placement starts a new life of it: full health from the row, standing, alive,
// visible, a new sprite index, the placement's point and stop number, and a place in the
// battle's queue of enemies joining the live list (`GameService::getAddEnemys`). An enemy that
// leaves the battle goes back to the pool, off the scene. `initPool` fills the pool to the
// counts a level map wants, at most kMostIdlePerKind idle enemies of one kind.
//
// Lives: an enemy made for the pool has no life (no handle) until the pool hands it out; each
// life taken from the pool has a new handle, which goes stale when the enemy goes back, so a
// bullet, event or script that kept the handle of an earlier life never reaches the enemy's
// next one (see SpritePool.h). The friendly character is never pooled and keeps its one life.
//
// What it does in the frame: it stands. Its behaviour step does nothing and its movement step
// only keeps the node on its logical position. A bullet meets it when the bullet's box meets
// the enemy's box; a hit lowers its health and the hit that brings it to 0 ends the life
// (`onDead`): the enemy is queued in the battle's removal list and leaves the battle. A hit it
// lives through knocks debris of its body type out (one piece, and one more per 5 % of its
// maximum health taken, at the hit point or below the middle of its box); the kill of an
// ordinary flesh enemy, unless by fire or a cut across, throws its body parts (when visible) and
// 3 pieces of blood (DebrisBurst). Its kill rolls its row's drop: with a chance of dropChance
// in 100 it drops dropCountMin to dropCountMax props of its drop table (dropConfigType) from
// the middle of its box, 30 above its feet; some kills drop the health prop or take time off a
// gust stage instead (EnemyKillDrops.cpp). It has no behaviours, no walking, jumping or gravity,
// no hit or death animation and no score.
//
// The level scripts read its reflected integer "id" (the kind). Its sprite index is unique in
// the battle and counted from 1 for every life; spawning and stop counting read it with the
// stop number.
//
// Ownership: the pool holds every enemy it made for the whole process; the battle's lists and
// the map layer hold it while it is in the battle; it holds its placement and kind.
// GL thread only.
#pragma once

#include <map>
#include <set>
#include <string>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Base/IntEnc.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/BattleActor.h"
#include "Util/ObjecPool.h"
#include "engine/base/RefPtr.h"

class Enemy : public RoleBaseSprite, public BattleActor {
 public:
  // The box shown, and hit, when the kind has no armature.
  static constexpr float kDefaultWidth = 40.0f;
  static constexpr float kDefaultHeight = 60.0f;
  // The most idle enemies of one kind `initPool` keeps.
  static constexpr int kMostIdlePerKind = 10;

  // The pool's creator: a new enemy of the kind the class name names, autoreleased, in no
  // battle and no life yet; null (logged) when the name is not "Enemy_" + the id of an
  // `EnemyInfo` row.
  [[nodiscard]] static Enemy* create(const std::string& className);
  // An enemy of the placement's kind taken from the pool, starting a new life there (see the
  // top of the file); null when the placement is null or of kind 0, or the kind cannot be made
  // (the pool logs it).
  [[nodiscard]] static Enemy* create(EnemyMapInfo* placement);
  // "Enemy_" + id: the name the kind's pool and registration use.
  static std::string getClassNameById(int enemyId);
  // Reads the kind's armature when the package has it, once until `deletedAllTex`; false
  // (logged) when the kind has no `EnemyInfo` row.
  [[nodiscard]] static bool loadTex(int enemyId);
  // Forgets the kinds read, so the next battle reads them again.
  static void deletedAllTex();

  // The enemy pool, made on first use and kept for the process.
  static ObjecPool<Enemy>& pool();
  // Makes the counts, each capped at kMostIdlePerKind, the pool's wanted counts and fills it.
  static void initPool(const std::map<std::string, int>& counts);
  // Fills the pool to the wanted counts it holds.
  static void initPool();
  // Frees the idle enemies; the wanted counts are kept.
  static void releasePool();
  // Ends the enemy's life and makes it idle under its class name.
  static void putEnemyToPool(Enemy* enemy);

  // The pool key: `getClassNameById` of its kind.
  std::string getClassName() const;
  // The stop number of its placement (0 none).
  int getEnd() const { return placement_ ? placement_->getIsEnd() : 0; }
  [[nodiscard]] EnemyInfo* getEnemyInfo() const { return info_.get(); }
  [[nodiscard]] EnemyMapInfo* getMapInfo() const { return placement_.get(); }
  int getHp() const override { return hp_; }
  int getMaxHp() const { return maxHp_; }
  // Whether a hit brought its health to 0 in this life.
  [[nodiscard]] bool isDead() const { return dead_; }
  // Whether it is in a battle: from the start of a life until it goes back to the pool.
  [[nodiscard]] bool isInBattle() const { return inBattle_; }
  // What the enemy is doing; 0 is standing, which a new life starts with.
  int getState() const { return state_; }
  void setState(int state) { state_ = state; }

  void AI(float dt) override;
  // An enemy of `enemyType` 0 goes back to standing; the others keep their state.
  void onSoftPause() override;
  void move(float dt) override;
  // A visible bullet of a living enemy meets it when their boxes meet.
  [[nodiscard]] bool collisionCheck(const BulletContact& contact) override;
  // Lowers the health by the damage, not below 0; at 0 the life ends (`onDead`). A dead enemy
  // takes no more hits.
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int bombBodyLevel, int flyBodyLevel, float angle) override;

  // Queues the enemy in the battle's removal list and returns it to the pool.
  void leaveBattle();
  // Takes the enemy off the scene and makes it idle in the pool; a character of the player's
  // side (the friendly character) is only taken off the scene.
  void returnToPool();

 protected:
  Enemy() = default;
  // The one-time set-up of a new object for the kind: its row, display and reflected id; false
  // when the kind has no `EnemyInfo` row.
  [[nodiscard]] bool init(int kindId);
  // Places the enemy at the placement's point and keeps the placement.
  void initEnemyInfo(EnemyMapInfo* placement);
  // Starts a new life (see the top of the file).
  virtual void resetState();
  // Joins the battle's queue of enemies entering the live list.
  virtual void addToEnemyArray();
  // The end of a life by a hit: the enemy leaves the battle.
  virtual void onDead();

 private:
  [[nodiscard]] static EnemyInfo* findKind(int enemyId);
  // The debris a hit it lives through knocks out, and the burst of its kill.
  void throwHitDebris(int dealt, const AttackNature& nature) const;
  void throwKillDebris(int dealt, const AttackNature& nature, int bombBodyLevel, int flyBodyLevel,
                       float angle) const;
  // The props its kill drops (EnemyKillDrops.cpp).
  void dropProps() const;
  // The kinds `loadTex` read since the last `deletedAllTex`.
  static std::set<int>& loadedKinds();
  void showKind();

  engine::RefPtr<EnemyMapInfo> placement_;
  engine::RefPtr<EnemyInfo> info_;
  IntEnc kindId_;
  int hp_ = 0;
  int maxHp_ = 0;
  bool dead_ = false;
  bool inBattle_ = false;
  int state_ = 0;
};
