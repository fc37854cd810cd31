/*
 * Gates one callback behind a countdown that `AI` must be stepped to advance.
 */
#include "GameUI/Sprite/Wingman/SkillBase.h"

void SkillBase::setSkill(int coolTimeMillis, Skill skill) {
  coolTime_ = coolTimeMillis;
  skill_ = std::move(skill);
  remaining_ = 0;
}

bool SkillBase::useSkill() {
  if (!skill_ || getCoolingTime() > 0)
    return false;
  if (skill_())
    remaining_ = coolTime_;
  // True even when the action answered false, since it did run.
  return true;
}

int SkillBase::getCoolingTime() const {
  return remaining_ > 0 ? remaining_ : 0;
}

void SkillBase::AI(float dt) {
  // 100 ms less a 0.03 s step leaves 70.
  if (remaining_ > 0)
    remaining_ = static_cast<int>(static_cast<float>(remaining_) - dt * 1000.0f);
}
