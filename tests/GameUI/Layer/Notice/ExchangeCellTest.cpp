// One exchange row on the sample's first exchange (5 stones for 8 pieces, 3 a day; English
// texts): its count and button up to the day's limit, a refusal for too few pieces, and the
// refills on "check_tips", which a row hears only while it is shown.
#include "GameUI/Layer/Notice/ExchangeCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "support/SavedState.h"

namespace {

// The row's id is also the end of its counter's key, "exchange_1", which the tests set and read
// directly.
constexpr int kRow = 1;
constexpr int kPieces = 701;
constexpr int kStones = 501;
constexpr int kPrice = 8;

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

int held(int goodsId) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId);
}

using testing_support::holdGoods;

// The day's counter is reset before each test, while the pieces are left to the test, which sets
// them with holdGoods before making a row.
class ExchangeCellTest : public shop_test::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    ASSERT_TRUE(dictionary()->setValue(0, "exchange_1", true));
  }
  // With inScene false the row is filled but not added to the scene. The returned pointer is then
  // what keeps it alive, so a test has to hold on to it.
  engine::RefPtr<ExchangeCell> row(bool inScene = true) {
    engine::RefPtr<ExchangeCell> cell(ExchangeCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(NoticeDao::getInstance()->getItemInfoById(kRow));
      if (inScene)
        show(cell.get());
    }
    return cell;
  }
  static void exchange(ExchangeCell& cell) {
    cell.onExchange(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  static std::string countOf(const ExchangeCell& cell) { return cell.getTimeLabel()->getString(); }
};

TEST_F(ExchangeCellTest, ShowsBothGoodsAndCountsUpToTheDaysLimit) {
  // 40 pieces pay for five exchanges. Three take 24 and leave 16, enough for two more, so the
  // button going dark at the end is due to the limit and not to a lack of pieces.
  holdGoods(kPieces, 5 * kPrice);
  engine::RefPtr<ExchangeCell> cell = row();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getPaidIcon()->getItemId(), kPieces);
  EXPECT_EQ(cell->getReceivedIcon()->getItemId(), kStones);
  const int stones = held(kStones);
  const char* counts[] = {"(0/3)", "(1/3)", "(2/3)", "(3/3)"};
  // Count and button are checked before each exchange, so the loop sees 0, 1 and 2 done. The full
  // count is checked after it.
  for (int done = 0; done < 3; ++done) {
    SCOPED_TRACE(done);
    EXPECT_EQ(countOf(*cell), counts[done]);
    EXPECT_TRUE(cell->getExchangeControl()->isEnabled());
    exchange(*cell);
  }
  EXPECT_EQ(countOf(*cell), counts[3]);
  EXPECT_FALSE(cell->getExchangeControl()->isEnabled());
  EXPECT_EQ(held(kStones), stones + 3 * 5);
  EXPECT_EQ(held(kPieces), 2 * kPrice);
  // The button is dark by now, but the direct call still reaches the handler, which has to check
  // the limit on its own.
  exchange(*cell);
  EXPECT_EQ(held(kPieces), 2 * kPrice) << "the limit holds";
}

TEST_F(ExchangeCellTest, TooFewPiecesShowTheMessageAndChangeNothing) {
  // Seven pieces against a price of eight: the boundary just below one exchange.
  holdGoods(kPieces, kPrice - 1);
  engine::RefPtr<ExchangeCell> cell = row();
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->getExchangeControl()->isEnabled());
  const int stones = held(kStones);
  economy_test::NoticeRecorder posted({"check_tips"});
  exchange(*cell);
  ASSERT_NE(PopUpDialog::getInstance(), nullptr);
  EXPECT_EQ(PopUpDialog::getInstance()->getText(), "Not enough goods to exchange");
  // "check_tips" makes the shown rows refill, so a refused exchange has no reason to post it.
  EXPECT_TRUE(posted.seen().empty());
  EXPECT_EQ(held(kPieces), kPrice - 1);
  EXPECT_EQ(held(kStones), stones);
  EXPECT_EQ(dictionary()->findIntValue("exchange_1"), 0);
  EXPECT_EQ(countOf(*cell), "(0/3)");
}

TEST_F(ExchangeCellTest, ARowHearsCheckTipsOnlyWhileShownAndCatchesUpWhenShownAgain) {
  // Exactly one exchange's worth, so both rows start at "(0/3)" with the pieces in hand.
  holdGoods(kPieces, kPrice);
  engine::RefPtr<ExchangeCell> shown = row();
  engine::RefPtr<ExchangeCell> hidden = row(false);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);
  // Another row's exchange elsewhere: the count and the pieces changed.
  ASSERT_TRUE(dictionary()->setValue(1, "exchange_1", true));
  holdGoods(kPieces, 0);
  // The labels are read straight after this call, so the test relies on the listeners having run
  // by the time it returns.
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  EXPECT_EQ(countOf(*shown), "(1/3)");
  EXPECT_FALSE(shown->getExchangeControl()->isEnabled()) << "no pieces left";
  EXPECT_EQ(countOf(*hidden), "(0/3)") << "off the scene it does not listen";

  // No notice is posted here. The new count comes from the row being shown, which makes up for the
  // notice it missed.
  show(hidden.get());
  EXPECT_EQ(countOf(*hidden), "(1/3)");
  // Leaving the scene does not destroy the row, since the test still holds it, so its old count
  // can be read below.
  shown->removeFromParent();
  ASSERT_TRUE(dictionary()->setValue(2, "exchange_1", true));
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  EXPECT_EQ(countOf(*shown), "(1/3)") << "a row taken off the scene stops listening";
  // This row heard the same notice, which proves that it was delivered and that the other row
  // stayed at 1 because it no longer listens.
  EXPECT_EQ(countOf(*hidden), "(2/3)");
}

}  // namespace
