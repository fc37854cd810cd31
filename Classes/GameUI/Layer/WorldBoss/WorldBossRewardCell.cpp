/*
 * Builds one page of rewards: the factory reads the screen file and fills the page from a band,
 * while the surrounding scroll view is handed over in a separate call. Goods are addressed by
 * numbers starting at 1, and goodsCell maps such a number to an embedded cell for both filling and
 * touch setup.
 */
#include "GameUI/Layer/WorldBoss/WorldBossRewardCell.h"

#include <string>

#include "Dao/GoodsDao.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/WorldBossRewardInfo.h"
#include "engine/screenfile/CCBAnimationManager.h"

const WorldBossRewardCell::Members& WorldBossRewardCell::members() {
  static const Members table = {{"rankingLabel", &WorldBossRewardCell::rankingLabel_},
                                {"propCCB1", &WorldBossRewardCell::propCCB1_},
                                {"propCCB2", &WorldBossRewardCell::propCCB2_},
                                {"propCCB3", &WorldBossRewardCell::propCCB3_},
                                {"propCCB4", &WorldBossRewardCell::propCCB4_}};
  return table;
}

std::vector<ScreenLoaderPair> WorldBossRewardCell::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

WorldBossRewardCell* WorldBossRewardCell::createInstance(const WorldBossRewardInfo* band) {
  WorldBossRewardCell* page = createInstance();
  if (page)
    page->initWithData(band);
  return page;
}

EveryDayRewardCell* WorldBossRewardCell::goodsCell(int number) const {
  // Number 1 gives the first entry and 4 the last; 0 or 5 gives null, which callers must test, as
  // they must for a cell that is not bound.
  const engine::RefPtr<EveryDayRewardCell>* cells[] = {&propCCB1_, &propCCB2_, &propCCB3_,
                                                       &propCCB4_};
  return number >= 1 && number <= kGoodsCells ? cells[number - 1]->get() : nullptr;
}

void WorldBossRewardCell::initWithData(const WorldBossRewardInfo* band) {
  if (!band)
    return;
  const int goods = band->getItemNum();
  if (goods >= 3) {
    if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
      timelines->runAnimationsForSequenceNamed(kWideLayout);
  }
  // Stops at whichever is smaller: six goods fill four cells, while two goods leave cells 3 and 4
  // as loaded.
  for (int number = 1; number <= goods && number <= kGoodsCells; ++number) {
    EveryDayRewardCell* cell = goodsCell(number);
    if (!cell)
      continue;
    const int goodsId = band->getItemIdByIndex(number);
    const GoodsInfo* info = GoodsDao::getInstance()->findById(goodsId);
    // An unknown goods id blanks its own cell without moving the rest: if good 2 is unknown, good
    // 3 still goes to cell 3.
    if (!info) {
      cell->showNothing();
      continue;
    }
    cell->initCell(info->getGoodPath(), info->getGoodsName(), info->getDesc(), info->getLevel(),
                   band->getItemCountByIndex(number), goodsId);
  }
  if (rankingLabel_)
    rankingLabel_->setString(std::to_string(band->getTarget()));
}

void WorldBossRewardCell::setScrollView(engine::ScrollView* view) {
  for (int number = 1; number <= kGoodsCells; ++number) {
    if (EveryDayRewardCell* cell = goodsCell(number)) {
      cell->setSwallow(false);
      if (view)
        cell->setScrollView(view);
    }
  }
}
