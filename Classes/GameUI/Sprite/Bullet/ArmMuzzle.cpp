/*
 * Keeps an arm-bound bullet at the muzzle of the gun its shooter holds. shiftOf picks the shift
 * for the gun's tier, and place turns it into a position, mirroring and rotation, reading the
 * angle from the bullet's getR, which must be set beforehand.
 */
#include "GameUI/Sprite/Bullet/ArmMuzzle.h"

#include <cmath>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Config/UserSkinGunInfo.h"

namespace arm_muzzle {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;
constexpr float kShiftUnit = 100.0f;

}  // namespace

engine::Vec2 shiftOf(const BaseGunSprite* gun) {
  const UserSkinGunInfo* look = gun ? gun->getSkinGunInfo() : nullptr;
  if (!look)
    return engine::Vec2();
  switch (gun->getTier()) {
    case 3:
      return engine::Vec2(look->getShiftingX3(), look->getShiftingY3());
    case 2:
      return engine::Vec2(look->getShiftingX2(), look->getShiftingY2());
    // Any tier other than 2 or 3 uses the first shift.
    default:
      return engine::Vec2(look->getShiftingX1(), look->getShiftingY1());
  }
}

void place(BulletBaseSprite& bullet, const RoleBaseSprite& shooter) {
  // A zero shift makes the reach 0, so the bullet then sits on the arm anchor itself.
  const engine::Vec2 shift = shiftOf(shooter.getGun()) / kShiftUnit;
  double a = std::atan2(shift.y, shift.x) * kDegrees;
  if (shooter.getScaleX() < 0.0f)
    a = -a;
  a = (a + bullet.getR()) / kDegrees;
  // Example: a shift of (30, 40) becomes (0.3, 0.4) with length 0.5, so the reach is 0.8.
  const double reach = shift.x + shift.length();
  const engine::Vec2 anchor = shooter.getArmAnchorPoint(true);
  const float x = anchor.x + static_cast<float>(reach * std::cos(a));
  const float y = anchor.y + static_cast<float>(reach * std::sin(a));
  bullet.setX(x);
  bullet.setY(y);
  bullet.setPosition(x, y);
  bullet.setScaleY(shooter.getScaleX());
  bullet.setRotation(360.0f - bullet.getR());
}

}  // namespace arm_muzzle
