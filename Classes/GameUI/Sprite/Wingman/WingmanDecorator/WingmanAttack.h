// The melee wingman (parameters: a `WingmanAttackInfo` row): at every `attackInterval` ms,
// while its attacks are not banned, it plays its attack movement (an action); each frame event
// of that movement hits what the collider bodies of the event's bone touch. Its timer starts
// so high that the first `AI` allowed to attack strikes at once; a refused movement keeps the
// timer, so it tries again at the next `AI`.
//
// A hit: every obstacle met takes `getAtt` from the wingman with a plain description; every
// enemy met takes it with the nature of `attackAttribute` (1 fire, 2 ice, else none), at angle
// 0 while the wingman faces right exactly, else 180, and is pushed by 5 x the wingman's x
// scale. The body's box is placed inside the wingman's bounding box, mirrored while it faces
// left. The attack sound plays `soundDelay` ms after a strike starts, even when the attacks
// are banned meanwhile.
//
// Ownership: holds its row; the handler it sets on the picture is dropped by `destroy`.
// GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanAttackInfo.h"

class WingmanAttack : public WingmanDecorator {
  DECLARE_CLASS(WingmanAttack)

  // The timer's start: the first allowed `AI` attacks at once.
  static constexpr int kTimerStart = 999999;

  std::string getClassName() const override { return CLAZZ; }
  void AI(float dt) override;
  // int(baseAtk + level x growthAtk), whatever the weapon.
  int getAtt(AttackNature::WeaponType type) override;
  // Plays the attack movement; when it starts, the timer restarts, the sound waits its delay
  // and the picture's frame events become hits.
  void attack();

  [[nodiscard]] WingmanAttackInfo* getAttackInfo() const { return info_.get(); }
  float getAttackTimer() const { return attackTimer_; }
  std::size_t getPendingSoundCount() const { return pendingSounds_.size(); }

 protected:
  WingmanAttack();
  [[nodiscard]] bool initInfo() override;

 private:
  void playDueSounds(float dt);
  // The frame event's hits: what the bodies of `bone` meet.
  void hitWithBone(engine::Bone* bone);
  void hitWithBox(const engine::Rect& box);
  // The box of one body's bounds, placed in the wingman's bounding box.
  static engine::Rect bodyBox(const engine::Rect& body, WingmanBase& wingman);

  engine::RefPtr<WingmanAttackInfo> info_;
  float attackTimer_ = kTimerStart;
  // The seconds left before each started strike's sound plays.
  std::vector<float> pendingSounds_;
  AttackNature obstacleHit_;
  AttackNature enemyHit_;
};
