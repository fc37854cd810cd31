// A gun's shot, its muzzle, its sparks and its spent cases.
//
// The muzzle (`getAttPoint`): from the holder's shoulder, along the aim angle turned by the
// angle of the look's muzzle shift (mirrored while aiming to the left), as far as the shift's
// x plus its length.
//
// A shot (`attack`) raises game event 1101; the muzzle's offset from the holder's centre is
// added to the volley row's point offsets, mirrored with the holder, so the level's volley
// leaves from the muzzle. A charged shot (the charge held `maxXuliTime` ms or longer) sends the
// charged volley row's offsets and "xuliFull" true.
//
// Spent cases: one `ElementShellSprite` from the drop pool every `shellCaseCount` shots, set
// off from the muzzle by `shellOffset` and the template's offsets along the holder's attack
// direction, thrown to the left while the holder faces right (kind 1) and to the right
// otherwise (kind 2), one z order above the holder on the map layer. A `shellOffset` x of 0
// throws none.
#include <cmath>

#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementShellSprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Base/Condition.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "Util/TimeUtil.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kShiftUnits = 100.0f;
constexpr int kShellsToTheLeft = 1;
constexpr int kShellsToTheRight = 2;
constexpr const char* kAttackWord = "attack";
constexpr const char* kXuliFirstWord = "wait_1";
constexpr const char* kXuliLoop = "wait_2";
constexpr int kFirstMovement = 0;
constexpr int kSecondMovement = 1;

float radians(float degrees) {
  return degrees * kPi / 180.0f;
}

[[nodiscard]] bool ended(engine::MovementEventType type) {
  return type == engine::MovementEventType::COMPLETE ||
         type == engine::MovementEventType::LOOP_COMPLETE;
}

// Puts the node on the battle's map layer unless it is on one.
void onMapLayer(engine::Node* node) {
  if (node && !node->getParent())
    GameService::getInstance()->addChildTobg(node);
}

}  // namespace

void BaseGunSprite::countShot(float angle) {
  ++shotCount_;
  lastShotTime_ = TimeUtil::currentTimeMillis();
  lastAngle_ = static_cast<int>(angle);
}

bool BaseGunSprite::isXuliFull() const {
  const int maxXuli = gunInfo_ ? gunInfo_->getMaxXuliTime() : 0;
  return maxXuli > 0 && TimeUtil::currentTimeMillis() - xuliStartTime_ >= maxXuli;
}

FiredBulletsInfo* BaseGunSprite::shotVolley() const {
  return isXuliFull() ? gunInfo_->getXuliMaxFiredBulletsInfo() : gunInfo_->getFiredBulletsInfo();
}

void BaseGunSprite::attack(float angle) {
  if (!gunInfo_ || !owner_)
    return;
  countShot(angle);
  const engine::Vec2 muzzle = getAttPoint(angle);
  float dx = muzzle.x - (owner_->getPositionX() + owner_->getContentSize().width / 2.0f);
  const float dy = muzzle.y - owner_->getPositionY();
  const bool charged = isXuliFull();
  const FiredBulletsInfo* volley = shotVolley();
  float direction = owner_->getAttDirection();
  if (owner_->getScaleX() == -1.0f) {
    dx = -dx;
    direction = 180.0f - direction;
  }
  valueMap_["FiredBulletsInfo.pointOffsetX"] = engine::Value(volley->getPointOffsetX() + dx);
  valueMap_["FiredBulletsInfo.attackAngle"] = engine::Value(direction);
  valueMap_["FiredBulletsInfo.pointOffsetY"] = engine::Value(volley->getPointOffsetY() + dy);
  engine::Node* triggerRole = owner_;
  GameEvent* event = GameEvent::create(GameEventTypes::kGunFired, this);
  event->addData("triggerRole", GameEvent::objectDatum(&triggerRole));
  event->addData("valueMap", GameEvent::valueMapDatum(&valueMap_));
  event->addData("xuliFull", Condition::createByValue(charged));
  TriggerService::getInstance()->dispatchEvent(event);
  resetSpark();
  addShellCase(muzzle);
  playAnimation(getPlayName(true));
}

engine::Vec2 BaseGunSprite::getMuzzleShift() const {
  if (!skinGunInfo_)
    return engine::Vec2::ZERO;
  const UserSkinGunInfo& look = *skinGunInfo_;
  switch (getTier()) {
    case 3:
      return engine::Vec2(look.getShiftingX3(), look.getShiftingY3()) / kShiftUnits;
    case 2:
      return engine::Vec2(look.getShiftingX2(), look.getShiftingY2()) / kShiftUnits;
    default:
      return engine::Vec2(look.getShiftingX1(), look.getShiftingY1()) / kShiftUnits;
  }
}

engine::Vec2 BaseGunSprite::getAttPoint(float angle) const {
  const engine::Vec2 shoulder = owner_ ? owner_->getArmAnchorPoint(true) : engine::Vec2::ZERO;
  const engine::Vec2 shift = getMuzzleShift();
  float turn = std::atan2(shift.y, shift.x) * 180.0f / kPi;
  if (angle > 90.0f && angle < 270.0f)
    turn = -turn;
  const float reach = shift.x + shift.length();
  const float along = radians(angle + turn);
  return shoulder + engine::Vec2(std::cos(along), std::sin(along)) * reach;
}

void BaseGunSprite::resetSpark() {
  if (!spark_ || !owner_)
    return;
  // A flash whose movement has ended is hidden (see makeSparks): it plays nothing.
  if (!spark_->isVisible() || !spark_->getAnimation()->isPlaying()) {
    spark_->getAnimation()->playWithIndex(kFirstMovement);
    spark_->setVisible(true);
  }
  if (!spark_->getParent() && owner_->getParent())
    owner_->getParent()->addChild(spark_.get(), kSparkZOrder);
  const float rotation = 360.0f - owner_->getAttDirection();
  spark_->setRotation(rotation);
  if (xuliSpark_)
    xuliSpark_->setRotation(rotation);
}

void BaseGunSprite::moveSpark(float angle) {
  if (spark_ && spark_->isVisible())
    spark_->setPosition(getAttPoint(static_cast<float>(lastAngle_)));
  if (xuliSpark_ && xuliSpark_->isVisible()) {
    xuliSpark_->setPosition(getAttPoint(angle));
    xuliSpark_->setRotation(360.0f - angle);
  }
}

void BaseGunSprite::addShellCase(const engine::Vec2& point) {
  if (shellOffset_.x == 0.0f || shotCount_ != shellCaseCount_ || !owner_)
    return;
  shotCount_ = 0;
  const float d = radians(owner_->getAttDirection());
  const float offsetX = bulletVo_ ? bulletVo_->getOffsetX() : 0.0f;
  const float offsetY = bulletVo_ ? bulletVo_->getOffsetY() : 0.0f;
  DropElementSprite* shell = DropElementSprite::getDropForPool(ElementShellSprite::thrownFrom(
      point.x + (shellOffset_.x + offsetX) * std::cos(d),
      point.y + (offsetY + shellOffset_.y) * std::sin(d),
      owner_->getScaleX() > 0.0f ? kShellsToTheLeft : kShellsToTheRight));
  if (!shell)
    return;
  GameService* battle = GameService::getInstance();
  battle->joinElementMoveSprites(shell);
  onMapLayer(shell);
  shell->setVisible(true);
  shell->setLocalZOrder(owner_->getLocalZOrder() + 1);
}

void BaseGunSprite::xuliStart(float angle) {
  xuliStartTime_ = TimeUtil::currentTimeMillis();
  if (!xuliSpark_)
    return;
  if (!xuliSpark_->getParent() && owner_ && owner_->getParent())
    owner_->getParent()->addChild(xuliSpark_.get(), kXuliSparkZOrder);
  xuliSpark_->getAnimation()->playWithIndex(kFirstMovement);
  xuliSpark_->setVisible(true);
  moveSpark(angle);
}

void BaseGunSprite::xuliEnd(float angle) {
  attack(angle);
  if (!xuliSpark_)
    return;
  xuliSpark_->setVisible(false);
  xuliSpark_->getAnimation()->playWithIndex(kSecondMovement);
}

void BaseGunSprite::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                   const std::string& id) {
  if (GameService::getInstance()->getGameing() && ended(type) &&
      id.find(kAttackWord) != std::string::npos)
    playAnimation(getPlayName(false));
}

void BaseGunSprite::animationEventXuliSpark(engine::Armature* armature,
                                            engine::MovementEventType type, const std::string& id) {
  if (GameService::getInstance()->getGameing() && ended(type) &&
      id.find(kXuliFirstWord) != std::string::npos)
    armature->getAnimation()->play(kXuliLoop);
}

void BaseGunSprite::destroy(bool final) {
  if (final) {
    setBulletVo(nullptr);
    return;
  }
  for (engine::Armature* spark : {spark_.get(), xuliSpark_.get()}) {
    if (spark)
      spark->removeFromParent();
  }
}

void BaseGunSprite::initWithNextCross() {
  onMapLayer(spark_.get());
  onMapLayer(xuliSpark_.get());
}
