// A turret on a bone of its owner that turns towards the target and fires volleys from its
// muzzle. It never competes for its owner (its value stays 0): each thinking step it aims, turns
// the turret at 60 degrees a second towards the aim and, when ready and pointing within three
// steps of it, starts itself: the turret plays its attack movement, whose frame events holding
// "attBullet" raise game event 302 with a copy of the row's volley placed at the muzzle and
// aimed along the barrel (the row itself never changes). The completion of the turret's
// movement ends it and the turret waits again. The turret's own events reach this behaviour,
// not the owner's.
//
// Aim: from the turret's pivot (the owner's middle x plus the volley's pointOffsetX in the way
// the owner faces, its y plus pointOffsetY) to the target's middle, in radians counter-clockwise;
// turret art that faces left (direction 1) mirrors it. An aim steeper than 0.22 pi either way,
// or a dead or missing target, is 0: the turret turns back to level and holds its fire.
//
// The turret goes with the behaviour: it leaves the bone and calls nothing back once the
// behaviour is gone (the owner's next life, transform or destroy). A turret or bone that does
// not load is logged and left out; the enemy then fights without it.
// Parameters: an `EnemyAimGunInfo` record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/BoneDisplayMount.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyAimGunInfo.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionAimGun : public EnemyAction {
  DECLARE_CLASS(EnemyActionAimGun)

  // The steepest aim either way, radians (0.22 pi).
  static constexpr float kAimLimit = 0.6911503800446842f;
  // Degrees the turret turns in one 1/60 s.
  static constexpr float kTurnPerFrame = 1.0f;
  // Turret art facing left.
  static constexpr int kFacesLeft = 1;
  // Turret art facing right.
  static constexpr int kFacesRight = 2;

  ~EnemyActionAimGun() override;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  // Stops firing and lets the turret wait; the owner is not touched.
  void onActionEnd() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Preloads the turret and the volley's bullet.
  void loadTex() override;

  [[nodiscard]] engine::Armature* getGunArmature() const { return turret_.piece(); }
  [[nodiscard]] EnemyAimGunInfo* getAimGunInfo() const { return aimGunInfo_.get(); }
  // The aim of the latest thinking step, radians; 0 holds the fire.
  float getAimAngle() const { return aimAngle_; }

 private:
  void mountTurret(Enemy& owner);
  void setTargetAngle();
  // The rotation the turret turns to this step, degrees plus 360.
  [[nodiscard]] float turnTowards(float wanted, float current, float step) const;
  void fireVolley();
  // The record a volley leaves with: a copy of the row, since the muzzle and the angle change
  // with the turret and the row never does. The last copy is refilled unless a listener still
  // holds it (a volley whose bullets leave later keeps its own), so steady firing allocates
  // nothing.
  [[nodiscard]] FiredBulletsInfo* volleyCopy(const FiredBulletsInfo& row);

  engine::RefPtr<EnemyAimGunInfo> aimGunInfo_;
  BoneDisplayMount turret_;
  float aimAngle_ = 0.0f;
  engine::RefPtr<FiredBulletsInfo> volley_;
};
