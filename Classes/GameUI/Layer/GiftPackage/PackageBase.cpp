/*
 * Carries an offer through its purchase, for money or diamonds, and holds the helpers that both
 * page looks use to fill themselves. onBuy takes the click guard and picks the road; each road
 * ends in finishPurchase after a successful grant or in failPurchase otherwise. Money is granted
 * later, from the pay closure, while diamonds are granted within the same call. The guard and
 * resumeOnFailure_ are the state shared between these steps: the first blocks repeated presses,
 * the second remembers that a paused page must run again if nothing is bought.
 */
#include "GameUI/Layer/GiftPackage/PackageBase.h"

#include <map>
#include <optional>
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/GiftPackage/GiftPrices.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

// Purchases are reported under the first id of the gift-pack event list.
constexpr int kPurchaseEvent = analytics_event::kGiftPacks[0];
constexpr int kChannelCodeType = 4;
constexpr int kDiamondPage = 2;
// The gift-pack layouts that stop the offers for the day after a value pack was bought.
constexpr int kDailyLayout = 2;
constexpr int kNoOffersLayout = 3;
constexpr int kOutlineWidth = 2;
constexpr int kDigitWidth = 17;
constexpr int kDigitHeight = 25;
constexpr float kFirstLanguageDigitsX = 10.0f;

int codeType() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type");
}

// Decides whether a player short of diamonds is sent to the mall; buyForDiamonds ends the purchase
// at once when this is false.
[[nodiscard]] bool shortfallOpensMall() {
  const int type = codeType();
  return type != 3 && type != 6;
}

// Sends one general report and, if the page has an event id, a second one 100 below it: an event
// id of 100250 is reported as 100150. An id of 0 means the page has none.
void reportPurchase(int bagId, int eventId) {
  const std::string id = std::to_string(bagId);
  JniService::onEventOneByOne(kPurchaseEvent, "giftBagId", id, "", "");
  if (eventId != 0)
    JniService::onEventOneByOne(eventId - 100, "giftBagId", id, "", "");
}

// Shows nothing for an empty map. In that case showAfterLayer is not called from here either,
// since it hangs on the dialog's close.
void showGoods(const std::map<int, int>& goods) {
  if (goods.empty())
    return;
  if (GetDialog* dialog = GetDialog::showGetDialog(goods))
    dialog->setCloseCallback([] { UiService::getInstance()->showAfterLayer(); });
}

}  // namespace

// True for 11 to 14 and for 19. The single pack, 10, lies just below the range and has no
// countdown.
bool PackageBase::isTimedType(int packType) {
  return packType == GIFTPACKAGE_ONLINE ||
         (packType >= GIFTPACKAGE_TIMED_FIRST && packType <= GIFTPACKAGE_TIMED_LAST);
}

GiftPackGrant::Equip PackageBase::equipment() {
  return isTrialRunning() ? GiftPackGrant::Equip::kWingmanOnly : GiftPackGrant::Equip::kAll;
}

bool PackageBase::isTrialRunning() {
  return GameService::getInstance()->getTryGunId() > 0;
}

void PackageBase::initWithInfo(int packType, TriggerGiftBagInfo* offer) {
  packType_ = packType;
  offer_ = offer;
}

// Looks the bag up anew on each call, as the page stores only the offer. A page without an offer
// returns null silently; only an offer whose bag is missing is logged.
GiftBagInfo* PackageBase::bag() const {
  if (!offer_)
    return nullptr;
  GiftBagInfo* bag = GiftBagInfoFinder::byId(offer_->getGiftId()).record();
  if (!bag)
    LOG_WARNING("the gift offer %d has no bag %d", offer_->getId(), offer_->getGiftId());
  return bag;
}

// An item id of 0 marks an empty slot, and an id without a record is treated the same way. With
// items 5, 0 and 7, the first and third cells are shown if their records exist, and the second is
// hidden.
void PackageBase::fillItemCells(EveryDayRewardCell* const (&cells)[3], const GiftBagInfo& bag) {
  for (int slot = 0; slot < 3; ++slot) {
    const int itemId = bag.getItemByIndex(slot);
    GiftBagItemsInfo* item = itemId != 0 ? GiftBagItemsInfoFinder::byId(itemId).record() : nullptr;
    if (!cells[slot])
      continue;
    cells[slot]->setVisible(item != nullptr);
    if (item)
      cells[slot]->initCellOfOnline(item->getItemId(), item->getNumber());
  }
}

std::string PackageBase::textOf(const std::string& key) {
  return DictionaryDao::getInstance()->findInfoStringValue(key);
}

std::string PackageBase::languageImage(const std::string& path) {
  return LanguageService::getInstance()->returnLanguageImage(path);
}

void PackageBase::setText(engine::Label* label, const std::string& text) {
  if (label)
    label->setString(text);
}

// Meant to be called from onNodeLoaded, when the nodes are bound. Null labels, particles and cells
// are skipped, because the layer files need not contain all of them.
void PackageBase::setUpLoaded(engine::ControlButton* buy,
                              std::initializer_list<engine::Label*> labels,
                              engine::ParticleSystemQuad* particles,
                              EveryDayRewardCell* const (&cells)[3]) {
  UiService::getInstance()->setLabelOutLine(buy);
  for (engine::Label* label : labels) {
    if (label)
      label->enableOutline(engine::Color4B::BLACK, kOutlineWidth);
  }
  if (particles)
    particles->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
  for (EveryDayRewardCell* cell : cells) {
    if (cell)
      cell->setSwallow(true);
  }
}

engine::LabelAtlas* PackageBase::makeDiscountDigits(engine::Node* priceNode) {
  if (!priceNode)
    return nullptr;
  const std::string sheet = DictionaryDao::getInstance()->findInfoPathValue("POWER_NUM_FILE_1");
  // The sheet's first glyph is '0', so the strings set later must consist of digits.
  engine::LabelAtlas* digits =
      engine::LabelAtlas::create("0", sheet, kDigitWidth, kDigitHeight, '0');
  if (!digits)
    return nullptr;
  // The price node becomes the parent, so the digits move and hide with it.
  priceNode->addChild(digits);
  if (LanguageService::getInstance()->getLanguage() == 0)
    digits->setPositionX(kFirstLanguageDigitsX);
  return digits;
}

void PackageBase::showTwoLabelPrice(engine::Label* full, engine::Label* price,
                                    engine::LabelAtlas* digits, const GiftBagInfo& bag) {
  const GiftPrices::TwoLabels texts = GiftPrices::moneyLabels(bag);
  setText(full, texts.full);
  setText(price, texts.price);
  if (digits)
    digits->setString(std::to_string(bag.getDiscount()));
}

void PackageBase::addArrow() {
  engine::ControlButton* button = buyButton();
  if (!button || !rootNode_)
    return;
  // The inverse scale cancels the root's own: at a root scale of 0.5 the hand gets 2. A scale of 0
  // falls back to 1 to avoid dividing by zero.
  const float scaleX = rootNode_->getScaleX() != 0 ? 1.0f / rootNode_->getScaleX() : 1.0f;
  const float scaleY = rootNode_->getScaleY() != 0 ? 1.0f / rootNode_->getScaleY() : 1.0f;
  // The hand is the parent's child; the page does not keep it.
  static_cast<void>(GuideDialog::addGuideDialogToNode(button, scaleX, scaleY));
}

void PackageBase::buyFromConfirmation() {
  // Set before onBuy, because the purchase can fail inside that call and failPurchase must already
  // know that the page is paused.
  resumeOnFailure_ = true;
  onBuy();
  // A free guard with the flag still set means that onBuy returned without starting anything, for
  // example because the bag is missing. A failure or success inside onBuy has already cleared the
  // flag, and a purchase still waiting normally holds the guard.
  if (!isClickGuarded() && resumeOnFailure_)
    failPurchase();
}

// The flag is cleared before resuming, so a second failure report frees the guard again but does
// not resume the page twice.
void PackageBase::failPurchase() {
  clearGuard();
  if (resumeOnFailure_) {
    resumeOnFailure_ = false;
    resumePage();
  }
}

void PackageBase::onBuy() {
  if (isClickGuarded())
    return;
  GiftBagInfo* offerBag = bag();
  if (!offerBag)
    return;
  // Taken only after the bag is found; taken earlier, the return above would leave the button
  // blocked.
  setClickGuarded(true);
  if (offer_->getBillingId() != 0)
    buyForMoney();
  else
    buyForDiamonds(*offerBag);
}

void PackageBase::buyForMoney() {
  engine::RefPtr<PackageBase> page(this);
  const JniService::Callback success = [page] { page->grantBought(); };
  const JniService::Callback failure = [page] { page->failPurchase(); };
  bool started = false;
  if (codeType() == kChannelCodeType) {
    // Set before the pay call, so the guard is freed in time even if no closure ever runs. It
    // leaves resumeOnFailure_ alone, so a later failure still resumes a paused page.
    scheduleOnce([this](float) { clearGuard(); }, kChannelGuardSeconds, "channelGuard");
    started = JniService::toPay(offer_->getBillingId(), packType_, offer_->getReorderId(), success,
                                failure);
  } else {
    started = JniService::toPay(offer_->getBillingId(), packType_, success, failure);
  }
  if (!started)
    failPurchase();
}

void PackageBase::buyForDiamonds(const GiftBagInfo& offerBag) {
  const int price = offerBag.getMedelNeed();
  PlayerService* player = PlayerService::getInstance();
  // The price is passed negated, as a change to the balance; a false result takes the shortfall
  // road.
  if (!player->isMoreDiamond(-price, true)) {
    // Null when this code type opens no mall or when the mall could not be shown. Either way no
    // close callback will come, so the purchase must fail here.
    MallDialog* mall = shortfallOpensMall()
                           ? MallDialog::showMallDialog(kDiamondPage, nullptr, nullptr, false)
                           : nullptr;
    if (!mall) {
      failPurchase();
      return;
    }
    // The mall keeps an opener's closure for its market page only: the page's guard is freed
    // by the mall's own close callback, which runs when the mall goes.
    engine::RefPtr<PackageBase> page(this);
    mall->setCloseCallback([page] { page->failPurchase(); });
    return;
  }
  const std::optional<GiftPackGrant::Granted> granted =
      GiftPackGrant::buyWithDiamonds(*offer_, packType_, price, equipment());
  if (!granted) {
    failPurchase();
    return;
  }
  // The bag id is added to the base reason: bag 12 is reported as 800012 with its price.
  JniService::onEventDiamondByCost(offerBag.getId() + kDiamondCostReason, price);
  finishPurchase(*granted);
}

// Runs after the payment has succeeded, so a missing grant is logged as an error and not treated
// as an ordinary refusal.
void PackageBase::grantBought() {
  const std::optional<GiftPackGrant::Granted> granted =
      GiftPackGrant::grant(*offer_, packType_, equipment());
  if (!granted) {
    LOG_ERROR("the paid gift offer %d was not granted", offer_->getId());
    failPurchase();
    return;
  }
  finishPurchase(*granted);
}

void PackageBase::finishPurchase(const GiftPackGrant::Granted& granted) {
  clearGuard();
  // Cleared so that buyFromConfirmation, if the success arrived inside onBuy, does not mistake it
  // for a purchase that never started.
  resumeOnFailure_ = false;
  reportPurchase(offer_->getGiftId(), eventId_);
  if (offer_->getWeaponId() != 0)
    addWeapon(granted);
  else
    showGoods(granted.goods);
  UiService* ui = UiService::getInstance();
  const int layout = ui->getGiftPackageType();
  if (packType_ != GIFTPACKAGE_ONLINE && (layout == kDailyLayout || layout == kNoOffersLayout) &&
      (packType_ == GIFTPACKAGE_WEAPON || packType_ == GIFTPACKAGE_SKIN) &&
      GameService::getInstance()->getTryGunId() == 0)
    ui->setIsShowGiftFalse();
  // A page that left the scene while its purchase ran has no carousel to tell. The callback
  // may close the carousel, which lets the page go: it lives until the callback returns.
  const engine::RefPtr<PackageBase> keep(this);
  if (isRunning()) {
    if (BuyCallback callback = buyCallback_)
      callback(this);
    else
      removeSelf();
  }
  SoundService::getInstance()->playEffect("wq_buyweapon", false);
}

// Goods must be sorted out first, because whatever is not a weapon further down is revealed as a
// wingman.
void PackageBase::addWeapon(const GiftPackGrant::Granted& granted) {
  if (granted.extra == GiftPackGrant::Extra::kGoods) {
    showGoods(granted.goods);
    return;
  }
  if (granted.extra == GiftPackGrant::Extra::kWeapon && isTrialRunning())
    return;
  GetWeaponsDialog* reveal = GetWeaponsDialog::createInstance();
  if (!reveal)
    return;
  if (granted.extra == GiftPackGrant::Extra::kWeapon)
    reveal->showWeapon(granted.extraId, granted.weaponType);
  else
    reveal->showWingman(granted.extraId);
  // Handed over before the reveal enters the scene, so the goods are ready when it starts.
  reveal->setAfterShowItem(granted.goods);
  SceneManager::getInstance()->addNodeToScene(GetWeaponsDialog::kOverlayName, reveal,
                                              engine::Vec2(0, 0));
}
