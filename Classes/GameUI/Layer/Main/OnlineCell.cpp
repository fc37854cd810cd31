/*
 * Runs the lobby's timed button, where the kind given to createInstance decides what onEnter
 * starts and what a press does. The online and boss kinds share countdown_, lowered by a
 * one-second timer under a named key, while the video kind compares a stored time with the clock
 * at each tick. The init methods work from the DAOs and the clock rather than from what the cell
 * showed before, so running one again is how the cell moves on: after a claim, when the boss
 * countdown ends, and on each entry into a scene.
 */
#include "GameUI/Layer/Main/OnlineCell.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/OnLineRewordsInfoDao.h"
#include "Dao/PlayerOlDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/WorldBoss/WorldBossLayer.h"
#include "Model/Config/OnLineRewordsInfo.h"
#include "Model/Data/PlayerOnLine.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

const char* const kCounting = "TL1";
const char* const kClaimable = "TL2";
const char* const kBossWaiting = "TL3";
const char* const kBossOpen = "TL4";
const char* const kVideo = "TL_Play";
// Keys of the scheduled ticks. startTimer and unschedule must be given the same key for a kind, or
// its tick keeps running.
const char* const kOnlineTimer = "updateOnlineTime";
const char* const kWorldTimer = "updateWorldTime";
const char* const kVideoTimer = "updateVideoTime";
const char* const kReceiveAll = "receive_all_rewords";
const char* const kUpdateCell = "update_online_cell";
const char* const kVideoTimeKey = "shop_play_time";
const char* const kBossOverPicture = "ui/zhuye/zhuye_zaixian7.png";
// Compared with the count before the one being logged: 0 to 4 pass, so addLog receives the numbers
// 1 to 5.
constexpr int kLastLoggedStep = 4;
constexpr int kGiftKindOfOnline = 1;
constexpr int kOnlineGiftType = 19;

void post(const char* name) {
  engine::NotificationCenter::getInstance()->postNotification(name, nullptr);
}

// The analytics event of a video with its texts "video", "0" and two empty ones.
void reportVideo(int eventId) {
  JniService::onEventOneByOne(eventId, "video", "0", "", "");
}

[[nodiscard]] int64_t nowSeconds() {
  return TimeUtil::currentTimeMillis() / 1000;
}

}  // namespace

const OnlineCell::Members& OnlineCell::members() {
  static const Members table = {{"timeNode", &OnlineCell::timeNode_},
                                {"onlineControl", &OnlineCell::onlineControl_},
                                {"Particle", &OnlineCell::particle_}};
  return table;
}

const OnlineCell::Selectors& OnlineCell::selectors() {
  static const Selectors table = {{"onOnline", &OnlineCell::onOnline}};
  return table;
}

OnlineCell* OnlineCell::createInstance(EM_ONLINECELL_TYPE type) {
  OnlineCell* cell = Screen<OnlineCell>::createInstance();
  // The kind must be set before the cell enters a scene, because onEnter branches on it; an unset
  // cell would act as the online kind.
  if (cell)
    cell->setCellType(type);
  return cell;
}

void OnlineCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  resetParticles(particle_.get());
}

void OnlineCell::onEnter() {
  CCBLayer::onEnter();
  switch (type_) {
    case ONLINECELL_ONLINE:
      engine::NotificationCenter::getInstance()->addObserver(
          this, [this](engine::Ref*) { receiveAllRewords(); }, kReceiveAll, nullptr);
      initOnline(PlayerOlDao::getInstance()->SurplusTime());
      break;
    case ONLINECELL_WORLD_BOSS:
      initWorldBoss();
      break;
    case ONLINECELL_VIDEO:
      initVideo();
      break;
  }
}

// The observer is removed whatever the kind, although only the online kind adds one, and the
// online time is likewise updated for all three kinds.
void OnlineCell::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kReceiveAll);
  PlayerOlDao::getInstance()->updateOnLintTime();
}

// Walks today's rows in order and stops at the first step that is unclaimed and not yet passed.
// With no such row, or an empty list, the timer is stopped and the cell hidden.
void OnlineCell::initOnline(int seconds) {
  int position = 0;
  for (engine::Ref* item : PlayerOlDao::getInstance()->getTodayData()) {
    ++position;
    auto* row = dynamic_cast<PlayerOnLine*>(item);
    const OnLineRewordsInfo* stepRow =
        row ? OnLineRewordsInfoDao::getInstance()->getDataById(row->getGetIdx()) : nullptr;
    // A step whose time equals `seconds` is kept and can be claimed at once: for a 300-second
    // step, 300 stays and 301 moves on to the next row. Rows without a config entry are skipped
    // but still counted in `position`.
    if (!stepRow || seconds > stepRow->getOlTime() || row->getIsGet() != 0)
      continue;
    setVisible(true);
    // For a 300-second step and 120 seconds counted, 180 remain. The absolute value makes a
    // negative count work like the positive one.
    countdown_ = stepRow->getOlTime() - std::abs(seconds);
    // The position in today's list, counted from 1, is what receiveRewords is given later, not the
    // row's own index.
    step_ = position;
    if (countdown_ > 0) {
      // Called directly because the timer's first tick comes a second later: 180 is shown now and
      // countdown_ is left at 179 for that tick. It also clears claimable_ and brings back the
      // time node after an earlier claim.
      updateOnlineTime(0);
      startTimer(&OnlineCell::updateOnlineTime, kOnlineTimer);
      runTimeline(kCounting);
      setBadgeVisible(false);
    } else {
      claimable_ = true;
      if (timeNode_)
        timeNode_->setVisible(false);
      runTimeline(kClaimable);
      setBadgeVisible(true);
    }
    return;
  }
  unschedule(kOnlineTimer);
  setVisible(false);
}

// Shows the value first and lowers it afterwards, so a countdown of 1 is still shown for a second;
// the next tick finds 0, makes the step claimable and stops the timer.
void OnlineCell::updateOnlineTime(float /*elapsed*/) {
  if (countdown_ > 0) {
    claimable_ = false;
    if (timeNode_)
      timeNode_->setVisible(true);
    showTime(countdown_);
  } else {
    claimable_ = true;
    if (timeNode_)
      timeNode_->setVisible(false);
    unschedule(kOnlineTimer);
    PlayerOlDao::getInstance()->updateOnLintTime();
    runTimeline(kClaimable);
    setBadgeVisible(true);
  }
  --countdown_;
}

void OnlineCell::receiveAllRewords() {
  if (type_ != ONLINECELL_ONLINE)
    return;
  // Starts from 0 on the freshly read rows; if every one is now claimed, initOnline finds no step
  // and hides the cell.
  initOnline(0);
  post(kUpdateCell);
}

// Chooses between waiting, open and over by comparing seconds since local midnight. At 19:59:30
// `now` is 71970, so a start of 72000 leaves 30 seconds. The start second counts as open and the
// end second as over.
void OnlineCell::initWorldBoss() {
  const std::tm local = TimeUtil::currentTime();
  const int now = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  WorldBossDao* boss = WorldBossDao::getInstance();
  const int start = boss->getWorldBossStartTime();
  const int end = boss->getWorldBossEndTime();
  countdown_ = start - now;
  if (countdown_ > 0) {
    showTime(countdown_);
    startTimer(&OnlineCell::updateWorldTime, kWorldTimer);
    runTimeline(kBossWaiting);
    setBadgeVisible(false);
    return;
  }
  unschedule(kWorldTimer);
  runTimeline(kBossOpen);
  if (now < end) {
    setBadgeVisible(false);
    return;
  }
  engine::Node* picture = onlineControl_ ? onlineControl_->getChildByTag(kBossPictureTag) : nullptr;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(picture))
    sprite->setTexture(kBossOverPicture);
  setBadgeVisible(boss->isCanReward());
}

void OnlineCell::updateWorldTime(float /*elapsed*/) {
  const int before = countdown_--;
  // At the last second the clock is read again instead of trusting the ticks: if the start is
  // still ahead, initWorldBoss sets the true remainder and restarts the timer, otherwise it
  // switches to the open window.
  if (before <= 1) {
    unschedule(kWorldTimer);
    countdown_ = 0;
    initWorldBoss();
  }
  // initWorldBoss may have changed countdown_ to a new remainder, or to a negative value once the
  // start has passed, which empties the label.
  showTime(countdown_);
}

void OnlineCell::initVideo() {
  runTimeline(kVideo);
  showTime(-1);
  updateVideoTime(0);
  startTimer(&OnlineCell::updateVideoTime, kVideoTimer);
}

// Polls until the outcome is settled: the timer ends when today's videos are used up or when the
// pause is over, and keeps running while the cell is hidden for the pause.
void OnlineCell::updateVideoTime(float /*elapsed*/) {
  if (JniService::isTodayVideoOver()) {
    setVisible(false);
    unschedule(kVideoTimer);
    return;
  }
  const std::string stored = DictionaryDao::getInstance()->findStringValue(kVideoTimeKey);
  const int64_t last = std::strtoll(stored.c_str(), nullptr, 10);
  // No stored time parses as 0 and counts as rested. Otherwise a positive network time is required
  // before the clock is believed, and the pause ends at exactly 600 seconds: after a video at
  // 1000, 1599 is still hidden and 1600 shows the button.
  const bool rested = last == 0 || (UiService::getInstance()->getNetMillis() > 0 &&
                                    nowSeconds() - last > kVideoPause - 1);
  setVisible(rested);
  if (rested)
    unschedule(kVideoTimer);
}

void OnlineCell::onOnline(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  switch (type_) {
    case ONLINECELL_ONLINE:
      claimOnline();
      break;
    case ONLINECELL_WORLD_BOSS:
      WorldBossLayer::addLayerWithNet();
      break;
    case ONLINECELL_VIDEO:
      playVideo();
      break;
  }
}

void OnlineCell::claimOnline() {
  if (!claimable_) {
    if (PopUpDialog* toast = PopUpDialog::getInstance())
      toast->showMessage(LanguageService::getInstance()->getInternationString("zaixiantishi"));
    UiService* ui = UiService::getInstance();
    if (ui->getGiftPackageType() == kGiftKindOfOnline) {
      // The offer is a suggestion beside the toast; nothing follows it.
      static_cast<void>(ui->showGiftBag(kOnlineGiftType, 0, nullptr, AFTER_GOTO_NONE, 0, false));
    }
    return;
  }
  PlayerOlDao* online = PlayerOlDao::getInstance();
  if (!online->receiveRewords(step_))
    return;  // refused: the cell stays as it is
  SoundService::getInstance()->playEffect("gq_rewards", false);
  int next = 1;
  // Read after the claim was accepted; without a row for the day, the next step is counted from 1.
  if (const PlayerOnLine* current = online->getCurrentDay()) {
    const int counted = current->getOnLineTime();
    const int reached = online->getAlreadyCount();
    if (online->canUpdateOnLine() && reached >= 0 && reached <= kLastLoggedStep)
      online->addLog(reached + 1, counted);
    next = counted + 1;
  }
  JniService::onEventOneByOne(300000, "OnlineId", std::to_string(step_), "", "");
  // Cleared before initOnline, which sets it again only if the next step is already due.
  claimable_ = false;
  initOnline(next);
  post(kUpdateCell);
}

void OnlineCell::playVideo() {
  if (!beginClick())
    return;
  reportVideo(212000);
  // Both callbacks hold a reference, so the cell outlives its removal from the lobby while a video
  // is pending. Each way out, including a refusal below, must release the click guard or the
  // button stays dead.
  engine::RefPtr<OnlineCell> cell(this);
  const bool asked = JniService::playVideo([cell] { cell->onVideoWatched(); },
                                           [cell] {
                                             reportVideo(212002);
                                             cell->setClickGuarded(false);
                                           });
  if (!asked) {
    LOG_NOTE("online cell: the video was refused; the button stays");
    setClickGuarded(false);
  }
}

void OnlineCell::onVideoWatched() {
  reportVideo(212001);
  // Written once the video was watched, so that a refused or failed one does not hide the cell.
  if (!DictionaryDao::getInstance()->setValue(nowSeconds(), kVideoTimeKey, true))
    LOG_ERROR("the video's time is not saved");
  static_cast<void>(GoodsDao::getInstance()->addGoods(GoodsDao::kDiamond, kVideoDiamonds, true));
  // Hides the cell at once, since the time just stored starts the pause; the timer started next
  // brings it back.
  updateVideoTime(0);
  startTimer(&OnlineCell::updateVideoTime, kVideoTimer);
  setClickGuarded(false);
}

void OnlineCell::runTimeline(const char* name) {
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->runAnimationsForSequenceNamed(name);
}

void OnlineCell::setBadgeVisible(bool visible) {
  if (engine::Node* badge = onlineControl_ ? onlineControl_->getChildByTag(kBadgeTag) : nullptr)
    badge->setVisible(visible);
}

// A negative number clears the label, which initVideo uses to show no time at all.
void OnlineCell::showTime(int seconds) {
  auto* label =
      dynamic_cast<engine::Label*>(timeNode_ ? timeNode_->getChildByTag(kTimeLabelTag) : nullptr);
  if (label)
    label->setString(seconds < 0 ? "" : TimeUtil::timeFormatToMS(seconds));
}

// A key that is already running is left alone, so an init method can be repeated without replacing
// the tick; the running one simply picks up the new countdown_.
void OnlineCell::startTimer(void (OnlineCell::*tick)(float), const char* key) {
  if (!isScheduled(key))
    schedule([this, tick](float elapsed) { (this->*tick)(elapsed); }, 1.0f, key);
}
