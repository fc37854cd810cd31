/*
 * Finds the steps an enemy can make from one platform by testing jump curves against the terrain's
 * shapes. readPath turns the walker's abilities into jump types and take-off points; tryCreatePath
 * then solves for the frames at which each curve crosses a shape's top and keeps the earliest
 * landing, which makeStep stores as a Path. The land keeps nothing between calls, but take-offs
 * draw from GameRandom, so two calls on the same terrain can give different steps.
 */
#include "Service/Game/Land.h"

#include <algorithm>
#include <cmath>

#include "Model/Config/PathInfo.h"
#include "Service/Game/Terrain.h"
#include "Util/GameRandom.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

constexpr float kGravityHalf = 0.25f;
constexpr float kJumpSpeedY = 11.0f;
// A double jump is the second jump's curve: it starts this many frames and this much higher on.
constexpr float kDoubleJumpFrames = 24.0f;
// The height the first jump has gained by frame 24: 11 * 24 - 0.25 * 24 * 24 = 264 - 144 = 120. It
// has to change with the speed, the gravity or the frame count, or the two curves no longer join.
constexpr float kDoubleJumpRise = 120.0f;
// A take-off is this far in from a platform's end.
constexpr float kEdgeInset = 10.0f;
// A rising curve passes a shape's top this close to the shape's ends without hitting it.
constexpr float kBlockInset = 10.0f;
// A curve lands this far beyond its own platform's ends.
constexpr float kOwnLandingMargin = 35.0f;
// Shapes narrower than this are never landed on.
constexpr float kMinLandingWidth = 35.0f;
// A curve meets a shape's side from this far below the shape up to its top.
constexpr float kSideReachBelow = 100.0f;
constexpr float kNoLanding = 99999.0f;

float heightAt(float top, float vy, float frames) {
  return top + vy * frames - kGravityHalf * frames * frames;
}

// Whether a curve that never reaches the shape's top runs into its side at that frame.
[[nodiscard]] bool meetsSide(float top, float vy, float frames, const engine::Rect& box) {
  // Frames before the take-off are no part of the jump (a NaN of a still walker is none either).
  if (!(frames >= 0.0f))
    return false;
  const float y = heightAt(top, vy, frames);
  return box.getMinY() - kSideReachBelow < y && y < box.getMaxY();
}

// Both positions are stored relative to their platform's x. startX is where the tested curve
// begins, so a double jump stores the point 24 frames on from its take-off.
engine::RefPtr<Path> makeStep(int type, CollisionShape& from, float startX, CollisionShape& to,
                              float landingX) {
  engine::RefPtr<PathInfo> info = engine::makeRef<PathInfo>();
  info->setPathType(type);
  info->setLand1Id(from.getId());
  info->setLand1X(engine::clampToInt(static_cast<double>(startX - from.getX())));
  info->setLand2Id(to.getId());
  info->setLand2X(engine::clampToInt(static_cast<double>(landingX - to.getX())));
  engine::RefPtr<Path> step = Path::create(info.get());
  step->setShapes(&from, &to);
  return step;
}

}  // namespace

Land* Land::create(CollisionShape* shape) {
  if (!shape)
    return nullptr;
  auto* land = new Land(shape);
  land->autorelease();
  return land;
}

bool Land::solveEquation(float a, float b, float c, float& r1, float& r2) {
  const float discriminant = b * b - 4.0f * a * c;
  // Written as a negation so that a NaN discriminant fails too. a must not be 0, since both roots
  // divide by it.
  if (!(discriminant > 0.0f))
    return false;
  const float root = std::sqrt(discriminant);
  r1 = (root - b) / (2.0f * a);
  r2 = (-b - root) / (2.0f * a);
  return true;
}

engine::RefPtr<Path> Land::tryCreatePath(float speed, float x, int type, int direction,
                                         const Terrain& terrain) const {
  if (type != Path::kJump && type != Path::kDoubleJump && type != Path::kDrop)
    return nullptr;
  CollisionShape& own = *shape_;
  const float vx = direction == kLeft ? -speed : speed;
  float top = own.getY() + own.getHeight();
  float startX = x;
  float vy = kJumpSpeedY;
  if (type == Path::kDrop) {
    startX = direction == kLeft ? own.getX() : own.getX() + own.getWidth();
    vy = 0.0f;
  } else if (type == Path::kDoubleJump) {
    startX = x + vx * kDoubleJumpFrames;
    top += kDoubleJumpRise;
  }

  float best = kNoLanding;
  CollisionShape* landing = nullptr;
  float landingX = 0.0f;
  for (const auto& shape : terrain.getShapes()) {
    const engine::Rect box = shape->getBoundingBox();
    float rising = 0.0f;
    float falling = 0.0f;
    // With a negative a the first root is the smaller, so it is the way up and the second the way
    // down. A jump back to its own height gives D = 121, rising = 0 and falling = 44.
    if (solveEquation(-kGravityHalf, vy, top - box.getMaxY(), rising, falling)) {
      const float risingX = startX + rising * vx;
      // The way up comes before any landing, so a hit here ends the search whatever was found so
      // far. A shape 20 wide or less cannot block it, because the two insets leave no room between
      // them.
      if (box.getMinX() + kBlockInset < risingX && risingX < box.getMaxX() - kBlockInset &&
          rising > 0.0f)
        return nullptr;
      const float fallingX = startX + falling * vx;
      const float margin = shape.get() == &own ? kOwnLandingMargin : 0.0f;
      if (box.getMinX() - margin < fallingX && fallingX < box.getMaxX() + margin &&
          falling < best) {
        landing = shape.get();
        landingX = fallingX;
        best = falling;
      }
    } else if (meetsSide(top, vy, (box.getMinX() - startX) / vx, box) ||
               meetsSide(top, vy, (box.getMaxX() - startX) / vx, box)) {
      return nullptr;
    }
    // best keeps the narrow shape's frame, so a landing further along the curve cannot take its
    // place; only a shape met earlier can.
    if (landing == shape.get() && box.size.width < kMinLandingWidth)
      landing = nullptr;
  }
  if (!landing || landing == &own)
    return nullptr;
  return makeStep(type, own, startX, *landing, landingX);
}

std::vector<engine::RefPtr<Path>> Land::readPath(const Terrain& terrain,
                                                 const PathWalker& walker) const {
  std::vector<engine::RefPtr<Path>> paths;
  const float speed = static_cast<float>(walker.speed) / 10.0f;
  std::vector<int> types;
  if (walker.canJump)
    types.push_back(Path::kJump);
  if (walker.canDoubleJump)
    types.push_back(Path::kDoubleJump);
  types.push_back(Path::kDrop);

  const CollisionShape& own = *shape_;
  for (int type : types) {
    const float left = own.getX() + kEdgeInset;
    const float right = own.getX() + own.getWidth() - kEdgeInset;
    for (const auto& [x, direction] : {std::pair{left, kLeft}, std::pair{right, kRight}}) {
      if (engine::RefPtr<Path> path = tryCreatePath(speed, x, type, direction, terrain))
        paths.push_back(path);
    }
    // tryCreatePath replaces a drop's x with the platform's end, so take-offs in between would
    // only repeat the same two steps.
    if (type == Path::kDrop)
      continue;
    addTakeOffs(speed, type, kLeft, terrain, paths);
    addTakeOffs(speed, type, kRight, terrain, paths);
  }
  return paths;
}

void Land::addTakeOffs(float speed, int type, int direction, const Terrain& terrain,
                       std::vector<engine::RefPtr<Path>>& paths) const {
  const CollisionShape& own = *shape_;
  // A platform 250 wide has end 245 and take-offs at 105, 205 and 245 from its left side, plus the
  // jitter. The 5 held back is more than the largest jitter of 4, so the last point stays on the
  // platform. A width of 10 or less gives no take-offs here.
  const int end = engine::clampToInt(static_cast<double>(own.getWidth()) - 5.0);
  int count = 0;
  for (int offset = 5; offset < end; ++count) {
    // Bounds the work on a very wide platform: 400 steps of 100 end at offset 40005.
    if (count == kMaxTakeOffs) {
      LOG_WARNING("platform %d is %.0f wide: jumps take off from its first %d units only",
                  own.getId(), own.getWidth(), offset);
      return;
    }
    const int step = std::min(end - offset, kTakeOffSpacing);
    const int jitter = GameRandom::next() % 5;
    const int x = engine::clampToInt(static_cast<double>(own.getX()) + offset + step + jitter);
    if (engine::RefPtr<Path> path =
            tryCreatePath(speed, static_cast<float>(x), type, direction, terrain))
      paths.push_back(path);
    offset += step;
  }
}
