/*
 * Builds shot descriptors and ties them to their shooter through a handle. The three templates
 * pass fixed numbers to create, which refuses a missing owner before the constructor runs. The
 * constructor takes start and facing from the owner once, so later moves of the owner do not
 * change them.
 */
#include "GameUI/Sprite/Bullet/BulletVO.h"

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/ActorLife.h"
#include "engine/base/Log.h"

namespace {

constexpr float kTemplateRange = 1200.0f;
constexpr int kStandardBullet = 1;
constexpr int kFlameBullet = 122;

int constructions = 0;
int destructions = 0;

}  // namespace

engine::RefPtr<BulletVO> BulletVO::create(OwnerSpriteBase* owner, float angle, float speed,
                                          float offsetX, float offsetY, int bulletId,
                                          int bombBodyLevel, int flyBodyLevel, float range,
                                          float scale) {
  if (!owner) {
    LOG_WARNING("a shot of bullet %d without an owner is skipped", bulletId);
    return nullptr;
  }
  return engine::makeRef<BulletVO>(owner, angle, speed, offsetX, offsetY, bulletId, bombBodyLevel,
                                   flyBodyLevel, range, scale);
}

engine::RefPtr<BulletVO> BulletVO::createGunTemplate(OwnerSpriteBase* owner, float speed) {
  return create(owner, kOwnerFacing, speed, 65, 65, kStandardBullet, 0, 0, kTemplateRange, 1);
}

engine::RefPtr<BulletVO> BulletVO::createLaserTemplate(OwnerSpriteBase* owner) {
  return create(owner, kOwnerFacing, 20, 60, -60, kStandardBullet, 0, 0, kTemplateRange, 1);
}

engine::RefPtr<BulletVO> BulletVO::createFlameTemplate(OwnerSpriteBase* owner) {
  return create(owner, kOwnerFacing, 0, 0, 0, kFlameBullet, 0, 0, kTemplateRange, 1);
}

BulletVO::BulletVO() {
  countConstruction();
}

// Also copes with a null owner, since it can be called without going through create.
BulletVO::BulletVO(OwnerSpriteBase* owner, float angle, float speed, float offsetX, float offsetY,
                   int bulletId, int bombBodyLevel, int flyBodyLevel, float range, float scale)
    : owner_(handleOf(owner)),
      bulletId_(bulletId),
      range_(range),
      angle_(angle),
      offsetX_(offsetX),
      offsetY_(offsetY),
      speed_(speed),
      bombBodyLevel_(bombBodyLevel),
      flyBodyLevel_(flyBodyLevel),
      scale_(scale) {
  countConstruction();
  if (!owner) {
    LOG_WARNING("shot of bullet %d made without an owner: it starts at the origin", bulletId);
    // The marker must not survive as a real angle, so it becomes 0 here and the owner's facing
    // below.
    if (angle == kOwnerFacing)
      angle_ = 0.0f;
    return;
  }
  const engine::Rect box = owner->getBoundingBox();
  startX_ = box.getMidX();
  // A box from (200, 100) that is 80 wide and 120 high gives a start of (240, 190).
  startY_ = box.getMidY() + kStartAboveCentre;
  // The comparison is exact, so a shot meant to leave at precisely -1 degree gets the facing
  // instead; 359 gives the same direction without that.
  if (angle == kOwnerFacing)
    angle_ = owner->getAttDirection();
}

BulletVO::~BulletVO() {
  ++destructions;
  LOG_NOTE("~BulletVO %d", destructions);
}

OwnerSpriteBase* BulletVO::getOwner() const {
  return ActorHandles::getInstance().resolve(owner_);
}

// Changes only who is credited: the start point and angle keep the values taken from the earlier
// owner.
void BulletVO::setOwner(OwnerSpriteBase* owner) {
  owner_ = handleOf(owner);
}

// Both constructors call this; the plain counters rely on descriptors being made and dropped on
// one thread.
void BulletVO::countConstruction() {
  ++constructions;
  LOG_NOTE("BulletVO %d", constructions);
}
