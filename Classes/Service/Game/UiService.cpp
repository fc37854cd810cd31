/*
 * Keeps the interface state that outlasts a single screen: the network time and its date, the
 * window's scale factors, the gift offers, what to show after a dialog closes, and the stacks
 * behind the top bar. A network time enters through `takeNetTime`, which sets the date and then
 * runs the rules that depend on it. Gift dialogs and screens are opened through the presenter, and
 * without one nothing opens. A dialog set aside by `showGiftBag` comes back through
 * `showAfterLayer`, and a top bar hidden by `setUpNodeButton` comes back through the closure it
 * returns.
 */
#include "Service/Game/UiService.h"

#include <string>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/RankDao.h"
#include "Dao/SwitchsDao.h"
#include "Dao/VipDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/OrderRetryTimer.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SSLevelColor.h"
#include "Service/Net/CommandHandler.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Util/FilterWords.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kLayoutWidth = 1280.0f;
constexpr float kLayoutHeight = 720.0f;
// The save keys of the network time: the first of each run, and the latest.
const char* const kLastLoginTimeKey = "last_login_time";
const char* const kReturnTimeKey = "return_time";
// The hours of the PVP ladder's reshuffles, the n-th kept under "PVPUpdate_<n>".
constexpr int kPVPUpdateHours[] = {9, 12, 15, 18, 21};

constexpr int kGuideSwitchId = 1;
constexpr int kGiftSwitchId = 2;
// Gift kinds: 2 offers until a pack is bought on the day, 3 never offers.
constexpr int kGiftKindDaily = 2;
constexpr int kGiftKindNone = 3;
const char* const kBuyGiftSuccessKey = "buyGiftSuccess";
// The newcomer pack's kind, and the pack that the guide kind 3 replaces it by.
constexpr int kNewbieGiftKind = 100;
constexpr int kGuideKindFirstPack = 3;
constexpr int kFirstPackId = 6005;
constexpr int kTryGiftEventId = 100110;
// Every n-th click of a function offers a pack; the others do on this percentage of draws.
constexpr int kSureClickPeriod = 5;
constexpr int kOfferPercent = 10;
const char* const kFunctionNames[] = {"weapon",     "hero",      "activity",
                                      "wingmanGet", "monthCard", "shop"};

// The channels whose top bar keeps its gold and diamond buttons hidden.
[[nodiscard]] bool keepsCurrencyHidden() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType == 3 || codeType == 6;
}

// Accepts null, so a top bar entry may lack some of its nodes.
void setNodeVisible(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// The design screen of the detail popup's placement.
constexpr float kDesignWidth = 800.0f;
// Used by `autoSetDetailsPosition` alone; the scale factors work from the 1280 by 720 layout
// instead.
constexpr float kDesignHeight = 480.0f;

const char* const kTaskTalkNotice = "update_task_talk";
const char* const kHideTaskTalkKey = "hideTaskTalkTimer";
const char* const kShowTaskTalkKey = "showTaskTalkTimer";
constexpr float kHideTaskTalkSeconds = 6.0f;
constexpr float kShowTaskTalkSeconds = 26.0f;

const char* const kFilterWordFile = "filterword.txt";
// Posted with a scroll view whose user data is the touch point (world) that ended a drag.
const char* const kButtonEnableEvent = "buttonEnable";

// The function's name in the click counts; null for a number that names none.
[[nodiscard]] const char* functionName(int function) {
  // Function numbers start at 1: 1 gives "weapon" and 6 gives "shop".
  if (function < 1 || function > 6)
    return nullptr;
  return kFunctionNames[function - 1];
}

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

// The view's scale factors and the design window; false (logged) without a usable view.
[[nodiscard]] bool readScreen(float& glX, float& glY, float& winW, float& winH) {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  // The callers divide by both factors, so zero or negative ones are refused here. On false the
  // outputs are left unset and must not be read.
  if (!view || view->getScaleX() <= 0.0f || view->getScaleY() <= 0.0f) {
    LOG_NOTE("no window view: the screen factors are 1");
    return false;
  }
  glX = view->getScaleX();
  glY = view->getScaleY();
  engine::Size window = director->getWinSize();
  winW = window.width;
  winH = window.height;
  return true;
}

}  // namespace

UiService* UiService::getInstance() {
  // Initialising inside the static's initialiser registers the event listener exactly once, before
  // any caller gets the instance.
  static UiService* instance = [] {
    auto* service = new UiService();
    service->init();
    return service;
  }();
  return instance;
}

void UiService::init() {
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      kButtonEnableEvent, [](engine::EventCustom* event) { releasePushDownOutside(event); });
}

void UiService::releasePushDownOutside(engine::EventCustom* event) {
  auto* node = event ? static_cast<engine::Node*>(event->getUserData()) : nullptr;
  auto* view = dynamic_cast<engine::ScrollView*>(node);
  if (!view || !view->getUserData())
    return;
  const engine::Vec2& touch = *static_cast<engine::Vec2*>(view->getUserData());
  // The bounding box is in the parent's coordinates while the touch is in world ones, so the
  // origin is converted before the two are compared. A touch that ended inside the view leaves the
  // pushed button alone.
  engine::Rect box = view->getBoundingBox();
  if (engine::Node* parent = view->getParent())
    box.origin = parent->convertToWorldSpace(box.origin);
  if (!box.containsPoint(touch))
    engine::ControlButton::resetPushDown();
}

void UiService::setTimeNetSuccess() {
  takeNetTime(GameClock::currentSeconds(), true);
}

void UiService::takeNetTime(int64_t now, bool endlessUpdate) {
  // A time of 0 means none has arrived in this run; this must be read before the next line
  // overwrites it.
  const bool firstOfRun = netTime_ == 0;
  netTime_ = now;
  // The date fields are set before any rule below runs, so a rule that asks this service for the
  // date gets the new day.
  std::tm date = TimeUtil::currentNetTime(netTime_);
  year_ = date.tm_year;
  month_ = date.tm_mon;
  day_ = date.tm_mday;
  // The rules a network time runs store their keys together: one disk sync.
  SaveTransaction transaction;
  if (firstOfRun) {
    // Both read the time of the previous run before it is replaced.
    PlayerReturnTaskDao::getInstance()->checkReturnTaskOpen(now);
    ActivityRewardDao::getInstance()->refreshActiveReward();
    storeTime(kLastLoginTimeKey, now);
  }
  storeTime(kReturnTimeKey, now);
  if (endlessUpdate)
    RankDao::getInstance()->UpdateEndLessRankList(true);
  // A failed commit is only logged; the time and date in memory stay in use for this run.
  if (!transaction.commit())
    LOG_ERROR("the network time %lld is not saved", static_cast<long long>(now));
}

void UiService::storeTime(const char* key, int64_t seconds) {
  if (!DictionaryDao::getInstance()->setValue(seconds, key, true))
    LOG_ERROR("the save key %s is not written", key);
}

void UiService::checkPVPUpdate() {
  const int hour = TimeUtil::currentTime().tm_hour;
  int n = 0;
  for (const int updateHour : kPVPUpdateHours) {
    const std::string key = "PVPUpdate_" + std::to_string(++n);
    // The hour is tested first, so a slot still ahead is not marked as done. One call runs one
    // slot at most: at 16 o'clock the first call of the day takes the 9 o'clock slot, the next two
    // take 12 and 15, and further calls find nothing until 18.
    if (hour >= updateHour && TimeUtil::todayIsDo(key, true)) {
      // A reshuffle that is not written is logged; the slot is not run twice, as a reshuffle
      // whose attack record alone failed is kept and must not be repeated.
      static_cast<void>(PVPDao::getInstance()->updatePVPRank());
      return;
    }
  }
}

void UiService::checkSwitch() {
  const std::tm now = TimeUtil::currentTime();
  const int secondsOfDay = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
  if (secondsOfDay - lastSwitchCheck_ <= kSwitchCheckSeconds)
    return;
  // Recorded before the request goes out, so a request that fails also waits for the interval
  // before the next try.
  lastSwitchCheck_ = secondsOfDay;
  auto request = engine::makeRef<HttpData>(
      "findSwitchs", nullptr,
      [](ModelBase* reply) { CommandHandler::getInstance()->responseSwitchs(reply); }, nullptr,
      false, true);
  CommandService::getInstance()->httpCommand(request.get());
}

std::vector<float> UiService::getSmallScreenScale() {
  if (!smallScale_.empty())
    return smallScale_;
  float glX, glY, winW, winH;
  if (!readScreen(glX, glY, winW, winH))
    return {1.0f, 1.0f};
  // The smaller view factor picks the side to fit. For an 800 by 480 window with factors 2 and
  // 2.5, s is 2 * 800 / 1280 = 1.25 and the pair is 0.625 and 0.5. Multiplied by the view's
  // factors both axes come to 1.25, so the layout keeps its proportions on the screen.
  float s = glX <= glY ? glX * winW / kLayoutWidth : glY * winH / kLayoutHeight;
  smallScale_ = {s / glX, s / glY};
  return smallScale_;
}

std::vector<float> UiService::getBigScreenScale() {
  if (!bigScale_.empty())
    return bigScale_;
  float glX, glY, winW, winH;
  if (!readScreen(glX, glY, winW, winH))
    return {1.0f, 1.0f};
  float s = glX > glY ? glX * winW / kLayoutWidth : glY * winH / kLayoutHeight;
  // The side picked first may leave the other uncovered. For a 1280 by 800 window with factors 2.1
  // and 2, the width gives s = 2.1, which covers only 2.1 / 2 * 720 = 756 of the height, so s
  // becomes 2 * 800 / 720, about 2.22.
  if (s / glX * kLayoutWidth < winW) {
    s = glX * winW / kLayoutWidth;
  } else if (s / glY * kLayoutHeight < winH) {
    s = glY * winH / kLayoutHeight;
  }
  bigScale_ = {s / glX, s / glY};
  return bigScale_;
}

void UiService::nodeScaleAdjust(engine::Node* node, bool small) {
  if (!node)
    return;
  std::vector<float> factors = small ? getSmallScreenScale() : getBigScreenScale();
  // Multiplies the scale the node already has, so a second call on the same node scales it again.
  node->setScale(node->getScaleX() * factors[0], node->getScaleY() * factors[1]);
}

void UiService::nodeScaleAdjustWithWidth(engine::Node* node) {
  float glX, glY, winW, winH;
  if (!node || !readScreen(glX, glY, winW, winH))
    return;
  // Fits the width whatever happens to the height, and replaces the node's scale rather than
  // multiplying it. Dividing by each view factor cancels the view's uneven stretch.
  const float f = glX * winW / kLayoutWidth;
  node->setScale(f / glX, f / glY);
}

void UiService::nodeScaleAdjustWithHeight(engine::Node* node) {
  float glX, glY, winW, winH;
  if (!node || !readScreen(glX, glY, winW, winH))
    return;
  // The counterpart for the height: for a window 480 high the vertical scale is 480 / 720, about
  // 0.67, and the width follows in proportion.
  const float f = glY * winH / kLayoutHeight;
  node->setScale(f / glX, f / glY);
}

void UiService::nodeScaleAdjustWithCustom(engine::Node* node, float extraWidth, float extraHeight,
                                          bool both) {
  if (!node || (extraWidth == 0.0f && extraHeight == 0.0f))
    return;
  // The width decides when both extras are given; the extra height is then ignored.
  const bool byWidth = extraWidth != 0.0f;
  const engine::Size& size = node->getContentSize();
  const float side = byWidth ? size.width : size.height;
  if (side <= 0.0f) {
    LOG_NOTE("a node of no %s cannot grow by a share of it", byWidth ? "width" : "height");
    return;
  }
  // Turns an extra length into a scale step: 50 on a width of 200 adds 0.25. With `both` the same
  // step goes to the other axis, and the step is added to the present scale, so repeated calls add
  // up.
  const float f = (byWidth ? extraWidth : extraHeight) / side;
  if (both || byWidth)
    node->setScaleX(node->getScaleX() + f);
  if (both || !byWidth)
    node->setScaleY(node->getScaleY() + f);
}

// The content height that spans the window under the small pair.
float UiService::fullHeightOf(float height) {
  // With a window 480 high and a vertical factor of 0.5, a height of 720 becomes 720 * 480 / (0.5
  // * 720) = 960, which the factor brings back to 480.
  return height * engine::Director::getInstance()->getWinSize().height /
         (getSmallScreenScale()[1] * kLayoutHeight);
}

void UiService::nodeScaleToFullHeight(engine::Node* node) {
  if (!node)
    return;
  const engine::Size& size = node->getContentSize();
  node->setContentSize(engine::Size(size.width, fullHeightOf(size.height)));
}

// The overload is chosen by the pointer's declared type: a nine-slice sprite passed as a plain
// node gets its content size changed instead of its preferred size.
void UiService::nodeScaleToFullHeight(engine::Scale9Sprite* sprite) {
  if (!sprite)
    return;
  const engine::Size& size = sprite->getPreferredSize();
  sprite->setPreferredSize(engine::Size(size.width, fullHeightOf(size.height)));
}

void UiService::battleScaleAdjust(engine::Node* node) {
  float glX, glY, winW, winH;
  if (!node || !readScreen(glX, glY, winW, winH))
    return;
  // Only the vertical scale is set, to undo the view's uneven stretch: with factors 2 and 2.5 it
  // is 0.8, and 0.8 * 2.5 equals the horizontal 2.
  node->setScaleY(glX / glY);
}

void UiService::showSSEffect(engine::ParticleSystemQuad* particle, int level, bool on) {
  if (!particle) {
    LOG_NOTE("no particle system for the strengthening effect of level %d", level);
    return;
  }
  if (!on) {
    particle->stopSystem();
    return;
  }
  particle->resetSystem();
  const engine::Color4F& color = SSLevelColor[ssLevelColorIndex(level)];
  // Start and end share one color, so the particles do not fade from one level's color to another.
  particle->setStartColor(color);
  particle->setEndColor(color);
}

int UiService::getGuidePackageType() {
  return SwitchsDao::getInstance()->getSwitchValueById(kGuideSwitchId);
}

int UiService::getGiftPackageType() {
  return SwitchsDao::getInstance()->getSwitchValueById(kGiftSwitchId);
}

bool UiService::IsShowGift() {
  const int kind = getGiftPackageType();
  if (kind == kGiftKindNone)
    return false;
  // Before a network time has arrived the daily kind offers without looking at the day's mark.
  if (kind != kGiftKindDaily || netTime_ == 0)
    return true;
  // Passing false asks about the day without marking it; `setIsShowGiftFalse` sets the mark under
  // the same key.
  return TimeUtil::todayIsDo(kBuyGiftSuccessKey, false);
}

void UiService::setIsShowGiftFalse() {
  const int kind = getGiftPackageType();
  if (kind == kGiftKindDaily || kind == kGiftKindNone)
    // Only marks the day; a mark that is not saved is logged and the gift shows once more.
    static_cast<void>(TimeUtil::todayIsDo(kBuyGiftSuccessKey, true));
}

void UiService::saveFunctionClickNum(int function) {
  if (const char* name = functionName(function))
    ++functionClicks_[name];
}

bool UiService::isShowGiftByFunctionClickNum(int function) {
  const char* name = functionName(function);
  if (!name)
    return true;
  // The count is only read here and grows in `saveFunctionClickNum`, so the order of the two calls
  // decides which click is the sure one. A function never clicked reads 0, which also offers, as
  // do 5 and 10.
  const int clicks = functionClicks_[name];
  if (clicks % kSureClickPeriod == 0)
    return true;
  return UtilMath::getRandNumber(100, 0) < kOfferPercent;
}

engine::Node* UiService::showGiftBag(int kind, int id, engine::Node* dialog,
                                     EM_AFTER_GOTO_LAYER after, int eventId, bool wingmanTitle) {
  // The screen and the dialog to return to are set before the gift dialog opens, so they are
  // already in place if it closes at once.
  if (after != AFTER_GOTO_NONE)
    setCloseAndGotoLayer(after);
  if (dialog)
    setCloseAndShowNode(dialog);
  GiftDialogRequest request;
  // Kinds other than the newcomer's pass through as given. The newcomer's pack 6005 under guide
  // kind 3 opens the ordinary dialog with kind 1 and id 0; any other newcomer request opens its
  // own dialog without an event id.
  if (kind != kNewbieGiftKind) {
    request = {"GiftPackageDialog", kind, id, eventId, wingmanTitle};
  } else if (getGuidePackageType() == kGuideKindFirstPack && id == kFirstPackId) {
    request = {"GiftPackageDialog", 1, 0, eventId, false};
  } else {
    request = {"NewbieGiftDialog", kind, id, 0, false};
  }
  engine::Node* opened = giftPresenter_ ? giftPresenter_->openGiftDialog(request) : nullptr;
  // A dialog no pack covers is not held: it goes when its own screen closes it.
  if (!opened)
    dialogToShow_ = nullptr;
  return opened;
}

engine::Node* UiService::showTryGiftBag(TriggerGiftBagInfo* offer) {
  return giftPresenter_ ? giftPresenter_->openTryGiftDialog(offer, kTryGiftEventId) : nullptr;
}

void UiService::setCloseAndShowNode(engine::Node* dialog) {
  // Null forgets the remembered dialog and hides nothing.
  dialogToShow_ = dialog;
  if (dialog && giftPresenter_)
    giftPresenter_->hideDialog(dialog);
}

void UiService::forgetShowNodeIfGone() {
  // Without this, `showAfterLayer` would bring back a dialog that is no longer on stage, and the
  // pending screen would have to wait behind it.
  if (dialogToShow_ && !dialogToShow_->isRunning())
    dialogToShow_ = nullptr;
}

void UiService::showAfterLayer() {
  if (dialogToShow_) {
    // The member is cleared before the dialog re-enters, so a dialog set aside during the re-entry
    // is not wiped afterwards; the local reference keeps this one alive meanwhile. A remembered
    // dialog goes first, and a pending screen waits for the next call.
    const engine::RefPtr<engine::Node> dialog = std::move(dialogToShow_);
    dialogToShow_ = nullptr;
    if (giftPresenter_)
      giftPresenter_->reenterDialog(dialog.get());
    return;
  }
  const EM_AFTER_GOTO_LAYER screen = afterLayer_;
  if (screen == AFTER_GOTO_NONE)
    return;
  // Reset before the screen opens, so the request is served once and the opening may leave a new
  // one.
  afterLayer_ = AFTER_GOTO_NONE;
  int costDiamond = 0;
  if (screen == AFTER_GOTO_READY_2 || screen == AFTER_GOTO_READY_3) {
    VipDao* vip = VipDao::getInstance();
    // The price is asked for only when no free count remains; other screens are passed a cost of
    // 0.
    costDiamond = vip->findDekaronCount() > 0 ? 0 : vip->dekaronNeedDiamond();
  }
  if (giftPresenter_)
    giftPresenter_->openScreen(screen, costDiamond);
}

std::function<void()> UiService::setUpNodeButton(engine::Node* gold, engine::Node* diamond,
                                                 engine::Node* marketCell,
                                                 engine::Node* returnButton,
                                                 std::function<void()> onClose) {
  // The five lists are one stack in parts: each call pushes to all of them, null nodes included,
  // so their last entries belong together.
  moneyBtnList_.push_back(gold);
  diamondBtnList_.push_back(diamond);
  marketBtnList_.push_back(marketCell);
  returnBtnList_.push_back(returnButton);
  callbackList_.push_back(std::move(onClose));
  for (engine::Node* node : {gold, diamond, marketCell, returnButton}) setNodeVisible(node, false);
  // The closure pops whatever entry is on top, not the one pushed here, so nested dialogs must
  // close in the reverse of their opening order, and each closure must run once.
  return [this] { popTopBar(); };
}

void UiService::popTopBar() {
  // Testing one list is enough, as all five grow and shrink together. A closure that runs after
  // `cleanUIData` ends here when nothing was pushed since.
  if (callbackList_.empty())
    return;
  if (!keepsCurrencyHidden()) {
    setNodeVisible(moneyBtnList_.back(), true);
    setNodeVisible(diamondBtnList_.back(), true);
  }
  setNodeVisible(marketBtnList_.back(), true);
  setNodeVisible(returnBtnList_.back(), true);
  moneyBtnList_.pop_back();
  diamondBtnList_.pop_back();
  marketBtnList_.pop_back();
  returnBtnList_.pop_back();
  // Taken off first: the callback may open the next dialog, which pushes again.
  std::function<void()> onClose = std::move(callbackList_.back());
  callbackList_.pop_back();
  if (onClose)
    onClose();
}

void UiService::cleanUIData() {
  // The entries are dropped without showing their nodes or running their callbacks.
  moneyBtnList_.clear();
  diamondBtnList_.clear();
  marketBtnList_.clear();
  returnBtnList_.clear();
  callbackList_.clear();
}

void UiService::autoSetDetailsPosition(engine::Node* popup, engine::Node* anchor) {
  if (!popup || !anchor)
    return;
  const engine::Size& content = popup->getContentSize();
  const float popupHeight = content.height * popup->getScaleY();
  const engine::Size& anchorSize = anchor->getContentSize();
  engine::Vec2 point =
      anchor->convertToWorldSpace(engine::Vec2(anchorSize.width / 2, anchorSize.height));
  const bool rightHalf = point.x >= kDesignWidth / 2;
  // Placed above the anchor when it fits: from a top edge at 300 a popup 150 high ends at 450,
  // under 480. An anchor in the right half makes the popup grow to the left, so it stays away from
  // the nearer edge.
  if (point.y + popupHeight < kDesignHeight) {
    popup->setAnchorPoint(engine::Vec2(rightHalf ? 1.0f : 0.0f, 0.0f));
    popup->setPosition(point);
    return;
  }
  point = anchor->convertToWorldSpace(engine::Vec2(anchorSize.width / 2, 0));
  // No room above, so it hangs from the anchor's bottom edge. When that edge is at or under the
  // screen's bottom, the popup keeps the position it had.
  if (point.y <= 0)
    return;
  popup->setAnchorPoint(engine::Vec2(point.x >= kDesignWidth / 2 ? 1.0f : 0.0f, 1.0f));
  popup->setPosition(point);
}

void UiService::taskTalkTimerStart() {
  auto change = [this](bool show) {
    showTaskTalk_ = show;
    engine::NotificationCenter::getInstance()->postNotification(kTaskTalkNotice);
  };
  // Both timers share one target and are told apart by their keys. Each stores the flag before
  // posting the notice, so an observer that reads it gets the new value.
  scheduler()->schedule([change](float) { change(false); }, this, kHideTaskTalkSeconds, false,
                        kHideTaskTalkKey);
  scheduler()->schedule([change](float) { change(true); }, this, kShowTaskTalkSeconds, false,
                        kShowTaskTalkKey);
}

void UiService::reorderTimerStart() {
  OrderRetryTimer::start();
}

void UiService::reorderTimerStop() {
  OrderRetryTimer::stop();
}

void UiService::checkBuyReorder() {
  PlayerService::getInstance()->checkBuyOrder();
}

bool UiService::checkWord(const std::string& name) {
  // Spaces and line breaks are refused before the word list is looked at, so this rule holds even
  // when the file is absent; other names then pass.
  if (name.find_first_of(" \r\n") != std::string::npos)
    return false;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (!files->isFileExist(kFilterWordFile))
    return true;
  return FilterWords::passes(name, FilterWords::parse(files->getStringFromFile(kFilterWordFile)));
}
