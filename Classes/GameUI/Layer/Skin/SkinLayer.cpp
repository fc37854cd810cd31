#include "GameUI/Layer/Skin/SkinLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

SkinLayer* SkinLayer::createInstance() {
  return make<SkinLayer>("SkinLayer", "", TOPCELL_TITLE_HERO);
}
