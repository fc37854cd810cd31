#include "Service/Game/GuideService.h"

#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GuideFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Util/ScreenLayer.h"
#include "engine/base/Log.h"

GuideService* GuideService::getInstance() {
  static GuideService* instance = new GuideService();
  return instance;
}

GuideService::~GuideService() = default;

bool GuideService::isGuiding(int guideId, int index) const {
  if (guideId == -1)
    return guide_ != nullptr;
  if (!guide_ || guide_->getId() != guideId)
    return false;
  return index == -1 || guide_->getGuideindex() == index;
}

void GuideService::nextGuide(float /*dt*/) {
  if (!guide_ || guide_->getId() == -1)
    return;
  guide_->setGuideindex(guide_->getGuideindex() + 1);
}

void GuideService::setGuide(Guide* guide) {
  guide_ = guide;
  DataBaseService::getInstance()->setWritesQueued(DataBaseService::WriteHolder::TUTORIAL,
                                                  guide_ != nullptr);
}

void GuideService::setCheckNode(ScreenLayer* layer) {
  checkNode_ = layer;
}

bool GuideService::checkNeedGuide(ScreenLayer* layer, int guideId, bool start) {
  if (PropertiesService::getInstance()->getIntDataForKey("debug_closeGuide") != 0)
    return false;
  if (guide_) {
    if (layer)
      setCheckNode(layer);
    return true;
  }
  Guide* row = GuideFinder::byId(guideId).recordOrBlank();
  if (!row) {
    LOG_NOTE("the progress of guide %d could not be read", guideId);
    return false;
  }
  if (row->getGuideindex() != 0)
    return false;
  if (start) {
    setCheckNode(layer);
    setGuide(row);
  }
  return true;
}
