// A character's movement step, its jumps and its footing on the terrain's shapes.
#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

// Advances a character by one step: its speed from the buffs, the walk or knock-back sideways,
// then either gravity or the height of the shape underfoot, and last the node and its minimap
// marker. Contact with the terrain travels in a record that getTerrainContact fills and
// setTerrainContact takes back. The standing flag and the stack of shapes this leaves behind
// decide which vertical branch the next step takes.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The knock-back fades by this much a frame.
constexpr float kRepulseFade = 0.5f;
// A character stands this far into a flat shape's top, and this far into a slope.
constexpr float kFlatSink = 1.0f;
constexpr float kSlopeSink = 3.0f;

// Whether the shape is still part of the battle's terrain.
[[nodiscard]] bool inBattle(const CollisionShape* shape) {
  // Only addresses are compared, and without a terrain no shape counts as present.
  const Terrain* terrain = GameService::getInstance()->getTerrain();
  if (!terrain)
    return false;
  const auto& shapes = terrain->getShapes();
  return std::any_of(
      shapes.begin(), shapes.end(),
      [shape](const engine::RefPtr<CollisionShape>& held) { return held.get() == shape; });
}

// The value moved `step` toward 0, and 0 where it would cross it.
float fadeToward0(float value, float step) {
  if (value > 0.0f)
    return std::max(0.0f, value - step);
  return std::min(0.0f, value + step);
}

}  // namespace

void RoleBaseSprite::move(float dt) {
  // Read before the buffs advance, so the step uses them as they stood at its start.
  const float speed = walkSpeed();
  if (BuffHelper* buffs = getBuffHelper())
    buffs->move(dt);
  // Speeds are per sixtieth of a second: a dt of 0.05 gives 3 frames and three times the walk.
  const float frames = dt / kFrameSeconds;
  moveHorizontally(speed, frames);
  // A jump or drop keeps falling under gravity even while the contact still says standing;
  // otherwise the feet are set on the shape, which carries them along a slope.
  if (collidingTypeY_ != TerrainContact::kStanding || jumping_ || dropping_) {
    moveVertically(frames);
  } else if (CollisionShape* shape = getNowOnShape(false)) {
    setY(heightOn(*shape));
  }
  // Must precede the marker, whose place comes from the node's bounding box.
  setPosition(getX(), getY());
  placeMinimapNode();
}

// With a base of 4, an added 1 and a speed buff of 20 the result is 5 x 1.2 = 6; a slow buff
// halves it to 3, and a stop buff overrides everything with 0.
float RoleBaseSprite::walkSpeed() {
  const int speedBuff = buffValue(kSpeedBuff);
  float speed =
      static_cast<float>((moveSpeed_ + buffValue(kSpeedAddBuff)) * (1.0 + speedBuff / 100.0));
  showSpeedEffect(speedBuff > kSpeedEffectBuff);
  if (buffValue(kSlowBuff) != 0)
    speed /= 2.0f;
  if (buffValue(kStopBuff) != 0)
    speed = 0.0f;
  return speed;
}

void RoleBaseSprite::moveHorizontally(float speed, float frames) {
  if (state_ == 1 && collidingTypeX_ != TerrainContact::kBlockedLeft) {
    setX(getX() - speed * frames);
    return;
  }
  if (state_ == 2 && collidingTypeX_ != TerrainContact::kBlockedRight) {
    setX(getX() + speed * frames);
    return;
  }
  // Walking has returned by now, so a knock-back neither moves the character nor fades during a
  // walk. One that pushes into the blocked side is dropped.
  if ((collidingTypeX_ == TerrainContact::kBlockedLeft && repulse_ < 0.0f) ||
      (collidingTypeX_ == TerrainContact::kBlockedRight && repulse_ > 0.0f))
    repulse_ = 0.0f;
  if (repulse_ == 0.0f)
    return;
  // Faded before it is applied: a push of 8 over one frame becomes 7.5 and moves the character
  // 7.5.
  repulse_ = fadeToward0(repulse_, kRepulseFade * frames);
  setX(getX() + frames * repulse_);
}

void RoleBaseSprite::moveVertically(float frames) {
  // The speed changes before the height does, and both the speed and the distance of a single step
  // are capped, however long the frame.
  ay_ = std::max(ay_ - gravity_ * frames, -kMostFallSpeed);
  setY(getY() + std::max(ay_ * frames, -kMostFallStep));
  if (oldY_ - getY() >= kDropDepth)
    dropping_ = false;
}

float RoleBaseSprite::heightOn(const CollisionShape& shape) const {
  const engine::Rect ground = shape.getBoundingBox();
  const engine::Rect feet = getShapeBoundingBox();
  const float width = ground.size.width;
  // A slope without width has no incline: it is stood on as a flat shape.
  if (shape.getType() == CollisionShape::kBox || (shape.isSlope() && width == 0.0f))
    return ground.getMaxY() - kFlatSink;
  // For a slope 90 wide and 30 high the rise is 1/3 per unit. With its right edge at 190, its
  // bottom at 50 and the feet's left edge at 130, the height is 60 / 3 + 50 - 3 = 67. Each slope
  // type measures from the foot edge on its higher side.
  const float slope = ground.size.height / width;
  if (shape.getType() == CollisionShape::kSlopeHighLeft)
    return (ground.getMaxX() - feet.getMinX()) * slope + ground.getMinY() - kSlopeSink;
  if (shape.getType() == CollisionShape::kSlopeHighRight)
    return (feet.getMaxX() - ground.getMinX()) * slope + ground.getMinY() - kSlopeSink;
  return getY();
}

void RoleBaseSprite::placeMinimapNode() {
  engine::Node* marker = getScaleMapNode();
  if (!marker)
    return;
  const engine::Rect box = getBoundingBox();
  marker->setPosition(
      box.getMidX() * CollisionShape::kMinimapScaleX,
      box.getMinY() * CollisionShape::kMinimapScaleY + marker->getContentSize().height / 2.0f);
}

bool RoleBaseSprite::repulsed(float force, float /*rigidity*/) {
  // Compared with the signed knock-back running, as the battle has always done.
  if (std::abs(force) <= repulse_)
    return false;
  repulse_ = force;
  return true;
}

void RoleBaseSprite::jump() {
  ay_ = kJumpSpeed;
  jumping_ = true;
  atting_ = false;
}

void RoleBaseSprite::jump_jump() {
  jump();
  runAction(engine::Sequence::create(engine::DelayTime::create(kSecondJumpDelay),
                                     engine::CallFunc::create([this] { jump(); })));
}

void RoleBaseSprite::jumpDown() {
  if (jumping_)
    return;
  // The drop flag makes setCollidingTypeY ignore standing contact, and moveVertically clears it
  // once the character is kDropDepth below the height stored here.
  jumping_ = true;
  dropping_ = true;
  atting_ = false;
  ay_ = -1.0f;
  oldY_ = getY();
}

void RoleBaseSprite::jumpEnd() {}

float RoleBaseSprite::getRoleX() const {
  return getPositionX() + getContentSize().width / 2.0f;
}

// ---- terrain contact ----

engine::Rect RoleBaseSprite::getShapeBoundingBox() const {
  // The middle third of the width touches terrain: 90 wide at x 100 gives 130 to 160.
  const float third = getContentSize().width / 3.0f;
  return engine::Rect(getPositionX() + third, getPositionY(), third, getContentSize().height);
}

void RoleBaseSprite::setCollidingTypeY(int collidingTypeY) {
  if (collidingTypeY == TerrainContact::kStanding && !dropping_) {
    // A jump still rising is not ended by standing contact, and its upward speed survives the
    // clamp below.
    if (jumping_ && ay_ <= 0.0f) {
      jumping_ = false;
      jumpEnd();
      repulse_ = 0.0f;
    }
    ay_ = std::max(ay_, 0.0f);
  }
  collidingTypeY_ = collidingTypeY;
}

void RoleBaseSprite::setNowOnShape(CollisionShape* shape) {
  if (!shape || shapeStack_.back() == shape)
    return;
  // Held while it moves to the top of the stack.
  const engine::RefPtr<CollisionShape> moved(shape);
  shapeStack_.eraseObject(shape);
  shapeStack_.pushBack(shape);
  // The oldest shape sits at index 0 and goes first.
  if (shapeStack_.size() > kShapeStackSize)
    shapeStack_.erase(0);
}

void RoleBaseSprite::forgetTerrainShapes() {
  shapeStack_.clear();
}

CollisionShape* RoleBaseSprite::getNowOnShape(bool force) {
  // Shapes gone from the terrain are popped for good. Force covers one pass only, so off the
  // ground just the top shape is tried.
  while (!shapeStack_.empty() && (collidingTypeY_ == TerrainContact::kStanding || force)) {
    CollisionShape* last = shapeStack_.back();
    if (inBattle(last))
      return last;
    shapeStack_.popBack();
    force = false;
  }
  return nullptr;
}

TerrainContact RoleBaseSprite::getTerrainContact() const {
  TerrainContact contact;
  contact.box = getShapeBoundingBox();
  contact.directionY = getDirectionY();
  contact.collidingTypeX = getCollidingTypeX();
  contact.collidingTypeY = getCollidingTypeY();
  contact.nowOnShape = shapeStack_.back();
  return contact;
}

void RoleBaseSprite::setTerrainContact(const TerrainContact& contact) {
  setCollidingTypeX(contact.collidingTypeX);
  setCollidingTypeY(contact.collidingTypeY);
  if (contact.collidingTypeY == TerrainContact::kStanding)
    setNowOnShape(contact.nowOnShape);
}
