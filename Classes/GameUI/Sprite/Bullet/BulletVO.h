// The description of one shot: who fires (by handle), from where, at which angle and
// speed, how far, how large and how hard. A gun keeps one as its template, a volley of the
// level scripts makes one per bullet, and a bullet copies what it needs from it when it is
// taken from its pool.
//
// The shot's start is the centre of the owner's bounding box, 30 higher; the bullet leaves at
// (startX + offsetX x cos(angle), startY + offsetY x sin(angle)). An angle of exactly -1 given
// to the constructor means the owner's facing (`getAttDirection`, 0 right, 180 left).
//
// A shot needs its owner: `create` answers null (logged) without one, so the caller skips the
// shot. Every construction and destruction is logged with its running count, to follow the
// descriptors a battle makes.
//
// The owner: the descriptor keeps the handle of the owner's life at the time it was set, not a
// reference, and `getOwner` resolves it where it is read. A gun's template or a volley may
// outlive the frame it was made in, and an enemy that fired goes back to its pool and may be
// handed to the next spawn meanwhile: its shots then have no owner (null) and credit nobody,
// never the stranger that now lives in that sprite. The start and facing are taken from the
// owner when the descriptor is made.
//
// Ownership: reference counted (`create` and the templates answer an owning handle); holds no
// reference on its owner. GL thread only.
#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class OwnerSpriteBase;

class BulletVO : public engine::Ref {
 public:
  // The angle that stands for the owner's facing.
  static constexpr float kOwnerFacing = -1.0f;
  // How much higher than the centre of the owner's box a shot starts.
  static constexpr float kStartAboveCentre = 30.0f;

  // A shot for the owner (arguments as the constructor's), or null without an owner.
  static engine::RefPtr<BulletVO> create(OwnerSpriteBase* owner, float angle, float speed,
                                         float offsetX, float offsetY, int bulletId,
                                         int bombBodyLevel, int flyBodyLevel, float range,
                                         float scale);
  // A gun's template: the owner's facing, the speed of the gun's volley, muzzle 65, 65,
  // bullet 1, range 1200, scale 1.
  static engine::RefPtr<BulletVO> createGunTemplate(OwnerSpriteBase* owner, float speed);
  // The laser gun's template: facing, speed 20, muzzle 60, -60, bullet 1, range 1200, scale 1.
  static engine::RefPtr<BulletVO> createLaserTemplate(OwnerSpriteBase* owner);
  // The flame gun's template: facing, speed 0, muzzle 0, 0, bullet 122, range 1200, scale 1.
  static engine::RefPtr<BulletVO> createFlameTemplate(OwnerSpriteBase* owner);

  // No owner, every number 0 but the damage percent (100), no bullet class: for a filler.
  BulletVO();
  // A shot for the owner; without one (logged) it starts at the origin and -1 faces right.
  BulletVO(OwnerSpriteBase* owner, float angle, float speed, float offsetX, float offsetY,
           int bulletId, int bombBodyLevel, int flyBodyLevel, float range, float scale);
  ~BulletVO() override;

  // The owner while the life it had when it was set lasts, else null.
  [[nodiscard]] OwnerSpriteBase* getOwner() const;
  // Keeps the handle of the owner's current life instead (null: no owner).
  void setOwner(OwnerSpriteBase* owner);
  int getBulletId() const { return bulletId_; }
  void setBulletId(int bulletId) { bulletId_ = bulletId; }
  float getRange() const { return range_; }
  void setRange(float range) { range_ = range; }
  float getAngle() const { return angle_; }
  void setAngle(float angle) { angle_ = angle; }
  float getStartX() const { return startX_; }
  void setStartX(float startX) { startX_ = startX; }
  float getStartY() const { return startY_; }
  void setStartY(float startY) { startY_ = startY; }
  float getOffsetX() const { return offsetX_; }
  void setOffsetX(float offsetX) { offsetX_ = offsetX; }
  float getOffsetY() const { return offsetY_; }
  void setOffsetY(float offsetY) { offsetY_ = offsetY; }
  float getSpeed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // The class name of the bullet to fire; empty for the bullet row's own class.
  const std::string& getBulletClass() const { return bulletClass_; }
  void setBulletClass(const std::string& bulletClass) { bulletClass_ = bulletClass; }
  int getBombBodyLevel() const { return bombBodyLevel_; }
  void setBombBodyLevel(int level) { bombBodyLevel_ = level; }
  int getFlyBodyLevel() const { return flyBodyLevel_; }
  void setFlyBodyLevel(int level) { flyBodyLevel_ = level; }
  float getScale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }
  int getDamagePercent() const { return damagePercent_; }
  void setDamagePercent(int percent) { damagePercent_ = percent; }

 private:
  static void countConstruction();

  engine::Handle<OwnerSpriteBase> owner_;
  int bulletId_ = 0;
  float range_ = 0.0f;
  float angle_ = 0.0f;
  float startX_ = 0.0f;
  float startY_ = 0.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  float speed_ = 0.0f;
  std::string bulletClass_;
  int bombBodyLevel_ = 0;
  int flyBodyLevel_ = 0;
  float scale_ = 0.0f;
  int damagePercent_ = 100;
};
