/*
 * Fills one dialog with either of two lists. createInstance with a kind loads the screen and
 * passes the kind to initWithType, which branches to showRewards, where every row is built up
 * front in a scroll view, or to showRecords, where a table asks this object for its cells. kind_
 * is stored before the branch because the table's row count depends on it. Each branch makes its
 * view under contentLayer_ on first use and keeps it for later calls.
 */
#include "GameUI/Layer/Endless/EndlessRewardDialog.h"

#include <string>

#include "Dao/PVPDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/PVP/PVPHistoryCell.h"
#include "GameUI/Layer/TableRowCell.h"
#include "GameUI/Layer/Task/TaskCell.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Model/Data/PVPRecord.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

const EndlessRewardDialog::Members& EndlessRewardDialog::members() {
  static const Members table = {{"scoreLabel", &EndlessRewardDialog::scoreLabel_},
                                {"contentLayer", &EndlessRewardDialog::contentLayer_},
                                {"closeNode", &EndlessRewardDialog::closeNode_}};
  return table;
}

const EndlessRewardDialog::Selectors& EndlessRewardDialog::selectors() {
  static const Selectors table = {{"onClose", &EndlessRewardDialog::onClose}};
  return table;
}

std::vector<ScreenLoaderPair> EndlessRewardDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

EndlessRewardDialog* EndlessRewardDialog::createInstance(EM_ENDLESSREWARD_DIALOG_TYPE kind) {
  EndlessRewardDialog* dialog = createInstance();
  if (dialog)
    dialog->initWithType(kind);
  return dialog;
}

void EndlessRewardDialog::initWithType(EM_ENDLESSREWARD_DIALOG_TYPE kind) {
  kind_ = kind;
  if (!contentLayer_) {
    LOG_WARNING("the reward dialog's file has no \"contentLayer\"; nothing is listed");
    return;
  }
  if (kind == EM_ENDLESSREWARD_DIALOG_TYPE_PVP)
    showRecords();
  else
    showRewards();
}

void EndlessRewardDialog::showRewards() {
  playTimeline(kEndlessTimeline);
  // The view, the reward list and the score are set up only once. A later call just stacks
  // endlessList_ again, so a list given through setEndlessList in the meantime is the one shown.
  if (!scrollView_) {
    scrollView_ = engine::ScrollView::create(contentLayer_->getContentSize());
    scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    contentLayer_->addChild(scrollView_.get());
    setEndlessList(DataBaseService::getInstance()->findAll(EndlessRewardInfo::CLAZZ));
    const Rank* mine = RankDao::getInstance()->findMyRankInfo();
    if (scoreLabel_)
      scoreLabel_->setString(std::to_string(mine ? mine->getEndlessScore() : 0));
  }
  stackRewards();
}

void EndlessRewardDialog::stackRewards() {
  engine::Node* container = scrollView_->getContainer();
  // A second fill replaces the rows instead of stacking them again.
  container->removeAllChildren();
  float y = 0.0f;
  // Runs from the last reward to the first because y grows upward. Three rows 100 high land at y
  // 0, 112 and 224, with the first reward at 224, and y ends at 336, which includes one gap above
  // the top row.
  for (ssize_t i = endlessList_.size() - 1; i >= 0; --i) {
    TaskCell* row = TaskCell::createInstance();
    // Stopping keeps the rows stacked so far, and y still matches their height for the sizing
    // below.
    if (!row)
      break;  // logged by createInstance
    row->initWithData(dynamic_cast<EndlessRewardInfo*>(endlessList_.at(i)));
    row->setScrollView(scrollView_.get());
    row->setPosition(engine::Vec2(0.0f, y));
    container->addChild(row);
    y += row->getContentSize().height + kRowGap;
  }
  const engine::Size view = scrollView_->getViewSize();
  scrollView_->setContainerSize(engine::Size(view.width, y));
  // Lines up the top of the content with the top of the view. Content 336 high in a view of 200
  // gives an offset of -136; content of only 150 gives +50, which lifts the short list to the top
  // edge.
  scrollView_->setContentOffset(engine::Vec2(0.0f, -(y - view.height)), false);
}

void EndlessRewardDialog::showRecords() {
  // The records are fetched on each call, unlike the rewards, and must be in place before
  // reloadData asks for their count.
  setPVPList(PVPDao::getInstance()->getPVPRecord());
  playTimeline(kPvpTimeline);
  if (!tableView_) {
    tableView_ = engine::TableView::create(this, contentLayer_->getContentSize());
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    contentLayer_->addChild(tableView_.get());
  }
  tableView_->reloadData();
}

engine::Size EndlessRewardDialog::cellSizeForTable(engine::TableView* /*table*/) {
  return engine::Size(kRecordWidth, kRecordHeight);
}

// Answers 0 for the reward kind, so a table left from an earlier call with the record kind has no
// rows once kind_ has changed.
ssize_t EndlessRewardDialog::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return kind_ == EM_ENDLESSREWARD_DIALOG_TYPE_PVP ? pvpList_.size() : 0;
}

engine::TableViewCell* EndlessRewardDialog::tableCellAtIndex(engine::TableView* table,
                                                             ssize_t index) {
  PVPHistoryCell* cell = nullptr;
  engine::TableViewCell* row = tableRowWithCell(table, kRecordTag, &cell);
  if (cell) {
    // Reads the list from its end: with 5 records, row 0 shows entry 4 and row 4 shows entry 0.
    // The index must stay below the size, which numberOfCellsInTableView ensures by returning that
    // size.
    cell->initWithData(dynamic_cast<PVPRecord*>(pvpList_.at(pvpList_.size() - 1 - index)));
    cell->setScrollView(table);
  }
  return row;
}

void EndlessRewardDialog::playTimeline(const char* name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name);
}

// Logs the length of the list that belongs to the current kind, since the other list may be empty
// or left from an earlier fill.
void EndlessRewardDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // The trace line the host's tours follow screens by.
  const ssize_t rows =
      kind_ == EM_ENDLESSREWARD_DIALOG_TYPE_PVP ? pvpList_.size() : endlessList_.size();
  engine::log("screen: EndlessRewardDialog opened (kind %d, %d rows)", static_cast<int>(kind_),
              static_cast<int>(rows));
}

void EndlessRewardDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  removeSelf();
}
