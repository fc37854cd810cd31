// One discount offer on the sample's offers (10:00 on 9 January 2026), today's four fixed under
// "discount_id": its prices, the purchase of a once-a-day offer, which refusals open the mall,
// an offer that is no longer among today's, and the right-hand offer without its base.
#include "GameUI/Layer/Notice/DiscountCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityMall.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Service/DataBase/DataBaseCache.h"
#include "engine/base/RefPtr.h"

namespace {

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// Item 4 of today's offers: two blood bags (goods 4) for 40 diamonds, once a day (slot 2).
constexpr int kOffer = 4;
// The tests use this price as a boundary: kPrice - 1, which is 39, is one diamond short, and a
// purchase from 1000 leaves 960.
constexpr int kPrice = 40;
constexpr const char* kToday = "2,4,5,6";

// Every test starts with offer 4 among today's and its daily counter at 0, so a refusal comes from
// what the test itself changes afterwards.
class DiscountCellTest : public shop_test::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // The list has to contain kOffer. An offer missing from it is refused whatever the balance,
    // which would hide the outcome the other tests look for.
    ASSERT_TRUE(dictionary()->setValue(std::string(kToday), "discount_id", true));
    ASSERT_TRUE(dictionary()->setValue(0, "discount_2", true));
  }
  // Fills the cell before showing it. The returned pointer may be null after a recorded failure,
  // so each test asserts on it first.
  engine::RefPtr<DiscountCell> offer(int itemId = kOffer) {
    engine::RefPtr<DiscountCell> cell(DiscountCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(NoticeDao::getInstance()->getItemInfoById(itemId));
      show(cell.get());
    }
    return cell;
  }
  // Calls the handler without going through the button, so a purchase is attempted even when the
  // button is disabled. This is how the tests reach the refusals inside the handler.
  static void buy(DiscountCell& cell) {
    cell.onExchange(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  static int bloodBags() { return GoodsDao::getInstance()->getPlayerPropsNumById(4); }
};

TEST_F(DiscountCellTest, ShowsTheNormalPriceCutToAnIntegerAndTheOffersPrice) {
  // 2 x 25.5 diamonds is 51.
  economy_test::runConfig("UPDATE GoodsInfo SET medel_need = 2550 WHERE id = 4");
  // The table is dropped from the cache after the change so that the cell reads the new price and
  // not a row loaded earlier.
  DataBaseCache::getInstance()->dropTable("GoodsInfo");
  engine::RefPtr<DiscountCell> cell = offer();
  // The price is put back as soon as the cell has worked out its texts and before the first fatal
  // check, so a failure here cannot leave 25.5 diamonds to later tests.
  economy_test::runConfig("UPDATE GoodsInfo SET medel_need = 10 WHERE id = 4");
  DataBaseCache::getInstance()->dropTable("GoodsInfo");
  ASSERT_NE(cell, nullptr);
  // 2550 stands for 25.5 diamonds, and two of them make 51. Cutting the single price to 25 first
  // would give 50, so the cut has to follow the multiplication.
  EXPECT_EQ(cell->getNormalPrice()->getString(), "51");
  EXPECT_EQ(cell->getOfferPrice()->getString(), std::to_string(kPrice));
  EXPECT_EQ(cell->getIcon()->getItemId(), 4);
  EXPECT_TRUE(cell->getExchangeControl()->isEnabled());
}

TEST_F(DiscountCellTest, AOnceADayOfferIsBoughtOnceAndSetsItsCounterToOne) {
  setBalances(0, 1000);
  ASSERT_TRUE(dictionary()->setValue(0, "discount_2", true));
  engine::RefPtr<DiscountCell> cell = offer();
  ASSERT_NE(cell, nullptr);
  const int bags = bloodBags();
  // Made only after the cell is shown, so the notices it holds come from the purchase and not from
  // building the cell.
  economy_test::NoticeRecorder posted({"check_tips"});
  buy(*cell);
  EXPECT_FALSE(posted.seen().empty());
  EXPECT_EQ(savedDiamonds(), 1000 - kPrice);
  EXPECT_EQ(bloodBags(), bags + 2);
  EXPECT_EQ(dictionary()->findIntValue("discount_2"), 1);
  EXPECT_FALSE(cell->getExchangeControl()->isEnabled()) << "for the rest of the day";

  // Without this the notice of the first purchase would still be in the list, and the check that
  // the second one posts nothing would fail.
  posted.clear();
  buy(*cell);
  EXPECT_TRUE(posted.seen().empty());
  EXPECT_EQ(savedDiamonds(), 1000 - kPrice) << "bought once";
  EXPECT_EQ(dictionary()->findIntValue("discount_2"), 1) << "set to 1, not added to";
  // With null the call serves as a question: it gives the mall that the purchase opened, or null
  // when there is none.
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr) << "a spent limit is no reason for the mall";
}

TEST_F(DiscountCellTest, OnlyShortDiamondsOpenTheMallsDiamondPage) {
  struct Case {
    const char* what;
    int diamonds;
    int bought;
    bool mall;
  };
  // The middle row breaks both rules at once, and no mall is expected. The spent limit therefore
  // has to win over the missing diamonds.
  const Case cases[] = {{"diamonds short", kPrice - 1, 0, true},
                        {"bought already, diamonds short", kPrice - 1, 1, false},
                        {"bought already", 1000, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setBalances(0, c.diamonds);
    ASSERT_TRUE(dictionary()->setValue(c.bought, "discount_2", true));
    engine::RefPtr<DiscountCell> cell = offer();
    ASSERT_NE(cell, nullptr);
    const int bags = bloodBags();
    buy(*cell);
    MallDialog* mall = MallDialog::openMall(nullptr);
    EXPECT_EQ(mall != nullptr, c.mall);
    // A mall left open would be found again by the next row, which expects none. It is closed
    // here, and some frames are run before the next cell is made.
    if (mall) {
      EXPECT_EQ(mall->getPage(), activity_mall::kDiamondPage);
      mall->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
      frames(10);
    }
    // A refusal must leave all three alone: the balance, the goods and the day's counter.
    EXPECT_EQ(savedDiamonds(), c.diamonds) << "nothing taken";
    EXPECT_EQ(bloodBags(), bags);
    EXPECT_EQ(dictionary()->findIntValue("discount_2"), c.bought);
  }
}

// Inherits the fixed offers and the helpers of DiscountCellTest. The parameter is the properties
// text that a run is made with.
class DiscountWithoutMallTest : public DiscountCellTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(DiscountWithoutMallTest, ShortDiamondsOpenNoMall) {
  // The properties are set before the cell is made, so the cell is built and the purchase refused
  // under the same code type.
  withProperties(GetParam());
  // One diamond short with an unused counter is the case that opens the mall in the first row of
  // the test above, so the code type alone makes the difference here.
  setBalances(0, kPrice - 1);
  engine::RefPtr<DiscountCell> cell = offer();
  ASSERT_NE(cell, nullptr);
  buy(*cell);
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr);
  EXPECT_EQ(savedDiamonds(), kPrice - 1);
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, DiscountWithoutMallTest,
                         ::testing::Values("code_type=3\n", "code_type=6\n"));

TEST_F(DiscountCellTest, AnOfferNoLongerAmongTodaysIsRefused) {
  // 1000 diamonds are plenty and the counter is at 0, so the changed list is the only thing left
  // that can refuse this purchase.
  setBalances(0, 1000);
  engine::RefPtr<DiscountCell> cell = offer();
  ASSERT_NE(cell, nullptr);
  // The next day's draw: the page kept from yesterday still shows offer 4.
  ASSERT_TRUE(dictionary()->setValue(std::string("101,102,103,104"), "discount_id", true));
  const int bags = bloodBags();
  buy(*cell);
  EXPECT_EQ(savedDiamonds(), 1000);
  EXPECT_EQ(bloodBags(), bags);
  EXPECT_EQ(dictionary()->findIntValue("discount_2"), 0);
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr);
}

TEST_F(DiscountCellTest, TheRightHandOfferHidesItsBase) {
  engine::RefPtr<DiscountCell> cell = offer();
  ASSERT_NE(cell, nullptr);
  // Switched both ways, since a base that is only ever hidden would stay away after the cell is
  // turned back into one with a base.
  cell->setShowOutside(false);
  EXPECT_FALSE(cell->getShowOutside());
  EXPECT_FALSE(cell->getBase()->isVisible());
  cell->setShowOutside(true);
  EXPECT_TRUE(cell->getBase()->isVisible());
}

}  // namespace
