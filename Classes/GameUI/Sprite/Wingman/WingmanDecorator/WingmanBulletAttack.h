// The shooting wingman (parameters: a `WingmanBulletAttackInfo` row): at every
// `attackInterval` ms, while its attacks are not banned, it plays its shooting movement (an
// action); each frame event of that movement fires the row's volley. It fires no bullet
// itself: it raises game event 302 on itself with "FiredBulletsInfo" (the volley) and
// "triggerRole" (itself), and the stage's triggers for that event fire the bullets with it as
// their owner, so they deal its `getAtt`. Before it raises the event it stands where the
// wingman is, with no size and the wingman's facing, so that a volley fired from it starts at
// the wingman and flies its way. Its timer starts so high that the first `AI` allowed to
// attack shoots at once; a refused movement keeps the timer.
//
// Ownership: holds its row; the handler it sets on the picture is dropped by `destroy`.
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanBulletAttackInfo.h"

class WingmanBulletAttack : public WingmanDecorator {
  DECLARE_CLASS(WingmanBulletAttack)

  // The timer's start: the first allowed `AI` attacks at once.
  static constexpr int kTimerStart = 9999999;

  std::string getClassName() const override { return CLAZZ; }
  void AI(float dt) override;
  // int(baseAtk + level x growthAtk), whatever the weapon.
  int getAtt(AttackNature::WeaponType type) override;
  // Plays the shooting movement; when it starts, the timer restarts and the picture's frame
  // events fire volleys.
  void attack();
  // One volley: the sound, the place, the bullet read and event 302 (see the top of the file).
  void fireVolley();

  [[nodiscard]] WingmanBulletAttackInfo* getBulletAttackInfo() const { return info_.get(); }
  float getAttackTimer() const { return attackTimer_; }

 protected:
  WingmanBulletAttack();
  [[nodiscard]] bool initInfo() override;

 private:
  void standAtWingman();

  engine::RefPtr<WingmanBulletAttackInfo> info_;
  float attackTimer_ = kTimerStart;
};
