#include "Service/Game/GuideService.h"

#include <vector>

#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GuideFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GuideOverlays.h"
#include "Service/Game/UiService.h"
#include "Util/ScreenLayer.h"
#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Director.h"

namespace {

// The save row of a guide, made (guideIndex 0) and written when the save has none; null when
// the row cannot be read or made (logged).
Guide* guideRow(int guideId) {
  const Lookup<Guide> lookup = GuideFinder::byId(guideId);
  if (lookup.found())
    return lookup.record();
  if (!lookup.missing()) {
    LOG_WARNING("the progress of guide %d could not be read", guideId);
    return nullptr;
  }
  Guide* row = engine::makeAutoreleased<Guide>();
  row->setId(guideId);
  row->setGuideindex(0);
  if (!DataBaseService::getInstance()->saveOrUpdate(row, true, true))
    LOG_WARNING("the progress of guide %d is not saved yet", guideId);
  LOG_NOTE("guide %d had no progress row; it starts from its first step", guideId);
  return row;
}

// Takes an overlay off its parent; it lives on to the end of the frame, since the touch or
// tap that ended its step may still be running in it.
void takeAway(engine::RefPtr<engine::Node>& overlay) {
  if (!overlay)
    return;
  overlay->retain();
  overlay->autorelease();
  overlay->removeFromParent();
  overlay = nullptr;
}

}  // namespace

GuideService* GuideService::getInstance() {
  static GuideService* instance = [] {
    auto* service = new GuideService();
    service->initAdjustScale();
    // A screen cleaned up has left for good: the tutorial stops pointing at it, so that a
    // guide left running does not keep a finished battle's screen, and all it holds, alive.
    engine::Director::getInstance()->addNodeCleanupHandler(
        [service](engine::Node* node) { service->forgetCheckNode(node); });
    return service;
  }();
  return instance;
}

GuideService::~GuideService() = default;

void GuideService::initAdjustScale() {
  const std::vector<float> factors = UiService::getInstance()->getSmallScreenScale();
  setAdjustScale(factors[0], factors[1]);
}

void GuideService::setAdjustScale(float x, float y) {
  adjustX_ = x;
  adjustY_ = y;
}

bool GuideService::isGuiding(int guideId, int index) const {
  if (guideId == -1)
    return guide_ != nullptr;
  if (!guide_ || guide_->getId() != guideId)
    return false;
  return index == -1 || guide_->getGuideindex() == index;
}

bool GuideService::checkNeedGuide(ScreenLayer* layer, int guideId, bool start) {
  if (PropertiesService::getInstance()->getIntDataForKey("debug_closeGuide") != 0)
    return false;
  if (guide_) {
    if (layer)
      setCheckNode(layer);
    return true;
  }
  Guide* row = guideRow(guideId);
  if (!row || row->getGuideindex() != 0)
    return false;
  if (start) {
    setCheckNode(layer);
    setGuide(row);
    engine::Director::getInstance()->getScheduler()->schedule(
        SCHEDULE_SELECTOR(GuideService::nextGuide), this, 0.0f, 0, 0.0f, false);
  }
  return true;
}

void GuideService::setGuideDialogVisible(bool visible) {
  if (guideDialog_) {
    guideDialog_->setVisible(visible);
    dialogVisible_ = true;
    return;
  }
  dialogVisible_ = visible;
}

void GuideService::endGuide() {
  removeOverlays();
  if (!guide_)
    return;
  finishGuide();
}

bool GuideService::savecommit() {
  if (!guide_)
    return false;
  if (DataBaseService::getInstance()->saveOrUpdate(guide_.get(), true, true))
    return true;
  LOG_ERROR("the progress of guide %d could not be saved", guide_->getId());
  return false;
}

void GuideService::setGuide(Guide* guide) {
  guide_ = guide;
  DataBaseService::getInstance()->setWritesQueued(DataBaseService::WriteHolder::TUTORIAL,
                                                  guide_ != nullptr);
}

void GuideService::setCheckNode(ScreenLayer* layer) {
  checkNode_ = layer;
}

void GuideService::forgetCheckNode(const engine::Node* node) {
  if (checkNode_ && static_cast<const engine::Node*>(checkNode_.get()) == node)
    checkNode_ = nullptr;
}

void GuideService::removeOverlays() {
  takeAway(talkDialog_);
  takeAway(guideDialog_);
}

void GuideService::finishGuide() {
  // Saved and committed before the queue is released: the rules' queued writes go with it.
  static_cast<void>(savecommit());  // a failed write is logged there
  setGuide(nullptr);
  if (!DataBaseService::getInstance()->commit())
    LOG_ERROR("the writes queued during the tutorial could not all be saved");
  removeOverlays();
}
