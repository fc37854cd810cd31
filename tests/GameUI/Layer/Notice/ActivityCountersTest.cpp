// The counters the recharge and spending pages read are written by the purchase road and the
// diamond spend alone: a purchase booked as the store confirms it lights the daily and first
// recharge pages and the money tier it reaches, and diamonds spent light the diamond tier.
#include <gtest/gtest.h>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityDayRechargeCell.h"
#include "GameUI/Layer/Notice/ConsumeRewardCell.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/RefPtr.h"

namespace {

// The sample's second diamond pack ($4.99 in English): pay type 6.
constexpr int kDiamondPack = 6;

// Short name for the singleton that holds the counters. The tests write through it and read back
// through it, so both sides see the same stored values.
DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

class ActivityCountersTest : public shop_test::ShopFixture {
 protected:
  // A fatal assertion that fails in SetUp makes gtest skip the test body, so no test runs on
  // counters that could not be zeroed.
  void SetUp() override {
    ShopFixture::SetUp();
    // This counter is written as text although the test reads it back with findFloatValue; the two
    // below are written as floats.
    ASSERT_TRUE(dictionary()->setValue(std::string("0"), "today_cost_rmb", true));
    ASSERT_TRUE(dictionary()->setValue(0.0f, "activity_cost_rmb", true));
    ASSERT_TRUE(dictionary()->setValue(0.0f, "BuyCount", true));
    ASSERT_TRUE(dictionary()->setValue(0, "cost_diamond", true));
    // These flags must be zero as well: rmb_first, for instance, is 1 once its gift is claimed,
    // and the button then stays grey however much is bought.
    for (const char* key : {"rmb_first", "day_num_1", "rmb_gift_1", "diamond_gift_1"})
      ASSERT_TRUE(dictionary()->setValue(0, key, true)) << key;
  }
  // Returns null after a recorded failure, because gtest's ASSERT macros cannot be used in a
  // function that returns a value. Callers therefore assert on the result before they use it.
  engine::RefPtr<ActivityDayRechargeCell> recharge(EM_ACTIVITYDAYRECHARGECELL_TYPE kind) {
    engine::RefPtr<ActivityDayRechargeCell> cell(ActivityDayRechargeCell::createInstance(kind));
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(NoticeDao::getInstance()->getNoticeInfoByType(
          kind == EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY ? NoticeDao::kDailyRecharge
                                                      : NoticeDao::kFirstRecharge));
      show(cell.get());
    }
    return cell;
  }
  // Builds a new cell on each call, so its button reflects the counters at that moment. A cell
  // from before a purchase would not prove what the page shows after it.
  engine::RefPtr<ConsumeRewardCell> firstTier(int noticeType) {
    engine::RefPtr<ConsumeRewardCell> cell(ConsumeRewardCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(NoticeDao::getInstance()->getItemBundlesByNoticeType(noticeType).at(0));
      show(cell.get());
    }
    return cell;
  }
};

TEST_F(ActivityCountersTest, ABookedPurchaseLightsTheRechargePagesAndTheMoneyTier) {
  engine::RefPtr<ActivityDayRechargeCell> daily = recharge(EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY);
  engine::RefPtr<ActivityDayRechargeCell> first = recharge(EM_ACTIVITYDAYRECHARGECELL_TYPE_FIRST);
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(first, nullptr);
  // The two pages start differently: the daily one hides its claim button, the first-recharge one
  // disables it. That is why one check asks for visibility and the other for the enabled state.
  ASSERT_FALSE(daily->getReceiveControl()->isVisible());
  ASSERT_FALSE(first->getReceiveControl()->isEnabled());
  ASSERT_FALSE(firstTier(NoticeDao::kMoneySpendGift)->getReceiveControl()->isEnabled());

  PlayerService::getInstance()->buySuccessFc(kDiamondPack);

  // Checked only as above zero, so the test does not depend on the pack's price.
  EXPECT_GT(dictionary()->findFloatValue("today_cost_rmb"), 0.0f);
  EXPECT_TRUE(daily->getReceiveControl()->isVisible()) << "refilled on the purchase's check_tips";
  EXPECT_TRUE(daily->getReceiveControl()->isEnabled());
  EXPECT_TRUE(first->getReceiveControl()->isEnabled());
  EXPECT_TRUE(firstTier(NoticeDao::kMoneySpendGift)->getReceiveControl()->isEnabled());
}

TEST_F(ActivityCountersTest, DiamondsSpentLightTheDiamondTier) {
  setBalances(0, 600);
  // Zeroed again after the balances are set, so that the 500 read below comes from the spend
  // alone.
  ASSERT_TRUE(dictionary()->setValue(0, "cost_diamond", true));
  ASSERT_FALSE(firstTier(NoticeDao::kDiamondSpendGift)->getReceiveControl()->isEnabled());
  // A negative amount is a spend and the counter grows by its size: -500 turns 0 into 500, which
  // just reaches the first sample tier of 500.
  ASSERT_TRUE(PlayerService::getInstance()->addDiamond(-500, true));
  EXPECT_EQ(dictionary()->findIntValue("cost_diamond"), 500);
  EXPECT_TRUE(firstTier(NoticeDao::kDiamondSpendGift)->getReceiveControl()->isEnabled());
}

}  // namespace
