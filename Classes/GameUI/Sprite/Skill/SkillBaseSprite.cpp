/*
 * Gives a skin's skill effects their armature, their link to an owner and their collision tests.
 * `init` builds the armature and passes its events to virtual handlers that are empty here, for a
 * derived kind to override. Both collision checks go through `anyColliderMeets`, which turns
 * collider bones into rectangles and stops at the first one the caller's test accepts. The checks
 * only answer; damage is dealt separately by `onCollision`.
 */
#include "GameUI/Sprite/Skill/SkillBaseSprite.h"

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/ColliderBox.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "GameUI/Sprite/Skill/SkinSkill_4.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/OrientedBoundingBox.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/ColliderDetector.h"

namespace {

constexpr const char* kFolder = "lighteffects";

}  // namespace

SkillBaseSprite* SkillBaseSprite::createById(int skillId, RoleBaseSprite* owner) {
  if (skillId == kSkinSkillId)
    return SkinSkill_4::create(owner);
  return nullptr;
}

std::string SkillBaseSprite::skinSkillArmature() {
  const UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  // A missing skin image gives an empty name, which `loadTex` takes as nothing to queue.
  return image ? image->getBigRes() : std::string();
}

void SkillBaseSprite::loadTex() {
  const std::string name = skinSkillArmature();
  if (name.empty())
    return;
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
      ActorDisplay::armaturePath(kFolder, name),
      GameService::getInstance()->loadProgressCallback());
}

bool SkillBaseSprite::init(const char* armatureName, RoleBaseSprite* owner) {
  if (!SpriteBase::init())
    return false;
  set_Owner(owner);
  armature_ = ActorDisplay::createArmature(kFolder, armatureName, "");
  if (!armature_)
    return false;
  armature_->getAnimation()->playWithIndex(0);
  addChild(armature_.get(), kArmatureZOrder);
  // The call is virtual, so a derived kind receives the armature's events by overriding the
  // handler, without registering again.
  armature_->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int origin, int current) {
        onFrameEvent(bone, event, origin, current);
      });
  armature_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* source, engine::MovementEventType type, const std::string& id) {
        animationEvent(source, type, id);
      });
  const engine::Size size = armature_->getContentSize();
  // The node takes the armature's scaled size, since the bounding box and the mirroring of
  // colliders depend on it. An armature 200 wide at scale 1.5 gives 300, and the next step centres
  // it at 150, so the size must be set first.
  setContentSize(
      engine::Size(size.width * armature_->getScaleX(), size.height * armature_->getScaleY()));
  armature_->setPosition(getContentSize().width / 2, 0.0f);
  index_ = 0;
  isCollision_ = false;
  death_ = false;
  nowOnShape_ = nullptr;
  return true;
}

void SkillBaseSprite::onFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                                   int /*originFrame*/, int /*currentFrame*/) {}

void SkillBaseSprite::animationEvent(engine::Armature* /*armature*/,
                                     engine::MovementEventType /*type*/,
                                     const std::string& /*movementId*/) {}

void SkillBaseSprite::move(float /*dt*/) {}

// Moves the point and the node together; setting x and y alone would leave the collider rectangles
// behind at the old point.
void SkillBaseSprite::setAppearPoint(const engine::Vec2& point) {
  appearPoint_ = point;
  setX(point.x);
  setY(point.y);
}

RoleBaseSprite* SkillBaseSprite::get_Owner() const {
  // Null both when the owner has left the battle and when the actor held is not a
  // `RoleBaseSprite`.
  return dynamic_cast<RoleBaseSprite*>(owner_.get());
}

void SkillBaseSprite::set_Owner(RoleBaseSprite* owner) {
  owner_ = ActorRef(owner);
}

void SkillBaseSprite::destroy() {}

void SkillBaseSprite::onCollision(RoleBaseSprite* role) {
  if (!role || !isVisible() || !GameService::getInstance()->getGameing())
    return;
  // The hit still lands after the owner has left, with a null attacker.
  role->underAttack(kHitDamage, get_Owner(), AttackNature(), 0, 0, 0.0f);
}

engine::Rect SkillBaseSprite::getShapeBoundingBox() const {
  const engine::Rect box = getBoundingBox();
  const float third = box.size.width / 3.0f;
  // A box at x 100 and 90 wide gives x 130 and width 30; the height stays whole.
  return engine::Rect(box.origin.x + third, box.origin.y, third, box.size.height);
}

void SkillBaseSprite::moveWithFishing(float /*dt*/) {}

// Freezes the armature only; movement done in a derived kind's `move` is not stopped here.
void SkillBaseSprite::pauseSkill() {
  if (armature_)
    armature_->pause();
}

void SkillBaseSprite::resuemSkill() {
  if (armature_)
    armature_->resume();
}

void SkillBaseSprite::resetState() {}

void SkillBaseSprite::removeSkill(float /*unused*/) {
  // Hidden first, so that `onCollision` refuses further hits even while a list still holds the
  // effect.
  if (isVisible())
    setVisible(false);
  // Kept last: the parent's hold may be the final one, after which no member may be touched.
  removeFromParent();
}

template <class Meets>
bool SkillBaseSprite::anyColliderMeets(const Meets& meets) const {
  if (!armature_)
    return false;
  for (const engine::Bone* bone : armature_->getColliderBones()) {
    if (bone->getName().find(OwnerSpriteBase::kUnhittableBone) != std::string::npos)
      continue;
    for (const engine::ColliderBody& body : bone->getColliderDetector()->getColliderBodyList()) {
      // A body without calculated vertices has no box to build, so this is tested before
      // `colliderBoxOf` is called.
      if (!body.getCalculatedVertexList().empty() && meets(colliderBoxOf(body, *this)))
        return true;
    }
  }
  return false;
}

bool SkillBaseSprite::collisionCheckWithBoneAndRole(RoleBaseSprite* role) {
  if (!role)
    return false;
  const float mapScale = GameService::getInstance()->getMapScale();
  return anyColliderMeets([role, mapScale](engine::Rect box) {
    // Only the width is divided, with origin and height kept: 80 wide at map scale 0.8 becomes
    // 100. The box comes by value, so the change stays local to this test.
    box.size.width /= mapScale;
    return role->collisionCheck(box, 0.0f, engine::Vec2());
  });
}

bool SkillBaseSprite::collisionCheck(const engine::Rect& rect, float angle,
                                     const engine::Vec2& anchor, int mode) {
  // Rules out a distant effect before any bone is walked.
  if (!GameService::getInstance()->isInVisibleRange(getBoundingBox(), true))
    return false;
  return anyColliderMeets([&](const engine::Rect& box) {
    // Only the caller's rectangle is turned; the collider box is passed with angle 0. In any other
    // mode `angle` and `anchor` are ignored.
    if (mode == kTurnedMode)
      return OrientedBoundingBox::IsNodeOverlapsToNode(rect, angle, anchor, box, 0.0f,
                                                       engine::Vec2());
    return rect.intersectsRect(box);
  });
}
