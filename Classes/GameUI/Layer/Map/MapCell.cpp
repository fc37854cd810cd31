/*
 * Fills one chapter cell with its picture and name, and passes a tap on its button to the owner
 * with the chapter last given to `initWithData`. Nodes the screen file did not bind are skipped,
 * so the cell works with whatever parts it has. `setSelected` and `setClickEnable` both write the
 * button's enabled state and the later call wins, so a closed chapter has to be shut after its
 * selection is cleared.
 */
#include "GameUI/Layer/Map/MapCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Service/Game/UiService.h"
#include "engine/ui/ScrollView.h"

const MapCell::Members& MapCell::members() {
  static const Members table = {{"checkPointSprite", &MapCell::checkPointSprite_},
                                {"checkPointLabel", &MapCell::checkPointLabel_},
                                {"clickButton", &MapCell::clickButton_},
                                {"lockNode", &MapCell::lockNode_}};
  return table;
}

const MapCell::Selectors& MapCell::selectors() {
  static const Selectors table = {{"onClick", &MapCell::onClick}};
  return table;
}

void MapCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // An order above the default 0 draws the name over its siblings, whatever their order in the
  // screen file.
  if (checkPointLabel_)
    checkPointLabel_->setLocalZOrder(1);
  if (clickButton_)
    clickButton_->setSwallowTouches(false);
}

void MapCell::initWithData(int chapter, int /*stage*/) {
  bcrossId_ = chapter;
  if (checkPointSprite_)
    checkPointSprite_->setTexture("ui/Map/Map_CheckPoint_" + std::to_string(chapter) + ".png");
  if (checkPointLabel_)
    checkPointLabel_->setString(
        DictionaryDao::getInstance()->findInfoStringValue("CROSSNAME" + std::to_string(chapter)));
}

void MapCell::setScrollView(engine::ScrollView* view) {
  if (clickButton_)
    clickButton_->setScrollView(view);
}

void MapCell::setSelected(bool selected) {
  if (!clickButton_)
    return;
  clickButton_->setEnabled(!selected);
  UiService::getInstance()->setControlButtonBG(clickButton_.get(),
                                               selected ? kSelectedFrame : kFrame);
}

void MapCell::setClickEnable(bool enabled) {
  if (clickButton_)
    clickButton_->setEnabled(enabled);
  if (lockNode_)
    lockNode_->setVisible(!enabled);
}

void MapCell::onClick(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded() || !clickCallback_)
    return;
  clickCallback_(bcrossId_, 0);
}
