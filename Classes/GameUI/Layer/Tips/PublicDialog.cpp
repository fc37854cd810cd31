/*
 * Runs the prompt that asks the player to confirm, choose or pay. A show method stores the kind,
 * its values and its callbacks, and the kind then decides the text, the timeline and what the buy
 * button does. Button handlers do nothing unless the prompt is on a running scene and not yet
 * answered. An answer marks the prompt ended before its callback runs, so a second tap or a late
 * video cannot answer again. A purchase is completed either by paying diamonds or by watching a
 * video, and both ways meet in one completion step.
 */
#include "GameUI/Layer/Tips/PublicDialog.h"

#include <utility>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr std::size_t kTextBuffer = 512;
constexpr int kSecondsPerBoxDiamond = 360;

// The analytics of a diamond payment: the spend reason and, for the battle items, the goods
// id reported with event 810000.
constexpr int kItemBoughtEvent = 810000;
// Ties a kind of purchase to what is reported once its diamonds are taken; a kind without a row is
// reported nowhere.
struct PaymentReport {
  EM_PUBLICDIALOG_TYPE kind;
  int spendReason;
  const char* goodsId;  // null: no item event
};
constexpr PaymentReport kPaymentReports[] = {
    {EM_PUBLICDIALOG_TYPE_BULLET, 830000, "0"},
    {EM_PUBLICDIALOG_TYPE_GRENADE, 850000, "3"},
    {EM_PUBLICDIALOG_TYPE_BLOOD_BAG, 840000, "4"},
    {EM_PUBLICDIALOG_TYPE_OPEN_BOX, 780000, nullptr},
};

std::string dictionaryText(const char* key) {
  return DictionaryDao::getInstance()->findInfoStringValue(key);
}

std::string languageText(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

void playClick() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

}  // namespace

const PublicDialog::Members& PublicDialog::members() {
  static const Members table = {
      {"wordLabel", &PublicDialog::wordLabel_},     {"buyControl", &PublicDialog::buyControl_},
      {"leftControl", &PublicDialog::leftControl_}, {"rightControl", &PublicDialog::rightControl_},
      {"playControl", &PublicDialog::playControl_}, {"closeNode", &PublicDialog::closeNode_}};
  return table;
}

const PublicDialog::Selectors& PublicDialog::selectors() {
  static const Selectors table = {{"onClose", &PublicDialog::onClose},
                                  {"onBuy", &PublicDialog::onBuy},
                                  {"onLeft", &PublicDialog::onLeft},
                                  {"onRight", &PublicDialog::onRight},
                                  {"onPlay", &PublicDialog::onPlay}};
  return table;
}

// Video callbacks can arrive after the prompt is gone. They share this pointer cell, and clearing
// it turns them into no-ops.
PublicDialog::~PublicDialog() {
  *videoTarget_ = nullptr;
}

int PublicDialog::openBoxPrice(int secondsLeft) {
  // Rounds up to whole blocks of 360 seconds: 360 left gives 359 / 360 + 1 = 1, and 361 gives 360
  // / 360 + 1 = 2. With 0 left the division truncates to 0, so the price is still 1.
  return (secondsLeft - 1) / kSecondsPerBoxDiamond + 1;
}

void PublicDialog::showMassage(const std::string& text, Callback callback) {
  kind_ = EM_PUBLICDIALOG_TYPE_MESSAGE;
  message_ = text;
  // A message is confirmed with the buy button, which runs the left callback for this kind.
  leftCallback_ = std::move(callback);
  playTimeline();
}

void PublicDialog::showGoto(EM_PUBLICDIALOG_TYPE kind, Callback left, Callback right) {
  kind_ = kind;
  leftCallback_ = std::move(left);
  rightCallback_ = std::move(right);
  playTimeline();
}

// The amount is handed to the callback when the purchase completes; the price is what the buy
// button takes. Both must be stored before the timeline step, which formats them into the text.
void PublicDialog::showBuy(EM_PUBLICDIALOG_TYPE kind, int amount, int price,
                           PurchaseCallback callback) {
  kind_ = kind;
  price_ = price;
  amount_ = amount;
  purchaseCallback_ = std::move(callback);
  playTimeline();
}

void PublicDialog::playTimeline() {
  if (wordLabel_)
    wordLabel_->setString(kindText());
  // A message uses the buy button as its confirm button, so its label is reworded. The cast leaves
  // the button alone if the tagged child is missing or is no label.
  if (kind_ == EM_PUBLICDIALOG_TYPE_MESSAGE && buyControl_) {
    if (auto* label = dynamic_cast<engine::Label*>(buyControl_->getChildByTag(kBuyLabelTag)))
      label->setString(languageText("sure"));
  }
  const char* timeline = kindTimeline();
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (timeline && manager)
    manager->runAnimationsForSequenceNamed(timeline);
}

// The values go in as price, then amount, and the bullet text gets the price alone; the stored
// texts must take them in that order. An unlisted kind gives an empty text.
std::string PublicDialog::kindText() const {
  switch (kind_) {
    case EM_PUBLICDIALOG_TYPE_MESSAGE:
      return message_;
    case EM_PUBLICDIALOG_TYPE_BULLET:
      return ConfigFormat::format(dictionaryText("BUYTIPS3"), kTextBuffer, price_);
    case EM_PUBLICDIALOG_TYPE_GRENADE:
      return ConfigFormat::format(dictionaryText("BUYTIPS4"), kTextBuffer, price_, amount_);
    case EM_PUBLICDIALOG_TYPE_BLOOD_BAG:
      return ConfigFormat::format(dictionaryText("BUYTIPS4_1"), kTextBuffer, price_, amount_);
    case EM_PUBLICDIALOG_TYPE_BIG_SKILL:
      return ConfigFormat::format(dictionaryText("BUYTIPS4_2"), kTextBuffer, price_, amount_);
    case EM_PUBLICDIALOG_TYPE_POWER:
      return languageText("Prompt_2");
    case EM_PUBLICDIALOG_TYPE_VIP_SIGN:
      return languageText("vip_qiandao");
    case EM_PUBLICDIALOG_TYPE_TRY_GUN:
      return languageText("try_gungiftbag");
    case EM_PUBLICDIALOG_TYPE_OPEN_BOX:
      return ConfigFormat::format(languageText("diamond_open_box"), kTextBuffer, price_, price_);
    case EM_PUBLICDIALOG_TYPE_WORLD_BOSS_CD:
      return ConfigFormat::format(languageText("world_boss_cd"), kTextBuffer, price_);
    default:
      return std::string();
  }
}

// Null means that no timeline is started. The battle items have one only while videos are on, as
// it belongs to the choice between buying and playing; box and boss prompts have none.
const char* PublicDialog::kindTimeline() const {
  switch (kind_) {
    case EM_PUBLICDIALOG_TYPE_MESSAGE:
      return "tlSure";
    case EM_PUBLICDIALOG_TYPE_BULLET:
    case EM_PUBLICDIALOG_TYPE_GRENADE:
    case EM_PUBLICDIALOG_TYPE_BLOOD_BAG:
    case EM_PUBLICDIALOG_TYPE_BIG_SKILL:
      return PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0 ? "tlBuy_Play"
                                                                                  : nullptr;
    case EM_PUBLICDIALOG_TYPE_POWER:
    case EM_PUBLICDIALOG_TYPE_VIP_SIGN:
    case EM_PUBLICDIALOG_TYPE_TRY_GUN:
      return "tlPower";
    default:
      return nullptr;
  }
}

void PublicDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  for (engine::ControlButton* button : {buyControl_.get(), leftControl_.get(), rightControl_.get()})
    ui->setLabelOutLine(button);
}

void PublicDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

// Both halves are needed: the flag covers the time between an answer and the removal, the running
// check covers a prompt that is off the scene.
bool PublicDialog::isOpen() const {
  return !ended_ && isRunning();
}

void PublicDialog::close() {
  ended_ = true;
  removeSelf();
}

// Acts only if the prompt was set to resume the battle and a game is in progress.
void PublicDialog::resumeBattle() const {
  GameService* game = GameService::getInstance();
  if (resumesBattle_ && game->getGameing())
    game->setPause(false, true);
}

void PublicDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isOpen())
    return;
  playClick();
  resumeBattle();
  close();
}

void PublicDialog::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isOpen())
    return;
  playClick();
  if (kind_ == EM_PUBLICDIALOG_TYPE_MESSAGE) {
    choose(leftCallback_);
    return;
  }
  PlayerService* player = PlayerService::getInstance();
  // The cost is passed as a negative change. When the diamonds fall short the prompt stays open,
  // so the player can top up and tap again.
  if (!player->isMoreDiamond(-price_, true)) {
    openDiamondMall();
    return;
  }
  // The boss cool-down is paid by its callback in the save step that clears it: the prompt
  // hands the price over as the amount (minus the price) and takes nothing itself.
  if (kind_ == EM_PUBLICDIALOG_TYPE_WORLD_BOSS_CD) {
    // A price of 50 reaches the callback as -50.
    amount_ = -price_;
    completePurchase();
    return;
  }
  // If the payment is refused, nothing is reported or delivered and the prompt stays open.
  // Reporting follows the payment, so only diamonds really taken are counted.
  if (!player->addDiamond(-price_, true))
    return;
  reportPayment();
  completePurchase();
}

void PublicDialog::openDiamondMall() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  // For these two values no mall opens, and the tap on the buy button ends here.
  if (codeType == 3 || codeType == 6)
    return;
  MallDialog::showMallDialog(MALL_DIAMOND, nullptr, {}, false);
}

void PublicDialog::reportPayment() const {
  for (const PaymentReport& report : kPaymentReports) {
    if (report.kind != kind_)
      continue;
    JniService::onEventDiamondByCost(report.spendReason, price_);
    if (report.goodsId)
      JniService::onEventOneByOne(kItemBoughtEvent, "goodId", report.goodsId, "", "");
  }
}

// Reached after a payment, from the boss cool-down and after a watched video, where no diamonds
// are taken. The battle resumes only after the callback, so the goods are handed over first.
void PublicDialog::completePurchase() {
  // Ended before the callback runs, so that nothing the callback sets off buys again.
  ended_ = true;
  if (purchaseCallback_)
    purchaseCallback_(amount_);
  resumeBattle();
  close();
}

void PublicDialog::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isOpen())
    return;
  playClick();
  choose(leftCallback_);
}

void PublicDialog::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isOpen())
    return;
  playClick();
  choose(rightCallback_);
}

// Unlike closing or buying, a choice does not itself resume the battle.
void PublicDialog::choose(const Callback& choice) {
  ended_ = true;
  // A copy: the callback may take the prompt away.
  Callback run = choice;
  if (run)
    run();
  close();
}

void PublicDialog::onPlay(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // With today's videos used up the video is refused without an answer, which would leave
  // the button locked.
  if (!isOpen() || JniService::isTodayVideoOver())
    return;
  // This locks the prompt against further clicks while the video is pending, so each outcome that
  // leaves it open has to unlock it: a request not accepted, below, and a failed video.
  if (!beginClick())
    return;
  // The callbacks hold the shared cell rather than the prompt, so a pending video does not keep
  // the prompt alive.
  std::shared_ptr<PublicDialog*> target = videoTarget_;
  const bool asked = JniService::playVideo(
      [target] {
        if (*target)
          (*target)->onVideoWatched();
      },
      [target] {
        if (*target)
          (*target)->onVideoFailed();
      });
  if (!asked)
    setClickGuarded(false);
}

// The lock stays on because completing closes the prompt. If another button has ended it
// meanwhile, the video completes nothing, and the purchase callback cannot run twice.
void PublicDialog::onVideoWatched() {
  if (isOpen())
    completePurchase();
}

void PublicDialog::onVideoFailed() {
  // The prompt is still open, so the player can try the video again or pay.
  setClickGuarded(false);
}
