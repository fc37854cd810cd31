// "LaserBullet": the laser gun's beam (bullet kind kBulletId). The laser gun owns one, made by
// its registered name (never from the bullet pool) and reset with the gun's descriptor; it
// stays at the shooter's muzzle (ArmMuzzle.h) at the descriptor's angle.
//
// Charge (`xuliStart`, the trigger pressed): the charging sound and the charge movement "xl"
// (faster with the player's gun buff 47); its end holds the full charge (movement 1). Release
// (`xuliEnd`): the beam movement (3 when released while charging, 2 when fully charged) with
// a power of min(charge time, 3 s) / 3 s x 5 + 1, from 1 for an instant release to 6, times
// buff 47 / 100 of the player's gun when it has one. A release without a charge fires nothing.
//
// Damage (every frame event of a visible beam): the screen shakes; every collider body of the
// event's bone is a box turned by the beam's angle about its left middle. Obstacles in it take
// the shooter's gun attack x power at every event; visible enemies in it take it once a beam,
// as the beam's hit, and are pushed back. The end of a beam movement hides the beam.
//
// Ownership: the gun holds it; the battle's lists hold it while it is on the map. GL thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "Model/Base/ClassRegistration.h"

class LaserBullet : public BulletBaseSprite {
  DECLARE_CLASS(LaserBullet)

  static constexpr int kBulletId = 141;
  static constexpr float kAnimationSpeed = 0.2f;
  // The player's gun buff that speeds the charge up and scales the power, in per cent.
  static constexpr int kChargeBuff = 47;
  static constexpr int kFullChargeMillis = 3000;
  static constexpr float kMostExtraPower = 5.0f;
  static constexpr const char* kChargeSound = "qiang_1411";
  static constexpr const char* kBeamSound = "qiang_141";
  // The dictionary key of the beam's armature file.
  static constexpr const char* kArmatureKey = "LASERBULLET";
  // The charge states.
  static constexpr int kIdle = 0;
  static constexpr int kCharging = 1;
  static constexpr int kCharged = 2;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool init(int bulletId) override;
  void resetState(BulletVO& descriptor) override;

  void xuliStart();
  void xuliEnd();
  // The power of the beam released last (see the top of the file).
  float power() const;

  void move(float dt) override;
  void onCollision(engine::Node* /*target*/, bool /*forced*/) override {}
  void onReach() override {}
  void checkRemove() override {}
  void reverseType() override {}
  void destroy(float dt) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId);
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame);
  // Queues the beam's armature for the battle's loading; `loadReal` reads it at once.
  static void loadTex();
  static void loadReal();

  int getChargeState() const { return chargeState_; }
  int64_t getChargeStartTime() const { return chargeStartTime_; }
  int getChargeDuration() const { return chargeDuration_; }
  // The enemies this beam hurt, by index.
  const std::vector<int>& getBeamHits() const { return beamHits_; }

 private:
  LaserBullet() = default;
  // The player's gun's buff 47 when the shooter is the player's character, else 0.
  int chargeBuff() const;
  void cut(const engine::Rect& box, float power);

  int chargeState_ = kIdle;
  int chargeSoundId_ = 0;
  int64_t chargeStartTime_ = 0;
  int chargeDuration_ = 0;
  std::vector<int> beamHits_;
};
