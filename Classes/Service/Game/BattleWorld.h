// What lives in one battle's world: the player's character and the friendly character, the
// live sprite lists with their queues of additions and removals, the level map of the section
// in play with its terrain and its spawning, and the pools the section's map sizes. The battle
// controller holds one for a battle and walks the world through it: the pause of its actors,
// their behaviour and movement steps, and their release when the battle ends.
//
// The lists retain their members. A sprite joins through a queue (`getAddMoves`,
// `getAddEnemys`) and leaves through `getRemoveArray`; the queued changes reach the live lists
// only at `flush` and `flushAddedEnemies`, never while a list is walked. The collision step
// reads the world through `collisionView`. GL thread only.
#pragma once

#include <memory>
#include <vector>

#include "Service/Game/CollisionShape.h"
#include "Service/Game/LevelMapContent.h"
#include "Service/Game/LevelSpawner.h"
#include "Service/Game/Terrain.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

class BattleRole;
class LevelStopListener;

// What the collision step reads of the battle world, seen live: what a hit changes in the world
// the rest of the step sees.
struct CollisionView {
  const engine::RefPtr<engine::Node>& role;
  const engine::Vector<engine::Node*>& enemies;
  const engine::Vector<engine::Node*>& bullets;
  const engine::Vector<engine::Node*>& obstacles;
  const engine::Vector<engine::Node*>& props;
  const engine::RefPtr<Terrain>& terrain;
};

class BattleWorld {
 public:
  BattleWorld() = default;
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  // ---- the characters ----
  // The player's character (a `UserRole`), kept across map sections, or null.
  engine::Node* getUserRole() const { return userRole_.get(); }
  void setUserRole(engine::Node* role) { userRole_ = role; }
  // The character's face for the frame, or null.
  BattleRole* battleRole() const;
  // Takes the character off the scene; the world keeps it.
  void removeRoleFromScene();
  // The friendly character of the section in play, or null.
  engine::Node* getNpc() const { return npc_.get(); }
  // The friendly character becomes `npc` (may be null); the one before is taken off the scene.
  void replaceNpc(engine::Node* npc);
  // One movement step of the friendly character; nothing without one.
  void moveNpc(float dt);

  // ---- the lists ----
  engine::Vector<engine::Node*>& getMoves() { return moves_; }
  engine::Vector<engine::Node*>& getAddMoves() { return addMoves_; }
  engine::Vector<engine::Node*>& getEnemys() { return enemys_; }
  engine::Vector<engine::Node*>& getAddEnemys() { return addEnemys_; }
  engine::Vector<engine::Node*>& getObstacles() { return obstacles_; }
  engine::Vector<engine::Node*>& getProps() { return props_; }
  engine::Vector<engine::Node*>& getElementMoveSprites() { return elementMoveSprites_; }
  engine::Vector<engine::Node*>& getGainFonts() { return gainFonts_; }
  engine::Vector<engine::Ref*>& getRemoveArray() { return removeArray_; }
  // Takes every queued removal out of the bullet, enemy, obstacle and prop lists and the
  // terrain, then appends the queued bullets.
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
  LevelSpawner* getLevelSpawner() const { return spawner_.get(); }
  Terrain* getTerrain() const { return terrain_.get(); }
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
  // The behaviour of the enemies, the obstacles and the floating texts.
  void runAI(float dt);
  void moveRole(float dt);
  // The movement of the enemies, the debris and the props, then the terrain's.
  void moveActors(float dt);

  // ---- the end ----
  // Lets go of every actor of the battle but the character: the enemies go back to their pool
  // (without pools they are only taken off the scene), the friendly character and every other
  // listed sprite leave the scene, the lists and queues empty, and the section's spawning,
  // terrain and boss shapes go.
  void release();

 private:
  void clearLists();

  engine::RefPtr<engine::Node> userRole_;
  engine::RefPtr<engine::Node> npc_;
  engine::Vector<engine::Node*> moves_;
  engine::Vector<engine::Node*> addMoves_;
  engine::Vector<engine::Node*> enemys_;
  engine::Vector<engine::Node*> addEnemys_;
  engine::Vector<engine::Node*> obstacles_;
  engine::Vector<engine::Node*> props_;
  engine::Vector<engine::Node*> elementMoveSprites_;
  engine::Vector<engine::Node*> gainFonts_;
  engine::Vector<engine::Ref*> removeArray_;
  LevelMapContent levelMap_;
  std::unique_ptr<LevelSpawner> spawner_;
  engine::RefPtr<Terrain> terrain_;
  std::vector<engine::RefPtr<CollisionShape>> bossShapes_;
  bool poolsReady_ = false;
};
