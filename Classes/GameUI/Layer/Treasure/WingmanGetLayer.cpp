/*
 * Runs the wingman lottery page by deriving its whole display from saved day stamps, counters,
 * coupons and times. `checkIsFree` is the one refresh, called on entry, after draws, when a
 * countdown ends and by the result's buy callback, and it fills the fields that the timers and the
 * gold button then use. A press takes the click guard, stamps a free draw or pays for it, and only
 * then opens a result. The stamp or payment has to come first, because a refused save must end the
 * press without a draw. The video path differs in that its draw waits for a callback.
 */
#include "GameUI/Layer/Treasure/WingmanGetLayer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Treasure/WingmanDrawPurchase.h"
#include "GameUI/Layer/Treasure/WingmanGetShowLayer.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"

namespace {

// These keys name the scheduled timers, and `startTimer` also compares against the gold one to
// choose the callback.
const char* const kDiamondTimer = "WingmanGetLayer.diamond";
const char* const kGoldTimer = "WingmanGetLayer.gold";
const char* const kCooldownKey = "gold_free_cd";
constexpr int kDigitWidth = 25;
constexpr int kDigitHeight = 31;
constexpr float kSecond = 1.0f;
constexpr int kFreeGoldEvent = 130000;
constexpr int kFreeDiamondEvent = 133000;
constexpr int kVideoAsked = 214000;
constexpr int kVideoWatched = 214001;
constexpr int kVideoFailed = 214002;

// Kept in 64 bits so that subtracting saved times and clamping the result happen without
// narrowing.
int64_t nowSeconds() {
  return TimeUtil::currentTimeMillis() / 1000;
}

std::string freeGoldKey(int number) {
  return ConfigFormat::format(WingmanGetLayer::kFreeGoldKey, 32, number);
}

// A once-a-day stamp that reads back as done: false when the save refused it.
bool stampToday(const std::string& key) {
  // The first call writes the stamp and its answer is dropped. The second only reads and answers
  // true while the key is still unused today, so the negation means the stamp was really saved.
  static_cast<void>(TimeUtil::todayIsDo(key, true));
  return !TimeUtil::todayIsDo(key, false);
}

void report(int event, const char* name) {
  JniService::onEventOneByOne(event, name, "0", "", "");
}

void postTips() {
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
}

// Dereferences without a check, so pass only kinds that have a row in the `WingmanDrawKind` table.
const WingmanDrawKind& kindOf(EM_WINGMAN_GET_TYPE kind) {
  return *WingmanDrawKind::of(kind);
}

using null_safe::setShown;

using null_safe::setText;

// The draw result open over the scene, or null.
WingmanGetShowLayer* openedResult() {
  engine::Scene* scene = SceneManager::overlayScene();
  if (!scene)
    return nullptr;
  // Only direct children of the overlay scene are searched, so a result nested deeper would not be
  // found.
  for (engine::Node* child : scene->getChildren()) {
    if (auto* result = dynamic_cast<WingmanGetShowLayer*>(child))
      return result;
  }
  return nullptr;
}

}  // namespace

const WingmanGetLayer::Members& WingmanGetLayer::members() {
  // Built once on the first call. Each string has to match the name in the screen file, while the
  // member it points to can be renamed freely.
  static const Members table = {{"cellNode1", &WingmanGetLayer::cellNode1_},
                                {"cellNode2", &WingmanGetLayer::cellNode2_},
                                {"number_1Node", &WingmanGetLayer::number1Node_},
                                {"number_2Node", &WingmanGetLayer::number2Node_},
                                {"free_1Node", &WingmanGetLayer::free1Node_},
                                {"free_1Label", &WingmanGetLayer::free1Label_},
                                {"freeOverLabel", &WingmanGetLayer::freeOverLabel_},
                                {"time_1Node", &WingmanGetLayer::time1Node_},
                                {"time_1Label", &WingmanGetLayer::time1Label_},
                                {"spend_1Node", &WingmanGetLayer::spend1Node_},
                                {"free_2Node", &WingmanGetLayer::free2Node_},
                                {"time_2Node", &WingmanGetLayer::time2Node_},
                                {"time_2Label", &WingmanGetLayer::time2Label_},
                                {"spend_2Node", &WingmanGetLayer::spend2Node_},
                                {"spend_1Label", &WingmanGetLayer::spend1Label_},
                                {"spend_2Label", &WingmanGetLayer::spend2Label_},
                                {"spend_3Label", &WingmanGetLayer::spend3Label_},
                                {"spend_4Label", &WingmanGetLayer::spend4Label_},
                                {"goldTenPriceNode", &WingmanGetLayer::goldTenPriceNode_},
                                {"diamondTenPriceNode", &WingmanGetLayer::diamondTenPriceNode_},
                                {"couponsLabel1", &WingmanGetLayer::couponsLabel1_},
                                {"couponsLabel2", &WingmanGetLayer::couponsLabel2_},
                                {"buy_1Control", &WingmanGetLayer::buy1Control_},
                                {"buy_2Control", &WingmanGetLayer::buy2Control_},
                                {"buy_3Control", &WingmanGetLayer::buy3Control_},
                                {"buy_4Control", &WingmanGetLayer::buy4Control_},
                                {"playControl", &WingmanGetLayer::playControl_},
                                {"particle_1FX", &WingmanGetLayer::particle1FX_},
                                {"particle_2FX", &WingmanGetLayer::particle2FX_}};
  return table;
}

const WingmanGetLayer::Selectors& WingmanGetLayer::selectors() {
  static const Selectors table = {{"onBuy_1", &WingmanGetLayer::onBuy_1},
                                  {"onBuy_2", &WingmanGetLayer::onBuy_2},
                                  {"onBuy_3", &WingmanGetLayer::onBuy_3},
                                  {"onBuy_4", &WingmanGetLayer::onBuy_4},
                                  {"onPlay", &WingmanGetLayer::onPlay}};
  return table;
}

void WingmanGetLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName("WingmanGetLayer");
  UiService* ui = UiService::getInstance();
  // A button the screen file does not provide is null here and is skipped; the rest of the page
  // tolerates missing nodes in the same way.
  for (engine::ControlButton* button :
       {buy1Control_.get(), buy2Control_.get(), buy3Control_.get(), buy4Control_.get()}) {
    if (button)
      ui->setLabelOutLine(button);
  }
  resetParticles(particle1FX_.get());
  resetParticles(particle2FX_.get());
  const std::string digits = DictionaryDao::getInstance()->findInfoPathValue("card_num_file");
  // The atlas maps characters from '0' upwards onto 25 by 31 cells, so the image must hold the
  // digits in that order. "10" is only a starting text, replaced at the first refresh.
  goldCounter_ = engine::LabelAtlas::create("10", digits, kDigitWidth, kDigitHeight, '0');
  diamondCounter_ = engine::LabelAtlas::create("10", digits, kDigitWidth, kDigitHeight, '0');
  if (goldCounter_ && number1Node_)
    number1Node_->addChild(goldCounter_.get());
  if (diamondCounter_ && number2Node_)
    number2Node_->addChild(diamondCounter_.get());
  engine::Label* prices[] = {spend1Label_.get(), spend2Label_.get(), spend3Label_.get(),
                             spend4Label_.get()};
  // `kind - 1` indexes the array, so the four kinds must stay numbered 1 to 4 in the order of the
  // labels; a new kind between them would shift the prices or read past the end.
  for (int kind = EM_WINGMAN_GET_GOLD_ONE; kind <= EM_WINGMAN_GET_DIAMOND_TEN; ++kind)
    setText(prices[kind - 1], std::to_string(WingmanDrawKind::of(kind)->price));
}

std::string WingmanGetLayer::counterText(int currency) const {
  // Any value other than 1 reads the diamond counter; a counter that was not created gives an
  // empty text.
  const engine::LabelAtlas* counter = currency == 1 ? goldCounter_.get() : diamondCounter_.get();
  return counter ? counter->getString() : "";
}

void WingmanGetLayer::onEnter() {
  CCBLayer::onEnter();
  UiService::getInstance()->setTimeNetSuccess();
  // Refreshing on every entry, not just on load, picks up coupons and stamps that changed while
  // the page was off the scene. It also sets the two values logged below.
  checkIsFree();
  // The trace line the host's tours follow screens by.
  engine::log("screen: WingmanGetLayer opened (free gold %d, free diamond %d)", freeGoldLeft_,
              freeDiamond_ ? 1 : 0);
}

// Can be called at any time and repeatedly: it reads the save again and does not restart a timer
// that is already running.
void WingmanGetLayer::checkIsFree() {
  showDiamondDraws();
  showCoupons(kDiamondTenCoupon, couponsLabel2_.get(), "free_diamond_ten",
              diamondTenPriceNode_.get(), buy4Control_.get());
  showGoldDraws();
  showCoupons(kGoldTenCoupon, couponsLabel1_.get(), "free_gold_ten", goldTenPriceNode_.get(),
              buy2Control_.get());
}

void WingmanGetLayer::showBadge(engine::ControlButton* button, bool shown) {
  // The badge is found by tag among the button's own children, so a button without such a child
  // simply shows none.
  engine::Node* badge = button ? button->getChildByTag(kFreeBadgeTag) : nullptr;
  if (badge)
    badge->setVisible(shown);
}

// Puts the diamond single draw in one of three states, tested in this order: free, offered for a
// video, or paid with a countdown. The video is therefore offered only after the day's free draw
// is used.
void WingmanGetLayer::showDiamondDraws() {
  const int counter = WingmanDrawPurchase::counter(kindOf(EM_WINGMAN_GET_DIAMOND_ONE).counterKey);
  // Shows what is left, not what was drawn: a counter of 3 displays 7.
  if (diamondCounter_)
    diamondCounter_->setString(std::to_string(WingmanDrawRows::kGuaranteeCount - counter));
  freeDiamond_ = TimeUtil::todayIsDo(kFreeDiamondKey, false);
  if (freeDiamond_) {
    setShown(free2Node_.get(), true);
    setShown(time2Node_.get(), false);
    setShown(spend2Node_.get(), false);
    showBadge(buy3Control_.get(), true);
    setShown(buy3Control_.get(), true);
    setShown(playControl_.get(), false);
    return;
  }
  // All three must hold: the setting is on, the platform still has videos today, and the video
  // draw has not been stamped today.
  const bool video = PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0 &&
                     !JniService::isTodayVideoOver() &&
                     TimeUtil::todayIsDo(kVideoDiamondKey, false);
  if (video) {
    // The buy button and its labels give way to the play button, so the paid single draw cannot be
    // pressed while a video is offered.
    for (engine::Node* node : {free2Node_.get(), time2Node_.get(), spend2Node_.get(),
                               static_cast<engine::Node*>(buy3Control_.get())})
      setShown(node, false);
    setShown(playControl_.get(), true);
    return;
  }
  // Read afresh on each refresh, which corrects any drift from counting down one per tick.
  secondsToMidnight_ = TimeUtil::getSecTime();
  setText(time2Label_.get(), TimeUtil::timeFormatToHMS(secondsToMidnight_));
  setShown(free2Node_.get(), false);
  setShown(time2Node_.get(), true);
  setShown(spend2Node_.get(), true);
  showBadge(buy3Control_.get(), false);
  setShown(buy3Control_.get(), true);
  setShown(playControl_.get(), false);
  startTimer(kDiamondTimer, kSecond);
}

void WingmanGetLayer::showCoupons(int coupon, engine::Label* label, const char* textKey,
                                  engine::Node* price, engine::ControlButton* button) {
  const int held = GoodsDao::getInstance()->getGamePlayerPropsNumById(coupon);
  // Without a coupon the price shows and the badge is hidden; with one it is the reverse, matching
  // the payment, which spends a coupon before any price.
  if (held < 1) {
    setText(label, "");
    setShown(price, true);
    showBadge(button, false);
    return;
  }
  setText(label, ConfigFormat::format(LanguageService::getInstance()->getInternationString(textKey),
                                      256, held));
  setShown(price, false);
  showBadge(button, true);
}

int WingmanGetLayer::goldCooldownNow() const {
  const int cooldown = DictionaryDao::getInstance()->findInfoIntValue(kCooldownKey);
  const int64_t last =
      static_cast<int64_t>(DictionaryDao::getInstance()->findIntValue(kFreeGoldTimeKey));
  // A clock set back before the last free draw counts as no time passed, never as more wait.
  const int64_t elapsed = std::max<int64_t>(nowSeconds() - last, 0);
  // With a cooldown of 600 seconds and 200 elapsed, 400 remain. A saved time of 0 makes the
  // elapsed time huge, so the answer is 0 and the draw is ready.
  return elapsed < cooldown ? static_cast<int>(cooldown - elapsed) : 0;
}

void WingmanGetLayer::showGoldDraws() {
  const int counter = WingmanDrawPurchase::counter(kindOf(EM_WINGMAN_GET_GOLD_ONE).counterKey);
  if (goldCounter_)
    goldCounter_->setString(std::to_string(WingmanDrawRows::kGuaranteeCount - counter));
  freeGoldLeft_ = 0;
  // Each key still unused today adds one, so with two of the five stamped the count is 3.
  for (int i = 1; i <= kFreeGoldDraws; ++i)
    freeGoldLeft_ += TimeUtil::todayIsDo(freeGoldKey(i), false) ? 1 : 0;
  // With no free draw left the cooldown no longer matters: it is zeroed and its timer stopped, and
  // the button sells at the price.
  if (freeGoldLeft_ == 0) {
    goldCooldown_ = 0;
    setShown(freeOverLabel_.get(), true);
    setShown(free1Node_.get(), false);
    setShown(spend1Node_.get(), true);
    setShown(time1Node_.get(), false);
    showBadge(buy1Control_.get(), false);
    setText(free1Label_.get(), "0/5");
    stopTimer(kGoldTimer);
    return;
  }
  setShown(freeOverLabel_.get(), false);
  setShown(free1Node_.get(), true);
  setText(free1Label_.get(), std::to_string(freeGoldLeft_) + "/5");
  goldCooldown_ = goldCooldownNow();
  // Free draws remain but must wait. The price shows beside the countdown because a press during
  // the wait is a paid draw; `onBuy_1` makes the same distinction from `goldCooldown_`.
  if (goldCooldown_ > 0) {
    setText(time1Label_.get(), TimeUtil::timeFormatToHMS(goldCooldown_));
    setShown(free1Node_.get(), false);
    setShown(time1Node_.get(), true);
    setShown(spend1Node_.get(), true);
    showBadge(buy1Control_.get(), false);
    startTimer(kGoldTimer, kSecond);
  } else {
    setShown(time1Node_.get(), false);
    setShown(spend1Node_.get(), false);
    showBadge(buy1Control_.get(), true);
  }
}

void WingmanGetLayer::startTimer(const std::string& key, float interval) {
  // A refresh can arrive while the timer runs. Leaving it alone keeps its rhythm, and the tick
  // simply goes on from the newly set field.
  if (isScheduled(key))
    return;
  // Any key other than the gold one gets the diamond countdown, so a third timer would need its
  // own branch here.
  if (key == kGoldTimer)
    schedule([this](float elapsed) { GoldOneTimer(elapsed); }, interval, key);
  else
    schedule([this](float elapsed) { onTimer(elapsed); }, interval, key);
}

void WingmanGetLayer::stopTimer(const std::string& key) {
  if (isScheduled(key))
    unschedule(key);
}

void WingmanGetLayer::onTimer(float /*elapsed*/) {
  if (secondsToMidnight_ > 0)
    --secondsToMidnight_;
  if (secondsToMidnight_ < 1) {
    // Stop before refreshing: `checkIsFree` may start this same timer again, and `startTimer` does
    // nothing while the key is scheduled, so the reverse order would kill the new countdown.
    stopTimer(kDiamondTimer);
    checkIsFree();
  }
  // Written after the refresh, so a countdown that was just renewed shows its new value and not
  // zero.
  setText(time2Label_.get(), TimeUtil::timeFormatToHMS(secondsToMidnight_));
}

void WingmanGetLayer::GoldOneTimer(float /*elapsed*/) {
  if (goldCooldown_ > 0)
    --goldCooldown_;
  if (goldCooldown_ < 1) {
    // The same order as in `onTimer`, for the same reason. The refresh works the wait out again
    // from the saved time, so if the clock says some is left the timer resumes with it.
    stopTimer(kGoldTimer);
    checkIsFree();
  }
  setText(time1Label_.get(), TimeUtil::timeFormatToHMS(goldCooldown_));
}

void WingmanGetLayer::checkGuide() {
  GuideService* guide = GuideService::getInstance();
  if (!guide->isGuiding(-1, -1))
    return;
  // Remembered until the next paid gold ten-draw, which hands it to its result and clears it.
  guide_ = true;
  guide->setCheckNode(this);
  guide->nextGuide(0);
}

void WingmanGetLayer::openResult(int kind, bool guide) {
  // One result shows at a time: a draw that ends while an earlier draw's result is still open
  // (a video whose success answer came late) shows in that result, as its own "Again" does.
  if (WingmanGetShowLayer* open = openedResult()) {
    open->showWithType(kind);
    return;
  }
  WingmanGetShowLayer* result = WingmanGetShowLayer::createInstance();
  if (!result)
    return;  // logged by createInstance
  // Set before `showWithType`, so that call already sees the tutorial flag.
  if (guide)
    result->setIsGuide(true);
  result->showWithType(kind);
  // The callback holds a counted reference because the result may outlive the page's place in the
  // scene; a bare `this` could dangle by the time a buy calls it.
  engine::RefPtr<WingmanGetLayer> page(this);
  result->setBuyCallback([page] { page->checkIsFree(); });
  SceneManager::getInstance()->addNodeToScene(WingmanGetShowLayer::kOverlayName, result,
                                              engine::Vec2(0, 0));
}

bool WingmanGetLayer::stampFreeGold() {
  // Turns draws left into the next key: 5 left gives "_1", 2 left gives "_4". This needs
  // `freeGoldLeft_` to be fresh and between 1 and 5, which `onBuy_1` ensures by refreshing and
  // testing it first.
  const std::string key = freeGoldKey(kFreeGoldDraws + 1 - freeGoldLeft_);
  if (!stampToday(key)) {
    LOG_WARNING("wingman draw: the free gold draw %s is not stamped; no draw", key.c_str());
    return false;
  }
  // The day's last free draw saves 0 instead of the time, so no cooldown carries over to the first
  // free draw of the next day.
  const int64_t time = freeGoldLeft_ == 1 ? 0 : nowSeconds();
  // A refused time is only logged and the draw goes on, since the stamp that uses it up is already
  // saved.
  if (!DictionaryDao::getInstance()->setValue(time, kFreeGoldTimeKey, true))
    LOG_WARNING("wingman draw: the free gold draw's time is not saved");
  return true;
}

void WingmanGetLayer::onBuy_1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  UiService::getInstance()->setTimeNetSuccess();
  // Refreshed before deciding, because the page may have stayed open past midnight or past the end
  // of a cooldown, and both the test below and `stampFreeGold` rely on these fields.
  checkIsFree();
  const WingmanDrawKind& kind = kindOf(EM_WINGMAN_GET_GOLD_ONE);
  const bool free = freeGoldLeft_ > 0 && goldCooldown_ == 0;
  // When the draw is free but its stamp is refused, neither branch runs: `!free` keeps the press
  // from falling through to a payment the player did not expect.
  if (free && stampFreeGold()) {
    drawFree(kind, kFreeGoldEvent, "treasure_money_free");
  } else if (!free && WingmanDrawPurchase::pay(kind, true)) {
    openResult(kind.kind, false);
    checkIsFree();
    postTips();
  }
  releaseClick();
}

// Call only after the stamp is saved, since nothing here checks it again.
void WingmanGetLayer::drawFree(const WingmanDrawKind& kind, int event, const char* eventName) {
  report(event, eventName);
  // Raised before the result opens, so a draw dealt through `WingmanDrawRows::drawOne` counts
  // itself: 9 becomes 10 and the card is guaranteed.
  WingmanDrawPurchase::raiseCounter(kind);
  WingmanDrawPurchase::count(kind);
  openResult(kind.kind, false);
  // Refreshed after opening, so the page shows the counter as it stands once the result has been
  // started.
  checkIsFree();
  postTips();
}

void WingmanGetLayer::onBuy_2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (WingmanDrawPurchase::pay(kindOf(EM_WINGMAN_GET_GOLD_TEN), true)) {
    checkIsFree();
    // The flag is copied and cleared only once the payment succeeded, so a tutorial press that
    // could not pay keeps it for the next try.
    const bool guide = guide_;
    guide_ = false;
    openResult(EM_WINGMAN_GET_GOLD_TEN, guide);
  }
  releaseClick();
}

void WingmanGetLayer::onBuy_3(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  UiService::getInstance()->setTimeNetSuccess();
  const WingmanDrawKind& kind = kindOf(EM_WINGMAN_GET_DIAMOND_ONE);
  // Asks the save and not `freeDiamond_`, which dates from the last refresh and may be a day old
  // on a page left open over midnight.
  if (TimeUtil::todayIsDo(kFreeDiamondKey, false)) {
    if (!stampToday(kFreeDiamondKey)) {
      LOG_WARNING("wingman draw: the free diamond draw is not stamped; no draw");
      // This early exit has to release the click itself, or the page's buttons would stay blocked.
      releaseClick();
      return;
    }
    drawFree(kind, kFreeDiamondEvent, "treasure_diamond_free");
  } else if (WingmanDrawPurchase::pay(kind, false)) {
    openResult(kind.kind, false);
    checkIsFree();
  }
  releaseClick();
}

void WingmanGetLayer::onBuy_4(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (WingmanDrawPurchase::pay(kindOf(EM_WINGMAN_GET_DIAMOND_TEN), true)) {
    // The coupon or price is already taken, so the coupon label and badge are brought up to date
    // before the result covers the page.
    checkIsFree();
    openResult(EM_WINGMAN_GET_DIAMOND_TEN, false);
  }
  releaseClick();
}

void WingmanGetLayer::onPlay(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // The order matters: `beginClick` takes the guard, so it is tried only when a video can still be
  // played; otherwise the return would leave the guard held.
  if (JniService::isTodayVideoOver() || !beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // Taken before the video is requested, so the saved time is that of the press and not of a later
  // moment.
  const int64_t pressedAt = nowSeconds();
  engine::RefPtr<WingmanGetLayer> page(this);
  // Both callbacks hold the page, because the answer may come long after the press, when the scene
  // has already let go of it.
  const bool asked = JniService::playVideo([page] { page->answerVideo(true); },
                                           [page] { page->answerVideo(false); });
  if (!asked) {
    // Refused by the platform: nothing is written or counted, and the button works again.
    setClickGuarded(false);
    return;
  }
  report(kVideoAsked, "video");
  if (!DictionaryDao::getInstance()->setValue(pressedAt, kVideoPressKey, true))
    LOG_WARNING("wingman draw: the video's press time is not saved");
}

void WingmanGetLayer::answerVideo(bool watched) {
  // Released first, so every path below, the early returns included, leaves the buttons working.
  setClickGuarded(false);
  if (!isRunning()) {
    LOG_WARNING("wingman draw: a video answer came after the page had gone; nothing changes");
    return;
  }
  // A failed video leaves its key unstamped, so it can be tried again the same day while the
  // platform still offers one.
  if (!watched) {
    report(kVideoFailed, "video");
    return;
  }
  const WingmanDrawKind& kind = kindOf(EM_WINGMAN_GET_DIAMOND_ONE);
  // Stamped before anything is reported or drawn, so one day's key cannot pay for two draws.
  if (!stampToday(kVideoDiamondKey)) {
    LOG_WARNING("wingman draw: the video draw is not stamped; no draw");
    return;
  }
  report(kVideoWatched, "video");
  // From here it is an ordinary free diamond draw: it reports the same event and raises the same
  // counter, so a watched video also brings the guaranteed card nearer.
  drawFree(kind, kFreeDiamondEvent, "treasure_diamond_free");
}
