/*
 * Shows one stage as open, locked or empty, from its configuration record and the player's
 * progress row for the same chapter and stage. `initWithData` settles that state and keeps the
 * record, which `setSelected` reads to choose a frame and `onCheckPoint` hands to the owner. Both
 * `initWithData` and `setSelected` write the button's enabled state and the later call wins, so a
 * locked stage needs its button shut again after a deselect.
 */
#include "GameUI/Layer/Map/MapCheckPointCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"

namespace {

using null_safe::setShown;

}  // namespace

const MapCheckPointCell::Members& MapCheckPointCell::members() {
  static const Members table = {{"checkPointControl", &MapCheckPointCell::checkPointControl_},
                                {"nameLabel", &MapCheckPointCell::nameLabel_},
                                {"lockSprite", &MapCheckPointCell::lockSprite_},
                                {"ratingSprite", &MapCheckPointCell::ratingSprite_}};
  return table;
}

const MapCheckPointCell::Selectors& MapCheckPointCell::selectors() {
  static const Selectors table = {{"onCheckPoint", &MapCheckPointCell::onCheckPoint}};
  return table;
}

void MapCheckPointCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (nameLabel_)
    nameLabel_->setLocalZOrder(1);
}

void MapCheckPointCell::initWithData(CrossInfo* record) {
  // Replaced even by null, so an emptied cell cannot report the stage it showed before.
  crossInfo_ = record;
  if (!record) {
    showEmpty();
    return;
  }
  if (nameLabel_)
    nameLabel_->setString(
        LanguageService::getInstance()->getInternationString(record->getCrossDesc()));
  PlayerCross* row =
      PlayCrossDao::getInstance()->findByB_M_S(record->getBcrossId(), record->getMcrossId(), 1);
  // A missing row and a row with id -1 both mean that the stage is closed.
  const bool open = row && row->getId() != -1;
  if (!open) {
    setShown(ratingSprite_.get(), false);
    setShown(lockSprite_.get(), true);
    if (checkPointControl_)
      checkPointControl_->setEnabled(false);
    return;
  }
  showRating(row->getStarCount());
  setShown(lockSprite_.get(), false);
  if (checkPointControl_)
    checkPointControl_->setEnabled(true);
}

void MapCheckPointCell::showEmpty() {
  if (nameLabel_)
    nameLabel_->setString("");
  setShown(ratingSprite_.get(), false);
  setShown(lockSprite_.get(), true);
  if (checkPointControl_)
    checkPointControl_->setEnabled(false);
}

void MapCheckPointCell::showRating(int stars) {
  if (!ratingSprite_)
    return;
  // An open stage without stars hides the sprite, which may still show the rating of the cell's
  // previous stage.
  if (stars == 0) {
    ratingSprite_->setVisible(false);
    return;
  }
  ratingSprite_->setTexture(DictionaryDao::getInstance()->findInfoPathValue("skin_quality", stars));
  ratingSprite_->setVisible(true);
}

void MapCheckPointCell::setSelected(bool selected) {
  if (!checkPointControl_)
    return;
  checkPointControl_->setEnabled(!selected);
  const char* frame = kFrame;
  if (selected) {
    // Id 1999 gets the normal selected frame, id 2000 the hell one; a cell without a record counts
    // as normal.
    const bool hell = crossInfo_ && crossInfo_->getId() >= kFirstHellStageId;
    frame = hell ? kSelectedHellFrame : kSelectedFrame;
  }
  UiService::getInstance()->setControlButtonBG(checkPointControl_.get(), frame);
}

void MapCheckPointCell::onCheckPoint(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  // A cell without a stage record has nothing to hand over.
  if (clickCallback_ && crossInfo_)
    clickCallback_(crossInfo_);
}
