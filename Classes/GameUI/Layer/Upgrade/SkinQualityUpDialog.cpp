/*
 * Runs the quality step of one skin from opening to removal. The file is loaded first, the skin is
 * set next, and entering the scene fills the cards, the cost and the button through initWithData,
 * which runs again whenever a linked page closes because the player may have won souls there. The
 * upgrade button hands the skin to QualityStep and acts on the outcome; a raised skin is announced
 * and the dialog removes itself. The click guard is shared by the links and the close, so one page
 * opens at a time.
 */
#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Skin/SkinCell.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Upgrade/QualityUpViews.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/QualityStep.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "Util/MultiColorLabel.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kSkinGiftKind = 14;
constexpr int kPowerBuff = 41;
constexpr int kMarketLink = 1;
constexpr int kWingmanDrawLink = 2;
// Link runs and hub tabs are numbered apart: run 2 opens tab 1 and run 3 opens tab 2.
constexpr int kRouletteLink = 3;
constexpr int kWingmanDrawTab = 1;
constexpr int kRouletteTab = 2;
constexpr float kLinkDelay = 0.5f;
constexpr float kLinkWidth = 600.0f;
constexpr float kLinkHeight = 50.0f;
constexpr float kLinkFontSize = 22.0f;

UserSkinService* skins() {
  return UserSkinService::getInstance();
}

}  // namespace

// Holds pointers to members, not to one dialog's fields, so a single static table serves each
// instance.
const SkinQualityUpDialog::Members& SkinQualityUpDialog::members() {
  static const Members table = {{"heroCellCCB1", &SkinQualityUpDialog::heroCellCCB1_},
                                {"heroCellCCB2", &SkinQualityUpDialog::heroCellCCB2_},
                                {"itemCCB", &SkinQualityUpDialog::itemCCB_},
                                {"haveLabel", &SkinQualityUpDialog::haveLabel_},
                                {"consumeLabel", &SkinQualityUpDialog::consumeLabel_},
                                {"upgradeControl", &SkinQualityUpDialog::upgradeControl_},
                                {"closeNode", &SkinQualityUpDialog::closeNode_},
                                {"textNode", &SkinQualityUpDialog::textNode_}};
  return table;
}

const SkinQualityUpDialog::Selectors& SkinQualityUpDialog::selectors() {
  static const Selectors table = {{"onUpgrade", &SkinQualityUpDialog::onUpgrade},
                                  {"onClose", &SkinQualityUpDialog::onClose}};
  return table;
}

// The loaders of the nested reward cell and skin cell go along with the dialog's own, since its
// bound members include nodes of both kinds.
std::vector<ScreenLoaderPair> SkinQualityUpDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), SkinCell::ownLoader(), ownLoader()};
}

// The skin is set only after the file has been read, so code that runs during loading, such as
// onNodeLoaded, must not rely on skin_.
SkinQualityUpDialog* SkinQualityUpDialog::createInstance(const UserSkin* skin) {
  SkinQualityUpDialog* dialog = Screen::createInstance();
  if (dialog)
    dialog->setUserSkin(skin);
  return dialog;
}

void SkinQualityUpDialog::setUserSkin(const UserSkin* skin) {
  // The caller's object is retained, not copied: onUpgrade raises this very skin, which is why the
  // const is cast away.
  skin_ = const_cast<UserSkin*>(skin);
}

void SkinQualityUpDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  // alive_ is the one shared owner of its flag, so the weak pointer expires when the dialog is
  // destroyed. The captured `this` may be used only after that check.
  const std::weak_ptr<bool> alive = alive_;
  MultiColorLabel* links = MultiColorLabel::create(
      LanguageService::getInstance()->getInternationString("skin_uplev"), kLinkWidth, kLinkHeight,
      engine::Color3B::WHITE, "", kLinkFontSize, [this, alive](int run, const std::string&) {
        if (!alive.expired())
          clickLink(run);
      });
  if (links && textNode_)
    textNode_->addChild(links);
}

void SkinQualityUpDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  setClickGuarded(false);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(
        LanguageService::getInstance()->returnLanguageImage(kIntoTimeline).c_str());
  initWithData();
}

// Can be called repeatedly; each call reads the cost afresh from the skin and the player's goods.
void SkinQualityUpDialog::initWithData() {
  const QualityStep::Cost cost = skin_ ? QualityStep::ofSkin(*skin_) : QualityStep::Cost{};
  if (heroCellCCB1_ && skin_) {
    heroCellCCB1_->initWithData(skin_.get());
    heroCellCCB1_->playTimeLine(SkinCell::SKINCELL_TIMELINE_DISPLAY);
  }
  // No next quality: the button is hidden and the cost is left alone. The code below uses skin_
  // without a check, so a null skin has to leave here too.
  if (cost.nextId == 0) {
    quality_up_views::setShown(upgradeControl_.get(), false);
    return;
  }
  showStep(cost.nextId);
  quality_up_views::showCost(cost, haveLabel_.get(), consumeLabel_.get(), upgradeControl_.get(),
                             kPriceTag);
  if (itemCCB_) {
    if (const GoodsInfo* souls = GoodsDao::getInstance()->findById(cost.goodsId)) {
      itemCCB_->initCell(souls->getGoodPath(), "", "", souls->getLevel(), 0, cost.goodsId);
      itemCCB_->setShowTips(false);
    }
  }
  // The player now sees that the upgrade can be had, so its tip is switched off. The tip is kept
  // per family, the id without its last digit: skin 23 clears the tip of 2.
  if (skins()->isShowTipsExceptBuy(skin_.get()) && skins()->isCanUpgradeSkin(skin_.get()))
    skins()->setShowTipsExceptBuy(skin_->getUserSkinId() / 10, false);
}

// Works on a copy, so the player's own skin keeps its id until the step is really made. The id is
// set after the copy so that copying cannot overwrite it.
void SkinQualityUpDialog::showStep(int nextId) {
  nextSkin_ = engine::makeAutoreleased<UserSkin>();
  nextSkin_->copyWiteOther(skin_.get());
  nextSkin_->setUserSkinId(nextId);
  if (heroCellCCB2_) {
    heroCellCCB2_->initWithData(nextSkin_.get());
    heroCellCCB2_->playTimeLine(SkinCell::SKINCELL_TIMELINE_DISPLAY);
  }
}

void SkinQualityUpDialog::clickLink(int run) {
  if (isClickGuarded())
    return;
  if (run == kMarketLink) {
    // The lock clears after a moment whether or not the market could be made.
    setClickGuarded(true);
    quality_up_views::openMarket(linkClosed());
    setClickEnable(kLinkDelay);
  } else if (run == kWingmanDrawLink || run == kRouletteLink) {
    // Unlike the market link, this one sets no timer: the guard stays on until the hub's close
    // callback clears it.
    openTreasure(run == kWingmanDrawLink ? kWingmanDrawTab : kRouletteTab);
  }
}

void SkinQualityUpDialog::openTreasure(int tab) {
  // The one switch governs both tabs, the roulette as well as the wingman draws.
  if (!quality_up_views::wingmanDrawsOpen())
    return;
  setClickGuarded(true);
  // When no hub was made its close callback will not come, so the guard is cleared here; otherwise
  // the dialog would stay locked.
  if (!quality_up_views::openTreasure(tab, linkClosed()))
    setClickGuarded(false);
}

// Handed to the market and the hub, which may outlive the dialog, hence the check before any
// member is touched.
std::function<void()> SkinQualityUpDialog::linkClosed() {
  const std::weak_ptr<bool> alive = alive_;
  return [this, alive] {
    if (alive.expired())
      return;
    setClickGuarded(false);
    initWithData();
  };
}

void SkinQualityUpDialog::onUpgrade(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!skin_)
    return;
  const BuffHelper* buffs = skins()->getBuffHelper();
  // Read before raiseSkin, so stepDone receives the buff's value from before the step.
  const int power = buffs ? buffs->getBuffValue(kPowerBuff) : 0;
  switch (QualityStep::raiseSkin(skin_.get())) {
    case QualityStep::Outcome::kRaised:
      stepDone(skin_->getUserSkinId(), power);
      break;
    case QualityStep::Outcome::kShortOfDiamonds:
      quality_up_views::openDiamondMall();
      break;
    case QualityStep::Outcome::kShortOfGoods:
      quality_up_views::toast(LanguageService::getInstance()->getInternationString(
          DictionaryDao::getInstance()->findInfoStringValue("NOSKINSPINITNUM")));
      break;
    // Other outcomes change nothing on screen and leave the dialog open.
    default:
      break;
  }
}

void SkinQualityUpDialog::stepDone(int newId, int powerBuff) {
  SoundService::getInstance()->playEffect("wq_upweapon", false);
  // Holds a reference until the method returns: an observer of the notification, or removeSelf,
  // may drop the last other one while members are still in use.
  const engine::RefPtr<SkinQualityUpDialog> keep(this);
  IdNotification::post("skin_update", newId);
  // The power figure is touched only when the raised skin is the one in use.
  if (skins()->getUsingSkinId() == newId)
    GameService::getInstance()->addZhanLi(powerBuff, false);
  quality_up_views::toast(LanguageService::getInstance()->getInternationString("RELATEDTIPS1"));
  removeSelf();
}

void SkinQualityUpDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // A second tap is ignored while the guard is on. It is not cleared afterwards because the dialog
  // goes away.
  if (!beginClick())
    return;
  // Comes before removeSelf, which may free the dialog while offerGift still needs skin_.
  offerGift();
  removeSelf();
}

void SkinQualityUpDialog::offerGift() const {
  if (!skin_)
    return;
  // Integer division drops the quality digit: skin 23 gives 2, then family 20, the id under which
  // the pack is switched and shown.
  const int family = skin_->getUserSkinId() / 10 * 10;
  PayInfoDao* pay = PayInfoDao::getInstance();
  if (!pay->isSwitchOn(kSkinGiftKind, family))
    return;
  // With videos on the pack is shown at once; otherwise the timed pack must be due and gift packs
  // must be on offer.
  if (quality_up_views::videosOn() ||
      (pay->isShowTimePackage(1.0f) && UiService::getInstance()->IsShowGift()))
    static_cast<void>(UiService::getInstance()->showGiftBag(kSkinGiftKind, family, nullptr,
                                                            AFTER_GOTO_NONE, 0, false));
}

bool SkinQualityUpDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

// A tap outside takes the same path as the close button; onClose ignores both arguments, so a null
// sender is fine.
void SkinQualityUpDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
