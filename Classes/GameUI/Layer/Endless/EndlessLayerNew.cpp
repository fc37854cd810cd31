#include "GameUI/Layer/Endless/EndlessLayerNew.h"

#include "GameUI/Layer/Tips/TopCell.h"

EndlessLayerNew* EndlessLayerNew::createInstance() {
  return make<EndlessLayerNew>("EndlessLayerNew", "", TOPCELL_TITLE_ENDLESS);
}
