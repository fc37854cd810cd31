// The recharge pages of the activity centre on the sample notices (10:00 on 9 January 2026):
// which button each shows before and after a purchase and after the claim, the claim taken
// once, the refresh on "check_tips" off the scene, and the buy button's mall and its close.
#include "GameUI/Layer/Notice/ActivityDayRechargeCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Model/Config/NoticeInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace {

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// The assertion returns from this helper alone, so after a failed write the calling test is marked
// failed but carries on.
void setText(const char* key, const std::string& value) {
  ASSERT_TRUE(dictionary()->setValue(value, key, true)) << key;
}

// What the page shows: which buttons, and whether the claim button is lit.
struct Face {
  bool buy;
  bool receive;
  bool lit;
  // EXPECT_EQ compares whole faces with this, so one check covers both buttons and the lit state
  // together.
  bool operator==(const Face& other) const {
    return buy == other.buy && receive == other.receive && lit == other.lit;
  }
};

// Lets gtest print a face in a failure message; the flags appear as 0 or 1, for example {buy 0,
// receive 1, lit 1}.
std::ostream& operator<<(std::ostream& out, const Face& face) {
  return out << "{buy " << face.buy << ", receive " << face.receive << ", lit " << face.lit << "}";
}

// The values stand in the order buy, receive, lit. With the buy button shown, the claim button has
// to be hidden and disabled too, so a hidden button left enabled fails the comparison.
constexpr Face kBuyShown{true, false, false};
constexpr Face kClaimLit{false, true, true};
constexpr Face kClaimGrey{false, true, false};

class ActivityDayRechargeCellTest : public shop_test::ShopFixture {
 protected:
  // Starts each test with nothing bought today and nothing bought at all. The flag of a claimed
  // first recharge is not touched here; the test that needs it clears it itself.
  void SetUp() override {
    ShopFixture::SetUp();
    setText("today_cost_rmb", "0");
    ASSERT_TRUE(dictionary()->setValue(0.0f, "BuyCount", true));
  }

  // Pass false for inScene to get a page that is filled but has no place on the scene. The result
  // is null when creation failed, so callers assert on it.
  engine::RefPtr<ActivityDayRechargeCell> page(EM_ACTIVITYDAYRECHARGECELL_TYPE kind,
                                               bool inScene = true) {
    engine::RefPtr<ActivityDayRechargeCell> cell(ActivityDayRechargeCell::createInstance(kind));
    EXPECT_NE(cell, nullptr);
    if (!cell)
      return cell;
    const int type = kind == EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY ? NoticeDao::kDailyRecharge
                                                                 : NoticeDao::kFirstRecharge;
    cell->initWithData(NoticeDao::getInstance()->getNoticeInfoByType(type));
    if (inScene)
      show(cell.get());
    return cell;
  }
  static Face faceOf(const ActivityDayRechargeCell& cell) {
    return {cell.getBuyControl()->isVisible(), cell.getReceiveControl()->isVisible(),
            cell.getReceiveControl()->isEnabled()};
  }
  // Calls the handler directly, so the tap arrives even when the button is hidden or grey. The
  // page's own state has to refuse the gift, not the disabled button.
  void claim(ActivityDayRechargeCell& cell) {
    cell.onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // Without these frames the click guard could swallow the next tap, and a test of a second
    // claim would pass for the wrong reason.
    frames(10);  // past the click guard
  }
  // The tests read the face straight after this with no frame between, so a page has to refresh
  // while the notification is being posted.
  static void checkTips() {
    engine::NotificationCenter::getInstance()->postNotification("check_tips");
  }
};

TEST_F(ActivityDayRechargeCellTest, TheDailyGiftIsBoughtThenClaimedOnceUntilTheDailyReset) {
  engine::RefPtr<ActivityDayRechargeCell> cell = page(EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(faceOf(*cell), kBuyShown) << "nothing bought today";
  // Later checks use the difference from this balance, so the player's starting diamonds do not
  // matter.
  const int before = savedDiamonds();
  claim(*cell);
  EXPECT_EQ(savedDiamonds(), before) << "a claim before any purchase grants nothing";

  setText("today_cost_rmb", "6");  // as a booked purchase leaves it
  checkTips();
  EXPECT_EQ(faceOf(*cell), kClaimLit);
  claim(*cell);
  EXPECT_EQ(savedDiamonds() - before, 50) << "the gift's diamonds";
  EXPECT_EQ(faceOf(*cell), kClaimGrey);
  claim(*cell);
  EXPECT_EQ(savedDiamonds() - before, 50) << "once a day";

  // Runs the daily reset directly instead of moving the clock. The page learns of it only through
  // the notification that follows.
  NoticeDao::getInstance()->updateActivityNum();
  checkTips();
  EXPECT_EQ(faceOf(*cell), kBuyShown) << "after the daily reset";
}

TEST_F(ActivityDayRechargeCellTest, TheFirstRechargeLightsAfterTheFirstPurchaseAndOnceForGood) {
  engine::RefPtr<ActivityDayRechargeCell> cell = page(EM_ACTIVITYDAYRECHARGECELL_TYPE_FIRST);
  ASSERT_NE(cell, nullptr);
  // Cleared here because SetUp leaves it alone; a value of 1 would keep the button grey even after
  // the purchase.
  ASSERT_TRUE(dictionary()->setValue(0, "rmb_first", true));
  checkTips();
  // Unlike the daily page, this one shows its claim button in grey before a purchase, not the buy
  // button.
  EXPECT_EQ(faceOf(*cell), kClaimGrey) << "before any purchase";
  ASSERT_TRUE(dictionary()->setValue(6.0f, "BuyCount", true));
  checkTips();
  EXPECT_EQ(faceOf(*cell), kClaimLit);
  claim(*cell);
  EXPECT_EQ(dictionary()->findIntValue("rmb_first"), 1);
  EXPECT_EQ(faceOf(*cell), kClaimGrey);
  // The number of goods shown stands for the grant: if the second tap gave anything, the list
  // would be longer.
  const size_t shown = goodsShown().size();
  claim(*cell);
  EXPECT_EQ(goodsShown().size(), shown) << "a second tap grants nothing";
  EXPECT_EQ(dictionary()->findIntValue("rmb_first"), 1);
}

TEST_F(ActivityDayRechargeCellTest, APageOffTheSceneStillFollowsCheckTips) {
  engine::RefPtr<ActivityDayRechargeCell> cell = page(EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY, false);
  ASSERT_NE(cell, nullptr);
  setText("today_cost_rmb", "6");
  checkTips();
  EXPECT_EQ(faceOf(*cell), kClaimLit);
  // Drops the test's hold on a page that no scene holds. If its observer were still registered,
  // the next post would reach a destroyed object.
  cell.reset();
  checkTips();  // a destroyed page no longer observes
}

TEST_F(ActivityDayRechargeCellTest, BuyOpensTheMallsDiamondPageWhoseCloseRefreshes) {
  engine::RefPtr<ActivityDayRechargeCell> cell = page(EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY);
  ASSERT_NE(cell, nullptr);
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // Called again to get hold of the mall that onBuy opened; the page checked next is the one onBuy
  // chose.
  MallDialog* mall = MallDialog::openMall(nullptr);
  ASSERT_NE(mall, nullptr);
  EXPECT_EQ(mall->getPage(), ActivityDayRechargeCell::kMallDiamondPage);
  // A purchase booked quietly (no notification), then the mall closes.
  setText("today_cost_rmb", "6");
  // Still the old face, since nothing has told the page about the purchase. This proves that the
  // change after closing comes from the close itself.
  EXPECT_EQ(faceOf(*cell), kBuyShown);
  mall->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frames(10);
  EXPECT_EQ(faceOf(*cell), kClaimLit);
}

// Reuses the page helpers and adds a properties text as the parameter, so each value runs as its
// own test.
class ActivityDayRechargeWithoutMallTest : public ActivityDayRechargeCellTest,
                                           public ::testing::WithParamInterface<const char*> {};

TEST_P(ActivityDayRechargeWithoutMallTest, BuyOnlyRefreshes) {
  // Set before the page is created, so both the page and its buy button work under this code type.
  withProperties(GetParam());
  engine::RefPtr<ActivityDayRechargeCell> cell = page(EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY);
  ASSERT_NE(cell, nullptr);
  // Stored without a notification, so the lit claim button below can only come from the refresh
  // inside onBuy.
  setText("today_cost_rmb", "6");
  cell->onBuy(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr);
  EXPECT_EQ(faceOf(*cell), kClaimLit);
}

// Both code types must behave alike: openMall returns null and the buy button just refreshes.
INSTANTIATE_TEST_SUITE_P(CodeTypes, ActivityDayRechargeWithoutMallTest,
                         ::testing::Values("code_type=3\n", "code_type=6\n"));

}  // namespace
