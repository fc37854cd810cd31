#include "GameUI/Layer/PVP/BattleChallengeLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

BattleChallengeLayer* BattleChallengeLayer::createInstance() {
  return make<BattleChallengeLayer>("BattleChallengeLayer", "", TOPCELL_TITLE_BATTLE);
}
