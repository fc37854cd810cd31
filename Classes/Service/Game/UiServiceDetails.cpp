// The details popup of UiService: one panel per running scene, its child with tag 10001,
// made through the details presenter on the first press, filled, shown next to the touched
// node and hidden when the finger lifts.
#include <string>

#include "Service/Game/DetailsPresenter.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

const char* const kDetailsOverlay = "ItemDetails";

[[nodiscard]] engine::Node* runningDetails() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene ? scene->getChildByTag(UiService::kDetailsTag) : nullptr;
}

}  // namespace

engine::Node* UiService::detailsToShow(bool show) {
  engine::Node* panel = runningDetails();
  if (!show) {
    if (panel)
      panel->setVisible(false);
    return nullptr;
  }
  if (!detailsPresenter_)
    return nullptr;
  if (panel || !engine::Director::getInstance()->getRunningScene())
    return panel;
  panel = detailsPresenter_->makeDetails();
  if (!panel)
    return nullptr;
  // Placed by its anchor point, which `autoSetDetailsPosition` turns to the side it opens to.
  panel->ignoreAnchorPointForPosition(false);
  panel->setTag(kDetailsTag);
  SceneManager::getInstance()->addNodeToScene(kDetailsOverlay, panel, engine::Vec2(0, 0));
  return panel;
}

void UiService::placeDetails(engine::Node* panel, engine::Node* anchor) {
  panel->setVisible(true);
  autoSetDetailsPosition(panel, anchor);
}

void UiService::showGoodsDetails(bool show, engine::Node* anchor, const std::string& iconPath,
                                 const std::string& name, const std::string& description,
                                 int quality, int goodsId) {
  engine::Node* panel = detailsToShow(show);
  if (!panel)
    return;
  detailsPresenter_->showGoods(panel, iconPath, name, description, quality, goodsId);
  placeDetails(panel, anchor);
}

void UiService::showSkillDetails(bool show, engine::Node* anchor, int unlocked, int stars,
                                 const std::string& name, const std::string& description) {
  engine::Node* panel = detailsToShow(show);
  if (!panel)
    return;
  detailsPresenter_->showSkill(panel, unlocked, stars, name, description);
  placeDetails(panel, anchor);
}

void UiService::showColorDesc(bool show, engine::Node* anchor, const std::string& text) {
  engine::Node* panel = detailsToShow(show);
  if (!panel)
    return;
  detailsPresenter_->showColorDesc(panel, text);
  placeDetails(panel, anchor);
}
