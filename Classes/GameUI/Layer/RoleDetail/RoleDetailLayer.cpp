#include "GameUI/Layer/RoleDetail/RoleDetailLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

RoleDetailLayer* RoleDetailLayer::createInstance() {
  return make<RoleDetailLayer>("RoleDetailLayer", "", TOPCELL_TITLE_ROLE_DETAIL);
}
