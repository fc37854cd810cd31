/*
 * Runs the world boss screen, from the clock check at the entrance to the fight's preparation
 * screen. Both entry and fight take a time reply, built here from the device clock, and check it
 * before going on. initWithData copies the boss data into the screen and ends in setStatues, which
 * works out whether the window is open and starts two one-second timers, for the window and the
 * cooldown. A timer that runs out calls setStatues again, so the state is always derived from the
 * clock. challenge refreshes everything before it opens the preparation or offers to buy the
 * cooldown off.
 */
#include "GameUI/Layer/WorldBoss/WorldBossLayer.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/RankDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/MallShortcut.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/WorldBoss/WorldBossRankCell.h"
#include "GameUI/Layer/WorldBoss/WorldBossRewardDialog.h"
#include "Model/Data/Rank.h"
#include "Model/Net/IntBaseNet.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/BarInPlace.h"
#include "Util/ConfigFormat.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/TableViewCell.h"

namespace {

const char* const kUpdateDiamondGold = "update_diamond_gold";
// Each timer has its own key, so either can be stopped or restarted without touching the other.
const char* const kWindowTimer = "worldBossWindow";
const char* const kCoolDownTimer = "worldBossCoolDown";
constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;
constexpr size_t kTextBytes = 256;

std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

void toast(const std::string& message) {
  if (PopUpDialog* popUp = PopUpDialog::getInstance())
    popUp->showMessage(message);
}

void netError() {
  toast(DictionaryDao::getInstance()->findInfoStringValue("NETERROR"));
}

// Gives the seconds since midnight, the unit of the boss window and the cooldown: 10:30:15 becomes
// 37815. The date is lost, so callers that compare two clocks check sameDate as well.
[[nodiscard]] int secondOfDay(const std::tm& time) {
  return time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec;
}

[[nodiscard]] bool sameDate(const std::tm& left, const std::tm& right) {
  return left.tm_year == right.tm_year && left.tm_mon == right.tm_mon &&
         left.tm_mday == right.tm_mday;
}

// The server time a reply carries (its minutes); false for no reply.
[[nodiscard]] bool replyTime(ModelBase* reply, std::tm& time) {
  const auto* minutes = dynamic_cast<IntBaseNet*>(reply);
  // A null reply, one of another type, and a value of zero or less all count as no answer, and
  // time is left untouched.
  if (!minutes || minutes->getValue() <= 0)
    return false;
  // The minutes are widened before the multiplication, since a 32-bit product would overflow above
  // 35791394 minutes.
  time = TimeUtil::currentNetTime(static_cast<int64_t>(minutes->getValue()) * 60);
  return true;
}

// The device clock taken as the network time, as the reply of a time request would carry it.
engine::RefPtr<IntBaseNet> localTimeReply() {
  UiService* ui = UiService::getInstance();
  ui->setTimeNetSuccess();
  auto reply = engine::makeRef<IntBaseNet>();
  // The clock value is divided by 60 alone, so it is treated as seconds, and the rest of the
  // minute is lost: 125 becomes 2, which replyTime turns back into 120. The reply can therefore
  // lag the clock by up to 59 seconds.
  reply->setValue(static_cast<int>(ui->getNetMillis() / 60));
  return reply;
}

// Code types 3 and 6 do not get the mall when the cooldown payment fails, and other values do.
[[nodiscard]] bool mallOnShortage() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType != 3 && codeType != 6;
}

// The flag means normal, so true gives the node its colours back and false greys it, the reverse
// of what the name suggests.
void setGrey(engine::Node* node, bool normal) {
  UiService::getInstance()->setNodeToGray(node, normal);
}

void showNode(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

}  // namespace

const WorldBossLayer::Members& WorldBossLayer::members() {
  using L = WorldBossLayer;
  // The table ties node names in the screen file to members and is built once, on first use. The
  // strings must match the screen file exactly, and a node that is not found leaves its member
  // empty, hence the null checks in the methods below.
  static const Members table = {{"upNode", &L::upNode_},
                                {"leftNode", &L::leftNode_},
                                {"rightNode", &L::rightNode_},
                                {"bjScale9", &L::bjScale9_},
                                {"moneySprite", &L::moneySprite_},
                                {"diamondsSprite", &L::diamondsSprite_},
                                {"moneyLabel", &L::moneyLabel_},
                                {"diamondsLabel", &L::diamondsLabel_},
                                {"moneyControl", &L::moneyControl_},
                                {"diamondsControl", &L::diamondsControl_},
                                {"returnControl", &L::returnControl_},
                                {"battleControl", &L::battleControl_},
                                {"marketNode", &L::marketNode_},
                                {"listLayer", &L::listLayer_},
                                {"timeLabel", &L::timeLabel_},
                                {"detailsLabel", &L::detailsLabel_},
                                {"myRankingLabel", &L::myRankingLabel_},
                                {"myDamageLabel", &L::myDamageLabel_},
                                {"markNode", &L::markNode_},
                                {"hpNode", &L::hpNode_},
                                {"barSprite", &L::barSprite_},
                                {"hpLabel", &L::hpLabel_},
                                {"switchLabel", &L::switchLabel_},
                                {"titleLabel", &L::titleLabel_},
                                {"titleSprite", &L::titleSprite_},
                                {"cdNode", &L::cdNode_},
                                {"cdLabel", &L::cdLabel_}};
  return table;
}

const WorldBossLayer::Selectors& WorldBossLayer::selectors() {
  using L = WorldBossLayer;
  static const Selectors table = {{"onMoney", &L::onMoney},   {"onDiamonds", &L::onDiamonds},
                                  {"onReturn", &L::onReturn}, {"onReward", &L::onReward},
                                  {"onBattle", &L::onBattle}, {"onRule", &L::onRule}};
  return table;
}

std::vector<ScreenLoaderPair> WorldBossLayer::screenLoaders() {
  return {{WorldBossRankCell::kClassName, CCBLayerLoader<WorldBossRankCell>::loader()},
          ownLoader()};
}

// ---- the rules of the screen ----

int WorldBossLayer::coolDownLeft(int stored, int now) {
  if (stored <= 0)
    return 0;  // cleared
  // Both times are seconds of the day. A fight at 1000 seen at 1100 has used 100 seconds of the
  // cooldown. One at 86300 seen at 100 the next day has used 200, which the day's subtraction
  // below brings out.
  int left = stored + kCoolDownSeconds - now;
  // A fight that ended later in the day than now ended yesterday.
  if (stored > now)
    left -= kSecondsOfDay;
  if (left < 0)
    return 0;
  // A stored value more than a day ahead of now would still give too long a wait after the
  // correction, so the result is capped at one full cooldown.
  return left > kCoolDownSeconds ? kCoolDownSeconds : left;
}

int WorldBossLayer::coolDownPrice(int seconds) {
  // The price shrinks with the time left and is rounded down: a third of the time at a full price
  // of 50 would cost 16. The division is done in double because whole numbers would give 0 for
  // anything below the full time.
  return static_cast<int>(static_cast<double>(seconds) / kCoolDownSeconds * kCoolDownFullPrice);
}

// A player placed below the last place without a gap gets one extra cell, which separates the
// leaders from the player's own row. It must agree with rowIndexOfCell, or the table would ask for
// rows that do not exist.
ssize_t WorldBossLayer::cellCount(ssize_t rows, int place) {
  return place > kLastPlaceWithoutGap ? rows + 1 : rows;
}

ssize_t WorldBossLayer::rowIndexOfCell(ssize_t cell, int place) {
  if (place <= kLastPlaceWithoutGap || cell < kGapCell)
    return cell;
  // The gap cell has no row and gives -1, and the cells after it move back by one, so cell
  // kGapCell + 1 shows row kGapCell.
  return cell == kGapCell ? -1 : cell - 1;
}

// ---- the ways in ----

void WorldBossLayer::addLayerWithNet() {
  // The RefPtr keeps the reply alive for the whole call, since enterWithReply takes a plain
  // pointer.
  const engine::RefPtr<IntBaseNet> reply = localTimeReply();
  enterWithReply(reply.get());
}

void WorldBossLayer::enterWithReply(ModelBase* reply) {
  std::tm net{};
  if (!replyTime(reply, net)) {
    netError();
    return;
  }
  const std::tm local = TimeUtil::currentTime();
  WorldBossDao* boss = WorldBossDao::getInstance();
  // The dates are compared first because seconds of the day mean nothing across midnight. A wrong
  // date, a clock off by more than the tolerance and a closed boss all end in the same network
  // error.
  if (!sameDate(net, local) || std::abs(secondOfDay(net) - secondOfDay(local)) > kClockTolerance ||
      !boss->isOpenWorldBoss()) {
    netError();
    return;
  }
  // The boss data is updated before the screen is created, because the screen reads it while it is
  // being built.
  boss->updateWorldBoss();
  if (WorldBossLayer* screen = createInstance())
    SceneManager::getInstance()->pushScene(screen);
}

// ---- building and status ----

void WorldBossLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjust(rightNode_.get(), true);
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  ui->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  if (upNode_)
    upNode_->setLocalZOrder(101);
  ui->setLabelOutLine(battleControl_.get());
  marketCell_ = MarketCell::createInstance();
  if (marketCell_) {
    marketCell_->setUpNodeBtn(moneyControl_.get(), diamondsControl_.get(), returnControl_.get(),
                              nullptr, nullptr, nullptr, this);
    if (marketNode_)
      marketNode_->addChild(marketCell_.get());
  }
  // The bar must exist before initWithData sets its percentage, and the rows and place must be set
  // before createScrollView, whose reload asks for the cells at once.
  healthBar_ = replaceWithBar(barSprite_.get());
  initWithData();
  createScrollView();
}

// Copies the current boss data into the members and labels. It runs while the screen is built and
// again on each challenge, so it has to cope with a table that does not exist yet.
void WorldBossLayer::initWithData() {
  WorldBossDao* boss = WorldBossDao::getInstance();
  ModelArray rows;
  for (Rank* row : boss->getWorldBossRankList()) rows.pushBack(row);
  setRankList(rows);
  if (tableView_)
    tableView_->reloadData();
  place_ = boss->getMyRank();
  if (myRankingLabel_)
    myRankingLabel_->setString(std::to_string(place_));
  // A player without a rank row is shown with a damage of 0.
  const Rank* mine = RankDao::getInstance()->findMyRankInfo();
  if (myDamageLabel_)
    myDamageLabel_->setString(std::to_string(mine ? mine->getWorldBossScore() : 0));
  if (detailsLabel_)
    detailsLabel_->setString(text("world_boss_desc"));
  const std::int64_t hp = boss->getWorldBossHp();
  const std::int64_t maxHp = boss->getWorldBossMaxHp();
  // Dividing as double keeps the fraction that whole numbers would lose: 250 of 1000 gives 25
  // percent. A maximum of 0 leaves the bar as it is instead of dividing by zero.
  if (healthBar_ && maxHp > 0)
    healthBar_->setPercentage(
        static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp) * 100.0));
  // The casts make the arguments match %lld on platforms where a 64-bit integer is a plain long.
  if (hpLabel_)
    hpLabel_->setString(ConfigFormat::format("%lld/%lld", kTextBytes, static_cast<long long>(hp),
                                             static_cast<long long>(maxHp)));
  setStatues();
}

// Derives the screen's state from the clock and may be called at any time. With a window from
// 36000 to 72000, 30000 is before it with 6000 to wait, 40000 is open with 32000 left, and 72000
// is already over.
void WorldBossLayer::setStatues() {
  const int now = secondOfDay(TimeUtil::currentTime());
  WorldBossDao* boss = WorldBossDao::getInstance();
  const int start = boss->getWorldBossStartTime();
  const int end = boss->getWorldBossEndTime();
  // The old timer is stopped first, so repeated calls never leave two of them counting down the
  // same value.
  unschedule(kWindowTimer);
  if (now < end) {
    open_ = now >= start;
    showNode(markNode_.get(), !open_);
    showNode(titleLabel_.get(), !open_);
    showNode(hpNode_.get(), open_);
    if (battleControl_) {
      battleControl_->setEnabled(open_);
      setGrey(battleControl_.get(), open_);
    }
    if (!open_) {
      if (switchLabel_)
        switchLabel_->setString(text("world_boss_no_open"));
      setGrey(titleSprite_.get(), true);
    }
    // One counter serves both phases: the time to the end while open, and the time to the start
    // before that. showWindowTime picks the label by open_.
    countdown_ = open_ ? end - now : start - now;
    showWindowTime();
    schedule([this](float) { windowTick(); }, 1.0f, kWindowTimer);
  } else {
    open_ = false;
    countdown_ = 0;
    showNode(markNode_.get(), true);
    showNode(titleLabel_.get(), false);
    showNode(hpNode_.get(), false);
    if (battleControl_) {
      battleControl_->setEnabled(false);
      setGrey(battleControl_.get(), false);
    }
    if (switchLabel_)
      switchLabel_->setString(text("world_boss_over"));
    setGrey(titleSprite_.get(), false);
  }
  // The cooldown is read from storage on each call instead of being carried over, so a fight just
  // ended or a payment just made is picked up here.
  coolDown_ =
      coolDownLeft(DictionaryDao::getInstance()->findIntValue(WorldBossDao::kCoolDownKey), now);
  unschedule(kCoolDownTimer);
  // Outside the window no cooldown is shown, even if time is left on it. The cooldown node and the
  // button's fight label replace each other.
  const bool coolingDown = open_ && coolDown_ > 0;
  showNode(cdNode_.get(), coolingDown);
  showNode(battleControl_ ? battleControl_->getChildByTag(kFightLabelTag) : nullptr, !coolingDown);
  if (coolingDown) {
    showCoolDown();
    schedule([this](float) { coolDownTick(); }, 1.0f, kCoolDownTimer);
  } else if (cdLabel_) {
    cdLabel_->setString("");
  }
}

void WorldBossLayer::showWindowTime() {
  if (open_) {
    if (timeLabel_)
      timeLabel_->setString(TimeUtil::timeFormatToHMS(countdown_));
  } else if (titleLabel_) {
    titleLabel_->setString(
        ConfigFormat::format(text("will_begin"), kTextBytes, TimeUtil::timeFormatToMS(countdown_)));
  }
}

void WorldBossLayer::showCoolDown() {
  // The price is worked out again on every tick and kept in price_, so the amount that challenge
  // offers is the one on show.
  price_ = coolDownPrice(coolDown_);
  if (auto* price =
          dynamic_cast<engine::Label*>(cdNode_ ? cdNode_->getChildByTag(kPriceTag) : nullptr))
    price->setString(std::to_string(price_));
  if (cdLabel_)
    cdLabel_->setString(TimeUtil::timeFormatToMS(coolDown_));
}

void WorldBossLayer::windowTick() {
  if (--countdown_ <= 0) {
    countdown_ = 0;
    // The timer is stopped before setStatues, which may start a new one under the same key for the
    // next phase. Stopping it afterwards would kill that new timer.
    unschedule(kWindowTimer);
    setStatues();
  }
  // After a phase change countdown_ already holds the new phase's time, and this draws that value.
  showWindowTime();
}

void WorldBossLayer::coolDownTick() {
  if (--coolDown_ <= 0) {
    coolDown_ = 0;
    unschedule(kCoolDownTimer);
    // setStatues compares the stored time with the clock again, so if the ticks ran ahead of the
    // clock the cooldown simply resumes for the seconds still left.
    setStatues();
  }
  showCoolDown();
}

void WorldBossLayer::updateGoldAndDiamond() {
  PlayerService* player = PlayerService::getInstance();
  if (moneyLabel_)
    moneyLabel_->setString(std::to_string(player->getMoney()));
  if (diamondsLabel_)
    diamondsLabel_->setString(std::to_string(player->getDiamond()));
}

// ---- the leaderboard ----

void WorldBossLayer::createScrollView() {
  // The table is built once, and later refreshes go through the reload in initWithData. Without
  // the list layer tableView_ stays null, and the rest of the screen works on without a
  // leaderboard.
  if (tableView_)
    return;
  if (!listLayer_) {
    LOG_WARNING("world boss: the screen file has no \"listLayer\"; there is no leaderboard");
    return;
  }
  tableView_ = engine::TableView::create(this, listLayer_->getContentSize());
  tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
  tableView_->setDelegate(this);
  listLayer_->addChild(tableView_.get());
  tableView_->reloadData();
}

engine::Size WorldBossLayer::cellSizeForTable(engine::TableView* /*table*/) {
  return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* WorldBossLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
  // A recycled cell still has its row view under kRowTag, so it is only filled again. A new view
  // is created just for a new cell.
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = engine::TableViewCell::create();
    if (WorldBossRankCell* row = WorldBossRankCell::createInstance()) {
      row->setTag(kRowTag);
      cell->addChild(row);
    }
  }
  // The gap cell and any index outside the list give a null row. It is still passed on, so that a
  // recycled view does not keep its former player, and the row view has to accept null.
  const ssize_t rowIndex = rowIndexOfCell(index, place_);
  const Rank* row = rowIndex >= 0 && rowIndex < rankList_.size()
                        ? dynamic_cast<Rank*>(rankList_.at(rowIndex))
                        : nullptr;
  if (auto* shown = dynamic_cast<WorldBossRankCell*>(cell->getChildByTag(kRowTag)))
    shown->initWithData(row);
  return cell;
}

ssize_t WorldBossLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return cellCount(rankList_.size(), place_);
}

// ---- the fight ----

void WorldBossLayer::challenge(ModelBase* reply) {
  std::tm net{};
  if (!replyTime(reply, net)) {
    netError();
    return;
  }
  WorldBossDao* boss = WorldBossDao::getInstance();
  // Only the end of the window is checked. Before its start, setStatues keeps the battle button
  // disabled.
  if (!sameDate(net, TimeUtil::currentTime()) || secondOfDay(net) >= boss->getWorldBossEndTime()) {
    toast(text("world_boss_over"));
    return;
  }
  // The health and the cooldown may have changed since the screen was drawn, so both are refreshed
  // before the checks below rely on them.
  boss->updateWorldBoss();
  initWithData();
  if (boss->getWorldBossHp() <= 0) {
    toast(text("world_boss_dead"));
    return;
  }
  if (coolDown_ < 1) {
    openPreparation();
    return;
  }
  setStatues();
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt)
    return;  // logged by createInstance
  // The prompt holds the screen until it is answered or closed.
  const engine::RefPtr<WorldBossLayer> self(this);
  // price_ comes from showCoolDown, which setStatues runs while the cooldown is shown, so the
  // status has to be refreshed before the prompt is filled.
  prompt->showBuy(EM_PUBLICDIALOG_TYPE_WORLD_BOSS_CD, 0, price_,
                  [self](int amount) { self->cleanCD(amount); });
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2(0, 0));
}

void WorldBossLayer::cleanCD(int amount) {
  // A successful payment leads straight to the preparation screen, without a second press of the
  // battle button. A refusal opens the diamond page of the mall where the code type permits it.
  if (WorldBossDao::getInstance()->cleanCD(amount)) {
    openPreparation();
    return;
  }
  if (mallOnShortage())
    static_cast<void>(MallDialog::showMallDialog(
        kDiamondPage, nullptr, [] {}, false));
}

void WorldBossLayer::openPreparation() {
  if (ReadyLayer* ready = ReadyLayer::createInstance(kReadyKind))
    SceneManager::getInstance()->pushScene(ready);
}

// ---- the buttons ----

void WorldBossLayer::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // returnToMain_ decides between dropping everything down to the main scene and going back just
  // one screen. No setClickEnable follows, unlike in onReward, because this screen is being left.
  if (returnToMain_)
    SceneManager::getInstance()->returnToMainScene();
  else
    SceneManager::getInstance()->popScene();
}

void WorldBossLayer::onReward(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (WorldBossRewardDialog* rewards = WorldBossRewardDialog::createInstance())
    SceneManager::getInstance()->addNodeToScene(WorldBossRewardDialog::kOverlayName, rewards,
                                                engine::Vec2(0, 0));
  // The dialog lies over a screen that stays, so clicks have to be enabled again, after a delay
  // that absorbs a double tap.
  setClickEnable(kClickDelay);
}

void WorldBossLayer::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (RuleDialog* rules = RuleDialog::createInstance(EM_RULEDIALOG_WORLD_BOSS))
    SceneManager::getInstance()->addNodeToScene("RuleDialog", rules, engine::Vec2(0, 0));
}

void WorldBossLayer::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // The reply is built anew for each press, so challenge judges the time of the press and not the
  // time the screen was entered.
  const engine::RefPtr<IntBaseNet> reply = localTimeReply();
  challenge(reply.get());
}

void WorldBossLayer::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openMall(kGoldPage);
}

void WorldBossLayer::onDiamonds(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openMall(kDiamondPage);
}

void WorldBossLayer::openMall(int page) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  MallDialog* mall = MallShortcut::openCurrencyPage(page, this);
  if (!mall)
    return;  // logged by the mall
  // The callback is set only once the mall exists. It is built from this screen's top buttons and
  // market cell, the controls the mall has to hand back when it closes.
  mall->setCloseCallback(
      UiService::getInstance()->setUpNodeButton(moneyControl_.get(), diamondsControl_.get(),
                                                marketCell_.get(), returnControl_.get(), nullptr));
}

void WorldBossLayer::onEnter() {
  CCBLayer::onEnter();
  // The guard may still be up from the click that left this screen, so it is lowered on every
  // entry. Otherwise the buttons would stay dead after coming back from a pushed scene.
  setClickGuarded(false);
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->runAnimationsForSequenceNamed("tlInto");
  // The callback holds a raw this, so it must be removed in onExit under the same name. The direct
  // update that follows catches changes made while the screen was not listening.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, kUpdateDiamondGold, nullptr);
  updateGoldAndDiamond();
  JniService::onUMPage(true, analytics_page::kWorldBoss);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened", kClassName);
}

// Undoes what onEnter set up: the observer goes, so a later currency notice cannot reach a screen
// that has left, and the analytics page opened there is closed.
void WorldBossLayer::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateDiamondGold);
  JniService::onUMPage(false, analytics_page::kWorldBoss);
}
