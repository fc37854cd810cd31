// The game services behind the rules' reward claims: the network time is taken by the ui
// service (`UiService::setTimeNetSuccess`, whose game date the claim then uses), and the task a
// claim counts for goes to the task service (`TaskService::checkTask`).
//
// One process-wide instance, never destroyed; the start-up registers it as the claim services.
// GL thread only.
#pragma once

#include "Dao/ClaimServices.h"

class ClaimServicesBridge : public ClaimServices {
 public:
  [[nodiscard]] static ClaimServicesBridge* getInstance();

  DateString takeCurrentTimeAsNetTime() override;
  void countClaimTask(int taskType, int amount) override;

 private:
  ClaimServicesBridge() = default;
};
