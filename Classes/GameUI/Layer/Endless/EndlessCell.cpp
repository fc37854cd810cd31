/*
 * Fills one ranking row from a Rank object or shows it as an empty gap. The digit labels are not
 * in the screen file: onNodeLoaded creates them once the file's nodes are bound, and initWithData
 * later only changes their strings, so the cell can be filled again with another row. Nodes and
 * labels are tested before use, since a member may be null.
 */
#include "GameUI/Layer/Endless/EndlessCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/PropertiesService.h"
#include "Util/NullSafeNodes.h"
#include "engine/base/Types.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kBigDigits = "ui/Rank/Rank_Number_1.png";
constexpr const char* kSmallDigits = "ui/Rank/Rank_Number_2.png";
const engine::Color3B kPlayerColour(0, 250, 255);
const engine::Color3B kOtherColour(255, 255, 255);

bool buildWithoutVip() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType == 3 || codeType == 6;
}

using null_safe::setText;

}  // namespace

const EndlessCell::Members& EndlessCell::members() {
  static const Members table = {
      {"rankNode", &EndlessCell::rankNode_},     {"vipNode", &EndlessCell::vipNode_},
      {"heroSprite", &EndlessCell::heroSprite_}, {"vipSprite", &EndlessCell::vipSprite_},
      {"nameLabel", &EndlessCell::nameLabel_},   {"scoreLabel", &EndlessCell::scoreLabel_}};
  return table;
}

void EndlessCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // The first glyph of this image stands for '1', unlike the other two atlases, which start at
  // '0'. That is enough for places 1 to 3, which have no zero digit.
  bigPlaceLabel_ = engine::LabelAtlas::create("", kBigDigits, 78, 73, '1');
  smallPlaceLabel_ = engine::LabelAtlas::create("", kSmallDigits, 23, 32, '0');
  if (rankNode_) {
    for (engine::LabelAtlas* label : {bigPlaceLabel_.get(), smallPlaceLabel_.get()}) {
      if (label)
        rankNode_->addChild(label);
    }
  }
  // Leaving here keeps vipLabel_ null, which showVip takes as the sign to hide the VIP sprite too.
  if (buildWithoutVip())
    return;
  const std::string digits = DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE");
  vipLabel_ = engine::LabelAtlas::create("", digits, 35, 44, '0');
  if (!vipLabel_)
    return;
  vipLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  if (vipNode_)
    vipNode_->addChild(vipLabel_.get());
}

void EndlessCell::initWithData(const Rank* row) {
  if (!row) {
    playTimeline(kEmptyTimeline);
    setText(nameLabel_.get(), "...");
    return;
  }
  playTimeline(kNormalTimeline);
  showPlace(row->getRank());
  showVip(row->getVipLevel());
  // The player's row is recognised by its id, not by its name or place; it decides both the colour
  // and where the name comes from.
  const bool mine = row->getId() == RankDao::kPlayerRowId;
  for (engine::Label* label : {nameLabel_.get(), scoreLabel_.get()}) {
    if (label)
      label->setColor(mine ? kPlayerColour : kOtherColour);
  }
  setText(nameLabel_.get(),
          mine ? DictionaryDao::getInstance()->findStringValue("myName") : row->getName());
  setText(scoreLabel_.get(), std::to_string(row->getEndlessScore()));
}

void EndlessCell::playTimeline(const char* name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name);
}

// Both labels are written each time, so a refilled cell keeps no digits of its former row: place 3
// gives "3" and "", place 4 gives "" and "4".
void EndlessCell::showPlace(int place) {
  const std::string text = std::to_string(place);
  const bool big = place <= kBigPlaces;
  if (bigPlaceLabel_)
    bigPlaceLabel_->setString(big ? text : "");
  if (smallPlaceLabel_)
    smallPlaceLabel_->setString(big ? "" : text);
}

void EndlessCell::showVip(int level) {
  // Level 0 means no VIP: the sprite is hidden and the label emptied, which also clears what an
  // earlier row left there.
  const bool shown = vipLabel_ && level != 0;
  if (vipSprite_)
    vipSprite_->setVisible(shown);
  if (vipLabel_)
    vipLabel_->setString(shown ? std::to_string(level) : "");
}
