/*
 * Gathers the fighters and obstacles that meet the screen, and the terrain's shapes, into lists,
 * each with a grid over its boxes that answers a query with numbers indexing that list. The boxes
 * are copies taken by `build`, so it must run before the queries and again once things have moved.
 */
#include "Service/Game/BattleBroadPhase.h"

#include <cmath>

namespace {

[[nodiscard]] bool isFinite(const engine::Rect& box) {
  return std::isfinite(box.getMinX()) && std::isfinite(box.getMaxX()) &&
         std::isfinite(box.getMinY()) && std::isfinite(box.getMaxY());
}

engine::Rect widened(const engine::Rect& box, float margin) {
  return engine::Rect(box.origin.x - margin, box.origin.y - margin, box.size.width + 2 * margin,
                      box.size.height + 2 * margin);
}

}  // namespace

void BattleBroadPhase::build(const CollisionView& world, const VisibleRange& screen) {
  indexFighters(world.enemies, screen);
  indexObstacles(world.obstacles, screen);
  indexShapes(world.terrain.get(), screen);
}

// Only the lists are emptied; the grids keep their numbers, so no query may follow until the next
// `build`.
void BattleBroadPhase::release() {
  fighters_.clear();
  obstacles_.clear();
  shapes_.clear();
  nearShapes_.clear();
}

void BattleBroadPhase::indexFighters(const EnemyList& enemies, const VisibleRange& screen) {
  fighters_.clear();
  boxes_.clear();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    BattleActor* actor = enemies.face<BattleActor>(i);
    engine::Node* node = enemies.at(i);
    if (!actor || !node->isVisible())
      continue;
    const engine::Rect box = node->getBoundingBox();
    if (!screen.meets(box))
      continue;
    fighters_.push_back({node, actor, enemies.face<TerrainContactHolder>(i), box});
    // Pushed in step with `fighters_`, so that a box's number is its fighter's: if enemies 0 and 2
    // of three pass the tests, they become numbers 0 and 1.
    boxes_.push_back(box);
  }
  fighterGrid_.build(gridArea(screen, boxes_), boxes_);
}

void BattleBroadPhase::indexObstacles(const ObstacleList& obstacles, const VisibleRange& screen) {
  obstacles_.clear();
  boxes_.clear();
  obstacles.forEach<BattleObstacle>([this, &screen](engine::Node& node, BattleObstacle& obstacle) {
    const engine::Rect box = node.getBoundingBox();
    if (!screen.meets(box))
      return;
    obstacles_.push_back({&node, &obstacle, box});
    boxes_.push_back(box);
  });
  obstacleGrid_.build(gridArea(screen, boxes_), boxes_);
}

void BattleBroadPhase::indexShapes(const Terrain* terrain, const VisibleRange& screen) {
  shapes_.clear();
  boxes_.clear();
  // Without terrain the grid is still rebuilt, over no boxes, so numbers from an earlier build do
  // not outlive their shapes.
  if (terrain) {
    for (const engine::RefPtr<CollisionShape>& shape : terrain->getShapes()) {
      shapes_.push_back(shape);
      boxes_.push_back(widened(shape->getBoundingBox(), kShapeMargin));
    }
  }
  shapeGrid_.build(gridArea(screen, boxes_), boxes_);
}

BroadPhaseGrid::Found BattleBroadPhase::fightersNear(const engine::Rect& box) {
  return fighterGrid_.query(box, nearFighters_);
}

BroadPhaseGrid::Found BattleBroadPhase::obstaclesNear(const engine::Rect& box) {
  return obstacleGrid_.query(box, nearObstacles_);
}

// The result is a shared buffer that the next call overwrites, so finish with it before asking
// again.
const std::vector<CollisionShape*>& BattleBroadPhase::shapesNear(const engine::Rect& box) {
  nearShapes_.clear();
  for (int number : shapeGrid_.query(box, nearShapeNumbers_))
    nearShapes_.push_back(shapes_[static_cast<std::size_t>(number)].get());
  return nearShapes_;
}

engine::Rect BattleBroadPhase::gridArea(const VisibleRange& screen,
                                        const std::vector<engine::Rect>& boxes) {
  if (!screen.isEverything())
    return screen.getArea();
  bool first = true;
  engine::Rect area;
  for (const engine::Rect& box : boxes) {
    if (!isFinite(box))
      continue;
    // The first finite box replaces the default rect instead of joining it, so the area spans the
    // boxes alone: x ranges 30 to 40 and 50 to 60 give 30 to 60.
    area = first ? box : area.unionWithRect(box);
    first = false;
  }
  return area;
}
