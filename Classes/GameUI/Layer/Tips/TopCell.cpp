/*
 * Keeps a title bar's gold and diamond counts current and turns its button presses into mall pages
 * or the back action supplied by the embedding screen. Entering a scene subscribes to the balance
 * notification and leaving it unsubscribes, so the two overrides must stay paired. The buttons
 * share one click guard: the mall buttons only test it, while back takes it and so shuts the
 * others as well.
 */
#include "GameUI/Layer/Tips/TopCell.h"

#include <string>

#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/MallShortcut.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "engine/events/NotificationCenter.h"

namespace {

// Subscribing and unsubscribing must use the same name, or the observer would outlive its
// registration's purpose.
const char* const kUpdateDiamondGold = "update_diamond_gold";
const char* const kClickSound = "zy_button";

// By EM_TOPCELL_TITLE.
const char* const kTitlePictures[] = {
    "ui/Weapon/Weapon_Text_Weapon.png",
    "ui/Hero/Hero_Text_Hero.png",
    "ui/Map/Map_Text_Title_1.png",
    "ui/Map/Map_Text_Title_2.png",
    "ui/Battle/Battle_Text_Battle.png",
    "ui/Rank/Endless_Texe_Endless.png",
    "ui/HomePage/Home_Title_Text_Achievement.png",
    "ui/HomePage/Home_Title_Text_Treasure.png",
    "ui/HomePage/Home_Title_Text_Task.png",
    "ui/HomePage/Home_Title_Text_Detial.png",
    "ui/HomePage/Home_Title_Text_Vip.png",
};

void playClick() {
  SoundService::getInstance()->playEffect(kClickSound, false);
}

// A label the screen file did not bind is skipped, so a bar without one of the counts still works.
void setNumber(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

const TopCell::Members& TopCell::members() {
  static const Members table = {
      {"diamondsLabel", &TopCell::diamondsLabel_}, {"moneyLabel", &TopCell::moneyLabel_},
      {"moneySprite", &TopCell::moneySprite_},     {"diamondsSprite", &TopCell::diamondsSprite_},
      {"titleSprite", &TopCell::titleSprite_},     {"backControl", &TopCell::backControl_}};
  return table;
}

const TopCell::Selectors& TopCell::selectors() {
  static const Selectors table = {{"onMoney", &TopCell::onMoney},
                                  {"onDiamond", &TopCell::onDiamond},
                                  {"onMall", &TopCell::onMall},
                                  {"onBack", &TopCell::onBack}};
  return table;
}

// The bound follows the table's own size: with its eleven entries, 10 gives the last picture,
// while 11 and -1 give null.
const char* TopCell::titlePicture(int title) {
  constexpr int kTitles = static_cast<int>(sizeof(kTitlePictures) / sizeof(kTitlePictures[0]));
  return title >= 0 && title < kTitles ? kTitlePictures[title] : nullptr;
}

void TopCell::initTitle(int title) {
  const char* picture = titlePicture(title);
  if (picture && titleSprite_)
    titleSprite_->setTexture(picture);
}

void TopCell::updateGoldAndDiamond(engine::Ref* /*sender*/) {
  setNumber(moneyLabel_.get(), PlayerService::getInstance()->getMoney());
  setNumber(diamondsLabel_.get(), PlayerService::getInstance()->getDiamond());
}

void TopCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
}

void TopCell::onEnter() {
  CCBLayer::onEnter();
  // The lambda holds a bare `this`, so `onExit` has to remove it before the bar can be destroyed.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* sender) { updateGoldAndDiamond(sender); }, kUpdateDiamondGold,
      nullptr);
  // Changes posted while the bar was out of the scene were missed, so the counts are read once
  // directly.
  updateGoldAndDiamond(nullptr);
}

void TopCell::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateDiamondGold);
}

void TopCell::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openShop(MALL_GOLD);
}

void TopCell::onDiamond(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openShop(MALL_DIAMOND);
}

void TopCell::onMall(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Tested but not taken, so the bar's buttons still react once the mall has been opened.
  if (isClickGuarded())
    return;
  playClick();
  MallShortcut::openMonthCardPage(nullptr);
}

void TopCell::onBack(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  playClick();
  if (!backCallback_)
    return;
  // The callback usually takes the bar's screen away: the bar and the callback live until it
  // returns.
  engine::RefPtr<TopCell> keptWhileBack(this);
  // Run from a copy because the callback may call `setBackCallback`, which would replace the
  // function object while it is executing.
  std::function<void()> callback = backCallback_;
  callback();
}

void TopCell::openShop(int page) {
  // Gold and diamond presses both pass through here, which keeps the guard test ahead of the click
  // sound.
  if (isClickGuarded())
    return;
  playClick();
  MallShortcut::openCurrencyPage(page, nullptr);
}
