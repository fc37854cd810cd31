/*
 * Supplies the shared fighter behaviour: default chances, empty event hooks, and two views of the
 * armature's collider bones. Setting the armature reads the hit bones at once, while the collision
 * rectangles wait for the first request and are then kept. Clearing the built flag makes the next
 * request give up the old rectangles before making new ones from the armature held at that time.
 */
#include "GameUI/Sprite/OwnerSpriteBase.h"

#include "GameUI/Sprite/ColliderBox.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PathFindService.h"

namespace {

// The next collision rectangle id of the process.
int nextShapeId() {
  // Shared by all sprites and never reset, so ids run 10000, 10001 and on across battles.
  static int next = OwnerSpriteBase::kFirstShapeId;
  return next++;
}

}  // namespace

OwnerSpriteBase::OwnerSpriteBase() : buffHelper_(BuffHelper::create()) {}

OwnerSpriteBase::~OwnerSpriteBase() {
  if (scaleMapNode_)
    GameService::getInstance()->removeScaleMapGround(scaleMapNode_.get());
}

float OwnerSpriteBase::getHitChance(OwnerSpriteBase* target, AttackNature::WeaponType /*type*/) {
  const int dodge = target ? target->getDodge() : 0;
  // The 0.1 keeps the divisor above zero when both figures are 0. A hit rate of 90 against a dodge
  // of 10 gives 90 / 100.1, about 0.9.
  return static_cast<float>(getHitRate()) / (static_cast<float>(getHitRate() + dodge) + 0.1f);
}

float OwnerSpriteBase::getCritChance(OwnerSpriteBase* /*target*/,
                                     AttackNature::WeaponType /*type*/) {
  return critChance_;
}

void OwnerSpriteBase::underAttack(int /*damage*/, OwnerSpriteBase* /*attacker*/,
                                  const AttackNature& /*nature*/, int /*bombBodyLevel*/,
                                  int /*flyBodyLevel*/, float /*angle*/) {}

void OwnerSpriteBase::animationEvent(engine::Armature* /*armature*/,
                                     engine::MovementEventType /*type*/,
                                     const std::string& /*movementId*/) {}

void OwnerSpriteBase::onFrameEvent(engine::Bone* /*bone*/, const std::string& /*event*/,
                                   int /*originFrame*/, int /*currentFrame*/) {}

void OwnerSpriteBase::setArmature(engine::Armature* armature) {
  // The hit bones keep plain pointers to this armature's detectors, so the list is emptied and
  // refilled with each change of armature.
  armature_ = armature;
  hitBones_.clear();
  if (!armature)
    return;
  for (const engine::Bone* bone : armature->getColliderBones()) {
    const std::string& name = bone->getName();
    if (name.find(kUnhittableBone) == std::string::npos)
      hitBones_.push_back(
          {bone->getColliderDetector(), name.find(kShieldBone) != std::string::npos});
  }
}

const engine::Vector<CollisionShape*>& OwnerSpriteBase::getCollisionShapes() {
  if (initCollision_)
    return collisionShapes_;
  // Set even when there is no armature, so the empty list is then kept until the flag is cleared.
  initCollision_ = true;
  giveUpShapes();
  if (!armature_)
    return collisionShapes_;
  for (const engine::Bone* bone : armature_->getColliderBones()) {
    if (bone->getName().find(kCollisionShapeBone) == std::string::npos)
      continue;
    for (const engine::ColliderBody& body : bone->getColliderDetector()->getColliderBodyList()) {
      if (!body.getCalculatedVertexList().empty())
        collisionShapes_.pushBack(makeShape(body));
    }
  }
  return collisionShapes_;
}

void OwnerSpriteBase::giveUpShapes() {
  engine::Vector<engine::Ref*>& removals = GameService::getInstance()->getRemoveArray();
  for (CollisionShape* shape : collisionShapes_) {
    // Queued before the list is cleared, while this sprite still holds its reference.
    removals.pushBack(shape);
    PathFindService::getInstance()->deleteShape(shape);
  }
  collisionShapes_.clear();
}

CollisionShape* OwnerSpriteBase::makeShape(const engine::ColliderBody& body) const {
  const engine::Rect box = colliderBoxOf(body, *this);
  return CollisionShape::create(nextShapeId(), box.origin.x, box.origin.y, box.size.width,
                                box.size.height, CollisionShape::kBox, 0);
}

engine::Bone* OwnerSpriteBase::getMainBone(const std::string& name) const {
  return armature_ ? armature_->getBone(name) : nullptr;
}

void OwnerSpriteBase::setScaleMapNode(engine::Node* node) {
  // Must precede the assignment, which lets go of the old node.
  if (!node && scaleMapNode_)
    GameService::getInstance()->removeScaleMapGround(scaleMapNode_.get());
  scaleMapNode_ = node;
}
