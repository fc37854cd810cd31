// The market of the mall and the shop: the layout of its two lines, the free renewal slots and
// the next-renewal label, a renewal with fewer offers, the purchase of an offer (its price
// types, its bought mark, the shortfall's page turn, spend and grant as one step) and the paid
// renewal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/MallMarketCell.h"
#include "GameUI/Layer/Shop/MarketGrid.h"
#include "GameUI/Layer/Shop/MarketSlots.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Model/Config/RandMarketInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/TimeUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using economy_test::saveInt;

// Seven offers split into four and three, the odd one going to the top line. Cells are 140 wide
// with 20 between them, so corners step by 160. The width is that of the longer line: 4 * 140 + 3
// * 20 = 620. No offers give a width of 0 and not a negative gap.
TEST(MarketGridTest, SevenOffersLieFourOnTopAndThreeBelow) {
  const engine::Size cell(140, 95);
  const float height = 210;
  std::vector<engine::Vec2> corners;
  for (int k = 0; k < 7; ++k) corners.push_back(MarketGrid::cellCorner(k, 7, cell, height));
  const std::vector<engine::Vec2> expected = {{0, 210}, {160, 210}, {320, 210}, {480, 210},
                                              {0, 95},  {160, 95},  {320, 95}};
  EXPECT_EQ(corners, expected);
  EXPECT_FLOAT_EQ(MarketGrid::contentWidth(7, cell.width), 4 * cell.width + 60);
  EXPECT_FLOAT_EQ(MarketGrid::contentWidth(0, cell.width), 0);
}

// The next free renewal as the label shows it, by the market clock's hour.
struct NextCase {
  int hour;
  const char* text;
};

// Asks the slots alone, with no dialog open, for the text that follows from a given hour.
class MarketNextTest : public shop_test::ShopFixture,
                       public ::testing::WithParamInterface<NextCase> {};

TEST_P(MarketNextTest, TheLabelNamesTheNextSlot) {
  MarketSlots slots;
  EXPECT_EQ(MarketSlots::nextText(slots.tick(GetParam().hour).nextHour), GetParam().text);
}

// Slots lie at 9, 12, 15, 18 and 21. A slot's own hour counts as reached, so 21 already names the
// next morning's 09:00, while 20 still names 21:00.
INSTANTIATE_TEST_SUITE_P(Hours, MarketNextTest,
                         ::testing::Values(NextCase{8, "09:00"}, NextCase{10, "12:00"},
                                           NextCase{20, "21:00"}, NextCase{21, "09:00"},
                                           NextCase{23, "09:00"}));

// Opens the market page and reaches its offers through the cells in the scroll view's container.
class MallMarketTest : public shop_test::ShopFixture {
 protected:
  void openMarket() {
    MallDialog::showMallDialog(MALL_MARKET, nullptr, {}, false);
    frame();
    // showMallDialog answers null for the market, so the dialog is looked up by name.
    mall_ = dynamic_cast<MallDialog*>(
        director->getRunningScene()->getChildByName(MallDialog::kOverlayName));
    ASSERT_NE(mall_, nullptr);
  }
  // The container may hold other nodes, so only children that are market cells are collected.
  std::vector<MallMarketCell*> cells() const {
    std::vector<MallMarketCell*> found;
    for (engine::Node* child : mall_->getMarketView()->getContainer()->getChildren())
      if (auto* cell = dynamic_cast<MallMarketCell*>(child))
        found.push_back(cell);
    return found;
  }
  // The first cell whose offer has the price type.
  MallMarketCell* cellPricedIn(int priceType) const {
    for (MallMarketCell* cell : cells())
      if (cell->getRow()->getRandMarketInfo()->getPriceType() == priceType)
        return cell;
    // Null when no offer has this price type; tests assert the cell before pressing it.
    return nullptr;
  }
  static int offersBought() { return saveInt("SELECT COUNT(*) FROM PlayerMarket WHERE isBuy = 1"); }

  // Holds the dialog across its close; a test that opens the market a second time resets this
  // first.
  engine::RefPtr<MallDialog> mall_;
};

TEST_F(MallMarketTest, OpenedAfterThreeSlotsPassedTheMarketIsRenewedOnceAndAllThreeMarked) {
  setClock(2026, 1, 9, 15, 10, 0);
  int renewals = 0;
  MarketSlots slots;
  for (int hour : {9, 12, 15, 18, 21}) EXPECT_TRUE(slots.isPending(hour)) << hour;
  // The first tick at 15 finds three slots passed but asks for one renewal and marks all three.
  // The second tick finds nothing left, so the sum stays 1.
  renewals += slots.tick(15).renew;
  renewals += slots.tick(15).renew;
  EXPECT_EQ(renewals, 1);
  for (int hour : {9, 12, 15}) {
    EXPECT_FALSE(slots.isPending(hour)) << hour;
    // With false the call only asks, and it answers true while the thing is still to be done
    // today. False here means that the slot is recorded as done in the save.
    EXPECT_FALSE(TimeUtil::todayIsDo(MarketSlots::keyOf(hour), false)) << "saved done " << hour;
  }
  EXPECT_TRUE(slots.isPending(18));
  // Fresh objects know just what was saved, so these two checks show that the marks outlive the
  // dialog that made them.
  EXPECT_TRUE(MarketSlots().isPending(18)) << "a new dialog still waits for 18 o'clock";
  EXPECT_FALSE(MarketSlots().isPending(12)) << "nor renews at 12 again";
}

TEST_F(MallMarketTest, TheClockRenewsTheMarketWhenASlotComes) {
  setClock(2026, 1, 9, 11, 59, 58);
  // With true the call also records the slot as done. The 9 o'clock slot is thereby out of the
  // way, and 12 is the next one to come.
  ASSERT_TRUE(TimeUtil::todayIsDo(MarketSlots::keyOf(9), true));
  openMarket();
  auto* next = dynamic_cast<engine::Label*>(mall_->getNodeFromMap("timeNode")->getChildByTag(1));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getString(), "12:00");
  // Still to be done before the frames run; without this check the one after them would prove
  // nothing.
  EXPECT_TRUE(TimeUtil::todayIsDo(MarketSlots::keyOf(12), false));
  frames(61);
  EXPECT_FALSE(TimeUtil::todayIsDo(MarketSlots::keyOf(12), false)) << "the 12 o'clock slot ran";
  EXPECT_EQ(next->getString(), "15:00");
}

TEST_F(MallMarketTest, ARenewalWithFewerOffersRemovesTheSurplusCells) {
  openMarket();
  // Taken before the offers are cut, to be sure that there are surplus cells to remove.
  const std::size_t shown = cells().size();
  ASSERT_GE(shown, 10u);
  runConfig("DELETE FROM RandMarketInfo WHERE type > 4");
  mall_->updateMarket();
  EXPECT_EQ(cells().size(), 4u);
  // Tags follow the offer types, so this shows that the cells left are those of types 1 to 4 and
  // not just any four.
  for (MallMarketCell* cell : cells()) EXPECT_LE(cell->getTag(), 4);
}

struct PriceCase {
  const char* name;
  int priceType;
  bool sold;
};

class MallOfferPriceTest : public MallMarketTest,
                           public ::testing::WithParamInterface<PriceCase> {};

TEST_P(MallOfferPriceTest, OnlyDiamondAndGoldPricesSell) {
  // Both the price type and the emptied PlayerMarket must be in place before the market opens, so
  // that its offers are drawn afresh with the changed price.
  runConfig("UPDATE RandMarketInfo SET priceType = " + std::to_string(GetParam().priceType) +
            " WHERE type = 1");
  runSave("DELETE FROM PlayerMarket");
  openMarket();
  setBalances(100000, 100000);
  auto* cell =
      dynamic_cast<MallMarketCell*>(mall_->getMarketView()->getContainer()->getChildByTag(1));
  ASSERT_NE(cell, nullptr);
  // Confirms that tag 1 really is the offer whose price type was changed.
  ASSERT_EQ(cell->getRow()->getRandMarketInfo()->getType(), 1);
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(offersBought(), GetParam().sold ? 1 : 0);
  // Both balances start at 100000, so a sum below 200000 means that something was paid, in
  // whichever currency.
  EXPECT_EQ(savedDiamonds() + savedGold() < 200000, GetParam().sold);
  EXPECT_EQ(cell->getBuyControl()->isEnabled(), !GetParam().sold);
}

// Price type 1 is paid in diamonds and 2 in gold. The values on either side, 0 and 3, must sell
// nothing and leave the button enabled.
INSTANTIATE_TEST_SUITE_P(PriceTypes, MallOfferPriceTest,
                         ::testing::Values(PriceCase{"Diamonds", 1, true},
                                           PriceCase{"Gold", 2, true}, PriceCase{"None", 0, false},
                                           PriceCase{"Three", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MallMarketTest, ABoughtOfferStaysBoughtAndIsNeverSoldAgain) {
  openMarket();
  setBalances(100000, 100000);
  MallMarketCell* cell = cellPricedIn(1);
  ASSERT_NE(cell, nullptr);
  // The tag is kept because the cell goes with its dialog; it finds the same offer once the market
  // is open again.
  const int tag = cell->getTag();
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  const int afterFirst = savedDiamonds();
  EXPECT_TRUE(economy_test::analyticsReceived(
      "onEventNew 120000 \"exchangeId," +
      std::to_string(cell->getRow()->getRandMarketInfo()->getId()) + ",,\""));
  // Calls the handler directly, past the disabled button, so it is the offer's bought mark that
  // has to stop the second sale.
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(savedDiamonds(), afterFirst) << "a second press, whatever the button shows";
  mall_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  mall_.reset();
  frames(2);
  openMarket();
  auto* again =
      dynamic_cast<MallMarketCell*>(mall_->getMarketView()->getContainer()->getChildByTag(tag));
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->getBuyControl()->isEnabled());
  // Read from the save after reopening: the mark was stored, and stored once.
  EXPECT_EQ(offersBought(), 1);
}

struct ShortCase {
  const char* name;
  int priceType;
  int pageAfter;
};

class MallOfferShortfallTest : public MallMarketTest,
                               public ::testing::WithParamInterface<ShortCase> {};

TEST_P(MallOfferShortfallTest, AShortfallTurnsTheMallToItsCurrency) {
  openMarket();
  // With both balances at zero any price is a shortfall, so the cell's price type alone decides
  // which page the mall turns to.
  setBalances(0, 0);
  MallMarketCell* cell = cellPricedIn(GetParam().priceType);
  ASSERT_NE(cell, nullptr);
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(mall_->getPage(), GetParam().pageAfter);
  EXPECT_EQ(offersBought(), 0);
}

INSTANTIATE_TEST_SUITE_P(Currencies, MallOfferShortfallTest,
                         ::testing::Values(ShortCase{"Diamonds", 1, MALL_DIAMOND},
                                           ShortCase{"Gold", 2, MALL_GOLD}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MallMarketTest, ARefusedWriteTakesNothingAndLeavesTheOfferBuyable) {
  openMarket();
  setBalances(100000, 100000);
  MallMarketCell* cell = cellPricedIn(1);
  ASSERT_NE(cell, nullptr);
  testing_support::expectErrorLog("refused");
  // The offer's bought mark is in this table, so the purchase fails at that write and the spend
  // has to be undone with it.
  write_fixtures::refuseWrites("PlayerMarket");
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  write_fixtures::allowWrites("PlayerMarket");
  EXPECT_EQ(savedDiamonds(), 100000);
  EXPECT_EQ(diamonds(), 100000);
  // The row in memory must be unmarked too; otherwise the offer would look sold until the market
  // is loaded again.
  EXPECT_EQ(cell->getRow()->getIsBuy(), 0);
  EXPECT_TRUE(cell->getBuyControl()->isEnabled());
  EXPECT_TRUE(goodsShown().empty());
}

// A box with no free slot for it is a grant that gives nothing: the price stays with the player
// and the offer stays on sale.
TEST_F(MallMarketTest, AnOfferWhoseGrantGivesNothingTakesNothing) {
  runConfig("UPDATE RandMarketInfo SET itemId = 810, priceType = 1 WHERE type = 1");
  runSave("DELETE FROM PlayerMarket");
  // Fills every treasure row of the player with a box, which leaves no free slot for box 810.
  runSave("UPDATE PlayerTreasure SET treasureId = 813");
  openMarket();
  setBalances(100000, 100000);
  auto* cell =
      dynamic_cast<MallMarketCell*>(mall_->getMarketView()->getContainer()->getChildByTag(1));
  ASSERT_NE(cell, nullptr);
  // Checks that the changed item reached the offer, since another item could be granted and the
  // test would lose its point.
  ASSERT_EQ(cell->getRow()->getRandMarketInfo()->getItemId(), 810);
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(savedDiamonds(), 100000);
  EXPECT_EQ(diamonds(), 100000);
  EXPECT_EQ(offersBought(), 0);
  EXPECT_EQ(cell->getRow()->getIsBuy(), 0);
  EXPECT_TRUE(cell->getBuyControl()->isEnabled());
  EXPECT_TRUE(goodsShown().empty());
}

TEST_F(MallMarketTest, APaidRenewalCostsItsDiamondsAndIsReported) {
  openMarket();
  setBalances(0, 100);
  // The cost is read from the configuration, so the test follows a changed price as long as 100
  // diamonds cover it.
  const int cost = DictionaryDao::getInstance()->findInfoIntValue("refresh_market_cost");
  // At a cost of 0 the balance checks below would hold even if nothing were charged.
  ASSERT_GT(cost, 0);
  mall_->onRefresh(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(savedDiamonds(), 100 - cost);
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 121000 \"exchange_update," +
                                              std::to_string(cost) + ",,\""));
  // No frame runs between the presses, so the click guard is still closed and the cost is taken
  // once.
  mall_->onRefresh(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(savedDiamonds(), 100 - cost) << "a second press before the guard opens";
}

}  // namespace
