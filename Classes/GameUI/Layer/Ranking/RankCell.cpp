/*
 * Fills one leaderboard row, and refills it when a table reuses the cell for another entry.
 * Loading adds the digit labels to the bound nodes; each fill then has to overwrite what the
 * previous one left, such as colours, digits and the mark for the player's own row. That mark also
 * decides whether a rename notification changes the name while the cell is in the scene.
 */
#include "GameUI/Layer/Ranking/RankCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Ranking/VipDigits.h"
#include "Model/Data/KTUserInfo.h"
#include "Model/Data/Rank.h"
#include "Util/NullSafeNodes.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kUpdateName = "update_name";
const engine::Color3B kMineColour(0, 250, 255);

using null_safe::setText;

void setColour(engine::Label* label, const engine::Color3B& colour) {
  if (label)
    label->setColor(colour);
}

}  // namespace

const RankCell::Members& RankCell::members() {
  static const Members table = {
      {"rankNode", &RankCell::rankNode_},   {"heroSprite", &RankCell::heroSprite_},
      {"vipNode", &RankCell::vipNode_},     {"vipSprite", &RankCell::vipSprite_},
      {"nameLabel", &RankCell::nameLabel_}, {"powerLabel", &RankCell::powerLabel_}};
  return table;
}

// The atlas counts its pictures from `first`: with '1', the digit 3 takes the third picture. A
// missing parent gives null, which the callers store as it is.
engine::LabelAtlas* RankCell::addDigits(engine::Node* parent, const char* pathKey, int width,
                                        int height, char first) {
  if (!parent)
    return nullptr;
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue(pathKey);
  engine::LabelAtlas* digits = engine::LabelAtlas::create("", picture, width, height, first);
  if (!digits)
    return nullptr;
  digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size area = parent->getContentSize();
  digits->setPosition(engine::Vec2(area.width / 2, area.height / 2));
  parent->addChild(digits);
  return digits;
}

void RankCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // The big digits start at '1' because they serve places 1 to 3; the small ones need a 0 for
  // places such as 10.
  bigDigits_ = addDigits(rankNode_.get(), "endless1_num_file", 78, 73, '1');
  smallDigits_ = addDigits(rankNode_.get(), "endless2_num_file", 23, 32, '0');
  vipDigits_ = vip_digits::addTo(vipNode_.get(), kVipScale);
}

void RankCell::onEnter() {
  CCBLayer::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(
      this,
      [this](engine::Ref*) {
        // The mark is tested when the notification arrives, not when the observer is added,
        // because the cell may have been refilled with another row since.
        if (isMine_)
          showMyName();
      },
      kUpdateName, nullptr);
}

void RankCell::onExit() {
  // The observer captures this cell, so it is removed on every exit and added again on the next
  // entry.
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateName);
  CCBLayer::onExit();
}

// Only stores the place; it has to be called before initWithData, which reads it.
void RankCell::initMyRank(int place, bool placeSet) {
  myPlace_ = place;
  myPlaceSet_ = placeSet;
}

void RankCell::initWithData(Rank* rank, bool /*unused*/) {
  if (!rank) {
    // A reused player's row that becomes the gap no longer follows renames.
    isMine_ = false;
    runTimeline("TLNull");
    setText(nameLabel_.get(), kGapText);
    return;
  }
  // A reused cell may still be in the gap's timeline, so the normal one is run on each fill.
  runTimeline("TLNormal");
  showPlace(rank->getRank());
  setText(nameLabel_.get(), rank->getName());
  showVip(rank->getVipLevel());
  isMine_ = rank->getId() == RankDao::kPlayerRowId;
  if (isMine_) {
    // Replaces the place shown above: a row of rank 12 with a given place of 7 reads 7. Without a
    // given place the row's own rank stays.
    if (myPlaceSet_)
      showPlace(myPlace_);
    setColour(nameLabel_.get(), kMineColour);
    setColour(powerLabel_.get(), kMineColour);
    showMyName();
  } else {
    // White is set explicitly, since a reused cell may still carry the player's cyan.
    setColour(nameLabel_.get(), engine::Color3B::WHITE);
    setColour(powerLabel_.get(), engine::Color3B::WHITE);
  }
  setText(powerLabel_.get(), std::to_string(rank->getScore()));
}

void RankCell::initWithData(const KTUserInfo& user, bool /*unused*/) {
  const int place = user.getRank();
  if (place == 0) {
    setText(nameLabel_.get(), kGapText);
    setText(powerLabel_.get(), "");
    setText(bigDigits_.get(), "");
    setText(smallDigits_.get(), "");
    return;
  }
  showPlace(place);
  // The scale is set in both directions for reuse: place 999 is shown at full size, place 1000 at
  // 0.8.
  if (smallDigits_)
    smallDigits_->setScale(place < kShrinkPlace ? 1.0f : kShrunkScale);
  setText(nameLabel_.get(), user.getCutName(kCutNameLength));
  setText(powerLabel_.get(), std::to_string(user.getScore()));
}

void RankCell::showPlace(int place) {
  const std::string digits = std::to_string(place);
  // Place 3 fills the big digits and empties the small ones; place 4 does the opposite. Writing
  // both labels keeps an old place from showing beside the new one.
  const bool big = place <= kLastBigPlace;
  setText(bigDigits_.get(), big ? digits : "");
  setText(smallDigits_.get(), big ? "" : digits);
}

void RankCell::showVip(int level) {
  // The picture needs the digits too: without a digit label it stays hidden at any level.
  const bool shown = vipDigits_ && level > 0;
  if (vipSprite_)
    vipSprite_->setVisible(shown);
  setText(vipDigits_.get(), shown ? std::to_string(level) : "");
}

void RankCell::showMyName() {
  setText(nameLabel_.get(), DictionaryDao::getInstance()->findStringValue("myName"));
}

void RankCell::runTimeline(const char* name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name);
}
