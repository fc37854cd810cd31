// The news banner maker of the screens: a new `WorldMessageLayer` read from its screen file.
//
// One process-wide instance, never destroyed; the start-up registers it as the banner maker.
// GL thread only.
#pragma once

#include "Service/Game/NewsBanner.h"

class WorldMessageLayerMaker : public NewsBannerMaker {
 public:
  [[nodiscard]] static WorldMessageLayerMaker* getInstance();

  [[nodiscard]] Made makeBanner() override;

 private:
  WorldMessageLayerMaker() = default;
};
