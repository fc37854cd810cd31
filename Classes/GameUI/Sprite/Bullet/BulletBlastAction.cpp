/*
 * Takes a blast from its first movement to the bullet's end, driven by one config row. startBlast
 * picks the opening movement, animationEvent chains the next one when a movement completes, and
 * stepLoop ends the loop by time instead of by animation. The row is dereferenced unchecked, so
 * init must have succeeded before the other methods run.
 */
#include "GameUI/Sprite/Bullet/BulletBlastAction.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Service/DataBase/Finders/BulletBombInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "engine/armature/ColliderBody.h"
#include "engine/base/Log.h"

bool BulletBlastAction::init(int actionId) {
  if (!BulletAction::init(actionId))
    return false;
  BulletBombInfo* info = BulletBombInfoFinder::byId(actionId).record();
  if (!info) {
    LOG_WARNING("%s: no BulletBombInfo row %d", getClassName().c_str(), actionId);
    return false;
  }
  setBulletBombInfo(info);
  return true;
}

void BulletBlastAction::animationEvent(engine::Armature* /*armature*/,
                                       engine::MovementEventType type,
                                       const std::string& movementId) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet || type != engine::MovementEventType::COMPLETE)
    return;
  const BulletBombInfo& info = *bulletBombInfo_;
  // An empty start name means the row has no start movement, so it must not match a movement id.
  if (!info.getStartAnmName().empty() && movementId == info.getStartAnmName()) {
    bullet->playAnimation(info.getLoopAnmName());
    if (soundOnLoop_)
      playSound();
  } else if (movementId == info.getEndAnmName()) {
    bullet->onReach();
  }
}

void BulletBlastAction::resetState() {
  loopPhase_ = false;
  loopSeconds_ = 0.0f;
}

// Offsets and sizes are both scaled, so the box grows about the bullet and not about its own
// corner. Bounds at (-10, -5) sized 20 x 10, with scale 2 and the bullet at (100, 50), give a box
// at (80, 40) sized 40 x 20.
engine::Rect BulletBlastAction::blastBox(const engine::ColliderBody& body, const engine::Vec2& at,
                                         float scale) {
  const engine::Rect bounds = body.getBoundingBox();
  return engine::Rect(at.x + bounds.origin.x * scale, at.y + bounds.origin.y * scale,
                      bounds.size.width * scale, bounds.size.height * scale);
}

bool BulletBlastAction::startBlast() {
  BulletBaseSprite* bullet = getOwner();
  const BulletBombInfo& info = *bulletBombInfo_;
  if (!info.getStartAnmName().empty()) {
    bullet->playAnimation(info.getStartAnmName());
    loopPhase_ = true;
    // The clock starts with the start movement, not with the loop movement: with a loop time of 2
    // s and a start movement of 0.5 s, about 1.5 s are left for looping.
    loopSeconds_ = 0.0f;
    return true;
  }
  bullet->playAnimation(info.getEndAnmName());
  return false;
}

void BulletBlastAction::stepLoop(float dt) {
  if (!loopPhase_)
    return;
  loopSeconds_ += dt;
  if (loopSeconds_ < bulletBombInfo_->getLoopTime())
    return;
  // Cleared before the end movement plays, so later steps return early and inLoopPhase() is
  // already false during that movement.
  loopPhase_ = false;
  loopSeconds_ = 0.0f;
  getOwner()->playAnimation(bulletBombInfo_->getEndAnmName());
}

void BulletBlastAction::playSound() const {
  const std::string sound = bulletBombInfo_->getSound();
  if (!sound.empty())
    SoundService::getInstance()->playEffect(sound, false);
}
