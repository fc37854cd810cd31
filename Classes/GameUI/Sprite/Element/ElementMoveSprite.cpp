/*
 * Flies a piece of debris from its reset to its return to the pool. A kind's reset first clears
 * the last flight here and then sets the new throw; each step of move works on those speeds until
 * the piece settles. From then on settling_ stops the movement and marks that a return to the pool
 * is still owed, which either destroy or cleanup carries out, whichever comes first.
 */
#include "GameUI/Sprite/Element/ElementMoveSprite.h"

#include <cmath>

#include "GameUI/Sprite/ActorDisplay.h"
#include "Service/Game/GameService.h"
#include "Util/UtilMath.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;
// The folder of the battle's common armatures, among them the body parts' "Element_Body".
constexpr const char* kCommonFolder = "armature/Element/";
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

// Reads a debris armature kept with the battle's common armatures, which the battle's loading
// reads; a piece made before (or without) that loading reads it itself.
void loadCommonArmature(const char* name) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  const std::string file = std::string(kCommonFolder) + name + ".ExportJson";
  if (armatures->hasArmatureData(name) || !engine::FileUtils::getInstance()->isFileExist(file))
    return;
  // A malformed file logs its own error, and the debris folder is tried next.
  (void)armatures->addArmatureFileInfo(file);
}

}  // namespace

bool ElementMoveSprite::init(const char* armatureName) {
  loadCommonArmature(armatureName);
  engine::Armature* armature = ActorDisplay::createArmature(kDebrisFolder, armatureName, "");
  if (!armature)
    return false;
  display_ = armature;
  // The callback keeps a plain pointer to the piece, since the piece itself holds this action and
  // a counted reference would keep both alive for ever.
  fadeAway_ = engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                       engine::CallFunc::create([this] { destroy(0.0f); }));
  armatureName_ = armatureName;
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  ignoreAnchorPointForPosition(false);
  ActorDisplay::fill(this, armature);
  return true;
}

void ElementMoveSprite::resetState(const DropElementVO& description) {
  DropElementSprite::resetState(description);
  settling_ = false;
  vx_ = vy_ = speed_ = direction_ = 0.0f;
  setVisible(true);
  setRotation(0.0f);
  if (!display_)
    return;
  // A fade left over from the last life would otherwise run on and call destroy on the piece in
  // its new one.
  display_->stopAllActions();
  display_->setOpacity(255);
  display_->setRotation(0.0f);
  if (description.animation.empty())
    display_->getAnimation()->playWithIndex(description.index);
  else
    display_->getAnimation()->play(description.animation);
}

void ElementMoveSprite::setThrow(float speed, float direction, float vx, float vy) {
  speed_ = speed;
  direction_ = direction;
  vx_ = vx;
  vy_ = vy;
}

void ElementMoveSprite::throwPiece(const DropElementVO& description, float speed, float vxAhead,
                                   float vxBehind) {
  // fmod keeps the sign, so 360 is added and the remainder taken again: -30 becomes 330, and 400
  // becomes 40.
  const float angle = std::fmod(std::fmod(description.flyBodyAngle, 360.0f) + 360.0f, 360.0f);
  const bool fromBehindLeft = angle > 90.0f && angle < 270.0f;
  int direction = 0;
  if (UtilMath::getRandNumber(100, 0) < 51)
    direction = UtilMath::getRandNumber(360, 0);
  else if (fromBehindLeft)
    direction = UtilMath::getRandNumber(270, 90);
  else
    direction = UtilMath::getRandNumber(90, -90);
  if (direction < 0)
    direction += 360;
  // With direction 30 and speed 8 the vertical speed starts at 0.5 x 8 + 2.5 = 6.5.
  setThrow(speed, static_cast<float>(direction), fromBehindLeft ? vxBehind : vxAhead,
           std::sin(direction * kRadiansPerDegree) * speed + kThrowLift);
  if (display_)
    display_->getAnimation()->pause();
}

void ElementMoveSprite::move(float dt) {
  if (!display_ || settling_)
    return;
  const float frames = dt * kFramesPerSecond;
  vy_ -= kGravity * frames;
  const float radians = direction_ * kRadiansPerDegree;
  // Only the cosine of the direction is used in flight; the vertical motion is all in vy_, where
  // gravity acts on it.
  setX(getX() + std::cos(radians) * speed_ * frames + frames * vx_);
  setY(getY() + vy_ * frames);
  const bool onGround = touchesGround();
  if (onGround && vy_ < 0.0f)
    vy_ *= kBounce;
  // This tests the speed after the bounce: a fall at 0.9 has become 0.45 upwards and settles,
  // while one at 6 flies on at 3.
  if ((onGround && vy_ > -kSettleSpeed && vy_ < kSettleSpeed) || vy_ < kFallenOutSpeed) {
    settle();
    return;
  }
  display_->setRotation(display_->getRotation() + kTurnDegrees);
  setPosition(getX(), getY());
}

bool ElementMoveSprite::touchesGround() const {
  return GameService::getInstance()->collisionRectAndBaseShap(getBoundingBox());
}

void ElementMoveSprite::settle() {
  settling_ = true;
  display_->runAction(fadeAway_.get());
  GameService::getInstance()->getRemoveArray().pushBack(this);
}

void ElementMoveSprite::destroy(float /*delay*/) {
  // Cleared before removeFromParent, whose cleanup would otherwise put the piece into the pool
  // once and the call below a second time.
  settling_ = false;
  setVisible(false);
  removeFromParent();
  putDropToPool(this);
}

void ElementMoveSprite::cleanup() {
  DropElementSprite::cleanup();
  if (!settling_)
    return;
  settling_ = false;
  putDropToPool(this);
}
