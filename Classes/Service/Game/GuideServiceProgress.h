// The rules' view of the running tutorial: the tutorial runner's `GuideService::isGuiding`.
//
// One process-wide instance, never destroyed; the start-up registers it as the guide
// progress. GL thread only.
#pragma once

#include "Dao/GuideProgress.h"

class GuideServiceProgress : public GuideProgress {
 public:
  [[nodiscard]] static GuideServiceProgress* getInstance();

  [[nodiscard]] bool isGuiding(int guideId, int index) override;

 private:
  GuideServiceProgress() = default;
};
