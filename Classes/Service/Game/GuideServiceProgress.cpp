/*
 * Passes the question straight to the `GuideService` singleton and keeps no tutorial state of its
 * own.
 */
#include "Service/Game/GuideServiceProgress.h"

#include "Service/Game/GuideService.h"

GuideServiceProgress* GuideServiceProgress::getInstance() {
  static GuideServiceProgress* instance = new GuideServiceProgress();
  return instance;
}

bool GuideServiceProgress::isGuiding(int guideId, int index) {
  return GuideService::getInstance()->isGuiding(guideId, index);
}
