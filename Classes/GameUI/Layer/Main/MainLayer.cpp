#include "GameUI/Layer/Main/MainLayer.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/NoticeDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/PlayerTaskDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Main/LobbyTips.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandHandler.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

// The VIP digits: cells of 35 x 44 pixels from '0'.
constexpr int kVipDigitWidth = 35;
constexpr int kVipDigitHeight = 44;
// The returning-player task kind of online time, advanced on every entry.
constexpr int kOnlineTimeTaskKind = 2;
// The day mark of the activity counters' daily reset.
const char* const kDailyActivityMark = "update_activity";

// The notifications the lobby follows while it lives, and those it follows while it is shown.
const char* const kUpdateDiamondGold = "update_diamond_gold";
const char* const kUpdateVipLevel = "update_vip_level";
const char* const kUpdateName = "update_name";
const char* const kCheckFunction = "check_function";
const char* const kCheckTips = "check_tips";

void setChildVisible(engine::Node* control, int tag, bool visible) {
  if (!control)
    return;
  if (engine::Node* child = control->getChildByTag(tag))
    child->setVisible(visible);
}

[[nodiscard]] bool isLocked(const engine::Node* control) {
  const engine::Node* lock = control ? control->getChildByTag(MainLayer::kLockTag) : nullptr;
  return lock && lock->isVisible();
}

// The toast of a locked area: its localised text for the standard time.
void showLockedToast(const char* textKey) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(LanguageService::getInstance()->getInternationString(textKey));
}

void setNumber(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

const MainLayer::Members& MainLayer::members() {
  static const Members table = {{"upNode", &MainLayer::upNode_},
                                {"middleNode", &MainLayer::middleNode_},
                                {"downNode", &MainLayer::downNode_},
                                {"vipNode", &MainLayer::vipNode_},
                                {"moneyLabel", &MainLayer::moneyLabel_},
                                {"diamondsLabel", &MainLayer::diamondsLabel_},
                                {"nameLabel", &MainLayer::nameLabel_},
                                {"weaponControl", &MainLayer::weaponControl_},
                                {"heroControl", &MainLayer::heroControl_},
                                {"treasureControl", &MainLayer::treasureControl_},
                                {"taskControl", &MainLayer::taskControl_},
                                {"achievementControl", &MainLayer::achievementControl_},
                                {"activityControl", &MainLayer::activityControl_},
                                {"vipControl", &MainLayer::vipControl_},
                                {"battleControl", &MainLayer::battleControl_},
                                {"endlessControl", &MainLayer::endlessControl_},
                                {"mailControl", &MainLayer::mailControl_},
                                {"rankControl", &MainLayer::rankControl_},
                                {"roleControl", &MainLayer::roleControl_},
                                {"settingControl", &MainLayer::settingControl_},
                                {"plotControl", &MainLayer::plotControl_},
                                {"mallControl", &MainLayer::mallControl_}};
  return table;
}

const MainLayer::Selectors& MainLayer::selectors() {
  static const Selectors table = {{"onBattle", &MainLayer::onBattle}};
  return table;
}

MainLayer::~MainLayer() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool MainLayer::init() {
  if (!CCBLayer::init())
    return false;
  setName(kName);
  observeWhileAlive();
  return true;
}

void MainLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Each new lobby polls the server (at most once in 15 minutes) and flushes the queued writes.
  CommandHandler::getInstance()->netLogic(0);
  if (!DataBaseService::getInstance()->commit())
    LOG_ERROR("the lobby's queued writes are not saved");
  addVipLabel();
}

void MainLayer::onEnter() {
  CCBLayer::onEnter();
  initWithData();
  timeComparison();
  CommandHandler::getInstance()->requestMail();
  checkFunction();
  checkTips();
  observeWhileShown();
  // Store orders that wait in the save (delivered during a battle, or before a restart) are
  // retried from the lobby on.
  UiService::getInstance()->reorderTimerStart();
  // The leaderboard's work that fell due at launch runs in the next frame, once the lobby shows.
  LadderDueWork::getInstance()->runAfterThisFrame();
  engine::log("lobby: the lobby is shown");
}

void MainLayer::onExit() {
  stopObservingWhileShown();
  CCBLayer::onExit();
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
  if (TimeUtil::todayIsDo(kDailyActivityMark, true))
    NoticeDao::getInstance()->updateActivityNum();
  if (!transaction.commit())
    LOG_ERROR("the lobby's daily checks are not saved");
}

void MainLayer::updateGoldAndDiamond() {
  setNumber(moneyLabel_.get(), PlayerService::getInstance()->getMoney());
  setNumber(diamondsLabel_.get(), PlayerService::getInstance()->getDiamond());
}

void MainLayer::updateVipLevel() {
  if (vipLabel_)
    vipLabel_->setString(std::to_string(VipDao::getInstance()->findMyVipLevel()));
}

void MainLayer::updateMyName() {
  if (nameLabel_)
    nameLabel_->setString(DictionaryDao::getInstance()->findStringValue("myName"));
}

void MainLayer::checkFunction() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  setChildVisible(heroControl_.get(), kLockTag, dictionary->findIntValue("isSkinOpen") == 0);
  setChildVisible(treasureControl_.get(), kLockTag, dictionary->findIntValue("isWingmanOpen") == 0);
  setChildVisible(endlessControl_.get(), kLockTag, dictionary->findIntValue("isEndlessOpen") == 0);
  setChildVisible(battleControl_.get(), kLockTag, dictionary->findIntValue("isPvpOpen") == 0);
}

void MainLayer::checkTips() {
  setChildVisible(weaponControl_.get(), kTipsTag, LobbyTips::weapons());
  setChildVisible(treasureControl_.get(), kTipsTag, LobbyTips::treasure());
  setChildVisible(taskControl_.get(), kTipsTag, LobbyTips::tasks());
  setChildVisible(achievementControl_.get(), kTipsTag, LobbyTips::achievements());
  setChildVisible(activityControl_.get(), kTipsTag, LobbyTips::activity());
}

void MainLayer::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isLocked(battleControl_.get())) {
    showLockedToast("not_open4");
  } else {
    LOG_NOTE("lobby: the arena screen is not available");
  }
  setClickEnable(kClickDelay);
}

void MainLayer::addVipLabel() {
  if (!vipNode_)
    return;
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE");
  vipLabel_ = engine::LabelAtlas::create("0", picture, kVipDigitWidth, kVipDigitHeight, '0');
  if (!vipLabel_)
    return;
  vipLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  vipLabel_->setPosition(engine::Vec2(0.0f, vipNode_->getContentSize().height / 2));
  vipNode_->addChild(vipLabel_.get());
}

void MainLayer::observeWhileAlive() {
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, kUpdateDiamondGold, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { updateVipLevel(); }, kUpdateVipLevel, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { updateMyName(); }, kUpdateName, nullptr);
}

void MainLayer::observeWhileShown() {
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { checkFunction(); }, kCheckFunction, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, kCheckTips, nullptr);
}

void MainLayer::stopObservingWhileShown() {
  auto* center = engine::NotificationCenter::getInstance();
  center->removeObserver(this, kCheckFunction);
  center->removeObserver(this, kCheckTips);
}
