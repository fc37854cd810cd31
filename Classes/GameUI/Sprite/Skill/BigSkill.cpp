#include "GameUI/Sprite/Skill/BigSkill.h"

#include "engine/base/Log.h"

void BigSkill::show() {
  engine::log("big skill: shown");
}

void BigSkill::destroy() {
  removeFromParent();
}
