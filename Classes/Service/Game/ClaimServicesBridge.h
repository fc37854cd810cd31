// The game services behind the rules' reward claims: the network time is taken by the ui
// service (`UiService::setTimeNetSuccess`, whose game date the claim then uses).
//
// One process-wide instance, never destroyed; the start-up registers it as the claim services.
// GL thread only.
#pragma once

#include "Dao/ClaimServices.h"

class ClaimServicesBridge : public ClaimServices {
 public:
  [[nodiscard]] static ClaimServicesBridge* getInstance();

  DateString takeCurrentTimeAsNetTime() override;

 private:
  ClaimServicesBridge() = default;
};
