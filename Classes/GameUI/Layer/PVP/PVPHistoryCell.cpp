/*
 * Draws one past PVP fight and starts the revenge for it. Filling keeps the record and splits by
 * attack or defence; both ways read the result from the rank change and share the arrow and
 * number, while only a defence looks at the revenge status. Since a row can be filled again with
 * another record, the branches hide what does not apply as well as show what does. A tap on
 * revenge prepares an opponent, hands it to GameService and then opens the preparation screen.
 */
#include "GameUI/Layer/PVP/PVPHistoryCell.h"

#include <cstdlib>
#include <string>

#include "Dao/PVPDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "Model/Data/PVPDataObj.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

// The values of a record's revenge status that showRevengeState knows. A started revenge is drawn
// with the kRevengeFailed picture, so one that was begun and not won reads as failed.
constexpr int kRevengeStarted = -1;
constexpr int kNoRevenge = 0;
constexpr int kRevengeWon = 1;

// Only the win and lose pictures are passed through language(); the paths after them are used as
// they stand.
constexpr const char* kWinText = "ui/Text_CH/PVP_Text_Win.png";
constexpr const char* kLoseText = "ui/Text_CH/PVP_Text_Lose.png";
constexpr const char* kUpArrow = "ui/renwu/renwu_lvjiantou_1.png";
constexpr const char* kDownArrow = "ui/renwu/renwu_hongjiantou_1.png";
constexpr const char* kPlacesLost = "ui/renwu/renwu_baizi_1.png";
constexpr const char* kPlaceHeld = "ui/renwu/renwu_shengzi_1.png";
constexpr const char* kRevengeFailed = "ui/renwu/renwu_fuchoushibaizi_1.png";
constexpr const char* kRevengeSucceeded = "ui/renwu/renwu_fuchouchenggongzi_1.png";

using null_safe::setShown;
using null_safe::setText;

std::string language(const char* picture) {
  return LanguageService::getInstance()->returnLanguageImage(picture);
}

}  // namespace

const PVPHistoryCell::Members& PVPHistoryCell::members() {
  static const Members table = {{"settlementSprite", &PVPHistoryCell::settlementSprite_},
                                {"arrowSprite", &PVPHistoryCell::arrowSprite_},
                                {"iconSprite", &PVPHistoryCell::iconSprite_},
                                {"resultSprite", &PVPHistoryCell::resultSprite_},
                                {"rankingLabel", &PVPHistoryCell::rankingLabel_},
                                {"nameLabel", &PVPHistoryCell::nameLabel_},
                                {"powerLabel", &PVPHistoryCell::powerLabel_},
                                {"stateLabel", &PVPHistoryCell::stateLabel_},
                                {"revengeControl", &PVPHistoryCell::revengeControl_}};
  return table;
}

const PVPHistoryCell::Selectors& PVPHistoryCell::selectors() {
  static const Selectors table = {{"onRevenge", &PVPHistoryCell::onRevenge}};
  return table;
}

void PVPHistoryCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(revengeControl_.get());
}

void PVPHistoryCell::setScrollView(engine::ScrollView* view) {
  if (!revengeControl_)
    return;
  revengeControl_->setScrollView(view);
  // An unswallowed touch on the button also travels on to what lies behind it, which is how the
  // list gets to see the drag.
  revengeControl_->setSwallowTouches(false);
}

void PVPHistoryCell::initWithData(PVPRecord* record) {
  if (!record)
    return;
  // Kept because onRevenge needs the record's power and skin long after the fill.
  record_ = record;
  setText(nameLabel_.get(), record->getName());
  setText(powerLabel_.get(), std::to_string(record->getPower()));
  setPicture(iconSprite_.get(), record->getIcon());
  if (record->getIsAttack() != 0)
    showAttack(*record);
  else
    showDefence(*record);
}

void PVPHistoryCell::showAttack(const PVPRecord& record) {
  // An attack has no revenge, and a row that showed a defence before would otherwise keep that
  // one's picture and button.
  setShown(resultSprite_.get(), false);
  setShown(revengeControl_.get(), false);
  setText(stateLabel_.get(), LanguageService::getInstance()->getInternationString("attack"));
  // The rank change doubles as the result: an attack that moved no places counts as lost, and a
  // change of either sign counts as won.
  const bool won = record.getRankChange() != 0;
  setPicture(settlementSprite_.get(), language(won ? kWinText : kLoseText));
  showChange(record.getRankChange(), kUpArrow);
}

void PVPHistoryCell::showDefence(const PVPRecord& record) {
  setText(stateLabel_.get(), LanguageService::getInstance()->getInternationString("defence"));
  // The reverse reading of an attack: here a change other than 0 means that the defender lost
  // places, and 0 that the place was held.
  const bool lostPlaces = record.getRankChange() != 0;
  setPicture(settlementSprite_.get(), lostPlaces ? kPlacesLost : kPlaceHeld);
  showChange(record.getRankChange(), kDownArrow);
  showRevengeState(record);
}

// The number is shown without its sign because the arrow carries the direction: -4 and 4 both read
// "4". A change of 0 hides the arrow and empties the label, which clears what an earlier record
// left in the row.
void PVPHistoryCell::showChange(int rankChange, const char* arrow) {
  const bool changed = rankChange != 0;
  if (changed)
    setPicture(arrowSprite_.get(), arrow);
  setShown(arrowSprite_.get(), changed);
  setText(rankingLabel_.get(), changed ? std::to_string(std::abs(rankChange)) : "");
}

void PVPHistoryCell::showRevengeState(const PVPRecord& record) {
  switch (record.getRevengeStatus()) {
    case kRevengeStarted:
      setPicture(resultSprite_.get(), kRevengeFailed);
      setShown(resultSprite_.get(), true);
      setShown(revengeControl_.get(), false);
      break;
    case kNoRevenge:
      setShown(resultSprite_.get(), false);
      // Status 0 with a change of 3 shows the button alone; status 0 with a change of 0 shows
      // neither button nor picture, as there is nothing to win back.
      setShown(revengeControl_.get(), record.getRankChange() != 0);
      break;
    case kRevengeWon:
      setPicture(resultSprite_.get(), kRevengeSucceeded);
      setShown(resultSprite_.get(), true);
      setShown(revengeControl_.get(), false);
      break;
    default:
      break;
  }
}

// An absent sprite or an empty path is passed over silently; the note is kept for a path that was
// given but could not be loaded.
void PVPHistoryCell::setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite && !picture.empty() && !sprite->setTexture(picture))
    LOG_NOTE("the PVP record picture %s cannot be read", picture.c_str());
}

void PVPHistoryCell::onRevenge(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!record_)
    return;
  // The opponent is found by power alone, so it need not be the player named in the row. Without a
  // match the tap ends with a warning and the controller's current opponent is left as it was.
  PVPDataObj* opponent = PVPDao::getInstance()->getPVPDataByPower(record_->getPower());
  if (!opponent) {
    LOG_WARNING("no opponent of power %d for the revenge", record_->getPower());
    return;
  }
  // Skin, rank and revenge record are overwritten so that the values the found object came with do
  // not carry into this fight. The skin makes the enemy look like the one in the history row.
  opponent->setSkinId(record_->getSkinId());
  opponent->setRank(0);
  opponent->setRevengeInfo(record_.get());
  // Set before the preparation screen is created, so the opponent is already in place while that
  // screen is being built. If creation fails, nothing is pushed but the opponent stays set.
  GameService::getInstance()->setPvpData(opponent);
  if (ReadyLayer* ready = ReadyLayer::createInstance(READYLAYER_PVP))
    SceneManager::getInstance()->pushScene(ready);
}
