/*
 * Carries a lost stage from loading to leaving, with purchases in between. onNodeLoaded locks the
 * clicks, fills in the prices and records a PVP loss; onEnter commits, becomes the animation
 * delegate, fills the gun and skin cells and subscribes to updates. The end of the entry timeline
 * lifts the lock and may lead to a gift offer. Purchases run through buyProp, which charges before
 * it grants, and onExit commits again and takes back the subscriptions.
 */
#include "GameUI/Layer/BattleResult/SettlementFailDialog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/ReadyInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/ReadyInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kButtonSound = "zy_button";
constexpr const char* kEquippedEvent = "showEquiped";
constexpr const char* kSkinUpdate = "skin_update";
constexpr const char* kCheckTips = "check_tips";
constexpr int kGunSlots[] = {1, 2};
constexpr int kGold = 0;
constexpr int kDiamonds = 1;
constexpr int kItemEvent = 820000;
constexpr int kFilledSlotLook = 1;
// The gift packs offered at the end of the timeline: a PVP fight's skin pack, any other's
// timed pack, with the analytics event of the offer.
constexpr int kPvpGiftKind = 3;
constexpr int kTimedGiftKind = 11;
constexpr int kGiftEventId = 100111;

// The goods and the message of each offer, by the offer's index.
struct Offer {
  const char* messageKey;
  int goodsId;
};
// Read with the button's index minus 1: button 1 takes the first entry, goods 3, and button 2 the
// second, goods 4.
constexpr Offer kOffers[] = {{"BUYGRENADE", 3}, {"BUYBLOODBAG", 4}, {"BUYBIGSKILL", 6}};

// Without a current stage the type is 0, so callers can compare the result without a null check of
// their own.
int crossType() {
  const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
  return stage ? stage->getCrossType() : 0;
}

// The format may hold at most one conversion, and it has to be for an int. The buffer leaves room
// for 255 bytes and the terminator; longer text is cut there.
std::string formatted(const std::string& format, int value) {
  char text[256];
  std::snprintf(text, sizeof text, format.c_str(), value);
  return text;
}

void toast(const std::string& text) {
  if (PopUpDialog* popUp = PopUpDialog::getInstance())
    popUp->showMessage(text);
}

}  // namespace

const SettlementFailDialog::Members& SettlementFailDialog::members() {
  static const Members table = {{"infernalFx", &SettlementFailDialog::infernalFx_},
                                {"buy_1Control", &SettlementFailDialog::buy1Control_},
                                {"buy_2Control", &SettlementFailDialog::buy2Control_},
                                {"number_1Label", &SettlementFailDialog::number1Label_},
                                {"number_2Label", &SettlementFailDialog::number2Label_},
                                {"priceLabel1", &SettlementFailDialog::priceLabel1_},
                                {"priceLabel2", &SettlementFailDialog::priceLabel2_},
                                {"diamondsSprite1", &SettlementFailDialog::diamondsSprite1_},
                                {"diamondsSprite2", &SettlementFailDialog::diamondsSprite2_},
                                {"returnControl", &SettlementFailDialog::returnControl_},
                                {"againControl", &SettlementFailDialog::againControl_},
                                {"weaponCCB1", &SettlementFailDialog::weaponCCB1_},
                                {"weaponCCB2", &SettlementFailDialog::weaponCCB2_}};
  return table;
}

const SettlementFailDialog::Selectors& SettlementFailDialog::selectors() {
  static const Selectors table = {{"onBuy_1", &SettlementFailDialog::onBuy_1},
                                  {"onBuy_2", &SettlementFailDialog::onBuy_2},
                                  {"onReturn", &SettlementFailDialog::onReturn},
                                  {"onAgain", &SettlementFailDialog::onAgain}};
  return table;
}

std::vector<ScreenLoaderPair> SettlementFailDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), WeaponCell::ownLoader(), ownLoader()};
}

void SettlementFailDialog::onNodeLoaded(engine::Node* /*node*/,
                                        engine::NodeLoader* /*nodeLoader*/) {
  // The guard set here is lifted by completedAnimationSequenceNamed or onExit, so if the entry
  // timeline is not played the buttons stay locked while the dialog is shown.
  setClickGuarded(true);
  UiService* ui = UiService::getInstance();
  for (engine::ControlButton* button :
       {buy1Control_.get(), buy2Control_.get(), returnControl_.get(), againControl_.get()})
    ui->setLabelOutLine(button);
  if (infernalFx_) {
    resetParticles(infernalFx_.get());
    infernalFx_->stopSystem();
  }
  SoundService::getInstance()->playEffect("js_over", false);
  initPropDataInfo();
  // Done at loading and not in onEnter, so entering the scene again does not record the same loss
  // twice. The writes are committed by onEnter.
  recordPvpLoss();
}

void SettlementFailDialog::initPropDataInfo() {
  // Each price label shows the price of the row its button sells, so that the price shown is
  // the price taken whatever the order of the offer rows.
  const std::pair<engine::Label*, int> labels[] = {{priceLabel1_.get(), 1},
                                                   {priceLabel2_.get(), 2}};
  for (const auto& [label, index] : labels) {
    // Without a row or a label the text from the screen file stays as it is.
    const ReadyInfo* offer = offerOf(index);
    if (label && offer)
      label->setString(std::to_string(offer->getPrice()));
  }
}

ReadyInfo* SettlementFailDialog::offerOf(int index) {
  return ReadyInfoDao::getInstance()->getReadyInfoById(index + 1);
}

// The steps go from general to specific: the battle task and the streak reset apply to each PVP
// loss, even when the opponent's data is missing, while the record needs that data and is written
// last.
void SettlementFailDialog::recordPvpLoss() {
  if (crossType() != CROSS_TYPE_PVP)
    return;
  TaskService::getInstance()->checkTask(EM_TASK_BATTLE, 1);
  if (!DictionaryDao::getInstance()->setValue(0, "last_win", true))
    LOG_WARNING("the PVP win streak is not reset in the save");
  const PVPDataObj* opponent = GameService::getInstance()->getPvpData();
  if (!opponent || !opponent->getRankInfo()) {
    LOG_WARNING("a PVP loss without the fight's opponent writes no record");
    return;
  }
  // A lost revenge leaves here, after it has already counted for the task and the streak.
  if (opponent->getRevengeInfo())
    return;
  const Rank& rank = *opponent->getRankInfo();
  const UserSkinImageInfo* image =
      UserSkinService::getInstance()->getSkinImageInfo(opponent->getSkinId());
  // A skin without image information is recorded with an empty icon, so the record is not lost
  // over it.
  if (!PVPDao::getInstance()->savePVPRecord(rank.getName(), rank.getScore(),
                                            image ? image->getIcon() : "", opponent->getSkinId(), 0,
                                            1))
    LOG_WARNING("the lost PVP fight's record is not saved");
}

// Reads showAgain_ at the moment of the call, so setShowAgain has to come first. Both timelines
// end in the same handling in completedAnimationSequenceNamed.
void SettlementFailDialog::playTimeLine() {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(showAgain_ ? kTimeline : kVipTimeline);
}

void SettlementFailDialog::onEnter() {
  DialogLayer::onEnter();
  // Saves what loading wrote, such as the PVP record. A failure is only logged, and onExit commits
  // once more.
  if (!DataBaseService::getInstance()->commit())
    LOG_WARNING("the lost battle's writes are not all saved yet");
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  initGunDataInfo();
  initSkinDataInfo();
  checkTips();
  observe();
}

// Each registration here needs its counterpart in forget. The two notifications are removed by
// observer and name, the equip listener through the pointer kept in equipListener_.
void SettlementFailDialog::observe() {
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(
      this, [this](engine::Ref*) { initSkinDataInfo(); }, kSkinUpdate, nullptr);
  centre->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, kCheckTips, nullptr);
  // The event's user data is the message text (a std::string) the equipping cell shows.
  equipListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      kEquippedEvent, [](engine::EventCustom* event) {
        // An event without text shows no message, but the power check below still runs.
        if (const auto* text = static_cast<const std::string*>(event->getUserData()))
          toast(*text);
        // The equip may have raised the player's power: the power-up popup when it did.
        GameService::getInstance()->addZhanLi(0, false);
      });
}

// The notification callbacks capture this dialog, so they must be gone before it is destroyed.
// Clearing equipListener_ makes a second call skip the listener's removal.
void SettlementFailDialog::forget() {
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->removeObserver(this, kSkinUpdate);
  centre->removeObserver(this, kCheckTips);
  if (equipListener_)
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(equipListener_);
  equipListener_ = nullptr;
}

void SettlementFailDialog::onExit() {
  DialogLayer::onExit();
  // Covers the purchases made since onEnter's commit.
  if (!DataBaseService::getInstance()->commit())
    LOG_WARNING("the lost battle's writes are not all saved yet");
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  forget();
  UiService::getInstance()->setEnhancement(true);
  setClickGuarded(false);
}

// Compares the guns in slots 1 and 2 and keeps the one with the higher damage per second in gun_,
// with its slot in gunSlot_. A tie stays with slot 1: 120 against 120 shows the first gun, 120
// against 121 the second. A missing first gun counts as 0. If neither is found, gunSlot_ is 1,
// gun_ is null and the cell is left untouched.
void SettlementFailDialog::initGunDataInfo() {
  PlayerService* player = PlayerService::getInstance();
  const int first = player->getEquipmentWeaponId(kGunSlots[0]);
  const int second = player->getEquipmentWeaponId(kGunSlots[1]);
  WeaponsDao* weapons = WeaponsDao::getInstance();
  PlayerWeapons* firstGun = weapons->findPlayerWeaponsById(first);
  gunSlot_ = kGunSlots[0];
  gun_ = firstGun;
  // The second lookup is skipped only when slot 2 is empty while slot 1 is filled.
  if (!(second == 0 && first != 0)) {
    PlayerWeapons* secondGun = weapons->findPlayerWeaponsById(second);
    const int firstDps = firstGun ? firstGun->getWeaponsDps() : 0;
    if (secondGun && secondGun->getWeaponsDps() > firstDps) {
      gunSlot_ = kGunSlots[1];
      gun_ = secondGun;
    }
  }
  if (weaponCCB1_ && gun_) {
    weaponCCB1_->initView(gun_.get());
    weaponCCB1_->playTimeLine(kFilledSlotLook);
  }
}

// Runs on entry and again at each "skin_update", so the cell follows a change of skin while the
// dialog is open. If the skin or its state is not found, the cell keeps its previous view.
void SettlementFailDialog::initSkinDataInfo() {
  UserSkinService* skins = UserSkinService::getInstance();
  const UserSkinInfo* using_ = skins->getUsingSkinInfo();
  UserSkin* skin = using_ ? skins->getUserSkinState(using_->getId()) : nullptr;
  if (weaponCCB2_ && skin) {
    weaponCCB2_->initView(skin);
    weaponCCB2_->playTimeLine(kFilledSlotLook);
  }
}

void SettlementFailDialog::checkTips() {
  // The upgrade hints of the gun and skin shown are not drawn on this dialog.
}

void SettlementFailDialog::completedAnimationSequenceNamed(const char* name) {
  const std::string finished = name;
  // Other sequences can end on the same manager; only the two entry timelines may unlock the
  // buttons.
  if (finished != kTimeline && finished != kVipTimeline)
    return;
  // Unlocked before the gift is considered, so the buttons work whether or not an offer appears.
  setClickGuarded(false);
  if (UiService::getInstance()->IsShowGift())
    showGiftPackage();
}

// Picks at most one pack, with 0 meaning none. PVP fights can get only kind 3, VIP boss fights get
// nothing, and other stages can get kind 11. The caller's IsShowGift test covers every kind;
// called directly, this method repeats that test only for the timed pack without "playVedio".
void SettlementFailDialog::showGiftPackage() {
  PayInfoDao* pay = PayInfoDao::getInstance();
  UiService* ui = UiService::getInstance();
  const int kind = crossType();
  int gift = 0;
  if (kind == CROSS_TYPE_PVP) {
    if (pay->isSwitchOn(kPvpGiftKind, 0) && pay->isShowGiftByWeapon(kPvpGiftKind))
      gift = kPvpGiftKind;
  } else if (kind != CROSS_TYPE_VIP_BOSS && pay->isSwitchOn(kTimedGiftKind, 0)) {
    const bool video = PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0;
    if (video || (pay->isShowTimePackage(1.0f) && ui->IsShowGift()))
      gift = kTimedGiftKind;
  }
  if (gift != 0)
    static_cast<void>(ui->showGiftBag(gift, 0, nullptr, AFTER_GOTO_NONE, kGiftEventId, false));
}

void SettlementFailDialog::onBuy_1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  buyProp(1);
}

void SettlementFailDialog::onBuy_2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  buyProp(2);
}

// Uses isClickGuarded and not beginClick, so a purchase does not lock the dialog and the same item
// can be bought again. With a coefficient of 5, buyProp(1) charges the price of row 2, shows the
// "BUYGRENADE" text with 5 and grants 5 of goods 3.
void SettlementFailDialog::buyProp(int index) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kButtonSound, false);
  const ReadyInfo* offer = offerOf(index);
  // Checked before paying, so no price is taken for an index that has no goods to grant.
  if (!offer || index < 1 || index > static_cast<int>(std::size(kOffers))) {
    LOG_WARNING("the stage-failed dialog has no offer %d", index);
    return;
  }
  if (!pay(offer->getPrice(), offer->getCurrencytype()))
    return;
  const Offer& goods = kOffers[index - 1];
  // One count feeds both the message and the grant, which keeps the two in agreement.
  const int count = offer->getCoefficient();
  toast(formatted(DictionaryDao::getInstance()->findInfoStringValue(goods.messageKey), count));
  GoodsDao::getInstance()->setPlayerProps(goods.goodsId, count, true);
  JniService::onEventOneByOne(kItemEvent, "goodId", std::to_string(goods.goodsId), "", "");
}

// A row whose currency is neither 0 nor 1 passes without a charge.
bool SettlementFailDialog::pay(int price, int currencyType) {
  if (currencyType == kGold)
    return PriceCharge::payGold(price);
  if (currencyType == kDiamonds)
    return PriceCharge::payDiamonds(price);
  return true;
}

void SettlementFailDialog::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // onReturn and onAgain share this guard: the first press of either wins, and later presses,
  // including those on the buy buttons, are ignored.
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kButtonSound, false);
  hide();
  GameService::getInstance()->exitWar();
}

void SettlementFailDialog::onAgain(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kButtonSound, false);
  GameService::getInstance()->reStart();
}
