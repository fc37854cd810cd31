#include "GameUI/Layer/Achievement/AchievementLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

AchievementLayer* AchievementLayer::createInstance() {
  return make<AchievementLayer>("AchievementLayer", "", TOPCELL_TITLE_ACHIEVEMENT);
}
