/*
 * Runs the sprite as a state machine fed from two sides: `move` acts on each battle step and
 * `animationEvent` acts when a movement ends. A pick in `move` starts the flight, the end of the
 * flight puts the sprite back to kFollowing, and the next step then places it for the strike. The
 * end of the run movement turns that into the attack, and the end of the attack clears the target,
 * so a later step can pick again. Both sides share `state_` and `target_`, so a change to one must
 * be checked against the other.
 */
#include "GameUI/Sprite/Skill/SkinSkill_4.h"

#include <cmath>
#include <utility>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/UtilMath.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/ColliderDetector.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The station beside the character's box raised from its middle.
constexpr float kStationRaise = 25.0f;
// The strike stands off the target's box: right kStrikeRight or left kStrikeLeft of it, up
// kStrikeUp or down kStrikeDown from its middle.
constexpr float kStrikeRight = 80.0f;
constexpr float kStrikeLeft = 190.0f;
constexpr float kStrikeUp = 130.0f;
constexpr float kStrikeDown = 90.0f;
// The random aim offsets: a size from kLeastOffset to kMostOffset, either sign.
constexpr int kLeastOffset = 10;
constexpr int kMostOffset = 20;
constexpr float kRemoveDelay = 0.2f;

// A loop's end counts as an end too, so a looping movement can still hand over to the next one in
// `animationEvent`.
[[nodiscard]] bool isEnded(engine::MovementEventType type) {
  return type == engine::MovementEventType::COMPLETE ||
         type == engine::MovementEventType::LOOP_COMPLETE;
}

engine::Vec2 centreOf(const engine::Rect& box) {
  return engine::Vec2(box.getMidX(), box.getMidY());
}

}  // namespace

SkinSkill_4* SkinSkill_4::create(RoleBaseSprite* owner) {
  auto* skill = new SkinSkill_4();
  // Autoreleased before `init`, so a sprite whose set-up fails needs no delete here.
  skill->autorelease();
  return skill->init(owner) ? skill : nullptr;
}

bool SkinSkill_4::init(RoleBaseSprite* owner) {
  if (!SkillBaseSprite::init(skinSkillArmature().c_str(), owner))
    return false;
  playMainByName(kRunMovement);
  state_ = kFollowing;
  // 0 is no station: until an index from 1 to 4 is set, `follow` puts the sprite at (0, 0), while
  // `strikePoint` treats it like station 4.
  setIndex(0);
  resetAngel();
  target_.reset();
  return true;
}

void SkinSkill_4::playMainByName(const std::string& name) {
  engine::ArmatureAnimation* animation = getArmature()->getAnimation();
  if (animation->getCurrentMovementID() != name)
    animation->play(name);
}

// Zero also means "not drawn yet" to `drawAimOffsets`, so clearing the offsets makes the next
// strike draw new ones.
void SkinSkill_4::resetAngel() {
  for (int& offset : aimOffsets_) offset = 0;
}

void SkinSkill_4::resetState() {
  state_ = kTravelling;
  target_.reset();
  resetAngel();
  getArmature()->setRotation(0.0f);
}

void SkinSkill_4::destroy() {
  setVisible(false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                     engine::CallFunc::create([this] { removeSkill(0.0f); })));
}

void SkinSkill_4::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                               int /*originFrame*/, int /*currentFrame*/) {
  // The name is matched as a substring, so an event such as "onCollision_2" sounds as well; a
  // paused battle stays silent.
  if (event.find("onCollision") != std::string::npos && !GameService::getInstance()->getPause())
    SoundService::getInstance()->playEffect(kHitSound, false);
}

engine::Vec2 SkinSkill_4::getShootPoint() const {
  const engine::Bone* bone = getArmature()->getBone(kShootBone);
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (!colliders || colliders->getColliderBodyList().empty())
    return engine::Vec2();
  const std::vector<engine::Vec2>& vertices =
      colliders->getColliderBodyList().front().getCalculatedVertexList();
  if (vertices.empty())
    return engine::Vec2();
  engine::Vec2 point = vertices.front();
  // A negative scale draws the sprite mirrored, so the vertex is mirrored within the content
  // width: at width 100, x 30 becomes 70.
  if (getScaleX() < 0.0f)
    point.x = getContentSize().width - point.x;
  return point + getAppearPoint();
}

RoleBaseSprite* SkinSkill_4::getTarget() const {
  auto* target = dynamic_cast<RoleBaseSprite*>(target_.get());
  if (!target || target->getDeadth() || !target->isVisible() ||
      !GameService::getInstance()->getEnemys().contains(target))
    return nullptr;
  return target;
}

void SkinSkill_4::setTarget(RoleBaseSprite* target) {
  target_ = ActorRef(target);
}

void SkinSkill_4::dropLostTarget() {
  // Clears a handle that still resolves to a sprite `getTarget` refuses. One that no longer
  // resolves already counts as no target.
  if (target_.get() && !getTarget())
    target_.reset();
}

void SkinSkill_4::move(float /*dt*/) {
  GameService* battle = GameService::getInstance();
  const RoleBaseSprite* owner = get_Owner();
  if (!battle->getGameing() || !owner)
    return;
  dropLostTarget();
  RoleBaseSprite* target = getTarget();
  if (state_ == kFollowing) {
    if (target)
      takeStrikePosition(*target);
    else
      follow(*owner);
  }
  // A target picked here is not struck in this step: the pick sets kTravelling, and the strike
  // position waits until the flight's movement has ended.
  if (!target)
    pickTarget(*owner);
  target = getTarget();
  if (state_ == kStriking && target)
    setLocalZOrder(target->getLocalZOrder() + 1);
}

// Stations 1 and 2 are ahead of the character and 3 and 4 behind; turning round keeps that but
// swaps high and low. For a box x 100 to 200, y 0 to 160 and half width 30, facing right gives
// station 1 (170, 160) and station 2 (170, 105); facing left gives them (70, 105) and (70, 160).
engine::Vec2 SkinSkill_4::stationPoint(int station, const engine::Rect& owner, bool facingRight,
                                       float halfWidth) {
  const engine::Vec2 top(0.0f, owner.getMaxY());
  const engine::Vec2 middle(0.0f, owner.getMidY() + kStationRaise);
  const float right = owner.getMaxX() - halfWidth;
  const float left = owner.getMinX() - halfWidth;
  switch (station) {
    case 1:
      return facingRight ? engine::Vec2(right, top.y) : engine::Vec2(left, middle.y);
    case 2:
      return facingRight ? engine::Vec2(right, middle.y) : engine::Vec2(left, top.y);
    case 3:
      return facingRight ? engine::Vec2(left, top.y) : engine::Vec2(right, middle.y);
    case 4:
      return facingRight ? engine::Vec2(left, middle.y) : engine::Vec2(right, top.y);
    default:
      return engine::Vec2();
  }
}

// For a box x 400 to 500, y 100 to 200, stations 1 to 4 give (580, 280), (580, 60), (210, 280) and
// (210, 60). Any other index shares station 4's place.
engine::Vec2 SkinSkill_4::strikePoint(int station, const engine::Rect& target) {
  const float right = target.getMaxX() + kStrikeRight;
  const float left = target.getMinX() - kStrikeLeft;
  const float up = target.getMidY() + kStrikeUp;
  const float down = target.getMidY() - kStrikeDown;
  switch (station) {
    case 1:
      return engine::Vec2(right, up);
    case 2:
      return engine::Vec2(right, down);
    case 3:
      return engine::Vec2(left, up);
    default:
      return engine::Vec2(left, down);
  }
}

void SkinSkill_4::follow(const RoleBaseSprite& owner) {
  setScaleX(owner.getScaleX());
  const float halfWidth = getContentSize().width / 2.0f * GameService::getInstance()->getMapScale();
  const engine::Vec2 point =
      stationPoint(getIndex(), owner.getBoundingBox(), owner.getScaleX() > 0.0f, halfWidth);
  // The appear point is kept equal to the position, because `getShootPoint` adds it to the
  // collider's vertex.
  setPosition(point);
  setAppearPoint(point);
}

// Runs once per strike: it ends in kStriking, which `move` does not reposition, so the sprite
// holds its place even if the target moves on.
void SkinSkill_4::takeStrikePosition(const RoleBaseSprite& target) {
  const engine::Rect box = target.getBoundingBox();
  const engine::Vec2 point = strikePoint(getIndex(), box);
  setPosition(point);
  setAppearPoint(point);
  setScaleX(point.x > target.getX() ? -1.0f : 1.0f);
  drawAimOffsets();
  const engine::Vec2 off = point - centreOf(box);
  // An index outside 1 to 4 borrows the first offset, which keeps the array access in range.
  const int station = getIndex() >= 1 && getIndex() <= kStations ? getIndex() - 1 : 0;
  const float offset = static_cast<float>(aimOffsets_[station]);
  // The angle runs from the target's centre to the sprite, with the offset added on both axes. At
  // station 3 of the box above, the line is (-240, 130); offset 10 makes it (-230, 140), about
  // 148.7 degrees. Facing right, the next step mirrors that to about 31.3.
  float angle = static_cast<float>(std::atan2(off.y + offset, off.x + offset) * 180.0 / kPi);
  if (getScaleX() > 0.0f)
    angle = 180.0f - angle;
  getArmature()->setRotation(angle);
  state_ = kStriking;
}

void SkinSkill_4::drawAimOffsets() {
  // Testing one entry is enough: the four are drawn and cleared together, and a drawn size is at
  // least 10.
  if (aimOffsets_[0] != 0)
    return;
  for (int& offset : aimOffsets_) {
    const int sign = UtilMath::getRandNumber(2, 0) == 0 ? -1 : 1;
    // The upper bound comes first and is exclusive, hence the + 1 to let 20 be drawn.
    offset = sign * UtilMath::getRandNumber(kMostOffset + 1, kLeastOffset);
  }
}

void SkinSkill_4::pickTarget(const RoleBaseSprite& owner) {
  GameService* battle = GameService::getInstance();
  // The list holds plain pointers that are used within this call alone; it is emptied before each
  // search.
  candidates_.clear();
  for (engine::Node* node : battle->getEnemys()) {
    auto* enemy = dynamic_cast<RoleBaseSprite*>(node);
    if (enemy && !enemy->getDeadth() && battle->isInVisibleRange(enemy->getBoundingBox(), false))
      candidates_.push_back(enemy);
  }
  RoleBaseSprite* chosen = chooseTarget(candidates_, centreOf(owner.getBoundingBox()));
  if (!chosen)
    return;
  setTarget(chosen);
  // Played directly, without the check in `playMainByName`, so the flight starts afresh even when
  // this movement is already the current one, as after an attack.
  getArmature()->getAnimation()->play(kReturnMovement);
  state_ = kTravelling;
}

RoleBaseSprite* SkinSkill_4::chooseTarget(std::vector<RoleBaseSprite*>& candidates,
                                          const engine::Vec2& ownerCentre) {
  if (candidates.empty())
    return nullptr;
  // Later passes of the swaps only reorder the places after the first: one pass decides it.
  for (std::size_t j = 1; j < candidates.size(); ++j) {
    // Read again on each pass, since a swap may have put another enemy in front.
    const engine::Vec2 first = centreOf(candidates.front()->getBoundingBox());
    const engine::Vec2 other = centreOf(candidates[j]->getBoundingBox());
    // Both distances must be strictly smaller, so a tie keeps the earlier entry. With the owner at
    // (0, 0) and (100, 10) in front, (20, 20) does not replace it, being farther vertically, but
    // (50, 5) does.
    if (std::fabs(other.x - ownerCentre.x) < std::fabs(first.x - ownerCentre.x) &&
        std::fabs(other.y - ownerCentre.y) < std::fabs(first.y - ownerCentre.y))
      std::swap(candidates.front(), candidates[j]);
  }
  return candidates.front();
}

void SkinSkill_4::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                 const std::string& movementId) {
  if (!isEnded(type) || !GameService::getInstance()->getGameing())
    return;
  if (movementId == kReturnMovement) {
    playMainByName(kRunMovement);
    state_ = kFollowing;
  } else if (movementId == kRunMovement) {
    // The wait movement has no branch here: the sprite goes on waiting until `pickTarget` starts a
    // flight.
    playMainByName(state_ == kStriking ? kAttackMovement : kWaitMovement);
  } else if (movementId == kAttackMovement) {
    playMainByName(kReturnMovement);
    // kTravelling keeps `move` from placing the sprite at its station before the return movement
    // has ended.
    resetState();
  }
}
