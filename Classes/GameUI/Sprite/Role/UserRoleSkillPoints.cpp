// The player's character's skill points: what damage taken and dealt, the skill-point prop and
// the big skill add to or take from the bar.
#include <algorithm>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"

namespace {

constexpr int kFirstGuide = 1;

}  // namespace

void UserRole::changeSp(float delta) {
  if (GuideService::getInstance()->isGuiding(kFirstGuide, -1) || onPvpStage())
    return;
  if (delta > 0.0f && getBigSkillType() != 0)
    return;
  const float cap = buffValue(kSkillBarBuff) > 0 ? kWideSkillBarCap : kSkillBarCap;
  sp_ = std::clamp(sp_ + delta, 0.0f, cap);
  if (BattleScreen* screen = GameService::getInstance()->getBattleScreen())
    screen->setSp(getSP());
}
