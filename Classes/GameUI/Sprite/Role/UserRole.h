// The player's character in battle, as the weapon rules reach it: the gun sprites it holds
// (`getGunbyId`) and the refill of their reserves (`resetBullet`).
//
// Ownership: a node of the battle; its guns are its children, so it holds them. GL thread only.
#pragma once

#include "GameUI/Sprite/Role/RoleBaseSprite.h"

class BaseGunSprite;

class UserRole : public RoleBaseSprite {
 public:
  // The amount `resetBullet` adds to every gun's reserve.
  static constexpr int kRefillBullets = 999;

  // A new character without guns, autoreleased.
  static UserRole* create();

  // Gives the character a gun to hold (null is ignored).
  void addGun(BaseGunSprite* gun);
  // The held gun of that `GunInfo` id, or null.
  BaseGunSprite* getGunbyId(int gunId) const;
  // Adds kRefillBullets to the reserve of every held gun.
  void resetBullet();

  // The share of its speed the character moves at (1 in calm weather; a gust lowers it).
  float getSpeedCoefficient() const { return speedCoefficient_; }
  void setSpeedCoefficient(float coefficient) { speedCoefficient_ = coefficient; }

 private:
  UserRole() = default;

  float speedCoefficient_ = 1.0f;
};
