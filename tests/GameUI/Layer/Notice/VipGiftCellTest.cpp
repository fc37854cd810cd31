// One VIP gift tier on the sample's tiers (English texts, the VIP levels of the sample: VIP 3
// from 30, 4 from 80, 5 from 150, 8 from 1000): the level rule and its refill on
// "update_vip_level" while shown, the normal total cut after each item, a purchase of a tier of
// five goods, and which refusals open the mall.
#include "GameUI/Layer/Notice/VipGiftCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityMall.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace {

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

int held(int goodsId) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId);
}

// The level follows from this total, so it is the tests' way of choosing a VIP level. The ASSERT
// leaves only this helper when it fails, and the test itself goes on.
void setPaid(float total) {
  ASSERT_TRUE(dictionary()->setValue(total, "BuyCount", true));
}

// The tests choose a level with setPaid and a balance with setBalances, then make the tier. A
// purchase depends on the level, the tier's counter and the diamonds.
class VipGiftCellTest : public shop_test::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // Only the counters of the tiers used below are reset. A test on another tier has to add its
    // level here.
    for (int level : {3, 5, 8}) {
      ASSERT_TRUE(dictionary()->setValue(0, "vip_gift_" + std::to_string(level), true));
    }
  }
  // The sample's tier of the VIP level.
  static ModelArray tierOf(int level) {
    // A tier is a group of items, and the type of its first item gives the level. The match is
    // returned by value, so it remains valid after the list searched here is gone.
    for (const ModelArray& tier :
         NoticeDao::getInstance()->getItemBundlesByNoticeType(NoticeDao::kVipGift)) {
      if (static_cast<NoticeItemInfo*>(tier.at(0))->getType() == level)
        return tier;
    }
    // Records a failure without stopping the test, and the empty tier below is then passed on to
    // the cell. This message is the first thing to look at when a level is missing from the
    // sample.
    ADD_FAILURE() << "no tier of VIP level " << level;
    return {};
  }
  engine::RefPtr<VipGiftCell> tier(int level) {
    engine::RefPtr<VipGiftCell> cell(VipGiftCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(tierOf(level));
      show(cell.get());
    }
    return cell;
  }
  // Goes straight to the handler, so a tier whose button is dark can still be tried.
  static void buy(VipGiftCell& cell) {
    cell.onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
};

TEST_F(VipGiftCellTest, ATierAboveThePlayersLevelLightsWhenTheLevelRisesWhileShown) {
  // 80 reaches level 4 but not the 150 of level 5, so the tier is one level out of reach.
  setPaid(80.0f);  // VIP 4
  engine::RefPtr<VipGiftCell> cell = tier(5);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->getReceiveControl()->isEnabled());
  EXPECT_EQ(cell->getLevelLabel()->getString(), "For VIP 5 and above");
  EXPECT_EQ(cell->getTimeLabel()->getString(), "(0/1)");
  EXPECT_EQ(cell->getPriceLabel()->getString(), "500");

  // Exactly the threshold, which already counts as level 5.
  setPaid(150.0f);  // VIP 5
  engine::NotificationCenter::getInstance()->postNotification("update_vip_level");
  EXPECT_TRUE(cell->getReceiveControl()->isEnabled());

  // The level drops again so that a refill would darken the button. That it stays lit after the
  // notice shows that the removed cell was not refilled.
  setPaid(80.0f);
  cell->removeFromParent();
  engine::NotificationCenter::getInstance()->postNotification("update_vip_level");
  EXPECT_TRUE(cell->getReceiveControl()->isEnabled()) << "off the scene it does not listen";
}

TEST_F(VipGiftCellTest, TheNormalTotalIsCutToAnIntegerAfterEachItem) {
  // Tier 3 as three goods of 2.5 diamonds and one of 0.75: 7.5 is cut to 7, then 7.75 to 7.
  const char* change[] = {"UPDATE NoticeItemInfo SET itemNum = 3 WHERE id = 113",
                          "UPDATE NoticeItemInfo SET itemNum = 1 WHERE id = 114",
                          "UPDATE GoodsInfo SET medel_need = 250 WHERE id = 501",
                          "UPDATE GoodsInfo SET medel_need = 75 WHERE id = 6"};
  const char* restore[] = {"UPDATE NoticeItemInfo SET itemNum = 10 WHERE id = 113",
                           "UPDATE NoticeItemInfo SET itemNum = 3 WHERE id = 114",
                           "UPDATE GoodsInfo SET medel_need = 5 WHERE id = 501",
                           "UPDATE GoodsInfo SET medel_need = 20 WHERE id = 6"};
  // The goods' prices are read through the cache, so GoodsInfo is dropped after the change, and
  // again after the restore so that later tests read the sample's prices.
  for (const char* sql : change) economy_test::runConfig(sql);
  DataBaseCache::getInstance()->dropTable("GoodsInfo");
  engine::RefPtr<VipGiftCell> cell = tier(3);
  // Runs before the null check below, so the sample is restored even when the cell could not be
  // made.
  for (const char* sql : restore) economy_test::runConfig(sql);
  DataBaseCache::getInstance()->dropTable("GoodsInfo");
  ASSERT_NE(cell, nullptr);
  // Cutting only at the end would give 7.5 + 0.75 = 8.25 and show 8. Cutting after each item drops
  // the half first, so 7 tells the two ways apart.
  EXPECT_EQ(cell->getNormalTotal()->getString(), "7");
  // The tier's own price does not depend on the goods' prices, so it keeps its 300 through the
  // change.
  EXPECT_EQ(cell->getPriceLabel()->getString(), "300");
}

TEST_F(VipGiftCellTest, ATierOfFiveGoodsShowsFourAndGrantsFive) {
  // Exactly the total for level 8. The balance below is exactly the tier's price, so the purchase
  // has to bring it to 0.
  setPaid(1000.0f);  // VIP 8
  setBalances(0, 1000);
  engine::RefPtr<VipGiftCell> cell = tier(8);
  ASSERT_NE(cell, nullptr);
  // In the order of the tier's items. The first four match icons 1 to 4. The last one, 703, has no
  // icon, but it must still be granted.
  const std::vector<int> goods = {506, 505, 504, 6, 703};
  for (int number = 1; number <= VipGiftCell::kIcons; ++number) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(cell->icon(number)->isVisible());
    EXPECT_EQ(cell->icon(number)->getItemId(), goods[number - 1]);
  }
  // The goods held are noted first, so the check after the purchase compares differences and does
  // not depend on what the save already holds.
  std::vector<int> before;
  for (int id : goods) before.push_back(held(id));
  ASSERT_TRUE(cell->getReceiveControl()->isEnabled());
  economy_test::NoticeRecorder posted({"check_tips"});
  buy(*cell);
  EXPECT_FALSE(posted.seen().empty());
  EXPECT_EQ(savedDiamonds(), 0);
  // In step with the list of goods: three each of 506, 505 and 504, five of 6 and ten of 703.
  const int counts[] = {3, 3, 3, 5, 10};
  for (size_t i = 0; i < goods.size(); ++i)
    EXPECT_EQ(held(goods[i]), before[i] + counts[i]) << goods[i];
  // The whole purchase gives one entry, not one for each of the five goods.
  EXPECT_EQ(goodsShown().size(), 1u);
  EXPECT_EQ(cell->getTimeLabel()->getString(), "(1/1)");
  EXPECT_FALSE(cell->getReceiveControl()->isEnabled());
}

TEST_F(VipGiftCellTest, OnlyShortDiamondsOpenTheMallsDiamondPage) {
  struct Case {
    const char* what;
    float paid;
    int diamonds;
    int bought;
    bool mall;
  };
  // The tier costs 300, so 299 is one short in every row. 30 paid is just enough for level 3 and
  // 10 is below it. Only the first row has the diamonds as its sole obstacle, and only there does
  // the mall open.
  const Case cases[] = {{"diamonds short", 30.0f, 299, 0, true},
                        {"bought already, diamonds short", 30.0f, 299, 1, false},
                        {"below the level, diamonds short", 10.0f, 299, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setPaid(c.paid);
    setBalances(0, c.diamonds);
    ASSERT_TRUE(dictionary()->setValue(c.bought, "vip_gift_3", true));
    engine::RefPtr<VipGiftCell> cell = tier(3);
    ASSERT_NE(cell, nullptr);
    const int stones = held(501);
    buy(*cell);
    MallDialog* mall = MallDialog::openMall(nullptr);
    EXPECT_EQ(mall != nullptr, c.mall);
    // Closed and given some frames to go away, so that the next row, which expects no mall, does
    // not find this one.
    if (mall) {
      EXPECT_EQ(mall->getPage(), activity_mall::kDiamondPage);
      mall->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
      frames(10);
    }
    EXPECT_EQ(savedDiamonds(), c.diamonds) << "nothing taken";
    EXPECT_EQ(held(501), stones);
    EXPECT_EQ(dictionary()->findIntValue("vip_gift_3"), c.bought);
  }
}

// Runs with the same counters and helpers as VipGiftCellTest, once for each properties text.
class VipGiftWithoutMallTest : public VipGiftCellTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(VipGiftWithoutMallTest, ShortDiamondsOpenNoMall) {
  withProperties(GetParam());
  // The level is reached and the counter is at 0, so with 299 diamonds this is the case that opens
  // the mall in the table above. Only the code type differs.
  setPaid(30.0f);
  setBalances(0, 299);
  engine::RefPtr<VipGiftCell> cell = tier(3);
  ASSERT_NE(cell, nullptr);
  buy(*cell);
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr);
  EXPECT_EQ(savedDiamonds(), 299);
}

// Each text is a whole properties line with its line end, handed to withProperties as it stands.
INSTANTIATE_TEST_SUITE_P(CodeTypes, VipGiftWithoutMallTest,
                         ::testing::Values("code_type=3\n", "code_type=6\n"));

}  // namespace
