// The cooldown timer around one wingman action (healing, shielding, slowing, poison immunity):
// the action may run when no cooldown is left; when it answers true (it took place) the
// cooldown starts. An action that answers false starts no cooldown, so it is tried again at the
// next use. It starts ready.
//
// Time is counted in whole milliseconds: each `AI` step takes dt x 1000 off the time left and
// keeps the integer part. A value member of its decorator; GL thread only.
#pragma once

#include <functional>

class SkillBase {
 public:
  using Skill = std::function<bool()>;

  // Keeps the cooldown (ms) and the action; ready at once.
  void setSkill(int coolTimeMillis, Skill skill);
  // Runs the action unless there is none or a cooldown is left; answers whether it ran.
  [[nodiscard]] bool useSkill();
  // The cooldown left in ms, never below 0.
  int getCoolingTime() const;
  // One step of dt seconds.
  void AI(float dt);

 private:
  int coolTime_ = 0;
  int remaining_ = 0;
  Skill skill_;
};
