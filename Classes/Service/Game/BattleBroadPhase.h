// What a collision step's bullets may meet, indexed once at the start of the step so that a
// piece of a bullet's travel is tested only against what lies near it, not against everything:
//   fighters   the enemies with the actor face that are visible and whose box meets the visible
//              range, in list order;
//   obstacles  the obstacles whose box meets the visible range, in list order (the step's rule:
//              an obstacle off screen takes no hits);
//   shapes     every shape of the section's terrain, in list order, on screen or not.
// Each one's box (a node's bounding box, a shape's own box) is read once here and kept for the
// step, and each kind is filed in a `BroadPhaseGrid` over the visible range (in PVP, where
// everything is visible, over the boxes of that kind). A query answers, in list order, every one
// of a kind whose box meets the query box, and maybe a few more; the caller tests each.
//
// The step's rules hold here because what a fighter, an obstacle or a shape can meet lies in its
// box: a fighter is hit, and an obstacle or a shape met, only by a box that touches its own (see
// BattleActor.h, BattleObstacle.h, Terrain.h). A shape's box is filed one unit wider on each side,
// for the rounding of a slope's surface at its ends.
//
// The index holds a reference to what it filed until `release`, so nothing it answers goes away
// during the step. Once it has indexed as many things before it allocates nothing. GL thread
// only.
#pragma once

#include <vector>

#include "Service/Game/BattleWorld.h"
#include "Service/Game/BroadPhaseGrid.h"
#include "Service/Game/VisibleRange.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class BattleBroadPhase {
 public:
  // The margin a shape's box is filed with on each side.
  static constexpr float kShapeMargin = 1.0f;

  struct Fighter {
    engine::RefPtr<engine::Node> node;
    BattleActor* actor;
    TerrainContactHolder* contact;
    engine::Rect box;
  };
  struct Obstacle {
    engine::RefPtr<engine::Node> node;
    BattleObstacle* obstacle;
    engine::Rect box;
  };

  // Indexes the world's fighters, obstacles and shapes for a step over the visible range.
  void build(const CollisionView& world, const VisibleRange& screen);
  // Lets go of everything indexed.
  void release();

  const std::vector<Fighter>& fighters() const { return fighters_; }
  const std::vector<Obstacle>& obstacles() const { return obstacles_; }
  // The fighters (their numbers in `fighters`, ascending) that may meet the box. The answer
  // lasts until the next query of the same kind.
  BroadPhaseGrid::Found fightersNear(const engine::Rect& box);
  // The obstacles (their numbers in `obstacles`, ascending) that may meet the box.
  BroadPhaseGrid::Found obstaclesNear(const engine::Rect& box);
  // The shapes that may meet the box, in the terrain's order.
  const std::vector<CollisionShape*>& shapesNear(const engine::Rect& box);

 private:
  void indexFighters(const EnemyList& enemies, const VisibleRange& screen);
  void indexObstacles(const ObstacleList& obstacles, const VisibleRange& screen);
  void indexShapes(const Terrain* terrain, const VisibleRange& screen);
  // The area a kind's grid covers: the visible range, or in PVP the union of the kind's boxes.
  static engine::Rect gridArea(const VisibleRange& screen, const std::vector<engine::Rect>& boxes);

  std::vector<Fighter> fighters_;
  std::vector<Obstacle> obstacles_;
  std::vector<engine::RefPtr<CollisionShape>> shapes_;
  std::vector<engine::Rect> boxes_;  // the boxes a grid is built from
  BroadPhaseGrid fighterGrid_;
  BroadPhaseGrid obstacleGrid_;
  BroadPhaseGrid shapeGrid_;
  std::vector<int> nearFighters_;
  std::vector<int> nearObstacles_;
  std::vector<int> nearShapeNumbers_;
  std::vector<CollisionShape*> nearShapes_;
};
