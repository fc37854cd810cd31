/*
 * Shows one of two rankings in a table of reused cells, with the player's own row fixed beside it.
 * Choosing a kind stores the list and the player's place, sets the tabs, refills the fixed row and
 * reloads the table. The table then asks back for its cell count and cells, and both answers are
 * worked out from that stored list and place, so the two must be set before the reload.
 */
#include "GameUI/Layer/Ranking/RankDialog.h"

#include <cstring>

#include "Dao/PVPDao.h"
#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kClosingTimeline = "tlOut";
constexpr ssize_t kGap = -1;

void click() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

void setTabEnabled(engine::ControlButton* tab, bool enabled) {
  if (tab)
    tab->setEnabled(enabled);
}

}  // namespace

const RankDialog::Members& RankDialog::members() {
  static const Members table = {{"contentNode", &RankDialog::contentNode_},
                                {"rankControl", &RankDialog::rankControl_},
                                {"rankControl1", &RankDialog::rankControl1_},
                                {"rankControl2", &RankDialog::rankControl2_},
                                {"myRankCell", &RankDialog::myRankCell_}};
  return table;
}

const RankDialog::Selectors& RankDialog::selectors() {
  static const Selectors table = {{"onRank", &RankDialog::onClose},
                                  {"onRank1", &RankDialog::onPower},
                                  {"onRank2", &RankDialog::onBattle}};
  return table;
}

// Loading the file already creates the table, while the list is still empty; initWithType then
// supplies the rows and reloads it.
RankDialog* RankDialog::createInstance(EM_RANK_DIALOG_TYPE kind) {
  RankDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;
  dialog->initWithType(kind);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened (kind %d)", kClassName, static_cast<int>(kind));
  return dialog;
}

ssize_t RankDialog::cellCount(ssize_t rows, int place) {
  // With 40 rows, place 35 gives 41 cells, the extra one being the gap; place 12 gives 40.
  return place > kShortListPlace ? rows + 1 : rows;
}

ssize_t RankDialog::rowIndexOfCell(ssize_t cell, ssize_t rows, int place) {
  // With 40 rows and place 35, cell 9 shows row 9, cell 10 the gap, cell 11 row 10 and cell 40 row
  // 39. With place 12, cell 19 shows row 19 and every cell from 20 on is a gap. This has to stay
  // in step with cellCount.
  ssize_t row = cell;
  if (place <= kShortListPlace) {
    if (cell >= kShortListPlace)
      return kGap;
  } else if (cell == kTopRows) {
    return kGap;
  } else if (cell > kTopRows) {
    row = cell - 1;
  }
  // Guards short lists: with 5 rows and place 35 there are 6 cells, and cell 5 lies past the last
  // row, so it becomes a gap.
  return row >= 0 && row < rows ? row : kGap;
}

void RankDialog::initWithType(EM_RANK_DIALOG_TYPE kind) {
  if (kind == EM_RANK_DIALOG_POWER) {
    RankDao* ranks = RankDao::getInstance();
    // The update runs before the list and the place are read, so both come from the same state.
    ranks->UpdateRankList(false);
    setRankList(ranks->findByOrder());
    myPlace_ = ranks->findMyRank();
    selectTab(kind);
  } else if (kind == EM_RANK_DIALOG_PVP) {
    PVPDao* ladder = PVPDao::getInstance();
    myPlace_ = ladder->getMyPVPRank();
    setRankList(ladder->getPVPRankList());
    selectTab(kind);
  }
  // The fixed row reads myPlace_, so it is refreshed after the place is set, even when the kind
  // matched neither branch.
  showMyRow();
  if (tableView_)
    tableView_->reloadData();
  // The trace line the host's tours follow the lists by.
  engine::log("ranking: %zd rows, the player at place %d", static_cast<ssize_t>(rankList_.size()),
              myPlace_);
}

void RankDialog::selectTab(EM_RANK_DIALOG_TYPE kind) {
  // The tab of the list shown is disabled, so it cannot be tapped to load the same list again.
  setTabEnabled(rankControl1_.get(), kind != EM_RANK_DIALOG_POWER);
  setTabEnabled(rankControl2_.get(), kind != EM_RANK_DIALOG_PVP);
}

void RankDialog::showMyRow() {
  if (!myRankCell_)
    return;
  // The row comes from RankDao for both kinds, so its own rank need not fit the PVP list. The
  // place is handed over first because initWithData reads it while filling.
  myRankCell_->initMyRank(myPlace_, true);
  myRankCell_->initWithData(RankDao::getInstance()->findMyRankInfo(), false);
}

Rank* RankDialog::rowOfCell(ssize_t cell) const {
  const ssize_t row = rowIndexOfCell(cell, rankList_.size(), myPlace_);
  // A null result, from a gap or from an entry that is not a Rank, makes the cell show the gap
  // look.
  return row == kGap ? nullptr : dynamic_cast<Rank*>(rankList_.at(row));
}

engine::Size RankDialog::cellSizeForTable(engine::TableView* /*table*/) {
  return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* RankDialog::tableCellAtIndex(engine::TableView* table, ssize_t index) {
  // A new table cell gets one tagged RankCell; a reused one already holds it. Both are then filled
  // through the tag, so a cell whose RankCell could not be created just stays empty.
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = engine::TableViewCell::create();
    if (RankCell* row = RankCell::createInstance()) {
      row->setTag(kRowTag);
      cell->addChild(row);
    }
  }
  if (auto* row = dynamic_cast<RankCell*>(cell->getChildByTag(kRowTag)))
    row->initWithData(rowOfCell(index), false);
  return cell;
}

ssize_t RankDialog::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return cellCount(rankList_.size(), myPlace_);
}

void RankDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Clears the click guard, so the first close after loading gets through beginClick.
  setClickGuarded(false);
  if (!contentNode_) {
    LOG_WARNING("ranking: the screen file has no \"contentNode\"; there is no table");
  } else if (!tableView_) {
    // Created only when there is no table yet, so a repeated load does not add a second one. The
    // dialog is both data source and delegate.
    tableView_ = engine::TableView::create(this, contentNode_->getContentSize());
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    contentNode_->addChild(tableView_.get());
  }
  setAdjust(false);
  fitToScreen();
}

void RankDialog::fitToScreen() {
  UiService* ui = UiService::getInstance();
  if (engine::Node* panel = getChildByTag(kPanelTag))
    ui->nodeScaleAdjustWithHeight(panel);
  if (auto* dimmer = dynamic_cast<engine::LayerColor*>(getChildByTag(kDimmerTag)))
    ui->nodeScaleAdjust(dimmer, false);
}

void RankDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // The manager reports finished timelines to the dialog only between entry and exit; onExit
  // clears the pointer so that it does not outlast the dialog's time in the scene.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void RankDialog::onExit() {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  DialogLayer::onExit();
}

bool RankDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  // Records where the touch begins; onTouchEnded closes the dialog only if the touch also ends
  // outside the content.
  return trackTapOutside(contentNode_.get(), touch);
}

void RankDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(contentNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void RankDialog::completedAnimationSequenceNamed(const char* name) {
  // Other timelines finish through this callback too, so the name has to match before the dialog
  // is removed.
  if (name && std::strcmp(name, kClosingTimeline) == 0)
    removeSelf();
}

void RankDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // beginClick takes the guard, so a second tap on close does nothing. The tab handlers only test
  // the guard, which lets the player switch lists repeatedly until closing begins.
  if (!beginClick())
    return;
  click();
  removeSelf();
}

void RankDialog::onPower(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  click();
  initWithType(EM_RANK_DIALOG_POWER);
}

void RankDialog::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  click();
  initWithType(EM_RANK_DIALOG_PVP);
}
