// The month cards of the mall and the shop: the faces by date (to buy, claimable with the days
// left, claimed today) however the card page was opened, the purchase's grant (once, keyed by
// the card, whether or not a screen is still there), today's claim, and "reorder_update".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Shop/MallCardCell.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/ShopDialog.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/Label.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// The card row as a claim or purchase leaves it.
void cardRow(int id, int status, int getNum, int year, int month, int day) {
  // Deleting first means the insert below cannot collide with a row the save already holds for
  // this id, so a test may call this more than once for the same card.
  runSave("DELETE FROM MonthCard WHERE id = " + std::to_string(id));
  runSave("INSERT INTO MonthCard (id, status, getNum, year, month, day) VALUES (" +
          std::to_string(id) + ", " + std::to_string(status) + ", " + std::to_string(getNum) +
          ", " + std::to_string(year) + ", " + std::to_string(month) + ", " + std::to_string(day) +
          ")");
}

class MonthCardShopTest : public shop_test::ShopFixture {
 protected:
  // Keeps the dialog in mall_ and runs one frame before the lookup. The card's number is also its
  // cell's tag in the container. The result is null if no MallCardCell carries that tag, so
  // callers assert on it before use.
  MallCardCell* mallCard(int card) {
    mall_ = MallDialog::showMallDialog(MALL_MONTH_CARD, nullptr, {}, false);
    frame();
    return dynamic_cast<MallCardCell*>(mall_->getCardContainer()->getChildByTag(card));
  }
  // Children 1, 2 and 3 of the buy control are the faces to buy, claimable and claimed, so face
  // tag n lands at index n - 1. A card claimed today reads {false, false, true}.
  static std::vector<bool> faces(const MallCardCell& cell) {
    std::vector<bool> shown;
    for (int tag : {1, 2, 3})
      shown.push_back(cell.getBuyControl()->getChildByTag(tag)->isVisible());
    return shown;
  }

  // Holds a reference, so the raw cell pointers from mallCard stay usable while frames run. A test
  // that wants the mall gone has to reset it as well as close it.
  engine::RefPtr<MallDialog> mall_;
};

// One saved row and what the card must show for it. In the rows below, status is 0 for a card not
// bought, 1 for bought and not yet claimed, and 2 once a day was claimed; getNum counts the
// claimed days.
struct FaceCase {
  const char* name;
  int status;
  int getNum;
  int day;  // of January 2026; today is the 9th
  std::vector<bool> faces;
  bool enabled;
  const char* days;
};

class MonthCardFaceTest : public MonthCardShopTest,
                          public ::testing::WithParamInterface<FaceCase> {};

TEST_P(MonthCardFaceTest, TheCardShowsItsFaceByDate) {
  const FaceCase& c = GetParam();
  // Written before the mall opens, so the cell meets the row when it is first shown and needs no
  // refresh.
  cardRow(1, c.status, c.getNum, 2026, 1, c.day);
  MallCardCell* cell = mallCard(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(faces(*cell), c.faces);
  EXPECT_EQ(cell->getBuyControl()->isEnabled(), c.enabled);
  EXPECT_EQ(cell->getResidueLabel()->getString(), c.days);
  // Index 1 is the claimable face. The notice works from the saved data by itself, so this catches
  // the two date rules drifting apart.
  EXPECT_EQ(NoticeDao::getInstance()->isMonthCardCanReward(), c.faces[1]) << "the red dot agrees";
}

// Days left are 30 minus getNum, so four claims give 26. The last two rows differ in the day
// alone: against a clock on the 9th, day 9 is already claimed and day 8 is claimable again with
// the same count.
INSTANTIATE_TEST_SUITE_P(
    Rows, MonthCardFaceTest,
    ::testing::Values(
        FaceCase{"NeverBought", 0, 0, 0, {true, false, false}, true, ""},
        FaceCase{"BoughtToday", 1, 0, 0, {false, true, false}, true, "30 days left"},
        FaceCase{"ClaimedToday", 2, 4, 9, {false, false, true}, false, "26 days left"},
        FaceCase{"ClaimedYesterday", 2, 4, 8, {false, true, false}, true, "26 days left"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthCardShopTest, ABoughtCardIsGrantedOnceAndEvenWithTheMallClosed) {
  MallCardCell* cell = mallCard(2);
  ASSERT_NE(cell, nullptr);
  const int before = savedDiamonds();
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  ASSERT_EQ(JniService::payType, 15);
  mall_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // The test's own reference must go too, or it would keep the dialog alive when the store's
  // answer arrives. The cell pointer is not used from here on.
  mall_.reset();
  frames(2);
  JniService::callSuccessFc();
  JniService::callSuccessFc();  // a second answer finds no purchase pending
  frame();
  EXPECT_EQ(saveInt("SELECT status FROM MonthCard WHERE id = 2"), 1);
  EXPECT_EQ(savedDiamonds() - before, 550);
  // The balance in memory and the one read from the database must both have received the grant.
  EXPECT_EQ(diamonds(), savedDiamonds());
  EXPECT_EQ(goodsShown(), std::vector<std::string>{"2 x 550"});
}

// An order the store delivers later (PayInfo 7: the first card) is granted by the same step as
// a purchase; the open card cell only refreshes.
TEST_F(MonthCardShopTest, ADeliveredCardOrderIsGrantedOnceAndTheOpenCellShowsIt) {
  MallCardCell* cell = mallCard(1);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(faces(*cell), (std::vector<bool>{true, false, false}));
  const int before = savedDiamonds();
  // Delivered while the cell is open and without a press of its button, so the face change checked
  // below has to come from the cell refreshing itself.
  EXPECT_EQ(PlayerService::getInstance()->reorder("7"), 1);
  frame();
  EXPECT_EQ(savedDiamonds() - before, 250);
  EXPECT_EQ(saveInt("SELECT status FROM MonthCard WHERE id = 1"), 1);
  EXPECT_EQ(faces(*cell), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(JniService::showed) << "no purchase of the screen's own was started";
}

// The row is a card bought with no day claimed. The handler is called directly for both presses,
// so the second is stopped by the handler's own check of the claim and not by the button being
// disabled.
TEST_F(MonthCardShopTest, AClaimableCardClaimsTodayOnceAndShowsClaimed) {
  cardRow(1, 1, 0, 2026, 1, 8);
  MallCardCell* cell = mallCard(1);
  ASSERT_NE(cell, nullptr);
  const int before = savedDiamonds();
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(savedDiamonds() - before, 100) << "the day's diamonds, once";
  EXPECT_EQ(faces(*cell), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(JniService::showed) << "a claimed card is never bought again the same day";
}

// The days label is fetched once and read throughout. With the gold page open, the new row would
// read "30 days left" if the notification refreshed the cards, so an unchanged empty text proves
// it was ignored.
TEST_F(MonthCardShopTest, AReorderRefreshesTheShopsCardPageOnly) {
  ShopDialog* shop = ShopDialog::showShopDialog(SHOP_MONTH_CARD, nullptr, {}, false);
  ASSERT_NE(shop, nullptr);
  frame();
  auto* days = dynamic_cast<engine::Label*>(shop->getNodeFromMap("residueLabel1"));
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(days->getString(), "");
  cardRow(1, 1, 0, 2026, 1, 9);
  shop->initWithType(SHOP_GOLD);
  engine::NotificationCenter::getInstance()->postNotification("reorder_update");
  EXPECT_EQ(days->getString(), "") << "another page changes nothing";
  EXPECT_FALSE(shop->getNodeFromMap("cardNode")->isVisible());
  shop->initWithType(SHOP_MONTH_CARD);
  // Changed after the card page is already showing, so "29 days left" (30 - 1) can come only from
  // the notification that follows and not from the page switch.
  cardRow(1, 2, 1, 2026, 1, 9);
  engine::NotificationCenter::getInstance()->postNotification("reorder_update");
  EXPECT_EQ(days->getString(), "29 days left");
}

}  // namespace
