/*
 * Builds the trophy grid once, when the screen file has loaded, and afterwards changes its cells
 * in place. `fillGrid` takes the Dao's show list, adds one cell per entry in list order and tags
 * it with its type; `updateCell` later relies on both that order and those tags. The observer
 * lives from `onEnter` to `onExit`, and the scroll view may be absent, so updates test for it
 * first.
 */
#include "GameUI/Layer/Achievement/AchievementLayer.h"

#include <string>

#include "Dao/PlayerAchievementDao.h"
#include "GameUI/Layer/Achievement/AchievementChain.h"
#include "GameUI/Layer/Achievement/AchievementTypeCell.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/ScrollView.h"

namespace {

const char* const kUpdate = "update_achievement";
const char* const kPage = "AchievementLayerPage";

}  // namespace

const AchievementLayer::Members& AchievementLayer::members() {
  static const Members table = {{"upNode", &AchievementLayer::upNode_},
                                {"middleNode", &AchievementLayer::middleNode_},
                                {"nestedLayer", &AchievementLayer::nestedLayer_},
                                {"bjScale9", &AchievementLayer::bjScale9_},
                                {"amountLabel", &AchievementLayer::amountLabel_},
                                {"completeLabel", &AchievementLayer::completeLabel_},
                                {"topCCB", &AchievementLayer::topCCB_}};
  return table;
}

void AchievementLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(middleNode_.get(), true);
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  // The title bar's back button has no handler of its own here; the callback routes it to this
  // screen's `backCallback`.
  if (topCCB_) {
    topCCB_->setBackCallback([this] { backCallback(); });
    topCCB_->initTitle(TOPCELL_TITLE_ACHIEVEMENT);
  }
  if (!nestedLayer_) {
    LOG_WARNING("achievement screen: its file has no \"nestedLayer\"; no grid");
    return;
  }
  scrollView_ = engine::ScrollView::create(nestedLayer_->getContentSize());
  scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  nestedLayer_->addChild(scrollView_.get());
  fillGrid();
}

void AchievementLayer::fillGrid() {
  PlayerAchievementDao* dao = PlayerAchievementDao::getInstance();
  if (amountLabel_)
    amountLabel_->setString(std::to_string(dao->findAll().size()));
  showCompleted();
  const ModelArray shown = dao->getShowAchievement();
  const int count = static_cast<int>(shown.size());
  // Rounds up, so a partly filled last row counts: 12 chains in 5 columns give 2 + 1 = 3 rows.
  const int rows = count / kColumns + (count % kColumns == 0 ? 0 : 1);
  const engine::Size view = scrollView_->getViewSize();
  // With no chain the container keeps the view's own height.
  float height = view.height;
  float gap = 0.0f;
  engine::Node* container = scrollView_->getContainer();
  for (int i = 0; i < count; ++i) {
    const int type = achievement_chain::typeOf(dynamic_cast<PlayerAchievement*>(shown.at(i)));
    AchievementTypeCell* cell = AchievementTypeCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    cell->initWithData(type);
    cell->setScrollView(scrollView_.get());
    cell->setAnchorPoint(engine::Vec2(0, 1));
    cell->ignoreAnchorPointForPosition(false);
    const engine::Size size = cell->getContentSize();
    // The first cell's size sets the layout for the whole grid, so the cells are taken to be
    // equally large. Three rows of height 200 need 3 * 200 + 4 * 10 = 640. The width left over is
    // split into the four gaps between five columns: (1000 - 5 * 180) * 0.25 = 25.
    if (i == 0) {
      height = rows * size.height + (rows + 1) * kCellGap;
      gap = (nestedLayer_->getContentSize().width - kColumns * size.width) * 0.25f;
    }
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Cells are anchored at their top left corner and y grows upwards, so rows are placed from the
    // container's top down. With height 640 and cells 200 high, the tops lie at 630, 420 and 210,
    // which leaves 10 below the last row.
    cell->setPosition(engine::Vec2((gap + size.width) * column,
                                   (height - kCellGap) - (size.height + kCellGap) * row));
    cell->setTag(type);
    container->addChild(cell);
  }
  scrollView_->setContainerSize(engine::Size(view.width, height));
  // Offset 0 would show the bottom of the container. A height of 640 in a view of 400 gives -240,
  // which brings the first row to the top of the view.
  scrollView_->setContentOffset(engine::Vec2(0, -(height - view.height)));
}

void AchievementLayer::showCompleted() {
  if (completeLabel_)
    completeLabel_->setString(
        std::to_string(PlayerAchievementDao::getInstance()->getCompleteAchievementNum()));
}

void AchievementLayer::onEnter() {
  CCBLayer::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { updateCell(object); }, kUpdate, nullptr);
  JniService::onUMPage(true, kPage);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened", kClassName);
}

void AchievementLayer::onExit() {
  CCBLayer::onExit();
  // Pairs with `onEnter`: the callback captures `this`, so it must not stay registered once the
  // screen has left the scene.
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdate);
  JniService::onUMPage(false, kPage);
}

void AchievementLayer::backCallback() {
  // A tap that `beginClick` turns down must not pop a scene.
  if (!beginClick())
    return;
  SceneManager::getInstance()->popScene();
}

void AchievementLayer::updateCell(engine::Ref* object) {
  engine::Node* container = scrollView_ ? scrollView_->getContainer() : nullptr;
  if (!container)
    return;
  if (!object) {
    const ModelArray shown = PlayerAchievementDao::getInstance()->getShowAchievement();
    const auto& cells = container->getChildren();
    const auto cellCount = static_cast<std::ptrdiff_t>(cells.size());
    // Cell i stands for entry i of the show list because the cells were added in that order. The
    // loop ends with the shorter of the two; no cells are added or removed here.
    for (std::ptrdiff_t i = 0; i < shown.size() && i < cellCount; ++i) {
      const int type = achievement_chain::typeOf(dynamic_cast<PlayerAchievement*>(shown.at(i)));
      auto* cell = dynamic_cast<AchievementTypeCell*>(cells[static_cast<size_t>(i)]);
      if (!cell)
        continue;
      if (cell->getTag() != type)
        cell->initWithData(type);
      // The tag has to follow the type the cell now shows, since an update that carries a type
      // finds its cell by tag.
      cell->setTag(type);
    }
  } else {
    const int type = IdNotification::idOf(object, 0);
    // A type without a cell in the grid (or no type at all) changes no cell.
    if (auto* cell = dynamic_cast<AchievementTypeCell*>(container->getChildByTag(type)))
      cell->initWithData(type);
  }
  // Runs for both kinds of update, even when no cell matched, because the count covers more than
  // the cell concerned.
  showCompleted();
}
