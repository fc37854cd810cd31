/*
 * Each patch event stores the patch's box in map coordinates, then scans the moving bullets for
 * fire that meets it, and a match starts the blast. Between events move either steps the loop
 * phase or re-sorts a lying patch against the character, whose z order is read afresh each time.
 */
#include "GameUI/Sprite/Bullet/BulletAsphaltBombAction.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Service/Game/GameService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/ColliderDetector.h"

IMPLEMENT_CLASS(BulletAsphaltBombAction)

void BulletAsphaltBombAction::move(float dt) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet)
    return;
  if (inLoopPhase())
    stepLoop(dt);
  else if (bullet->getBombing())
    bullet->setLocalZOrder(besidePlayer(kBelowPlayer));
}

void BulletAsphaltBombAction::onFrameEvent(engine::Bone* bone, const std::string& event,
                                           int /*originFrame*/, int /*currentFrame*/) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet || !bone || event != kPatchEvent)
    return;
  const engine::ColliderDetector* colliders = bone->getColliderDetector();
  if (!colliders)
    return;
  const engine::Vec2 at(bullet->getX(), bullet->getY());
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    // With several usable bodies the last one wins, since each overwrites patch_.
    if (!body.getCalculatedVertexList().empty())
      patch_ = blastBox(body, at, bullet->getScale());
  }
  // Ignition is tested on this event only, so how often the armature repeats it sets how often
  // fire is looked for.
  if (fireMeetsPatch())
    asphaltBomb();
}

bool BulletAsphaltBombAction::fireMeetsPatch() const {
  const BulletList& moving = GameService::getInstance()->getMoves();
  for (engine::Node* node : moving) {
    auto* other = dynamic_cast<BulletBaseSprite*>(node);
    if (!other || other == getOwner() || other->getNatureType() != kFireNature)
      continue;
    // This box is relative to the bullet's node; adding the bullet's position makes it comparable
    // with patch_.
    engine::Rect box = other->getMain()->getBoundingBox();
    box.origin.x += other->getX();
    box.origin.y += other->getY();
    if (box.intersectsRect(patch_))
      return true;
  }
  return false;
}

void BulletAsphaltBombAction::asphaltBomb() {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet)
    return;
  startBlast();
  bullet->setNatureType(getBulletBombInfo()->getNatureType());
  bullet->setLocalZOrder(besidePlayer(kAbovePlayer));
}

int BulletAsphaltBombAction::besidePlayer(int step) const {
  const engine::Node* player = GameService::getInstance()->getUserRoleNode();
  // The owner is used unchecked, because both callers return earlier without one.
  return player ? player->getLocalZOrder() + step : getOwner()->getLocalZOrder();
}
