/*
 * Runs the lobby: prepares its nodes once after loading, refreshes what they show on every entry
 * and keeps them current through notifications. Loading does the one-time work (screen fit, VIP
 * label, mail button), and entering then starts the entry timeline and brings labels, locks, red
 * dots and timed cells up to date. One group of observers lives as long as the layer, so the
 * balances, VIP level and name stay right even under a pushed screen; the other is added on entry
 * and removed on exit.
 */
#include "GameUI/Layer/Main/MainLayer.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/NoticeDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/PlayerTaskDao.h"
#include "Dao/VipDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Main/LobbyTips.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Net/CommandHandler.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

// The VIP digits: cells of 35 x 44 pixels from '0'.
constexpr int kVipDigitWidth = 35;
constexpr int kVipDigitHeight = 44;
// How far left of the online cell the world-boss cell stands: one cell's width and a gap.
constexpr float kWorldBossCellSpacing = 130.0f;
// The returning-player task kind of online time, advanced on every entry.
constexpr int kOnlineTimeTaskKind = 2;
// The day mark of the activity counters' daily reset.
const char* const kDailyActivityMark = "update_activity";

// The entry timelines (with and without the gift button) and the gift button's own.
const char* const kEntryWithGift = "TL_1";
const char* const kGiftShown = "TL_2";
const char* const kEntryWithoutGift = "TL_3";
const char* const kGiftHidden = "TL_4";

// The notifications the lobby follows while it lives, and those it follows while it is shown.
const char* const kUpdateDiamondGold = "update_diamond_gold";
const char* const kUpdateVipLevel = "update_vip_level";
const char* const kUpdateName = "update_name";
const char* const kUpdateTomorrow = "update_tomrrow";
const char* const kCheckFunction = "check_function";
const char* const kUpdateGiftButton = "update_gift_button";
const char* const kCheckTips = "check_tips";
const char* const kCheckMailTips = "check_mail_tips";
const char* const kUpdateOnlineCell = "update_online_cell";
// `stopObservingWhileShown` removes exactly these names, so a notification added to
// `observeWhileShown` must be listed here too, or its observer stays behind after the exit.
const char* const kWhileShown[] = {kCheckFunction, kUpdateGiftButton, kCheckTips, kCheckMailTips,
                                   kUpdateOnlineCell};
// The social service's login event, whose listeners the lobby's screens leave behind.
const char* const kSocialLogin = "KT_login_success";

// A control the screen file lacks, or one without a child of this tag, is passed over, so the
// callers need no checks of their own.
void setChildVisible(engine::Node* control, int tag, bool visible) {
  if (!control)
    return;
  if (engine::Node* child = control->getChildByTag(tag))
    child->setVisible(visible);
}

void setNumber(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

// The table is built on the first call and shared by every lobby, which works because it holds
// pointers to members and not addresses inside one object.
const MainLayer::Members& MainLayer::members() {
  static const Members table = {{"bgSprite", &MainLayer::bgSprite_},
                                {"rankNode", &MainLayer::rankNode_},
                                {"downNode", &MainLayer::downNode_},
                                {"middleNode", &MainLayer::middleNode_},
                                {"upNode", &MainLayer::upNode_},
                                {"upNode2", &MainLayer::upNode2_},
                                {"vipNode", &MainLayer::vipNode_},
                                {"moneySprite", &MainLayer::moneySprite_},
                                {"diamondsSprite", &MainLayer::diamondsSprite_},
                                {"diamondsLabel", &MainLayer::diamondsLabel_},
                                {"moneyLabel", &MainLayer::moneyLabel_},
                                {"nameLabel", &MainLayer::nameLabel_},
                                {"plotControl", &MainLayer::plotControl_},
                                {"battleControl", &MainLayer::battleControl_},
                                {"endlessControl", &MainLayer::endlessControl_},
                                {"weaponControl", &MainLayer::weaponControl_},
                                {"heroControl", &MainLayer::heroControl_},
                                {"activityControl", &MainLayer::activityControl_},
                                {"achievementControl", &MainLayer::achievementControl_},
                                {"treasureControl", &MainLayer::treasureControl_},
                                {"taskControl", &MainLayer::taskControl_},
                                {"rankControl", &MainLayer::rankControl_},
                                {"roleControl", &MainLayer::roleControl_},
                                {"vipControl", &MainLayer::vipControl_},
                                {"mallControl", &MainLayer::mallControl_},
                                {"mailControl", &MainLayer::mailControl_},
                                {"settingControl", &MainLayer::settingControl_},
                                {"onlineNode", &MainLayer::onlineNode_},
                                {"tomorrowprizeNode", &MainLayer::tomorrowprizeNode_},
                                {"todaySprite", &MainLayer::todaySprite_}};
  return table;
}

// The observers' lambdas hold a bare `this`, so none may outlive the layer. This drops the
// lifetime group, and the shown group as well if it is still registered.
MainLayer::~MainLayer() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool MainLayer::init() {
  if (!CCBLayer::init())
    return false;
  setName(kName);
  // A notification may arrive before the labels are bound; the balance, VIP and name updates skip
  // a null label, and `onEnter` fills them later.
  observeWhileAlive();
  return true;
}

void MainLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // The touch lock is set once per lobby and not in `onEnter`, so coming back from a pushed screen
  // does not set it again here.
  setClickGuarded(true);
  SoundService::getInstance()->playEffect("gq_app", false);
  // Each new lobby polls the server (at most once in 15 minutes) and flushes the queued writes;
  // a pushed screen popping back to it does not.
  CommandHandler::getInstance()->netLogic(0);
  if (!DataBaseService::getInstance()->commit())
    LOG_ERROR("the lobby's queued writes are not saved");
  UiService* screen = UiService::getInstance();
  screen->nodeScaleAdjust(bgSprite_.get(), false);
  screen->nodeScaleAdjustWithWidth(downNode_.get());
  screen->nodeScaleAdjustWithWidth(upNode_.get());
  screen->nodeScaleAdjustWithWidth(upNode2_.get());
  screen->nodeScaleAdjust(rankNode_.get(), true);
  screen->nodeScaleAdjust(middleNode_.get(), true);
  screen->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  // This has to come before the first `updateVipLevel`, which `onEnter` reaches through
  // `initWithData`; until then the label reads "0".
  addVipLabel();
  JniService::requestUmengOnlineConfig();
  if (PropertiesService::getInstance()->getIntDataForKey("debug_openMap") != 0)
    addOpenMapLabel();
  // The button is hidden here but never shown, so with a non-zero value its visibility stays as
  // the screen file set it.
  if (mailControl_ && PropertiesService::getInstance()->getIntDataForKey("show_mail") == 0)
    mailControl_->setVisible(false);
  setTomrrowImage();
}

void MainLayer::onEnter() {
  CCBLayer::onEnter();
  engine::CCBAnimationManager* timelines = getCCBAnimationManager();
  if (timelines) {
    // The delegate is set before the timeline starts, so that the end of the timeline is reported
    // to this layer.
    timelines->setDelegate(this);
    timelines->runAnimationsForSequenceNamed(
        PayInfoDao::getInstance()->isShowGiftButton() ? kEntryWithGift : kEntryWithoutGift);
  } else {
    LOG_WARNING("the lobby has no timelines: its entry hook runs at once");
  }
  // While another screen covered the lobby, the shown-only notifications were not followed. These
  // calls catch up on whatever changed meanwhile, and the choice of entry timeline above does the
  // same for the gift button.
  checkOnlineAndWorldBossBtn();
  initWithData();
  timeComparison();
  checkMail();
  checkFunction();
  checkTips();
  // Observing starts after the refresh, so a notification sent by one of the calls above does not
  // run the same checks a second time.
  observeWhileShown();
  JniService::onUMPage(true, kAnalyticsPage);
  // The leaderboard's work that fell due at launch runs in the next frame, once the lobby shows.
  LadderDueWork::getInstance()->runAfterThisFrame();
  engine::log("lobby: the lobby is shown");
  // Without timelines no end would ever be reported, so the hook is called by hand, last, when the
  // entry work is done. It gets the name "TL_1" whether or not the gift button is due.
  if (!timelines)
    completedAnimationSequenceNamed(kEntryWithGift);
}

void MainLayer::onExit() {
  CCBLayer::onExit();
  // Cleared so that a timeline still running does not report its end to a lobby that has left the
  // stage; the next `onEnter` sets it again.
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->setDelegate(nullptr);
  stopObservingWhileShown();
  // Listeners are removed by event name, so this takes all listeners of the event, whichever
  // screen added them.
  engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(kSocialLogin);
  JniService::onUMPage(false, kAnalyticsPage);
}

void MainLayer::initWithData() {
  // Recomputes the power, which also raises the player's own leaderboard row.
  PlayerService::getInstance()->getPower(true);
  updateGoldAndDiamond();
  updateVipLevel();
  updateMyName();
}

void MainLayer::timeComparison() {
  // The day's rules store what they change together: one disk sync per entry.
  SaveTransaction transaction;
  UiService::getInstance()->setTimeNetSuccess();
  PlayerTaskDao::getInstance()->initTask();
  PlayerReturnTaskDao::getInstance()->checkReturnTask(kOnlineTimeTaskKind);
  // The call tests and sets the day's mark in one go: the first entry of a day resets the
  // counters, later entries skip it. `LogoLayer::startTutorial` sets the same mark, so a lobby
  // reached after the tutorial on that day finds it already set.
  if (TimeUtil::todayIsDo(kDailyActivityMark, true))
    NoticeDao::getInstance()->updateActivityNum();
  if (!transaction.commit())
    LOG_ERROR("the lobby's daily checks are not saved");
}

void MainLayer::checkMail() {
  CommandHandler::getInstance()->requestMail();
}

void MainLayer::updateGoldAndDiamond() {
  setNumber(moneyLabel_.get(), PlayerService::getInstance()->getMoney());
  setNumber(diamondsLabel_.get(), PlayerService::getInstance()->getDiamond());
}

void MainLayer::updateVipLevel() {
  // The label is null when the screen has no "vipNode" or the digit picture could not be used.
  if (vipLabel_)
    vipLabel_->setString(std::to_string(VipDao::getInstance()->findMyVipLevel()));
}

void MainLayer::updateMyName() {
  if (nameLabel_)
    nameLabel_->setString(DictionaryDao::getInstance()->findStringValue("myName"));
}

// A value of 0 shows the lock and any other hides it: "isPvpOpen" at 1 clears the lock on the
// battle button. The treasure button follows the wingman switch. Only the lock picture changes
// here; the buttons themselves are not disabled.
void MainLayer::checkFunction() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  setChildVisible(heroControl_.get(), kLockTag, dictionary->findIntValue("isSkinOpen") == 0);
  setChildVisible(treasureControl_.get(), kLockTag, dictionary->findIntValue("isWingmanOpen") == 0);
  setChildVisible(endlessControl_.get(), kLockTag, dictionary->findIntValue("isEndlessOpen") == 0);
  setChildVisible(battleControl_.get(), kLockTag, dictionary->findIntValue("isPvpOpen") == 0);
}

// Plays the gift button's own timelines, "TL_2" or "TL_4", because the entry timelines would run
// the whole lobby entry again while the player is looking at it.
void MainLayer::checkGiftBtn() {
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager()) {
    timelines->runAnimationsForSequenceNamed(
        PayInfoDao::getInstance()->isShowGiftButton() ? kGiftShown : kGiftHidden);
  }
}

// Each dot is written both ways, so one whose reward has been claimed goes out on the next check.
// The tests are evaluated before `setChildVisible` looks at the control, so they run even for a
// button the screen lacks.
void MainLayer::checkTips() {
  setChildVisible(weaponControl_.get(), kTipsTag, LobbyTips::weapons());
  setChildVisible(treasureControl_.get(), kTipsTag, LobbyTips::treasure());
  setChildVisible(taskControl_.get(), kTipsTag, LobbyTips::tasks());
  setChildVisible(achievementControl_.get(), kTipsTag, LobbyTips::achievements());
  setChildVisible(heroControl_.get(), kTipsTag, LobbyTips::skins());
  setChildVisible(activityControl_.get(), kTipsTag, LobbyTips::activity());
}

// Runs on every entry and on "update_online_cell", so the cells are looked up by name first;
// otherwise each run would stack another online cell on the last.
void MainLayer::checkOnlineAndWorldBossBtn() {
  if (!onlineNode_)
    return;
  // A cell that cannot be made is logged by its maker; the lobby goes on without it.
  if (!onlineNode_->getChildByName(kOnlineCellName))
    static_cast<void>(addTimedCell(ONLINECELL_ONLINE, kOnlineCellName, engine::Vec2(0.0f, 0.0f)));
  checkWorldBossCell();
}

// Needs a non-null `onlineNode_`, which `checkOnlineAndWorldBossBtn` has checked. Two of the four
// cases act: shown but no longer enterable removes the cell, enterable but not shown adds it at x
// = -130, left of the online cell at 0. When both or neither hold, nothing changes. Making the
// cell is part of the condition, so the log line appears only after a success.
void MainLayer::checkWorldBossCell() {
  engine::Node* shown = onlineNode_->getChildByName(kWorldBossCellName);
  const bool enterable = WorldBossDao::getInstance()->isOpenWorldBoss();
  if (shown && !enterable) {
    shown->removeFromParent();
    engine::log("lobby: the world-boss cell is taken away");
  } else if (!shown && enterable &&
             addTimedCell(ONLINECELL_WORLD_BOSS, kWorldBossCellName,
                          engine::Vec2(-kWorldBossCellSpacing, 0.0f))) {
    engine::log("lobby: the world-boss cell is shown");
  }
}

bool MainLayer::addTimedCell(EM_ONLINECELL_TYPE type, const char* name,
                             const engine::Vec2& offset) {
  OnlineCell* cell = OnlineCell::createInstance(type);
  if (!cell)
    return false;  // logged by createInstance
  // The name is what the later lookups find the cell by; an unnamed cell would be added again on
  // the next check.
  cell->setName(name);
  cell->setPosition(offset);
  onlineNode_->addChild(cell);
  return true;
}

void MainLayer::addVipLabel() {
  if (!vipNode_)
    return;
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE");
  // The atlas starts at '0', so a digit's cell begins at digit times 35 pixels: '7' is cut from x
  // = 245.
  vipLabel_ = engine::LabelAtlas::create("0", picture, kVipDigitWidth, kVipDigitHeight, '0');
  if (!vipLabel_)
    return;
  // Anchored at the middle of its left edge and placed at half the node's height, the number is
  // centred vertically and grows to the right: "12" takes 70 pixels from the node's left edge.
  vipLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  vipLabel_->setPosition(engine::Vec2(0.0f, vipNode_->getContentSize().height / 2));
  vipNode_->addChild(vipLabel_.get());
}

// Called once, from `init`. `onExit` leaves these four in place, and the destructor is what
// removes them.
void MainLayer::observeWhileAlive() {
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, kUpdateDiamondGold, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { updateVipLevel(); }, kUpdateVipLevel, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { updateMyName(); }, kUpdateName, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { setUpdateTomrrow(); }, kUpdateTomorrow, nullptr);
}

void MainLayer::observeWhileShown() {
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { checkFunction(); }, kCheckFunction, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { checkGiftBtn(); }, kUpdateGiftButton, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, kCheckTips, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { checkMailTips(); }, kCheckMailTips, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { checkOnlineAndWorldBossBtn(); }, kUpdateOnlineCell, nullptr);
}

void MainLayer::stopObservingWhileShown() {
  auto* center = engine::NotificationCenter::getInstance();
  // Removal goes name by name because `removeAllObservers` would also drop the four lifetime
  // observers, which `onEnter` does not add back.
  for (const char* name : kWhileShown) center->removeObserver(this, name);
}
