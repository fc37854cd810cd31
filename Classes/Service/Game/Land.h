// One platform of the path finder: a collision shape, and the jumps and drops an enemy kind can
// make from it.
//
// Jump model, in map units and frames: a jump leaves from (startX, top) with vx sideways and vy
// upwards a frame; after t frames it is at height top + vy t - 0.25 t^2 (gravity 0.5 a frame
// squared) and at startX + vx t. vx is the walker's speed / 10, negative to the left.
// - A jump (type 1) leaves from the take-off point with vy 11; a double jump (2) is the same
//   curve started 24 frames on and 120 higher; a drop (3) leaves from the platform's end with
//   vy 0.
// - The curve lands on the shape whose top it meets first on the way down, within the shape's
//   width (within 35 beyond it for the platform itself). It is no step when its rising part
//   crosses a shape's top more than 10 inside the shape, when, from the take-off on, it meets a
//   shape's side between 100 below the shape and its top, or when it lands on the platform
//   itself. A shape narrower than 35 is never landed on: the curve still counts as meeting it.
//
// Ownership: reference counted; the path finder holds its lands, a land holds its shape.
// GL thread only.
#pragma once

#include <vector>

#include "Service/Game/CollisionShape.h"
#include "Service/Game/Path.h"
#include "Service/Game/PathWalker.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Terrain;

class Land : public engine::Ref {
 public:
  // Directions of a take-off.
  static constexpr int kLeft = 1;
  static constexpr int kRight = 2;
  // Take-off points of jumps are tried this far apart along the platform.
  static constexpr int kTakeOffSpacing = 100;
  // At most this many take-off points of one kind of jump in one direction: a platform longer
  // than that many spacings has no take-offs beyond them (logged).
  static constexpr int kMaxTakeOffs = 400;

  // A land on the shape (held), autoreleased; null without a shape.
  [[nodiscard]] static Land* create(CollisionShape* shape);

  [[nodiscard]] CollisionShape* getShape() const { return shape_.get(); }
  void setShape(CollisionShape* shape) { shape_ = shape; }

  // The roots of a t^2 + b t + c = 0 when the discriminant is above 0: r1 = (sqrt(D) - b) / 2a,
  // r2 = (-b - sqrt(D)) / 2a. False, r1 and r2 untouched, otherwise.
  [[nodiscard]] static bool solveEquation(float a, float b, float c, float& r1, float& r2);
  // The step of a jump of that type from take-off x in that direction at that speed (map units
  // a frame) against the terrain's shapes, or null.
  engine::RefPtr<Path> tryCreatePath(float speed, float x, int type, int direction,
                                     const Terrain& terrain) const;
  // Every step the walker can make from this land: for each type it can make (jump, double
  // jump, then drop) from both ends, and jumps also from take-offs about every 100 units with a
  // jitter of 0 to 4 (from `GameRandom`), leftwards then rightwards.
  std::vector<engine::RefPtr<Path>> readPath(const Terrain& terrain,
                                             const PathWalker& walker) const;

 private:
  explicit Land(CollisionShape* shape) : shape_(shape) {}
  void addTakeOffs(float speed, int type, int direction, const Terrain& terrain,
                   std::vector<engine::RefPtr<Path>>& paths) const;

  engine::RefPtr<CollisionShape> shape_;
};
