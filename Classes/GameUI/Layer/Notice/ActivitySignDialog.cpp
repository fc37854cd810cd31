/*
 * Shows the month's sign-in days as a scrolling grid and handles signing today and making up a
 * missed day. Loading creates the cells, places them and points `current_` at the day last signed
 * or open now. `PlayerLoginDao` decides and grants; the page asks it and redraws after a success.
 * A press may first lead to a VIP prompt, whose callbacks hold a reference to the page and return
 * to `signIn`, `makeUp` or the VIP screen. A cell's tag is its index plus one, which is also the
 * index of the following day.
 */
#include "GameUI/Layer/Notice/ActivitySignDialog.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/Vip/VipLayer.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Data/PlayerLoginRewords.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kMonthMark = "AccumulativeDayReward";
constexpr int kMonthFlagDays[] = {5, 10, 15, 20};
constexpr int kDiamondPage = 2;

// True for the same "code_type" values, 3 and 6, for which `activity_mall::exists` answers false;
// on this page it holds back both the mall and the VIP screen.
bool noVipScreen() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType == 3 || codeType == 6;
}

// The days of the month of the device date (its calendar answer: the full year, months from 1).
int daysThisMonth() {
  const std::tm today = TimeUtil::currentTime();
  return ActivitySignDialog::dayCount(today.tm_year, today.tm_mon);
}

void writeNumber(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

// The month's cumulative sign-in flags: stamped with the first refresh's date;
// in a later month (once a network date is known) the four flags are cleared on
// each refresh. Nothing sets or rewards them yet.
void keepMonthFlags() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string mark = dictionary->findStringValue(kMonthMark);
  // The first run only stamps the date; there is no earlier month to compare with, so the flags
  // are left as they are.
  if (mark.empty()) {
    static_cast<void>(TimeUtil::todayIsDo(kMonthMark, true));  // logged when not saved
    return;
  }
  int year = 0;
  int month = 0;
  // Only the first two numbers of the mark are read and a rest after them is ignored. A mark that
  // does not yield both leaves the flags untouched, as does a missing network date.
  if (TimeUtil::gameSeconds() <= 0 || std::sscanf(mark.c_str(), "%d/%d", &year, &month) != 2)
    return;
  const std::tm today = TimeUtil::currentTime();
  if (year == today.tm_year && month == today.tm_mon)
    return;
  for (int days : kMonthFlagDays) {
    if (!dictionary->setValue(0, "Accumulative_" + std::to_string(days), true))
      LOG_ERROR("the sign-in month flag of %d days is not saved", days);
  }
}

}  // namespace

const ActivitySignDialog::Members& ActivitySignDialog::members() {
  static const Members table = {{"surplusLabel", &ActivitySignDialog::surplusLabel_},
                                {"supplyControl", &ActivitySignDialog::supplyControl_},
                                {"signControl", &ActivitySignDialog::signControl_},
                                {"contentLayer", &ActivitySignDialog::contentLayer_}};
  return table;
}

const ActivitySignDialog::Selectors& ActivitySignDialog::selectors() {
  static const Selectors table = {{"onSupply", &ActivitySignDialog::onSupply},
                                  {"onSign", &ActivitySignDialog::onSign}};
  return table;
}

// The close callback of a VIP screen may still hold the detour after the page is gone, so
// releasing the page's reference would not be enough to end it.
ActivitySignDialog::~ActivitySignDialog() {
  if (detour_)
    detour_->stop();
}

int ActivitySignDialog::dayCount(int year, int month) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      // 2000 and 2024 give 29, 1900 and 2023 give 28.
      return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
      return 31;
  }
}

int ActivitySignDialog::rowNum(int j) {
  // The index counts from 0, so the 31st day has index 30 and goes to row 5 whatever the division
  // would give.
  return j < 30 ? j / kColumns : 5;
}

int ActivitySignDialog::shownPrice() {
  // The conversion to gold is for the label only; the payment is made by the Dao in `buQian`.
  const int price = PlayerLoginDao::getInstance()->buQianPrice();
  return PlayerLoginDao::isGoldPrice() ? price * kGoldPerDiamond : price;
}

void ActivitySignDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  UiService* ui = UiService::getInstance();
  ui->setLabelOutLine(supplyControl_.get());
  ui->setLabelOutLine(signControl_.get());
  createView();
  refreshBuQianTimes();
  // This only closes the sign button; on a day not yet signed the button stays as the screen file
  // made it.
  markSignedToday();
}

void ActivitySignDialog::createView() {
  if (!contentLayer_) {
    LOG_WARNING("the sign-in page has no \"contentLayer\"; it shows no days");
    return;
  }
  // A cell is made for each reward row, even beyond the length of this month. `placeDays` adds
  // only the days it shows to the grid; `dayCells_` keeps the others alive.
  for (ModelBase* record : PlayerLoginDao::getInstance()->findAll()) {
    EveryDayRewardCell* cell = EveryDayRewardCell::createInstance();
    if (!cell)
      continue;  // logged by createInstance
    cell->initCell(dynamic_cast<const LoginRewordsInfo*>(record));
    // Taken from the list's size, not from the record's position, so a cell that could not be made
    // leaves no gap between tags and indices.
    cell->setTag(static_cast<int>(dayCells_.size()) + 1);
    dayCells_.emplace_back(cell);
  }
  const engine::Size cellSize =
      dayCells_.empty() ? engine::Size::ZERO : dayCells_.front()->getContentSize();
  const int days = daysThisMonth();
  const engine::Size area = contentLayer_->getContentSize();
  // Each row counts with one gap: five rows of height 100 with a gap of 10 give 550.
  const float contentHeight = static_cast<float>(rowsOf(days)) * (cellSize.height + kGap);
  grid_ = engine::ScrollView::create(area);
  grid_->setDirection(engine::ScrollView::Direction::VERTICAL);
  grid_->setContainerSize(engine::Size(area.width, contentHeight));
  grid_->setDelegate(this);
  placeDays(days, cellSize, contentHeight);
  contentLayer_->addChild(grid_.get());
  // Scroll offsets count from the bottom, so the first row needs a shift to come into view: an
  // area of 400 and a content of 550 give -150.
  grid_->setContentOffset(engine::Vec2(0, area.height - contentHeight), false);
}

void ActivitySignDialog::placeDays(int days, const engine::Size& cell, float contentHeight) {
  PlayerLoginDao* signIn = PlayerLoginDao::getInstance();
  const int claimed = signIn->alreadyGetCount();
  const bool open = signIn->canGetToday();
  // A month with fewer reward rows than days leaves its last days empty.
  const int shown = std::min(days, static_cast<int>(dayCells_.size()));
  for (int j = 0; j < shown; ++j) {
    EveryDayRewardCell* day = dayCells_[j].get();
    grid_->getContainer()->addChild(day);
    day->setScrollView(grid_.get());
    // Rows are measured down from the content's top. With a content height of 550, cells of 100
    // and a gap of 10, row 0 stands at 450 and row 1 at 340.
    day->setPosition(engine::Vec2(
        static_cast<float>(j % kColumns) * (cell.width + kGap),
        contentHeight - (static_cast<float>(rowNum(j)) * (cell.height + kGap) + cell.height)));
    // With three days claimed and today open, indices 0 to 2 are marked and index 3 is animated
    // and becomes current. With today closed, index 2, the last one claimed, is current. With
    // nothing claimed and today closed, `current_` stays null, so its users test it.
    if (j < claimed) {
      day->setToRewarded();
      if (j == claimed - 1 && !open)
        current_ = day;
    } else if (j == claimed && open) {
      day->initAnimation();
      day->playAnima();
      current_ = day;
    }
  }
}

void ActivitySignDialog::markSignedToday() {
  // Only the last row is compared with the device date, which relies on the newest sign-in
  // standing at the end.
  const ModelArray rows = DataBaseService::getInstance()->findAll(PlayerLoginRewords::CLAZZ);
  const auto* last = rows.empty() ? nullptr : dynamic_cast<PlayerLoginRewords*>(rows.back());
  const std::tm today = TimeUtil::currentTime();
  if (last && last->getYear() == today.tm_year && last->getMonth() == today.tm_mon &&
      last->getDay() == today.tm_mday && signControl_) {
    signControl_->setEnabled(false);
    UiService::getInstance()->setNodeToGray(signControl_.get(), false);
  }
}

// Run at load and again after a make-up, since both the number of missed days and the price come
// from the Dao and may have changed.
void ActivitySignDialog::refreshBuQianTimes() {
  writeNumber(surplusLabel_.get(), PlayerLoginDao::getInstance()->buQianTimes());
  if (supplyControl_) {
    writeNumber(dynamic_cast<engine::Label*>(supplyControl_->getChildByTag(kPriceLabelTag)),
                shownPrice());
  }
}

// Opens the sign button but does not close it. As the make-up press runs it too, that press can
// bring back a sign button disabled at load once the Dao says the day is open.
void ActivitySignDialog::enableSignIfOpen() {
  UiService::getInstance()->setTimeNetSuccess();
  if (PlayerLoginDao::getInstance()->canGetToday() && signControl_) {
    signControl_->setEnabled(true);
    UiService::getInstance()->setNodeToGray(signControl_.get(), true);
  }
}

int ActivitySignDialog::currentNeed() const {
  return current_ ? current_->getVipLevel() : 0;
}

int ActivitySignDialog::nextDayNeed() const {
  if (!current_)
    return 0;
  // A current day at index 4 has tag 5, and `dayCells_[5]` is the day after it. Past the last cell
  // the answer is 0, so no VIP level is asked for.
  const int next = current_->getTag();
  return next < static_cast<int>(dayCells_.size()) ? dayCells_[next]->getVipLevel() : 0;
}

void ActivitySignDialog::onSign(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  enableSignIfOpen();
  if (!PlayerLoginDao::getInstance()->canGetToday())
    return;
  // The prompt answers later, so the callback holds the page by reference count; a bare `this`
  // could be gone by then.
  engine::RefPtr<ActivitySignDialog> page(this);
  if (VipDao::getInstance()->findMyVipLevel() < currentNeed())
    askVipFirst([page] { page->signIn(); }, false);
  else
    signIn();
}

void ActivitySignDialog::onSupply(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  enableSignIfOpen();
  switch (PlayerLoginDao::getInstance()->getBuQianState()) {
    case PlayerLoginDao::kMadeUp: {
      engine::RefPtr<ActivitySignDialog> page(this);
      // A make-up grants the day after the current one, so its need is compared here, while
      // `onSign` uses the current day's. Nothing is paid yet: `makeUp` calls `buQian`, and that
      // answer decides.
      if (VipDao::getInstance()->findMyVipLevel() < nextDayNeed())
        askVipFirst([page] { page->makeUp(); }, true);
      else
        makeUp();
      return;
    }
    case PlayerLoginDao::kCannotPay:
      // The Dao has shown the shortage already.
      if (!noVipScreen())
        static_cast<void>(MallDialog::showMallDialog(kDiamondPage, nullptr, {}, false));
      return;
    case PlayerLoginDao::kNothingMissed:
      showDictionaryMessage("BUQIANFULLMSG");
      return;
    case PlayerLoginDao::kNotSignedToday:
      showDictionaryMessage("CANBUQIAN");
      return;
    default:
      showDictionaryMessage("NETERROR_LOGIN");
      return;
  }
}

// Asks before a day whose VIP need is above the player's level; one answer runs `signAnyway`, the
// other opens the VIP screen. `signAnyway` is moved into the prompt, so it must not be called here
// after that.
void ActivitySignDialog::askVipFirst(std::function<void()> signAnyway, bool watchPurchases) {
  engine::log("sign-in: the day doubles from a VIP level above the player's; asked first");
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt) {
    LOG_WARNING("sign-in: the VIP prompt could not be made; the sign-in goes on");
    signAnyway();
    return;
  }
  engine::RefPtr<ActivitySignDialog> page(this);
  prompt->showGoto(EM_PUBLICDIALOG_TYPE_VIP_SIGN, std::move(signAnyway),
                   [page, watchPurchases] { page->openVipScreen(watchPurchases); });
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2(0, 0));
}

void ActivitySignDialog::openVipScreen(bool watchPurchases) {
  if (noVipScreen())
    return;
  VipLayer* vip = VipLayer::createInstance();
  if (!vip)
    return;  // logged by createInstance
  if (watchPurchases) {
    detour_->start();
    // The callback holds the detour and not the page, so closing the VIP screen stops the detour
    // without keeping the page alive.
    engine::RefPtr<SignInVipDetour> detour = detour_;
    vip->setCloseCallback([detour] { detour->stop(); });
  }
  SceneManager::getInstance()->pushScene(vip);
}

void ActivitySignDialog::queueNews() const {
  if (!current_)
    return;
  // Reports one piece of the current day's item, so `makeUp` has to move `current_` to the new day
  // before calling this.
  WorldMessageManager::getInstance()->checkItemAndShowMSG(
      EM_MESSAGE_TYPE_ACTIVITY, std::map<int, int>{{current_->getItemId(), 1}});
}

// `current_` is not moved here, because `placeDays` has put it on the open day already. The Dao's
// `Receive` is the gate: a refusal returns before the button, the news or the notification are
// touched.
void ActivitySignDialog::signIn() {
  PlayerLoginDao* signIns = PlayerLoginDao::getInstance();
  if (!signIns->Receive())
    return;  // refused: the Dao has said why; nothing was granted
  engine::log("sign-in: today signed, %d this month", signIns->alreadyGetCount());
  queueNews();
  if (signControl_) {
    signControl_->setEnabled(false);
    UiService::getInstance()->setNodeToGray(signControl_.get(), false);
  }
  SoundService::getInstance()->playEffect("gq_rewards", false);
  // The cached sign-in rows are dropped before the redraw and before "check_tips", so that reads
  // made from there on do not meet the list from before this sign-in.
  DataBaseCache::getInstance()->delCache(PlayerLoginRewords::CLAZZ);
  refreshUI();
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  static_cast<void>(TimeUtil::todayIsDo("isSignin", true));  // logged when not saved
}

void ActivitySignDialog::makeUp() {
  PlayerLoginDao* signIns = PlayerLoginDao::getInstance();
  if (signIns->buQian() != PlayerLoginDao::kMadeUp)
    return;  // refused: the Dao has said why; nothing was paid or granted
  engine::log("sign-in: a missed day made up, %d this month, %d missed", signIns->alreadyGetCount(),
              signIns->buQianTimes());
  DataBaseCache::getInstance()->delCache(PlayerLoginRewords::CLAZZ);
  refreshBuQianTimes();
  SoundService::getInstance()->playEffect("gq_rewards", false);
  if (current_) {
    // From index 4 with tag 5 the current day moves to index 5, after the old cell's animation is
    // stopped. On the last cell there is no next one and `current_` stays.
    const int next = current_->getTag();
    if (next < static_cast<int>(dayCells_.size())) {
      current_->stopAnimathion();
      current_ = dayCells_[next].get();
    }
  }
  queueNews();
  refreshUI();
}

void ActivitySignDialog::refreshUI() {
  // The month flags are handled before the commit so that their writes come ahead of it. A failed
  // commit is logged and the current cell is redrawn all the same.
  keepMonthFlags();
  if (!DataBaseService::getInstance()->commit())
    LOG_ERROR("the sign-in page's queued writes are not saved");
  if (current_)
    current_->refreshUI();
}

void ActivitySignDialog::showDictionaryMessage(const char* key) const {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(DictionaryDao::getInstance()->findInfoStringValue(key));
}

void ActivitySignDialog::scrollViewDidScroll(engine::ScrollView* /*view*/) {
  // The delegate call for a moving grid; passing false takes down the goods details, which would
  // otherwise stay while their cell scrolls away.
  UiService::getInstance()->showGoodsDetails(false, nullptr, "", "", "", 0, 0);
}
