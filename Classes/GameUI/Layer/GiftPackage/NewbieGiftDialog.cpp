/*
 * Shows one gift bag and gives out its contents, either directly or after a payment succeeds.
 * `initWithInfo` settles which bag is shown and whether it is free, and the later steps read those
 * stored results instead of working them out again. A press on the receive button leads to
 * `grant`, at once or through the pay closure. Every way of ending goes through `close`, which
 * removes the dialog and moves a running tutorial on.
 */
#include "GameUI/Layer/GiftPackage/NewbieGiftDialog.h"

#include <optional>
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/GiftPackage/GiftPrices.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GiftPackGrant.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneFactory.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kBlackSwitch = 1;
constexpr int kFirstFreeBag = 6002;
constexpr int kLastFreeBag = 6005;
constexpr int kFreeBagStep = 100;
constexpr int kChannelCodeType = 4;
constexpr float kMessageSeconds = 2.0f;
constexpr const char* kReorderUpdate = "reorder_update";

// Reads the same setting that picks the black look, where the value is 1, so a dialog in that look
// doesn't swap its bag unless the setting changes between creation and filling.
[[nodiscard]] bool freeSwitch() {
  const int type = UiService::getInstance()->getGuidePackageType();
  return type == 2 || type == 3;
}

}  // namespace

const NewbieGiftDialog::Members& NewbieGiftDialog::members() {
  static const Members table = {{"propCCB1", &NewbieGiftDialog::propCCB1_},
                                {"propCCB2", &NewbieGiftDialog::propCCB2_},
                                {"propCCB3", &NewbieGiftDialog::propCCB3_},
                                {"receiveControl", &NewbieGiftDialog::receiveControl_},
                                {"closeControl", &NewbieGiftDialog::closeControl_},
                                {"priceLabel", &NewbieGiftDialog::priceLabel_},
                                {"infernalFx", &NewbieGiftDialog::infernalFx_},
                                {"closeNode", &NewbieGiftDialog::closeNode_}};
  return table;
}

const NewbieGiftDialog::Selectors& NewbieGiftDialog::selectors() {
  static const Selectors table = {{"onReceive", &NewbieGiftDialog::onReceive},
                                  {"onClose", &NewbieGiftDialog::onClose}};
  return table;
}

std::vector<ScreenLoaderPair> NewbieGiftDialog::screenLoaders() {
  return {ownLoader(),
          {EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()}};
}

NewbieGiftDialog* NewbieGiftDialog::createInstance() {
  const bool black = UiService::getInstance()->getGuidePackageType() == kBlackSwitch;
  const std::string file = std::string(kFileName) + (black ? "_black" : "");
  // The cast gives null both when no layer was read and when its root is of another class, so the
  // log below covers both cases.
  auto* dialog =
      dynamic_cast<NewbieGiftDialog*>(SceneFactory::getLayer(file.c_str(), screenLoaders()));
  if (!dialog) {
    LOG_NOTE("the newbie gift could not be read from %s", file.c_str());
    return nullptr;
  }
  dialog->setName(kOverlayName);
  return dialog;
}

void NewbieGiftDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  resetParticles(infernalFx_.get());
}

// Must run before the dialog is of use: without an offer, `onReceive` returns at once. A row with
// id -1 counts as missing, just like null.
void NewbieGiftDialog::initWithInfo(int offerId) {
  TriggerGiftBagInfo* offer = PayInfoDao::getInstance()->findTriggerGiftBagInfoById(offerId);
  if (!offer || offer->getId() == -1) {
    LOG_WARNING("there is no newbie gift %d to show", offerId);
    return;
  }
  offer_ = offer;
  const int giftId = offer->getGiftId();
  // Under setting 2 or 3, bag 6003 becomes 6103 and is free, while 6006 lies outside the range and
  // keeps its own id and price.
  const bool raised = freeSwitch() && giftId >= kFirstFreeBag && giftId <= kLastFreeBag;
  bagId_ = raised ? giftId + kFreeBagStep : giftId;
  // A billing id of 0 also makes the offer free, but with its own bag unchanged.
  free_ = raised || offer->getBillingId() == 0;
  GiftBagInfo* bag = GiftBagInfoFinder::byId(bagId_).record();
  if (!bag) {
    LOG_WARNING("the newbie gift %d has no bag %d", offerId, bagId_);
    return;
  }
  // A free gift hides the close button and blanks the price, leaving the receive button as the way
  // on.
  if (closeControl_)
    closeControl_->setVisible(!free_);
  if (priceLabel_)
    priceLabel_->setString(free_ ? "" : GiftPrices::moneyLine(*bag));
  // The highest filled slot sets the count, and the timeline follows it: items in slots 0 and 1
  // give 2 and "TL2". It never falls below 1, so a timeline exists even for an empty bag.
  const int items = bag->getItemByIndex(2) != 0 ? 3 : bag->getItemByIndex(1) != 0 ? 2 : 1;
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(("TL" + std::to_string(items)).c_str());
  EveryDayRewardCell* const cells[3] = {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()};
  for (int slot = 0; slot < items; ++slot) {
    const int itemId = bag->getItemByIndex(slot);
    // A lower slot can be empty although a higher one is filled. Its id 0 isn't looked up, and the
    // cell keeps what it had.
    GiftBagItemsInfo* item = itemId != 0 ? GiftBagItemsInfoFinder::byId(itemId).record() : nullptr;
    if (cells[slot] && item)
      cells[slot]->initCellOfOnline(item->getItemId(), item->getNumber());
  }
}

void NewbieGiftDialog::onReceive(engine::Ref*, engine::Control::EventType) {
  if (!offer_ || isClickGuarded())
    return;
  // Set before granting or paying so that a second press can't start another one. Each path that
  // leaves the dialog open after a failure must clear it again.
  setClickGuarded(true);
  if (free_) {
    grant();
    return;
  }
  // Both closures capture this reference by value, so the dialog object outlives its removal from
  // the scene until the pay service drops them. `grant` can therefore still read the offer and bag
  // after `close`.
  engine::RefPtr<NewbieGiftDialog> self(this);
  const JniService::Callback success = [self] { self->grant(); };
  const JniService::Callback failure = [self] { self->setClickGuarded(false); };
  if (PropertiesService::getInstance()->getIntDataForKey("code_type") == kChannelCodeType) {
    // The dialog closes at once. The purchase is fulfilled once, by whichever answer of the
    // channel comes first: its payment through the closure (which holds the dialog), or its
    // delivered order through the order road.
    if (JniService::toPay(offer_->getBillingId(), kPayType, offer_->getReorderId(), success,
                          failure))
      close();
    else
      setClickGuarded(false);
    return;
  }
  // A refused call is handled here, a later failure in the closure. On success nothing closes the
  // dialog at this point; `grant` does that.
  if (!JniService::toPay(offer_->getBillingId(), kPayType, success, failure))
    setClickGuarded(false);
}

// Uses the stored `bagId_`, not the row's gift id, so the player receives what was shown,
// including a swapped bag. A failed grant returns before the message and the report, and frees the
// button for another try.
void NewbieGiftDialog::grant() {
  const std::optional<GiftPackGrant::Granted> granted = GiftPackGrant::grantBag(
      bagId_, offer_->getWeaponId(), kPayType, GiftPackGrant::Equip::kNothing);
  if (!granted) {
    LOG_ERROR("the newbie gift %d was not granted", offer_->getId());
    setClickGuarded(false);
    return;
  }
  const std::string message =
      DictionaryDao::getInstance()->findInfoStringValue(free_ ? "LINGQU" : "GOUMAI");
  if (PopUpDialog* popUp = PopUpDialog::getInstance())
    popUp->showMessage(message, {}, kMessageSeconds, 0.0f, false, true, engine::Color3B::WHITE);
  JniService::onEventOneByOne(analytics_event::kGiftPacks[0], "giftBagId", std::to_string(bagId_),
                              "", "");
  close();
  SoundService::getInstance()->playEffect("wq_buyweapon", false);
}

void NewbieGiftDialog::onClose(engine::Ref*, engine::Control::EventType) {
  SoundService::getInstance()->playEffect("zy_button", false);
  close();
}

// Can be reached twice, for instance when the channel road closes the dialog and the success
// closure then runs `grant`. The flag, set before the removal, makes the second call do nothing,
// so the tutorial advances by one step only. The lines after `removeSelf` read no member, and
// should stay that way, because the removal may release the last reference.
void NewbieGiftDialog::close() {
  if (closed_)
    return;
  closed_ = true;
  removeSelf();
  GuideService* guide = GuideService::getInstance();
  if (guide->isGuiding(-1, -1))
    guide->nextGuide(0.0f);
}

void NewbieGiftDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::log("gifts: the newbie gift shows bag %d %s", bagId_, free_ ? "free" : "for money");
  if (engine::Node* panel = getChildByTag(kPanelTag); panel && receiveControl_) {
    // The inverse scale cancels the panel's own, so the hand keeps its normal size: a panel at 0.8
    // gives 1.25. A scale of 0 falls back to 1 instead of dividing by zero.
    const float scaleX = panel->getScaleX() != 0 ? 1.0f / panel->getScaleX() : 1.0f;
    const float scaleY = panel->getScaleY() != 0 ? 1.0f / panel->getScaleY() : 1.0f;
    // The hand is the button's parent's child; the dialog does not keep it.
    static_cast<void>(GuideDialog::addGuideDialogToNode(receiveControl_.get(), scaleX, scaleY));
  }
  // The observer captures a plain `this` and doesn't keep the dialog alive, so `onExit` has to
  // remove it under the same name.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { close(); }, kReorderUpdate, nullptr);
}

void NewbieGiftDialog::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kReorderUpdate);
  DialogLayer::onExit();
  UiService::getInstance()->forgetShowNodeIfGone();
}
