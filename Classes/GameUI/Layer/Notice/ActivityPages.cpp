/*
 * Turns a notice type into a filled page. `build` picks a builder, which creates cells, fills them
 * from `NoticeDao`, and lets `place` add them and report their heights; the summed height goes
 * back to the caller. Builders that stack rows walk the data backwards because y grows upward,
 * while the spending builder keeps data order and computes each position from the index. `refresh`
 * depends on that order, since it pairs the page's children with the tiers by index.
 */
#include "GameUI/Layer/Notice/ActivityPages.h"

#include <vector>

#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityDayRechargeCell.h"
#include "GameUI/Layer/Notice/ActivityMonthCardCell.h"
#include "GameUI/Layer/Notice/ActivityNumberCell.h"
#include "GameUI/Layer/Notice/ActivitySignDialog.h"
#include "GameUI/Layer/Notice/ConsumeRewardCell.h"
#include "GameUI/Layer/Notice/DiscountCell.h"
#include "GameUI/Layer/Notice/ExchangeCell.h"
#include "GameUI/Layer/Notice/SevenDayRewardCell.h"
#include "GameUI/Layer/Notice/VipGiftCell.h"
#include "Model/Config/NoticeInfo.h"
#include "Model/Config/NoticeItemInfo.h"

namespace {

constexpr int kSignIn = 1;
constexpr int kMonthCards = 15;
constexpr int kExchangeStrip = 1;
constexpr int kDiscountStrip = 3;
constexpr int kRightColumnZ = 1;

// Adds a cell at (x, y); answers its height (0 for a cell that could not be
// made).
float place(engine::Node* page, engine::Node* cell, float x, float y) {
  // Null is accepted so that `buildSingle` can pass the result of `createInstance` straight in.
  if (!cell)
    return 0.0f;
  cell->setPosition(engine::Vec2(x, y));
  page->addChild(cell);
  return cell->getContentSize().height;
}

// Puts the strip on top of the rows, at y, and answers the new page height. If the strip cannot be
// made, y comes back unchanged and the page simply ends with its rows.
float addStrip(engine::Node* page, int goodsId, int look, float y) {
  ActivityNumberCell* strip = ActivityNumberCell::createInstance();
  if (!strip)
    return y;  // logged by createInstance
  strip->setItemId(goodsId);
  strip->playTimeLine(look);
  return y + place(page, strip, 0, y);
}

float buildExchanges(engine::Node* page, engine::ScrollView* view) {
  const ModelArray items = NoticeDao::getInstance()->getItemListByNoticeType(NoticeDao::kExchange);
  float y = 0;
  // With three items of height 100, the third lands at 0, the second at 100 and the first at 200;
  // the strip then stands at 300.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    ExchangeCell* cell = ExchangeCell::createInstance();
    if (!cell)
      continue;
    cell->initWithData(dynamic_cast<NoticeItemInfo*>(*it));
    cell->setScrollView(view);
    y += place(page, cell, 0, y);
  }
  // An empty list gives goods id 0, for which the strip shows its renewal time instead of a count.
  const auto* first = items.empty() ? nullptr : dynamic_cast<NoticeItemInfo*>(items.at(0));
  return addStrip(page, first ? first->getNeedItemId() : 0, kExchangeStrip, y);
}

float buildDiscounts(engine::Node* page, engine::ScrollView* view) {
  const ModelArray items = NoticeDao::getInstance()->getItemListByNoticeType(NoticeDao::kDiscount);
  float y = 0;
  float width = -1;
  float rowHeight = 0;
  bool right = true;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    DiscountCell* cell = DiscountCell::createInstance();
    if (!cell)
      continue;
    // The first cell made sets the x of the right column for the whole page; -1 marks that it is
    // not measured yet.
    if (width < 0)
      width = cell->getContentSize().width;
    cell->initWithData(dynamic_cast<NoticeItemInfo*>(*it));
    cell->setScrollView(view);
    // Each row is filled right first, then left, both at the same y. With four offers, the fourth
    // and third share the bottom row and the second and first the top one, so each row reads left
    // to right in data order.
    rowHeight = place(page, cell, right ? width : 0, y);
    if (right) {
      cell->setShowOutside(false);
      cell->setLocalZOrder(kRightColumnZ);
    } else {
      // Only the left cell ends a row. With three offers of height 100, y is 100 after the second
      // cell and the loop ends with a right cell placed there; the step after the loop raises y to
      // 200 for the strip.
      y += rowHeight;
    }
    right = !right;
  }
  if (!right)
    y += rowHeight;  // a row with its right offer only
  return addStrip(page, 0, kDiscountStrip, y);
}

float buildVipGifts(engine::Node* page, engine::ScrollView* view) {
  // A tier is a bundle of items shown by one cell, so the height is the sum over tiers, not over
  // items.
  const std::vector<ModelArray> tiers =
      NoticeDao::getInstance()->getItemBundlesByNoticeType(NoticeDao::kVipGift);
  float y = 0;
  for (auto it = tiers.rbegin(); it != tiers.rend(); ++it) {
    VipGiftCell* cell = VipGiftCell::createInstance();
    if (!cell)
      continue;
    cell->initWithData(*it);
    cell->setScrollView(view);
    y += place(page, cell, 0, y);
  }
  return y;
}

// Shows the bar of the first tier below 100 % only.
void showNextBar(const std::vector<ConsumeRewardCell*>& cells) {
  bool shown = false;
  for (ConsumeRewardCell* cell : cells) {
    const bool next = !shown && cell->isProgressFull();
    // Each cell is told true or false, not just the chosen one, so a refresh also takes the bar
    // off a tier that showed it before.
    cell->showProgress(next);
    shown = shown || next;
  }
}

float buildSpending(int type, engine::Node* page, engine::ScrollView* view) {
  const std::vector<ModelArray> tiers = NoticeDao::getInstance()->getItemBundlesByNoticeType(type);
  // Held as a float so that the position below is computed without unsigned arithmetic; without
  // tiers it makes the page height 0.
  const float n = static_cast<float>(tiers.size());
  float height = 0;
  std::vector<ConsumeRewardCell*> cells;
  for (size_t i = 0; i < tiers.size(); ++i) {
    ConsumeRewardCell* cell = ConsumeRewardCell::createInstance();
    if (!cell)
      continue;
    cell->initWithData(tiers[i]);
    cell->setScrollView(view);
    height = cell->getContentSize().height;
    // With four tiers of height 100 the cells stand at 300, 200, 100 and 0. The formula needs
    // cells of equal height, as does the returned total.
    place(page, cell, 0, (n - 1 - static_cast<float>(i)) * height);
    cells.push_back(cell);
  }
  showNextBar(cells);
  return n * height;
}

float buildSingle(const NoticeInfo& notice, engine::Node* page, engine::ScrollView* view) {
  switch (notice.getNoticeType()) {
    case kSignIn:
      return place(page, ActivitySignDialog::createInstance(), 0, 0);
    case NoticeDao::kSevenDay: {
      SevenDayRewardCell* cell = SevenDayRewardCell::createInstance();
      if (cell) {
        cell->initWithData(&notice);
        cell->setScrollView(view);
      }
      return place(page, cell, 0, 0);
    }
    case NoticeDao::kDailyRecharge:
    case NoticeDao::kFirstRecharge: {
      // Both recharge types use one cell class; the kind has to be chosen here because it is an
      // argument of the creation.
      const auto kind = notice.getNoticeType() == NoticeDao::kDailyRecharge
                            ? EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY
                            : EM_ACTIVITYDAYRECHARGECELL_TYPE_FIRST;
      ActivityDayRechargeCell* cell = ActivityDayRechargeCell::createInstance(kind);
      if (cell)
        cell->initWithData(&notice);
      return place(page, cell, 0, 0);
    }
    case kMonthCards:
      return place(page, ActivityMonthCardCell::createInstance(), 0, 0);
    default:
      return 0.0f;
  }
}

}  // namespace

namespace activity_pages {

float build(const NoticeInfo& notice, engine::Node* page, engine::ScrollView* view) {
  switch (notice.getNoticeType()) {
    case NoticeDao::kExchange:
      return buildExchanges(page, view);
    case NoticeDao::kDiscount:
      return buildDiscounts(page, view);
    case NoticeDao::kVipGift:
      return buildVipGifts(page, view);
    case NoticeDao::kMoneySpendGift:
    case NoticeDao::kDiamondSpendGift:
      return buildSpending(notice.getNoticeType(), page, view);
    default:
      // Types without a list builder go on to the single-cell pages, which answer 0 for a type
      // they do not know either.
      return buildSingle(notice, page, view);
  }
}

bool refreshesOnShow(int noticeType) {
  // These must be the types that `build` sends to `buildSpending`, because `refresh` looks for
  // that builder's cells.
  return noticeType == NoticeDao::kMoneySpendGift || noticeType == NoticeDao::kDiamondSpendGift;
}

void refresh(int noticeType, engine::Node* page) {
  if (!refreshesOnShow(noticeType) || !page)
    return;
  const std::vector<ModelArray> tiers =
      NoticeDao::getInstance()->getItemBundlesByNoticeType(noticeType);
  const auto& children = page->getChildren();
  std::vector<ConsumeRewardCell*> cells;
  // Bounded by both lists, as the tiers are read anew and the page is not rebuilt. Cells are
  // neither added nor moved, so the height given by `build` stays valid.
  for (size_t i = 0; i < tiers.size() && i < children.size(); ++i) {
    auto* cell = dynamic_cast<ConsumeRewardCell*>(children.at(i));
    if (!cell)
      continue;
    cell->initWithData(tiers[i]);
    cells.push_back(cell);
  }
  showNextBar(cells);
}

}  // namespace activity_pages
