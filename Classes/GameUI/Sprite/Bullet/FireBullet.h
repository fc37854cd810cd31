// "FireBullet": the flamethrower's flame (bullet kind kBulletId). The flame gun owns one, made by
// its registered name (never from the bullet pool) and reset once with the gun's descriptor;
// instead of flying it stays at the shooter's muzzle (ArmMuzzle.h) facing the way the shooter
// faces.
//
// A burst (`startFire`, each pull of the trigger) shows the flame for kFireDuration
// milliseconds of the game clock and lets it burn every enemy and obstacle it touches once:
// each touched role takes the shooter's gun attack as fire and is pushed back. The next burst
// burns them again. The flame hides when the burst is over, when the player's character holds
// another gun, and at `stopFire`. It never ends, leaves the screen or reflects.
//
// Ownership: the gun holds it; the battle's lists hold it while it is on the map. GL thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Model/Base/ClassRegistration.h"

class FireBullet : public BulletBaseSprite {
  DECLARE_CLASS(FireBullet)

  static constexpr int kBulletId = 122;
  // The flame gun's `GunInfo` id.
  static constexpr int kFlameGunId = 122;
  static constexpr int kFireDuration = 550;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool init(int bulletId) override;

  // A new burst (see the top of the file).
  void startFire();
  void stopFire() { setVisible(false); }
  // Whether the burst begun last has lasted its duration.
  [[nodiscard]] bool burstOver() const;

  void move(float dt) override;
  void update(float dt) override;
  void onCollision(engine::Node* target, bool forced) override;
  [[nodiscard]] bool checkAttOb(int obstacleIndex) const override;
  void onReach() override {}
  void checkRemove() override {}
  void reverseType() override {}
  void destroy(float dt) override;
  // The flame has nothing to preload.
  static void loadTex() {}
  static void loadReal() {}

  int64_t getFireStartTime() const { return fireStartTime_; }
  int getFireDuration() const { return fireDuration_; }

 private:
  FireBullet() = default;
  // The shooter as a role, or null.
  [[nodiscard]] RoleBaseSprite* shooter() const;
  // The angle of the shooter's facing: 180 to the left, else 0.
  void faceWithShooter();

  int64_t fireStartTime_ = 0;
  int fireDuration_ = kFireDuration;
  // The roles and obstacles this burst burnt, by index.
  std::vector<int> burntRoles_;
  mutable std::vector<int> burntObstacles_;
};
