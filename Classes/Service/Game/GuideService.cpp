#include "Service/Game/GuideService.h"

#include "Model/Data/Guide.h"

GuideService* GuideService::getInstance() {
  static GuideService* instance = new GuideService();
  return instance;
}

GuideService::~GuideService() {
  engine::safeRelease(guide_);
}

bool GuideService::isGuiding(int guideId, int index) const {
  if (guideId == -1)
    return guide_ != nullptr;
  if (!guide_ || guide_->getId() != guideId)
    return false;
  return index == -1 || guide_->getGuideindex() == index;
}

void GuideService::setGuide(Guide* guide) {
  engine::assignRetained(guide_, guide);
}
