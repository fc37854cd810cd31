/*
 * Shows seven days of gifts and lets the player claim the one that is due. `showDays` reads the
 * next day and whether today is still open once, then hands both to `showDay` for each day, which
 * finds the day's item and sets its icon, name and button. Nodes are reached by tag through
 * `dayNode` and `claimButton`, so the tags in the layout tie a button to its day. `onReceive`
 * works back from the pressed button to the day, and a granted claim redraws all seven days.
 */
#include "GameUI/Layer/Notice/SevenDayRewardCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "GameUI/Layer/Tips/CatalogueGoods.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/TimeUtil.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kScreenName = "SevenDayRewardCell";

// The first seven-day item of the day ("type"); null when the notice has none.
NoticeItemInfo* itemOfDay(int day) {
  const ModelArray items =
      NoticeDao::getInstance()->getItemInfoByTypeAndIndex(NoticeDao::kSevenDay, day);
  return items.empty() ? nullptr : static_cast<NoticeItemInfo*>(items.at(0));
}

// A day without a record must read as 0 to count as not taken; any other value means taken.
bool isTaken(int day) {
  return DictionaryDao::getInstance()->findIntValue("sevenDayItem_" + std::to_string(day)) != 0;
}

}  // namespace

const SevenDayRewardCell::Members& SevenDayRewardCell::members() {
  static const Members table = {{"rootNode", &SevenDayRewardCell::rootNode_},
                                {"particle_2FX", &SevenDayRewardCell::particle_2FX_}};
  return table;
}

const SevenDayRewardCell::Selectors& SevenDayRewardCell::selectors() {
  static const Selectors table = {{"onReceive", &SevenDayRewardCell::onReceive}};
  return table;
}

void SevenDayRewardCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  for (int day = 1; day <= kDays; ++day) {
    if (engine::ControlButton* button = claimButton(day))
      UiService::getInstance()->setLabelOutLine(button);
  }
  // The effect is optional: a layout without it still gets its buttons outlined above.
  if (particle_2FX_) {
    resetParticles(particle_2FX_.get());
    // The particles move with the page when it scrolls.
    particle_2FX_->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
  }
}

engine::Node* SevenDayRewardCell::dayNode(int day) const {
  // The whole `&&` chain is the condition, so days 0 and 8 answer null without a lookup, as does a
  // missing root.
  return rootNode_ && day >= 1 && day <= kDays ? rootNode_->getChildByTag(day) : nullptr;
}

engine::ControlButton* SevenDayRewardCell::claimButton(int day) const {
  engine::Node* node = dayNode(day);
  // Null when the day node, the tagged child or its button type is missing, so callers need only
  // this one check.
  return node ? dynamic_cast<engine::ControlButton*>(node->getChildByTag(kButtonTag)) : nullptr;
}

void SevenDayRewardCell::initWithData(const NoticeInfo* notice) {
  if (notice)
    showDays();
}

void SevenDayRewardCell::showDays() {
  NoticeDao* notices = NoticeDao::getInstance();
  const int nextDay = notices->nextSevenDay();
  const bool openToday = TimeUtil::todayIsDo("isSevenDayReward", false);
  for (int day = 1; day <= kDays; ++day) showDay(day, nextDay, openToday);
}

void SevenDayRewardCell::showDay(int day, int nextDay, bool openToday) {
  engine::Node* node = dayNode(day);
  if (!node)
    return;
  const NoticeItemInfo* item = itemOfDay(day);
  // Set both ways, so a day hidden earlier comes back when an item is found for it.
  node->setVisible(item != nullptr);
  engine::ControlButton* button = claimButton(day);
  if (!item) {
    // Fewer than seven days: nothing to show or take.
    if (button)
      button->setEnabled(false);
    return;
  }
  const GoodsInfo* goods = CatalogueGoods::find(item->getItemId(), kScreenName);
  // The name is filled only when the icon is there too. Goods not found in the catalogue give an
  // empty name, and the icon is handed the null.
  if (auto* icon = dynamic_cast<EveryDayRewardCell*>(node->getChildByTag(kIconTag))) {
    icon->showGoods(goods, item->getItemNum());
    if (auto* name = dynamic_cast<engine::Label*>(node->getChildByTag(kNameTag))) {
      name->setString(
          goods ? LanguageService::getInstance()->getInternationString(goods->getGoodsName()) : "");
    }
  }
  if (!button)
    return;
  // Tested before the next day is compared, so a taken day is closed and captioned whatever the
  // Dao answers. The caption is a child of the button, which is why its tag can equal that of the
  // name label, a child of the day node.
  if (isTaken(day)) {
    activity_button::setOpen(button, false);
    if (auto* caption = dynamic_cast<engine::Sprite*>(button->getChildByTag(kCaptionTag)))
      static_cast<void>(
          caption->setTexture(kReceivedCaption));  // a missing picture keeps the file's
    return;
  }
  // With days 1 and 2 taken and 3 next, day 3 is open while today's gift is still to be had and
  // closed once it is not; days 4 to 7 are closed either way.
  activity_button::setOpen(button, day == nextDay && openToday);
}

void SevenDayRewardCell::setScrollView(engine::ScrollView* view) {
  scrollView_ = view;
  for (int day = 1; day <= kDays; ++day) {
    engine::Node* node = dayNode(day);
    if (auto* icon =
            node ? dynamic_cast<EveryDayRewardCell*>(node->getChildByTag(kIconTag)) : nullptr)
      icon->setScrollView(view);
  }
}

void SevenDayRewardCell::onReceive(engine::Ref* sender, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (isClickGuarded() || !button || !button->getParent())
    return;
  setClickGuarded(true);
  // One selector serves all seven buttons; the tag of the button's parent, the day node, tells
  // which day was pressed.
  const int day = button->getParent()->getTag();
  NoticeDao* notices = NoticeDao::getInstance();
  // The Dao takes the next day only, once a day; a refused claim leaves the page as it is.
  if (notices->reward(notices->getItemInfoByTypeAndIndex(NoticeDao::kSevenDay, day))) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    engine::log("seven-day page: day %d taken", day);
    // All days are redrawn, not just the one claimed, because the claim also changes the next day
    // and whether today is open.
    showDays();
    engine::NotificationCenter::getInstance()->postNotification("check_tips");
  }
  setClickGuarded(false);
}
