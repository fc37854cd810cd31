// Where a bullet that stays on its shooter's arm (the flame, the laser beam) sits: from the
// arm's anchor point along the held gun's muzzle shift, turned to the bullet's angle, with the
// picture mirrored as the shooter faces.
//
// With ox, oy the gun's muzzle shift for its tier over 100, a = atan2(oy, ox) in degrees
// (negated while the shooter faces left) plus the bullet's angle r, and len the length of
// (ox, oy): the bullet stands at the arm anchor + (ox + len) x (cos a, sin a), its y scale is
// the shooter's x scale and its rotation 360 - r. A shooter without a gun look has no shift.
//
// GL thread only.
#pragma once

#include "engine/base/Geometry.h"

class BaseGunSprite;
class BulletBaseSprite;
class RoleBaseSprite;

namespace arm_muzzle {

// The held gun's muzzle shift for its tier, in units (not yet over 100); zero without a look.
engine::Vec2 shiftOf(const BaseGunSprite* gun);
// Places the bullet at the shooter's muzzle as above.
void place(BulletBaseSprite& bullet, const RoleBaseSprite& shooter);

}  // namespace arm_muzzle
