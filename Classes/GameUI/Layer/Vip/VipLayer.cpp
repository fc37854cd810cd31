#include "GameUI/Layer/Vip/VipLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

VipLayer* VipLayer::createInstance() {
  return make<VipLayer>("VipLayer", "", TOPCELL_TITLE_VIP);
}
