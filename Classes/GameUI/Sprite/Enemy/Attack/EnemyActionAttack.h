// A melee strike: once alert and close enough, the owner plays its strike movement, whose frame
// events drive it. "moveStart<n>"/"moveEnd" run it forward at n (10 when n is missing or below
// 1), "jumpStart"/"jumpEnd" make it leap (12 more speed), "onCollision" hits what the strike's
// bones touch, "location_user" puts it at its target's x and "addBuff_<id>_<value>_<seconds>"
// gives it a short buff. A movement holding "attack_2a", "attack_3a" or "attack_3b" chains to
// the next part of the combo; any other movement ends the strike on completion.
//
// The run speed lives in the owner's buff 21; every end of a run or a leap takes away exactly
// what its start added, so the speed always returns to where it was, however the movement ends.
// Parameters: an `EnemyAttackInfo` record. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyAttackInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionAttack : public EnemyAction {
  DECLARE_CLASS(EnemyActionAttack)

  // The buff that carries the extra run speed of a strike.
  static constexpr int kRunSpeedBuff = 21;
  static constexpr int kDefaultRunSpeed = 10;
  static constexpr int kJumpSpeed = 12;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;

  [[nodiscard]] EnemyAttackInfo* getAttackInfo() const { return attackInfo_.get(); }
  [[nodiscard]] bool isJumping() const { return jumpAdded_ != 0; }
  [[nodiscard]] bool isMoving() const { return moveAdded_ != 0; }

 protected:
  // Starts a run in the facing direction at that extra speed (10 when below 1); a second start
  // during a run adds its speed too, and the run's end takes both away.
  void moveStart(int speed);
  // Ends a run: takes away what its start added and stands the owner.
  void moveEnd();
  // The value a strike of these numbers wants, telling the owner when the target is out of
  // reach; shared with the strikes that derive from this one.
  int strikeValue(float dt);

 private:
  void hitWithStrike(engine::Bone* bone);
  void addBuffFromEvent(const std::string& event);
  void jumpStart();
  void jumpEnd();
  void addRunSpeed(int amount);

  engine::RefPtr<EnemyAttackInfo> attackInfo_;
  // What the current run and leap added to the run speed buff (0: none going).
  int moveAdded_ = 0;
  int jumpAdded_ = 0;
};
