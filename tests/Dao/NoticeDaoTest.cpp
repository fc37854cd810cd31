// The activity rules on the sample notices with a fixed clock and a seeded random source: the
// daily discount pick, the daily reset, the red dots of every activity, and the claims (taken
// once, recorded before anything is granted).
#include "Dao/NoticeDao.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Dao/DiamondWallet.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Model/Config/NoticeInfo.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerDiamondWallet.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "support/LocalTime.h"
#include "support/RecordingPresenters.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::goodsCall;
using testing_support::goodsListCall;

using testing_support::holdGoods;
using testing_support::setDiamonds;
using testing_support::setSavedFloat;
using testing_support::setSavedInt;
using testing_support::setSavedText;

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// Keeps the order of the list, which several tests check. The records must be NoticeItemInfo,
// since the cast is unchecked.
std::vector<int> idsOf(const ModelArray& items) {
  std::vector<int> ids;
  for (ModelBase* record : items) ids.push_back(static_cast<NoticeItemInfo*>(record)->getId());
  return ids;
}

// Fixture with the three sources of variation pinned: time zone, clock and random source. The
// expected days, picks and dots are then the same on every run.
class NoticeDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noon on 4 March 2026. The zone member is built before SetUp runs, so the local time here is
    // already UTC.
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 4, 12) * 1000);
    // Comes after the clock is fixed, so that the network time is set for the pinned day.
    UiService::getInstance()->setTimeNetSuccess();
    GameRandom::seed(20260304);
    dao = NoticeDao::getInstance();
    ASSERT_NE(PlayerService::getInstance(), nullptr);
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // VIP levels 1 to 6, each reached by paying ten times the level.
  static void vipLevelsByTens() {
    // Replaces the sample levels by a simple scale: 30 paid is VIP 3 and 50 is VIP 5. Both
    // currency columns get the same amount, so the result does not depend on which of them is
    // read.
    economy_test::runConfig("DELETE FROM VipInfo");
    for (int level = 1; level <= 6; ++level) {
      const std::string need = std::to_string(level * 10);
      economy_test::runConfig("INSERT INTO VipInfo (id, viplvl, needCN, needEN) VALUES (" +
                              std::to_string(level) + ", " + std::to_string(level) + ", " + need +
                              ", " + need + ")");
    }
  }

  // Has to be a member, not a statement in SetUp: members are constructed before SetUp, which
  // already computes a local time.
  testing_support::ScopedTimeZone zone{"UTC0"};
  NoticeDao* dao = nullptr;
  testing_support::RecordingPresenters presented;
};

TEST_F(NoticeDaoTest, TheDiscountPickHoldsForTheDayAndIsDrawnAnewAfterTheReset) {
  // The first request of the day draws one item for each of the four slots, and the item's type is
  // its slot number.
  const ModelArray first = dao->getItemListByNoticeType(NoticeDao::kDiscount);
  ASSERT_EQ(first.size(), 4);
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(static_cast<NoticeItemInfo*>(first.at(slot - 1))->getType(), slot);
  const std::vector<int> ids = idsOf(first);
  // Asking again must return the stored pick. A new draw on every call would change the offers
  // while the player looks at them.
  EXPECT_EQ(idsOf(dao->getItemListByNoticeType(NoticeDao::kDiscount)), ids);
  // The pick is saved as a comma-separated list in slot order, which is why other tests can fix
  // the day's offers by writing this key.
  EXPECT_EQ(dictionary()->findStringValue("discount_id"),
            std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "," + std::to_string(ids[2]) +
                "," + std::to_string(ids[3]));

  std::set<int> slotOnePicks;
  for (int day = 0; day < 20; ++day) {
    // Each reset clears the stored pick, so the next request draws again. Twenty days are enough
    // for both candidates of slot 1 to come up, and the seed from SetUp makes that repeatable.
    dao->updateActivityNum();
    EXPECT_EQ(dictionary()->findStringValue("discount_id"), "");
    slotOnePicks.insert(idsOf(dao->getItemListByNoticeType(NoticeDao::kDiscount)).at(0));
  }
  EXPECT_EQ(slotOnePicks, (std::set<int>{2, 101})) << "both candidates of slot 1 come up";

  // The same seed followed by a reset must give the same pick. Without the reset the second
  // request would return the stored list and prove nothing.
  GameRandom::seed(99);
  dao->updateActivityNum();
  const std::vector<int> seeded = idsOf(dao->getItemListByNoticeType(NoticeDao::kDiscount));
  GameRandom::seed(99);
  dao->updateActivityNum();
  EXPECT_EQ(idsOf(dao->getItemListByNoticeType(NoticeDao::kDiscount)), seeded);
}

TEST_F(NoticeDaoTest, TheDailyResetClearsTheDailyCountersOnly) {
  // One dictionary key with its value before and after the reset. Where the two are equal, the key
  // is a control that the reset must leave alone.
  struct Key {
    const char* key;
    const char* before;
    const char* after;
  } keys[] = {
      {"exchange_1", "2", "0"},     {"exchange_2", "1", "0"},       {"discount_1", "1", "0"},
      {"discount_4", "1", "0"},     {"vip_gift_3", "1", "0"},       {"vip_gift_8", "1", "0"},
      {"vip_gift_1", "1", "1"},     {"vip_gift_9", "1", "1"},       {"today_cost_rmb", "6", "0"},
      {"day_num_1", "1", "0"},      {"day_num_2", "1", "1"},        {"rmb_gift_1", "1", "1"},
      {"sevenDayItem_1", "1", "1"}, {"discount_id", "2,4,5,6", ""}, {"rmb_first", "1", "1"},
  };
  // All keys are set before the one reset, so a reset that cleared too much would show in the
  // controls. Neighbouring keys mark the limits: vip_gift_3 and vip_gift_8 are cleared while
  // vip_gift_1 and vip_gift_9 stay, and day_num_1 is cleared while day_num_2 stays.
  for (const Key& k : keys) setSavedText(k.key, k.before);

  dao->updateActivityNum();

  for (const Key& k : keys) EXPECT_EQ(dictionary()->findStringValue(k.key), k.after) << k.key;
  // Reads the file by SQL, because findIntValue and its kin could answer from memory alone.
  EXPECT_EQ(economy_test::saveInt("SELECT value FROM NavicatDictionary WHERE key = 'exchange_1'"),
            0)
      << "written to the file";
}

TEST_F(NoticeDaoTest, GiftsComeInBundlesByTypeInOrderOfFirstAppearance) {
  std::vector<std::vector<int>> bundles;
  for (const ModelArray& bundle : dao->getItemBundlesByNoticeType(NoticeDao::kVipGift))
    bundles.push_back(idsOf(bundle));
  // The order matters to callers that pick a bundle by index: index 0 is the VIP 1 gift {111, 112}
  // and index 1 the gift {113, 114}, counted under vip_gift_3. Bundles differ in size, from one
  // item to five.
  EXPECT_EQ(bundles, (std::vector<std::vector<int>>{{111, 112},
                                                    {113, 114},
                                                    {115, 116},
                                                    {117},
                                                    {181, 182},
                                                    {183, 184},
                                                    {185, 186, 187, 188, 189}}));
}

// One case of the table: a step that changes the saved state, the check to call as a member
// pointer, and the answer expected after the step.
struct RedDot {
  const char* what;
  std::function<void()> state;
  bool (NoticeDao::*test)();
  bool expected;
};

TEST_F(NoticeDaoTest, EachActivitysRedDotByCase) {
  vipLevelsByTens();
  // The cases run in order on one save, and each state builds on those before it. Moving or
  // removing a case can change what later ones test.
  const RedDot cases[] = {
      {"money spent 5.9 reaches no tier",
       [] {
         // Opens all three tiers, so that the amount spent alone decides this case and the next
         // ones.
         for (const char* key : {"rmb_gift_1", "rmb_gift_2", "rmb_gift_3"}) setSavedInt(key, 0);
         setSavedFloat("activity_cost_rmb", 5.9f);
       },
       &NoticeDao::isRMBGiftCanReward, false},
      {"money spent 6 reaches tier 1", [] { setSavedFloat("activity_cost_rmb", 6.0f); },
       &NoticeDao::isRMBGiftCanReward, true},
      {"29.9 with tier 1 taken does not reach the tier of 30",
       [] {
         // Takes tier 1 out of play. The dot then depends on the tier of 30, and 29.9 must not be
         // rounded up to it.
         setSavedInt("rmb_gift_1", 1);
         setSavedFloat("activity_cost_rmb", 29.9f);
       },
       &NoticeDao::isRMBGiftCanReward, false},
      {"30 reaches it", [] { setSavedFloat("activity_cost_rmb", 30.0f); },
       &NoticeDao::isRMBGiftCanReward, true},
      {"499 diamonds spent", [] { setSavedInt("cost_diamond", 499); },
       &NoticeDao::isDiamondGiftCanReward, false},
      {"500 diamonds spent", [] { setSavedInt("cost_diamond", 500); },
       &NoticeDao::isDiamondGiftCanReward, true},
      {"nothing recharged today", [] { setSavedText("today_cost_rmb", "0"); },
       &NoticeDao::isTodayRMBCanReward, false},
      {"recharged today", [] { setSavedText("today_cost_rmb", "6"); },
       &NoticeDao::isTodayRMBCanReward, true},
      {"today's recharge gift taken", [] { setSavedInt("day_num_1", 1); },
       &NoticeDao::isTodayRMBCanReward, false},
      {"VIP 5 with the level-5 gift open",
       [] {
         // On the scale of tens, 50 paid is VIP 5. The gifts 1, 3 and 4 are marked taken, which
         // leaves the level-5 gift as the one within reach; 1000 diamonds cover its price of 500.
         setSavedFloat("BuyCount", 50.0f);
         setDiamonds(1000);
         setSavedInt("vip_gift_1", 1);
         setSavedInt("vip_gift_3", 1);
         setSavedInt("vip_gift_4", 1);
       },
       &NoticeDao::isVipGiftCanReward, true},
      {"VIP 5 with only the level-6 gift open", [] { setSavedInt("vip_gift_5", 1); },
       &NoticeDao::isVipGiftCanReward, false},
      {"VIP 5, level-5 gift open but short of its 500 diamonds",
       [] {
         // Opens the level-5 gift again after the case above closed it. At 499 diamonds the price
         // is then the only obstacle, by a single diamond.
         setSavedInt("vip_gift_5", 0);
         setDiamonds(499);
       },
       &NoticeDao::isVipGiftCanReward, false},
      {"exchange: 10 pieces for a price of 10", [] { holdGoods(701, 10); },
       &NoticeDao::isExchangeCanReward, true},
      {"exchange: 9 pieces", [] { holdGoods(701, 9); }, &NoticeDao::isExchangeCanReward, false},
      {"exchange: every exchange of the day made",
       [] {
         // The pieces suffice again, so the dot stays off only because all three exchanges of the
         // day are used up.
         holdGoods(701, 10);
         setSavedInt("exchange_1", 3);
       },
       &NoticeDao::isExchangeCanReward, false},
      {"discount affordable", [] { setDiamonds(1000); }, &NoticeDao::isDisCountCanReward, true},
      {"discount without diamonds", [] { setDiamonds(0); }, &NoticeDao::isDisCountCanReward, false},
      {"nothing paid yet", [] { setSavedFloat("BuyCount", 0.0f); }, &NoticeDao::isFirstRMBCanReward,
       false},
      {"first recharge made", [] { setSavedFloat("BuyCount", 6.0f); },
       &NoticeDao::isFirstRMBCanReward, true},
      {"first recharge reward taken", [] { setSavedInt("rmb_first", 1); },
       &NoticeDao::isFirstRMBCanReward, false},
      {"seven-day gift of a new day", [] {}, &NoticeDao::isSevenDayCanReward, true},
      {"seven-day gift taken today",
       [] { ASSERT_TRUE(TimeUtil::todayIsDo("isSevenDayReward", true)); },
       &NoticeDao::isSevenDayCanReward, false},
      {"no month card", [] {}, &NoticeDao::isMonthCardCanReward, false},
      {"month card 2 claimable",
       [] { economy_test::runSave("UPDATE MonthCard SET status = 1 WHERE id = 2"); },
       &NoticeDao::isMonthCardCanReward, true},
  };
  for (const RedDot& c : cases) {
    // The state is applied right before its check and not for all cases up front, since later
    // states overwrite earlier ones.
    c.state();
    EXPECT_EQ(std::invoke(c.test, dao), c.expected) << c.what;
  }
}

TEST_F(NoticeDaoTest, AllSevenDayGiftsTakenShowNoRedDot) {
  // All seven days are marked as taken. No gift is claimed today, so a missing dot cannot come
  // from the one-a-day stamp.
  for (int day = 1; day <= 7; ++day)
    setSavedInt(("sevenDayItem_" + std::to_string(day)).c_str(), 1);
  EXPECT_FALSE(dao->isSevenDayCanReward());
  // A single open day is enough to bring the dot back, even when it is the last one.
  setSavedInt("sevenDayItem_7", 0);
  EXPECT_TRUE(dao->isSevenDayCanReward());
}

TEST_F(NoticeDaoTest, AnActivityWithoutItsNoticeHasNoRedDot) {
  // Removes the notices but leaves the items. The state set next would light the dots if the
  // notices were there.
  economy_test::runConfig("DELETE FROM NoticeInfo");
  setSavedFloat("BuyCount", 6.0f);
  setSavedFloat("activity_cost_rmb", 1000.0f);
  setSavedInt("cost_diamond", 100000);
  setSavedText("today_cost_rmb", "6");
  holdGoods(701, 10);
  // The eight checks that depend on a notice here; the month card check is not among them.
  for (auto test : {&NoticeDao::isFirstRMBCanReward, &NoticeDao::isSevenDayCanReward,
                    &NoticeDao::isExchangeCanReward, &NoticeDao::isDisCountCanReward,
                    &NoticeDao::isVipGiftCanReward, &NoticeDao::isRMBGiftCanReward,
                    &NoticeDao::isDiamondGiftCanReward, &NoticeDao::isTodayRMBCanReward}) {
    EXPECT_FALSE(std::invoke(test, dao));
  }
  // A missing notice is answered by a record with id -1 and not by null, so the result can be used
  // without a null check.
  EXPECT_EQ(dao->getNoticeInfoByType(NoticeDao::kVipGift)->getId(), -1);
}

// One claim case: the state that makes it possible, the claim itself, and the goods dialog that
// must appear exactly once.
struct Claim {
  const char* what;
  std::function<void()> state;
  std::function<bool(NoticeDao*)> claim;
  std::string shown;  // the goods presenter's call
};

// Returns the bundle by value, so it outlives the temporary list of bundles. An index out of range
// throws instead of reading past the end.
ModelArray bundle(NoticeDao* dao, int noticeType, size_t index) {
  return dao->getItemBundlesByNoticeType(noticeType).at(index);
}

TEST_F(NoticeDaoTest, AClaimMadeTwiceInARowGrantsOnce) {
  const Claim cases[] = {
      {"the last exchange of the day",
       [] {
         // 40 pieces pay for four exchanges at 10 each and two of the three daily ones are made.
         // The first claim is therefore the last allowed, and the second fails on the counter and
         // not on the price.
         holdGoods(701, 40);
         setSavedInt("exchange_1", 2);
       },
       [](NoticeDao* dao) { return dao->reward(dao->getItemInfoById(1)); },
       goodsListCall({{501, 5}})},
      {"a discount of today's",
       [] {
         // 1000 diamonds would pay for this offer many times over, so the repeat can fail only
         // because it was bought. Writing discount_id puts item 4 among today's offers whatever
         // the seed would draw.
         setDiamonds(1000);
         setSavedText("discount_id", "2,4,5,6");
       },
       [](NoticeDao* dao) { return dao->reward(dao->getItemInfoById(4)); },
       goodsListCall({{4, 2}})},
      {"the first recharge", [] { setSavedFloat("BuyCount", 6.0f); },
       [](NoticeDao* dao) { return dao->reward(dao->getItemInfoById(161)); }, goodsCall(2, 200)},
      {"the VIP 1 gift", [] { setDiamonds(1000); },
       [](NoticeDao* dao) { return dao->reward(bundle(dao, NoticeDao::kVipGift, 0)); },
       goodsListCall({{1, 10000}, {3, 5}})},
      {"a money-spend tier", [] { setSavedFloat("activity_cost_rmb", 6.0f); },
       [](NoticeDao* dao) { return dao->reward(bundle(dao, NoticeDao::kMoneySpendGift, 0)); },
       goodsListCall({{2, 60}, {1, 5000}})},
      {"a diamond-spend tier", [] { setSavedInt("cost_diamond", 500); },
       [](NoticeDao* dao) { return dao->reward(bundle(dao, NoticeDao::kDiamondSpendGift, 0)); },
       goodsListCall({{1, 10000}, {3, 5}})},
      {"the seven-day gifts: the first day's only", [] {},
       [](NoticeDao* dao) {
         // The whole list of days is handed over, yet only the 100 diamonds of day 1 may be
         // granted.
         return dao->reward(dao->getItemListByNoticeType(NoticeDao::kSevenDay));
       },
       goodsListCall({{2, 100}})},
      {"today's recharge gift", [] { setSavedText("today_cost_rmb", "6"); },
       [](NoticeDao* dao) {
         return dao->reward(dao->getItemListByNoticeType(NoticeDao::kDailyRecharge));
       },
       goodsListCall({{2, 50}, {1, 3000}})},
  };
  // Here the sample VIP levels apply, not the scale of tens, and 6 paid is already VIP 1.
  setSavedFloat("BuyCount", 6.0f);  // VIP 1
  for (const Claim& c : cases) {
    c.state();
    // The recorder keeps the calls of all earlier cases, so each case looks only at the growth.
    const size_t shownBefore = presented.goodsCalls().size();
    EXPECT_TRUE(c.claim(dao)) << c.what;
    EXPECT_FALSE(c.claim(dao)) << c.what << ", a second time";
    const std::vector<std::string> shown = presented.goodsCalls();
    // Two claims, one dialog. The ASSERT also guarantees that back() below has an element and that
    // it belongs to this case.
    ASSERT_EQ(shown.size(), shownBefore + 1) << c.what;
    EXPECT_EQ(shown.back(), c.shown) << c.what;
  }
}

TEST_F(NoticeDaoTest, SevenDayGiftsAreTakenOneADayInDayOrder) {
  for (const char* key : {"sevenDayItem_1", "sevenDayItem_2", "sevenDayItem_3"})
    setSavedInt(key, 0);
  setSavedText("isSevenDayReward", "");
  // Looks up the items of a single day, so a step can try to claim a day that is not next in line.
  const auto dayItems = [this](int day) {
    return dao->getItemInfoByTypeAndIndex(NoticeDao::kSevenDay, day);
  };
  // A claim passes only if it is for the next open day and nothing was taken on this calendar day.
  // The steps break one rule at a time.
  struct Step {
    const char* what;
    int day;       // the calendar day of March the claim is made on
    int claimed;   // the seven-day item claimed (its "type")
    bool granted;  // whether the claim grants
  };
  // In order: day 2 before day 1 fails, day 1 on 4 March passes, day 2 fails on the same date, day
  // 1 again fails on 5 March, and day 2 then passes. The fourth step also shows that a refused
  // claim does not use up the new day.
  const Step steps[] = {
      {"a later day first", 4, 2, false},
      {"the first day", 4, 1, true},
      {"the next day, on the same calendar day", 4, 2, false},
      {"the day already taken, the next calendar day", 5, 1, false},
      {"the next day, the next calendar day", 5, 2, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, s.day, 12) * 1000);
    // Needed after each change of the clock, so that the network time follows to the new calendar
    // day.
    UiService::getInstance()->setTimeNetSuccess();
    const std::string stampBefore = dictionary()->findStringValue("isSevenDayReward");
    const size_t shownBefore = presented.goodsCalls().size();
    EXPECT_EQ(dao->reward(dayItems(s.claimed)), s.granted);
    EXPECT_EQ(presented.goodsCalls().size(), shownBefore + (s.granted ? 1 : 0));
    if (s.granted) {
      EXPECT_EQ(dictionary()->findIntValue("sevenDayItem_" + std::to_string(s.claimed)), 1);
      // Asked this way, todayIsDo answers false once the day's stamp is there. The stamp must come
      // with the claim, or another gift could be taken today.
      EXPECT_FALSE(TimeUtil::todayIsDo("isSevenDayReward", false)) << "stamped with the claim";
      EXPECT_FALSE(dao->isSevenDayCanReward());
    } else {
      // A refused claim must leave the stamp as it was; otherwise a wrong try would block the
      // right gift until tomorrow.
      EXPECT_EQ(dictionary()->findStringValue("isSevenDayReward"), stampBefore);
    }
  }
  // Days 1 and 2 were granted, so day 3 is next, and its key is still untouched.
  EXPECT_EQ(dao->nextSevenDay(), 3);
  EXPECT_EQ(dictionary()->findIntValue("sevenDayItem_3"), 0);
}

TEST_F(NoticeDaoTest, ADiscountIsPaidAndAVipGiftShortOfDiamondsWarns) {
  setDiamonds(1000);
  setSavedText("discount_id", "2,4,5,6");
  ASSERT_TRUE(dao->reward(dao->getItemInfoById(4)));
  // 1000 minus the price of 40.
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 960);
  // The counter is named after the slot and not the item: item 4 is the second entry of today's
  // list, hence discount_2.
  EXPECT_EQ(dictionary()->findIntValue("discount_2"), 1);

  setSavedFloat("BuyCount", 6.0f);
  // VIP 1 is reached, so the level is no obstacle and the refusal can only be about diamonds. It
  // must warn the player, and must neither count the gift nor take the 99.
  setDiamonds(99);
  EXPECT_FALSE(dao->reward(bundle(dao, NoticeDao::kVipGift, 0)));
  EXPECT_EQ(presented.lastMessage(), dictionary()->findInfoStringValue("NEEDMEDAL"));
  EXPECT_EQ(dictionary()->findIntValue("vip_gift_1"), 0);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 99);
}

TEST_F(NoticeDaoTest, TheFirstRechargeOpensTheWingmenOnce) {
  setSavedFloat("BuyCount", 6.0f);
  // Closes the wingmen first, so the flag checked below can only have been set by this claim.
  setSavedInt("isWingmanOpen", 0);
  ASSERT_TRUE(dao->reward(dao->getItemInfoById(161)));
  EXPECT_EQ(dictionary()->findIntValue("isWingmanOpen"), 1);
  EXPECT_EQ(dictionary()->findIntValue("rmb_first"), 1);
  EXPECT_EQ(presented.lastMessage(),
            LanguageService::getInstance()->getInternationString("not_open6"));
  EXPECT_FALSE(dao->isFirstRMBCanReward());
}

TEST_F(NoticeDaoTest, AClaimWhoseRecordIsRefusedGrantsNothing) {
  // Counted goods, so that a grant would show in the goods table, which takes writes.
  economy_test::runConfig("UPDATE NoticeItemInfo SET itemId = 3, itemNum = 5 WHERE id = 161");
  setSavedFloat("BuyCount", 6.0f);
  // Enough pieces for the exchange, so that a price taken despite the failed record would show as
  // fewer than 40.
  holdGoods(701, 40);
  for (int day = 1; day <= 7; ++day)
    setSavedInt(("sevenDayItem_" + std::to_string(day)).c_str(), 0);
  ASSERT_TRUE(dao->isExchangeCanReward());  // reads every key the claims read
  ASSERT_TRUE(dao->isFirstRMBCanReward());
  ASSERT_TRUE(dao->isSevenDayCanReward());
  // Taken before the writes are refused, as the baseline for goods that the three claims must
  // leave unchanged.
  const int stones = GoodsDao::getInstance()->getPlayerPropsNumById(501);
  const int grenades = GoodsDao::getInstance()->getPlayerPropsNumById(3);
  const int skills = GoodsDao::getInstance()->getPlayerPropsNumById(6);
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("nothing is granted");
  // Comes last because the whole preparation writes this table. Only the dictionary refuses: the
  // goods table still takes writes, so goods granted ahead of their record would be noticed.
  write_fixtures::refuseWrites("NavicatDictionary");

  EXPECT_FALSE(dao->reward(dao->getItemInfoById(1)));
  EXPECT_FALSE(dao->reward(dao->getItemInfoById(161)));
  // Of the three claims, the exchange would take a price while this one and the first recharge are
  // free. Each must stop at the record.
  EXPECT_FALSE(dao->reward(dao->getItemListByNoticeType(NoticeDao::kSevenDay)));

  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(501), stones);
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(3), grenades);
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(6), skills);
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(701), 40) << "no price taken";
  EXPECT_TRUE(presented.goodsCalls().empty());
}

// The reverse of the test above: the counter can be written but the goods cannot. Price, counter
// and goods must be kept together or not at all.
TEST_F(NoticeDaoTest, APurchaseWhoseGoodsAreNotSavedTakesNothing) {
  vipLevelsByTens();
  struct Case {
    const char* what;
    std::function<bool(NoticeDao*)> buy;
    const char* counter;
  };
  const Case cases[] = {
      {"an exchange", [](NoticeDao* dao) { return dao->reward(dao->getItemInfoById(1)); },
       "exchange_1"},
      {"a discount", [](NoticeDao* dao) { return dao->reward(dao->getItemInfoById(4)); },
       "discount_2"},
      {"a VIP gift",
       [](NoticeDao* dao) { return dao->reward(bundle(dao, NoticeDao::kVipGift, 1)); },
       "vip_gift_3"},
  };
  // On the scale of tens this is VIP 3, the level of the bundle at index 1.
  setSavedFloat("BuyCount", 30.0f);  // VIP 3
  setSavedText("discount_id", "2,4,5,6");
  holdGoods(701, 40);
  setDiamonds(1000);
  // Opens all three purchases, so each fails only at saving the goods and a counter that is not
  // rolled back reads 1.
  for (const Case& c : cases) setSavedInt(c.counter, 0);
  GoodsDao* goods = GoodsDao::getInstance();
  const int pieces = goods->getPlayerPropsNumById(701);
  const int stones = goods->getPlayerPropsNumById(501);
  const int bags = goods->getPlayerPropsNumById(4);
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("not saved");
  // The game's wallet, which reads the balance again after a rolled-back spend.
  DiamondWallet::registerPresenter(PlayerDiamondWallet::getInstance());
  // The pieces and diamonds were set before this, since holding goods writes the same table.
  write_fixtures::refuseWrites("PlayerProps");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.buy(dao));
    EXPECT_EQ(dictionary()->findIntValue(c.counter), 0);
    // The balance lives in three places: the player in memory, the save and the dictionary key
    // medal. All must be back at 1000, or the player would see one balance and be charged on
    // another.
    EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 1000) << "the balance held";
    EXPECT_EQ(PlayerService::getDiamondByDatabase(), 1000) << "the balance saved";
    EXPECT_EQ(dictionary()->findIntValue("medal"), 1000) << "the balance the price checks read";
  }
  write_fixtures::allowWrites("PlayerProps");
  DiamondWallet::registerPresenter(nullptr);
  EXPECT_EQ(goods->getPlayerPropsNumById(701), pieces);
  EXPECT_EQ(goods->getPlayerPropsNumById(501), stones);
  EXPECT_EQ(goods->getPlayerPropsNumById(4), bags);
  EXPECT_TRUE(presented.goodsCalls().empty());
  // The value in memory was checked in the loop. This reads the file, where the counter had been
  // written before the goods failed.
  EXPECT_EQ(economy_test::saveInt("SELECT value FROM NavicatDictionary WHERE key = 'discount_2'"),
            0)
      << "the counter's write rolled back with the rest";
}

// isShortOfDiamonds is true only where diamonds are the sole obstacle. An item blocked for another
// reason must answer false even when the balance is also too low, as the cases with 0 diamonds
// show.
TEST_F(NoticeDaoTest, OnlyAPriceAboveTheDiamondsHeldIsShortOfDiamonds) {
  vipLevelsByTens();
  setSavedFloat("BuyCount", 30.0f);  // VIP 3
  setSavedText("discount_id", "2,4,5,6");
  setSavedInt("discount_2", 0);
  setSavedInt("vip_gift_3", 0);
  NoticeItemInfo* offer = dao->getItemInfoById(4);  // 40 diamonds
  // The first record of the VIP 3 bundle stands for the whole gift, whose price is 300.
  auto* vipGift = static_cast<NoticeItemInfo*>(bundle(dao, NoticeDao::kVipGift, 1).at(0));  // 300
  struct Case {
    const char* what;
    std::function<void()> state;
    NoticeItemInfo* item;
    bool shortOfDiamonds;
  };
  // The states build on each other, so the order counts. The price itself is enough: 39 is short
  // of 40, and 40 is not.
  const Case cases[] = {
      {"a discount, 39 diamonds", [] { setDiamonds(39); }, offer, true},
      {"a discount, 40 diamonds", [] { setDiamonds(40); }, offer, false},
      {"a discount bought today",
       [] {
         // With 0 diamonds the price is out of reach too, but the offer is already used up for
         // today, so it does not count as short.
         setDiamonds(0);
         setSavedInt("discount_2", 1);
       },
       offer, false},
      {"a discount not among today's",
       [] {
         // Undoes the purchase of the case before, with the balance still at 0. Only the missing
         // place in today's list now blocks item 4.
         setSavedInt("discount_2", 0);
         setSavedText("discount_id", "101,102,103,104");
       },
       offer, false},
      {"a VIP gift, 299 diamonds", [] { setDiamonds(299); }, vipGift, true},
      {"a VIP gift above the player's level", [] { setSavedFloat("BuyCount", 10.0f); }, vipGift,
       false},
      {"an exchange", [] { setDiamonds(0); }, dao->getItemInfoById(1), false},
  };
  for (const Case& c : cases) {
    // In the last two cases the balance is again below the need, at 299 and 0. The first is
    // blocked by VIP 1 and the second is paid in pieces, so neither is short.
    c.state();
    EXPECT_EQ(dao->isShortOfDiamonds(c.item), c.shortOfDiamonds) << c.what;
  }
}

}  // namespace
