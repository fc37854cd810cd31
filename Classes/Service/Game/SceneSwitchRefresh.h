// The scene switches' listener of the game services: at every switch the world message manager
// takes the news banner off the scene being left (`resetMessageLayer`), then the world-boss
// rules start or stop the announcement timer (`WorldBossDao::checkWorldBossMessage`).
//
// One process-wide instance, never destroyed; the start-up registers it as the scene switch
// listener. GL thread only.
#pragma once

#include "Util/SceneSwitchListener.h"

class SceneSwitchRefresh : public SceneSwitchListener {
 public:
  [[nodiscard]] static SceneSwitchRefresh* getInstance();

  void sceneSwitching() override;

 private:
  SceneSwitchRefresh() = default;
};
