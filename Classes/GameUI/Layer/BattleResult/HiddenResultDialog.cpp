/*
 * Presents the outcome of a won hidden section and hands control back to the battle afterwards.
 * The scroll view is made in onNodeLoaded, and initWithData fills it with cells, so the file has
 * to be loaded before the data is applied; the createInstance overload with arguments keeps that
 * order. Entering the scene shows the dialog and plays its sound, and onContinue removes it before
 * it resumes the game.
 */
#include "GameUI/Layer/BattleResult/HiddenResultDialog.h"

#include <string>
#include <utility>

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"

// The strings have to match the names in the screen file. The table is built on the first call and
// then shared by reference.
const SpecialResultDialog::Members& SpecialResultDialog::members() {
  static const Members table = {{"downNode", &SpecialResultDialog::downNode_},
                                {"heroImageNode", &SpecialResultDialog::heroImageNode_},
                                {"killLabel", &SpecialResultDialog::killLabel_},
                                {"getLayer", &SpecialResultDialog::getLayer_},
                                {"continueControl", &SpecialResultDialog::continueControl_},
                                {"shareControl", &SpecialResultDialog::shareControl_}};
  return table;
}

const SpecialResultDialog::Selectors& SpecialResultDialog::selectors() {
  static const Selectors table = {{"onContinue", &SpecialResultDialog::onContinue},
                                  {"onShare", &SpecialResultDialog::onShare}};
  return table;
}

std::vector<ScreenLoaderPair> SpecialResultDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

// The goods are needed only during this call: initWithData reads them to build the cells and keeps
// no reference.
SpecialResultDialog* SpecialResultDialog::createInstance(int killedEnemies,
                                                         std::map<int, int> goods) {
  SpecialResultDialog* dialog = createInstance();
  if (dialog)
    dialog->initWithData(killedEnemies, goods);
  return dialog;
}

void SpecialResultDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithHeight(downNode_.get());
  ui->setLabelOutLine(continueControl_.get());
  // The strip takes its view size from this node and becomes its child. Without the node
  // scrollView_ stays null, which initWithData checks before it adds goods.
  if (getLayer_) {
    scrollView_ = engine::ScrollView::create(getLayer_->getContentSize());
    scrollView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scrollView_->setDelegate(this);
    getLayer_->addChild(scrollView_.get());
  } else {
    LOG_WARNING("the hidden-section result's file has no \"getLayer\"; no goods strip");
  }
  HeroPicture::fill(heroImageNode_.get());
  if (shareControl_)
    shareControl_->setVisible(false);
}

void SpecialResultDialog::initWithData(int killedEnemies, const std::map<int, int>& goods) {
  if (killLabel_)
    killLabel_->setString(std::to_string(killedEnemies));
  // The kill count is already set here, so a dialog without a strip still shows it.
  if (!scrollView_)
    return;
  engine::Node* container = scrollView_->getContainer();
  float x = 0.0f;
  // The map is ordered by goods id: the strip runs left to right by ascending id.
  for (const auto& [goodsId, count] : goods) {
    const GoodsInfo* info = GoodsDao::getInstance()->findById(goodsId);
    EveryDayRewardCell* cell = EveryDayRewardCell::createInstance();
    if (!cell)
      break;  // logged by createInstance
    // Goods missing from the catalogue still get a cell, left without content, and it takes up its
    // width in the strip like the others.
    if (info)
      cell->initCell(info->getGoodPath(), info->getGoodsName(), info->getDesc(), info->getLevel(),
                     count, goodsId);
    else
      LOG_WARNING("the hidden section's goods %d is not in the catalogue", goodsId);
    cell->setPosition(engine::Vec2(x, 0.0f));
    container->addChild(cell);
    x += cell->getContentSize().width + kCellGap;
  }
  // The loop adds a gap after the last cell too, so one is taken off: three cells 100 wide leave x
  // at 330 and give a width of 320. With no goods the subtraction would give -10, hence the
  // separate case.
  const float width = goods.empty() ? 0.0f : x - kCellGap;
  scrollView_->setContainerSize(engine::Size(width, scrollView_->getViewSize().height));
}

void SpecialResultDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  SoundService::getInstance()->playEffect("js_clear", false);
}

void SpecialResultDialog::scrollViewDidScroll(engine::ScrollView* /*view*/) {
  UiService::getInstance()->showGoodsDetails(false, this, "", "", "", 0, 0);
}

void SpecialResultDialog::onContinue(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  // The guard stays set: the dialog is on its way out.
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // From here on no member of the dialog is touched; the remaining steps go through the game
  // service, so they do not depend on the dialog still existing.
  removeSelf();
  GameService* game = GameService::getInstance();
  game->setPause(false, false);
  game->nextLCross(-1);
}

void SpecialResultDialog::onShare(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Sharing a hidden section is not offered: the button stays hidden.
}
