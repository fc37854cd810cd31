// The market's offers in a horizontally scrolling view, shared by the mall (`MallMarketCell`)
// and the shop (`ShopCell`): two lines of cells, the first with ceil(n / 2) of the n offers
// along the view's top, the rest along its bottom, 20 points apart; cell k has the tag k + 1.
// A renewal fills the cells again by tag from the new offers and removes every cell left
// without one; it adds none.
//
// A Cell is a node with `createInstance`, `initWithData(PlayerMarket*)` and
// `setScrollView(engine::ScrollView*)`. Stateless. GL thread only.
#pragma once

#include <vector>

#include "Dao/GoodsDao.h"
#include "Model/Data/PlayerMarket.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

class MarketGrid {
 public:
  static constexpr float kGap = 20.0f;

  // The cells a line holds for n offers.
  static int lineLength(int offers) { return (offers + 1) / 2; }
  // Where cell k (from 0) of n lies: its top-left corner in the view's container.
  static engine::Vec2 cellCorner(int k, int offers, const engine::Size& cell, float viewHeight);
  // The container's width for n offers.
  static float contentWidth(int offers, float cellWidth);

  template <typename Cell>
  static void fill(engine::ScrollView* view) {
    const ModelArray rows = GoodsDao::getInstance()->getPlayerMarketInfo();
    const int count = static_cast<int>(rows.size());
    engine::Size cellSize;
    for (int k = 0; k < count; ++k) {
      Cell* cell = Cell::createInstance();
      if (!cell)
        return;  // logged by createInstance
      cell->initWithData(static_cast<PlayerMarket*>(rows.at(k)));
      cell->setScrollView(view);
      cell->setTag(k + 1);
      cell->setAnchorPoint(engine::Vec2(0, 1));
      cell->ignoreAnchorPointForPosition(false);
      cellSize = cell->getContentSize();
      cell->setPosition(cellCorner(k, count, cellSize, view->getViewSize().height));
      view->getContainer()->addChild(cell);
    }
    view->setContainerSize(
        engine::Size(contentWidth(count, cellSize.width), view->getViewSize().height));
  }

  template <typename Cell>
  static void renew(engine::ScrollView* view) {
    const ModelArray rows = GoodsDao::getInstance()->getPlayerMarketInfo();
    const auto count = static_cast<std::ptrdiff_t>(rows.size());
    std::vector<Cell*> surplus;
    for (engine::Node* child : view->getContainer()->getChildren()) {
      auto* cell = dynamic_cast<Cell*>(child);
      if (!cell)
        continue;
      const std::ptrdiff_t row = cell->getTag() - 1;
      if (row >= 0 && row < count)
        cell->initWithData(static_cast<PlayerMarket*>(rows.at(row)));
      else
        surplus.push_back(cell);
    }
    for (Cell* cell : surplus) cell->removeFromParent();
  }
};
