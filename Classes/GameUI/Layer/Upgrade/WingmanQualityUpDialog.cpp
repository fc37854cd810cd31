/*
 * Shows a wingman beside its next quality and carries out the step between them. initWithData
 * keeps the config row and fills both cards and the cost, and onUpgrade later hands that row's id
 * to QualityStep, which decides the outcome. Success announces the new id and closes the dialog,
 * while a shortage leaves it open with a hint or the diamond mall. Closing by button or by an
 * outside tap takes the same path and may end in a gift pack.
 */
#include "GameUI/Layer/Upgrade/WingmanQualityUpDialog.h"

#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Upgrade/QualityUpViews.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Service/Game/QualityStep.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "Util/UtilMath.h"

namespace {

constexpr int kWingmanGiftKind = 13;

}  // namespace

const WingmanQualityUpDialog::Members& WingmanQualityUpDialog::members() {
  static const Members table = {{"weaponCCB1", &WingmanQualityUpDialog::weaponCCB1_},
                                {"weaponCCB2", &WingmanQualityUpDialog::weaponCCB2_},
                                {"haveLabel", &WingmanQualityUpDialog::haveLabel_},
                                {"consumeLabel", &WingmanQualityUpDialog::consumeLabel_},
                                {"upgradeControl", &WingmanQualityUpDialog::upgradeControl_},
                                {"closeNode", &WingmanQualityUpDialog::closeNode_},
                                {"name_1Label", &WingmanQualityUpDialog::name1Label_},
                                {"name_2Label", &WingmanQualityUpDialog::name2Label_},
                                {"hurtType_1Label", &WingmanQualityUpDialog::hurtType1Label_},
                                {"hurtType_2Label", &WingmanQualityUpDialog::hurtType2Label_},
                                {"hurt_1Label", &WingmanQualityUpDialog::hurt1Label_},
                                {"hurt_2Label", &WingmanQualityUpDialog::hurt2Label_},
                                {"grade_1Sprite", &WingmanQualityUpDialog::grade1Sprite_},
                                {"grade_2Sprite", &WingmanQualityUpDialog::grade2Sprite_}};
  return table;
}

const WingmanQualityUpDialog::Selectors& WingmanQualityUpDialog::selectors() {
  static const Selectors table = {{"onUpgrade", &WingmanQualityUpDialog::onUpgrade},
                                  {"onClose", &WingmanQualityUpDialog::onClose}};
  return table;
}

std::vector<ScreenLoaderPair> WingmanQualityUpDialog::screenLoaders() {
  return {WeaponCell::ownLoader(), EveryDayRewardCell::ownLoader(), ownLoader()};
}

WingmanQualityUpDialog* WingmanQualityUpDialog::createInstance(const WingmanInfo* wingman) {
  WingmanQualityUpDialog* dialog = Screen::createInstance();
  if (dialog)
    dialog->initWithData(wingman);
  return dialog;
}

void WingmanQualityUpDialog::initWithData(const WingmanInfo* wingman) {
  if (!wingman)
    return;
  // The counted reference needs a non-const pointer, hence the cast. It keeps the row for the
  // later tap on the upgrade button.
  wingman_ = const_cast<WingmanInfo*>(wingman);
  const int id = wingman->getId();
  WingmanDao* wingmen = WingmanDao::getInstance();
  WingmanInfo* next = wingmen->findWingmanData(id + 1);
  showCard(weaponCCB1_.get(), wingman_.get());
  // Qualities of one kind sit on consecutive ids, so wingman 12 is paired with 13. The id of the
  // row found is checked again, and anything but an exact match hides the second card.
  showCard(weaponCCB2_.get(), next && next->getId() == id + 1 ? next : nullptr);
  const QualityStep::Cost cost = QualityStep::ofWingman(id);
  // A next id of 0 means that no step can be made; the button is hidden and the cost labels are
  // left unfilled.
  if (cost.nextId == 0) {
    quality_up_views::setShown(upgradeControl_.get(), false);
    return;
  }
  quality_up_views::showCost(cost, haveLabel_.get(), consumeLabel_.get(), upgradeControl_.get(),
                             kPriceTag);
}

// A null wingman hides its card, and a later call with a row shows it again. The timeline is
// played after the card has been filled.
void WingmanQualityUpDialog::showCard(WeaponCell* card, WingmanInfo* wingman) {
  if (!card)
    return;
  card->setVisible(wingman != nullptr);
  if (!wingman)
    return;
  card->initView(wingman);
  card->playTimeLine(kCardTimeline);
}

void WingmanQualityUpDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

void WingmanQualityUpDialog::onUpgrade(engine::Ref* /*sender*/,
                                       engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!wingman_)
    return;
  const int id = wingman_->getId();
  switch (QualityStep::raiseWingman(id)) {
    case QualityStep::Outcome::kRaised: {
      SoundService::getInstance()->playEffect("wq_upweapon", false);
      // Holds the dialog through the notification and removeSelf, either of which may drop the
      // last other reference while this method is still running.
      const engine::RefPtr<WingmanQualityUpDialog> keep(this);
      // The owned row has moved on to the next quality, so observers are told the new id: raising
      // wingman 12 posts 13.
      IdNotification::post("wingman_update", id + 1);
      quality_up_views::toast(
          LanguageService::getInstance()->getInternationString("quality_success"));
      removeSelf();
      break;
    }
    case QualityStep::Outcome::kShortOfDiamonds:
      quality_up_views::openDiamondMall();
      break;
    case QualityStep::Outcome::kShortOfGoods:
      // The dictionary text is the message itself.
      quality_up_views::toast(DictionaryDao::getInstance()->findInfoStringValue("ISDEBRISNUMBER"));
      break;
    // Other outcomes give no message and leave the dialog as it is.
    default:
      break;
  }
}

void WingmanQualityUpDialog::onClose(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!beginClick())
    return;
  // Removal may release the last other reference, so the dialog is held until the method ends.
  // offerGift is static and needs nothing from the removed dialog.
  const engine::RefPtr<WingmanQualityUpDialog> keep(this);
  removeSelf();
  offerGift();
}

void WingmanQualityUpDialog::offerGift() {
  // One pack is drawn first and only then tested; if that pack is switched off, no other is tried.
  const int pack = UtilMath::getRandNumber(3, 1);
  PayInfoDao* pay = PayInfoDao::getInstance();
  if (!pay->isSwitchOn(kWingmanGiftKind, pack))
    return;
  UiService* ui = UiService::getInstance();
  // With videos off, the pack must also pass the time and gift checks, and the limit flag is
  // cleared before it is shown. With videos on, both checks and the flag are skipped.
  if (!quality_up_views::videosOn()) {
    if (!pay->isShowTimePackage(1.0f) || !ui->IsShowGift())
      return;
    pay->setShowLimitPackage(false);
  }
  static_cast<void>(ui->showGiftBag(kWingmanGiftKind, pack, nullptr, AFTER_GOTO_NONE, 0, false));
}

bool WingmanQualityUpDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);
}

void WingmanQualityUpDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // Closing waits for the release of the touch that onTouchBegan tracked. onClose ignores both of
  // its arguments, so a null sender will do.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
