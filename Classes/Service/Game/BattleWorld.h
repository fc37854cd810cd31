// What lives in one battle's world: the player's character and the friendly character, the
// live sprite lists with their queues of additions and removals, the level map of the section
// in play with its terrain and its spawning, and the pools the section's map sizes. The battle
// controller holds one for a battle and walks the world through it: the pause of its actors,
// their behaviour and movement steps, and their release when the battle ends.
//
// The lists retain their members and keep each one's faces beside it (BattleLists.h), found once
// as it joins, so the frame's passes reach the actors by their faces without looking them up;
// the characters likewise. A sprite joins through a queue (`getAddMoves`, `getAddEnemys`) or,
// for the obstacles and texts, straight into the list (the pooled props and debris through
// `joinProps` and `joinElementMoveSprites`), and leaves through
// `getRemoveArray`; the queued changes reach the live lists only at `flush` and
// `flushAddedEnemies`, never while a list is walked. `flush` takes out all the queued removals
// in one pass over each list, keeping the order of the rest. The collision step reads the
// world through `collisionView`. GL thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Service/Game/BattleLists.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/LevelMapContent.h"
#include "Service/Game/LevelSpawner.h"
#include "Service/Game/Terrain.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

class LevelStopListener;

// What the collision step reads of the battle world, seen live: what a hit changes in the world
// the rest of the step sees.
struct CollisionView {
  const PlayerCharacter& role;
  const EnemyList& enemies;
  const BulletList& bullets;
  const ObstacleList& obstacles;
  const PickupList& props;
  const engine::RefPtr<Terrain>& terrain;
};

class BattleWorld {
 public:
  BattleWorld() = default;
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  // ---- the characters ----
  // The player's character (a `UserRole`), kept across map sections, or null.
  [[nodiscard]] engine::Node* getUserRole() const { return userRole_.get(); }
  template <class T>
  void setUserRole(T* role) {
    userRole_.reset(role);
  }
  void setUserRole(std::nullptr_t) { userRole_.reset(nullptr); }
  // The character's face for the frame, or null.
  [[nodiscard]] BattleRole* battleRole() const { return userRole_.face<BattleRole>(); }
  // Takes the character off the scene; the world keeps it.
  void removeRoleFromScene();
  // The friendly character of the section in play, or null.
  [[nodiscard]] engine::Node* getNpc() const { return npc_.get(); }
  // The friendly character becomes `npc` (may be null); the one before is taken off the scene.
  template <class T>
  void replaceNpc(T* npc) {
    if (npc_)
      npc_.get()->removeFromParent();
    npc_.reset(npc);
  }
  void replaceNpc(std::nullptr_t) { replaceNpc(static_cast<engine::Node*>(nullptr)); }
  // One movement step of the friendly character; nothing without one.
  void moveNpc(float dt);
  // The friendly character starts again with the player's character; nothing without one.
  void reliveNpc();

  // ---- the lists ----
  BulletList& getMoves() { return moves_; }
  BulletList& getAddMoves() { return addMoves_; }
  EnemyList& getEnemys() { return enemys_; }
  EnemyList& getAddEnemys() { return addEnemys_; }
  ObstacleList& getObstacles() { return obstacles_; }
  PickupList& getProps() { return props_; }
  ActorNodeList& getElementMoveSprites() { return elementMoveSprites_; }
  ActorNodeList& getGainFonts() { return gainFonts_; }
  engine::Vector<engine::Ref*>& getRemoveArray() { return removeArray_; }
  // A pooled prop or debris piece joining the battle straight into its list. One that left
  // earlier in this frame, and that its pool has handed out again, is still listed with its
  // removal queued: the removal is called off, so that the flush does not take its new life
  // off the list (where nothing would put it back in its pool at the battle's end), and it is
  // not listed twice.
  void joinProps(engine::Node* prop) { join(props_, prop); }
  void joinElementMoveSprites(engine::Node* piece) { join(elementMoveSprites_, piece); }
  // Room in the debris list and the removal queue for `pieces` pieces of debris in flight at
  // once, so that the frames that throw them and let them go allocate nothing.
  void makeRoomForDebris(std::ptrdiff_t pieces);
  // Takes every queued removal out of the bullet, enemy, obstacle, prop and debris lists and
  // the terrain (one pass over each), then appends the queued bullets.
  void flush();
  // Appends the queued enemies to the live ones.
  void flushAddedEnemies();
  CollisionView collisionView() const {
    return {userRole_, enemys_, moves_, obstacles_, props_, terrain_};
  }

  // ---- the section in play ----
  // The section's map becomes the one in play: its terrain is built from its shapes (their
  // markers on `minimapPins`, may be null) and its spawning begins with `stage`, telling
  // `stops` of its markers. Once the pools are ready (`markPoolsReady`) they are sized to it.
  void enterMap(LevelMapContent content, engine::Node* minimapPins, LevelStopListener* stops,
                const LevelSpawner::Stage& stage);
  // The section's content as read (its placements and obstacles live on in the spawner).
  const LevelMapContent& getLevelMap() const { return levelMap_; }
  // A new battle screen's section places its own friendly character: the last one and its
  // placement are let go.
  void startSection();
  // The section's spawning, its terrain and the shapes of its boss fight; null (empty) before a
  // map was read.
  [[nodiscard]] LevelSpawner* getLevelSpawner() const { return spawner_.get(); }
  [[nodiscard]] Terrain* getTerrain() const { return terrain_.get(); }
  const std::vector<engine::RefPtr<CollisionShape>>& getBossShapes() const { return bossShapes_; }
  // The frame's spawning of map content near the character; nothing before a map was read.
  void spawn(const LevelSpawner::Frame& frame);

  // ---- pools ----
  // Fills the registered pools to the counts the section's map asks for.
  void fillPools() const;
  // From the end of loading on, every later section's map sizes the pools at once.
  void markPoolsReady() { poolsReady_ = true; }
  // Frees the idle sprites of the registered pools.
  static void releasePools();

  // ---- the frame ----
  // The full stop (`pause`) or the resumption: the character, every enemy and every obstacle
  // stop or go on in the engine.
  void pauseActors(bool pause);
  // The soft pause: the character stands by, the enemies go back to their pause state
  // (`BattleActor::onSoftPause`) and only the conveyors stop in the engine.
  void pauseSoftly();
  // The behaviour of the friendly character, the enemies, the obstacles and the floating texts.
  void runAI(float dt);
  void moveRole(float dt);
  // The movement of the enemies, the debris and the props, then the terrain's.
  void moveActors(float dt);

  // ---- the end ----
  // Lets go of every actor of the battle but the character: the enemies, the debris, the props
  // and the bullets in flight or queued go back to their pools (without pools they are only
  // taken off the scene), the friendly character and every other listed sprite leave the scene,
  // the lists and queues empty, and the section's spawning, terrain and boss shapes go.
  void release();
  // The battle's end on the screen: every live enemy dies; the floating texts leave the scene,
  // the props go back to their pool, and their lists empty; the bullets in flight and queued go
  // back to their pools (without pools they only leave the scene) and their lists empty.
  void killEnemies();
  void clearTextsAndProps();
  void clearBullets();

 private:
  template <class List>
  void join(List& list, engine::Node* node) {
    const bool leaving = removeArray_.contains(node);
    if (leaving)
      removeArray_.eraseObject(node, true);
    if (!leaving || !list.contains(node))
      list.pushBack(node);
  }
  void clearLists();
  void applyRemovals();

  PlayerCharacter userRole_;
  FriendlyCharacter npc_;
  BulletList moves_;
  BulletList addMoves_;
  EnemyList enemys_;
  EnemyList addEnemys_;
  ObstacleList obstacles_;
  PickupList props_;
  ActorNodeList elementMoveSprites_;
  ActorNodeList gainFonts_;
  engine::Vector<engine::Ref*> removeArray_;
  // flush's removals: the queue taken over, and its objects sorted for the passes.
  engine::Vector<engine::Ref*> removing_;
  std::vector<const engine::Ref*> removingSorted_;
  LevelMapContent levelMap_;
  std::unique_ptr<LevelSpawner> spawner_;
  engine::RefPtr<Terrain> terrain_;
  std::vector<engine::RefPtr<CollisionShape>> bossShapes_;
  bool poolsReady_ = false;
};
