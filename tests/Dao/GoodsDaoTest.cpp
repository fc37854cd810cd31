// Granting goods by id: what each goods range changes, the notifications, analytics events and
// presentations that go with it and what the answer reports as credited, outside and inside a
// battle; counted items, the armour cap, the activity points, icon paths and the daily market.
#include "Dao/GoodsDao.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Dao/BattleCounters.h"
#include "Dao/CurrencyWallet.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/WeaponsDao.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/RandMarketInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Guide.h"
#include "Model/Data/PlayerMarket.h"
#include "Model/Data/PlayerProps.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/StatisticsService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::analytics;
using economy_test::saveInt;
using testing_support::goodsCall;
using testing_support::messageCall;
using testing_support::weaponCall;
using testing_support::wingmanCall;
using Credited = std::map<int, int>;
using Calls = std::vector<std::string>;

// The names every NoticeRecorder in these tests is given. seen() answers in the order of arrival,
// and a notice that carries an argument appears with it, as in "update_achievement 14".
const std::vector<std::string> kNotices = {
    "update_diamond_gold", "check_tips",  "update_stone",   "update_piece",      "weapon_update",
    "wingman_update",      "skin_update", "check_function", "update_achievement"};

// googletest builds a new fixture for each test, so the recorders start anew, while the DAO and
// the services reached through getInstance() are shared objects. A test that changes the state of
// such a service has to allow for what comes after it.
class GoodsDaoTest : public ::testing::Test {
 protected:
  // The host calls are cleared last, so whatever reaching the services may have recorded does not
  // count among the events a test compares.
  void SetUp() override {
    goods = GoodsDao::getInstance();
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    economy_test::clearHostCalls();
  }
  // TearDown runs before the fixture's members are destroyed, so the pooled objects of a test are
  // let go while its recorders still exist.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The count stored in the save file for the goods, -1 without a row.
  static int storedCount(int goodsId) {
    // Reading the file and not the DAO is what lets a test tell a queued write from a stored one.
    // 0 and -1 differ: 0 is a row whose count went down to zero, -1 means that no row was ever
    // written.
    return saveInt("SELECT num FROM PlayerProps WHERE id = " + std::to_string(goodsId));
  }

  // Set in SetUp and not owned here; it is the shared instance the game code uses as well.
  GoodsDao* goods = nullptr;
  economy_test::HostAnalytics hostAnalytics;
  // Collects presentations until clear() is called, so a test with several grants sees the sum of
  // them unless it clears in between.
  testing_support::RecordingPresenters presented;
};

// One grant and everything it is expected to cause. The credited goods may differ from the goods
// asked for: granting the owned gun 10 credits five of goods 701.
struct GrantCase {
  const char* what;
  int goodsId;
  int count;
  // Asks for the goods to be presented, but does not decide alone: the pieces for an owned gun and
  // the message of a newly opened feature appear with false too.
  bool show;
  // An empty map means that nothing was credited. A take of gold or diamonds is credited with its
  // negative amount, as {2, -200}.
  Credited credited;
  std::vector<std::string> notices;
  std::vector<std::string> events;
  Calls shown;  // every presentation, in order
  // Runs after the comparisons and before the balances are reset, so it can still see what the
  // grant did to gold and diamonds.
  std::function<void()> check;
};

// The order of the table matters. The owned knife expects 5 + 4 pieces because the owned gun came
// before it, and the box taken back is the one granted in the case just above it.
TEST_F(GoodsDaoTest, EveryGoodsRangeOutsideABattle) {
  // The messages of the wingman and the skin features opened.
  const std::string notOpen6 = DictionaryDao::getInstance()->findInfoStringValue("not_open6");
  // Both texts are read from the dictionary, so the expected messages follow the data instead of
  // repeating its wording.
  const std::string notOpen7 = DictionaryDao::getInstance()->findInfoStringValue("not_open7");
  // In the expected events a grant is numbered 900000 plus the goods id and a take 910000 plus the
  // id, with the amount made positive: 4 of goods 3 give "900003 4", while -200 diamonds give
  // "910002 200". Weapons and wingmen expect no event. A weapon is either owned or not, so asking
  // for 3 of gun 110 credits 1.
  const GrantCase cases[] = {
      {"gold",
       1,
       500,
       true,
       {{1, 500}},
       {"update_diamond_gold", "check_tips", "update_achievement 14"},
       {"onEventNewValue 900001 500 \"get_goods,1,,\""},
       {goodsCall(1, 500)},
       [] {
         // The balance starts at 1000, so 1000 + 500 is expected in memory, and in the file as
         // well, since no battle or tutorial holds the write back.
         EXPECT_EQ(PlayerService::getInstance()->getMoney(), 1500);
         EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'money'"), 1500);
       }},
      {"diamonds spent",
       2,
       -200,
       true,
       {{2, -200}},
       {"update_diamond_gold", "check_tips"},
       {"onEventNewValue 910002 200 \"get_goods,2,,\""},
       {},
       [] {
         // Spending changes two values: the balance falls from 1000 to 800, and the amount spent
         // is added under its own key as a positive 200.
         EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 800);
         EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'cost_diamond'"), 200);
       }},
      {"grenades",
       3,
       4,
       false,
       {{3, 4}},
       {},
       {"onEventNewValue 900003 4 \"get_goods,3,,\""},
       {},
       [] { EXPECT_EQ(storedCount(3), 4); }},
      {"stones",
       501,
       2,
       true,
       {{501, 2}},
       {"update_stone", "check_tips"},
       {"onEventNewValue 900501 2 \"get_goods,501,,\""},
       {goodsCall(501, 2)},
       [] { EXPECT_EQ(storedCount(501), 2); }},
      {"pieces",
       702,
       3,
       false,
       {{702, 3}},
       {"update_piece"},
       {"onEventNewValue 900702 3 \"get_goods,702,,\""},
       {},
       [] { EXPECT_EQ(storedCount(702), 3); }},
      {"an item without a catalogue row",
       9999,
       2,
       false,
       {{9999, 2}},
       {},
       {"onEventNewValue 909999 2 \"get_goods,9999,,\""},
       {},
       [] {
         // The count is kept although the catalogue does not know the goods; the row's link to the
         // catalogue is then 0.
         EXPECT_EQ(storedCount(9999), 2);
         EXPECT_EQ(saveInt("SELECT goodsInfo_id FROM PlayerProps WHERE id = 9999"), 0);
       }},
      {"a gun not owned",
       110,
       3,
       true,
       {{110, 1}},
       {"weapon_update 110"},
       {},
       {weaponCall(110, 2)},
       [] { EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 110"), 1); }},
      {"a gun owned turns into pieces, shown even without show",
       10,
       1,
       false,
       {{701, 5}},
       {},
       {},
       {goodsCall(701, 5)},
       [] {
         // The exchange leaves the gun itself alone: its status stays 1 and only the count of
         // goods 701 rises.
         EXPECT_EQ(storedCount(701), 5);
         EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 10"), 1);
       }},
      {"a knife owned turns into the pieces of its knife row",
       210,
       1,
       true,
       {{701, 4}},
       {},
       {},
       {goodsCall(701, 4)},
       [] { EXPECT_EQ(storedCount(701), 5 + 4) << "after the gun's pieces"; }},
      {"a knife not owned is revealed as a knife (weapon type 3)",
       211,
       1,
       true,
       {{211, 1}},
       {"weapon_update 211"},
       {},
       {weaponCall(211, 3)},
       [] { EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), 1); }},
      {"a new wingman opens the wingman feature",
       301,
       1,
       true,
       {{301, 1}},
       {"update_achievement 8", "check_function", "wingman_update 301"},
       {},
       {messageCall(notOpen6), wingmanCall(301)},
       [] {
         // The feature opens as part of the first grant, which is why its message is expected
         // before the wingman is revealed.
         EXPECT_EQ(saveInt("SELECT count(*) FROM Wingman WHERE wingmanInfo_id = 301"), 1);
         EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'isWingmanOpen'"), 1);
       }},
      {"a treasure box takes a slot",
       810,
       1,
       true,
       {{810, 1}},
       {},
       {"onEventNew 398000 \"get_box,810,,\""},
       {goodsCall(810, 1)},
       [] {
         // A box is stored in two places, the slot it lies in and the count of its goods, and both
         // have to change together.
         EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE id = 1"), 810);
         EXPECT_EQ(storedCount(810), 1);
       }},
      {"a box taken back leaves its slot and lowers the count",
       810,
       -1,
       true,
       {},
       {},
       {},
       {},
       [] {
         // Only the count goes back, from 1 to 0. The slot still names box 810, and the answer is
         // empty although the count was lowered.
         EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE id = 1"), 810);
         EXPECT_EQ(storedCount(810), 0);
       }},
      {"a skin with its row",
       1120,
       1,
       false,
       {{1120, 1}},
       {"skin_update 1120", "check_function"},
       {},
       {messageCall(notOpen7)},
       [] {
         // The skin's row exists before the grant, which only sets its state; the later case of
         // skin 1155 shows that a missing row is not created.
         EXPECT_EQ(saveInt("SELECT state FROM UserSkin WHERE userSkinId = 1120"), 1);
         EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'isSkinOpen'"), 1);
       }},
      {"a skin without its row is not credited",
       1155,
       1,
       true,
       {},
       {},
       {},
       {},
       [] { EXPECT_EQ(saveInt("SELECT count(*) FROM UserSkin WHERE userSkinId = 1155"), 0); }},
      {"a weapon cannot be taken",
       11,
       -1,
       true,
       {},
       {},
       {},
       {},
       [] { EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 11"), 0); }},
      {"goods 0", 0, 5, true, {}, {}, {}, {}, [] {}},
      {"count 0",
       1,
       0,
       true,
       {},
       {},
       {},
       {},
       [] { EXPECT_EQ(PlayerService::getInstance()->getMoney(), 1000); }},
  };
  for (const GrantCase& c : cases) {
    // The cases share one save and run in order; the balances and the presentations are reset
    // here, the rest a later case may build on (the knife's pieces add to the gun's).
    SCOPED_TRACE(c.what);
    // Created anew for each case, so seen() holds the notices of this grant alone.
    economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder(kNotices);
    // Drops what the case before and its balance reset may have left in the analytics, which would
    // otherwise be counted as events of this grant.
    economy_test::clearHostCalls();
    EXPECT_EQ(goods->addGoods(c.goodsId, c.count, c.show), c.credited);
    EXPECT_EQ(notices->seen(), c.notices);
    EXPECT_EQ(analytics(), c.events);
    EXPECT_EQ(presented.calls(), c.shown);
    // Has to come before the reset below: the gold case expects 1500 here, and the reset brings
    // the balance back to 1000.
    c.check();
    // Released before the balances are reset, so the notices of the reset itself reach no
    // recorder.
    notices->release();
    presented.clear();
    // Adds the difference to 1000: after the gold case 1000 - 1500 = -500, after the diamonds
    // spent 1000 - 800 = 200. It is an ASSERT because the later cases count from 1000 and would
    // fail misleadingly from another balance.
    ASSERT_TRUE(PlayerService::getInstance()->addMoney(
        1000 - PlayerService::getInstance()->getMoney(), true));
    ASSERT_TRUE(PlayerService::getInstance()->addDiamond(
        1000 - PlayerService::getInstance()->getDiamond(), true));
  }
}

// A grant while writes wait for the commit: what the file holds right after the grant and
// after the commit. Currencies and counted items wait; weapons, pieces of an owned weapon,
// wingmen, skins and box slots are written at once.
struct QueuedGrantCase {
  const char* what;
  int goodsId;
  int count;
  Credited credited;
  // Has to answer a single number, as it goes through saveInt; -1 in the two columns below
  // therefore stands for a row that does not exist.
  const char* stored;  // a statement answering the value the grant changes in the file
  // Differs from afterCommit exactly where the grant waits. For goods written at once both hold
  // the new value, so a write that wrongly joined the queue would show here.
  int beforeCommit;
  int afterCommit;
  // Not used for gold and diamonds outside a battle; grantWhileWritesWait() puts the currency
  // notices in their place.
  std::vector<std::string> notices;  // in a running battle
  std::vector<std::string> events;
};

// The box's statement packs two values into one number, slots times 10 plus the count. Before the
// commit it is 1 * 10 + 0 = 10, as the slot is written but the count is not; afterwards 1 * 10 + 1
// = 11. Without ifnull the missing count row would make the whole sum null.
const QueuedGrantCase kQueuedGrants[] = {
    {"gold",
     1,
     500,
     {{1, 500}},
     "SELECT value FROM NavicatDictionary WHERE key = 'money'",
     1000,
     1500,
     {},
     {"onEventNewValue 900001 500 \"get_goods,1,,\""}},
    {"diamonds",
     2,
     30,
     {{2, 30}},
     "SELECT value FROM NavicatDictionary WHERE key = 'medal'",
     1000,
     1030,
     {},
     {"onEventNewValue 900002 30 \"get_goods,2,,\""}},
    {"grenades",
     3,
     4,
     {{3, 4}},
     "SELECT num FROM PlayerProps WHERE id = 3",
     -1,
     4,
     {},
     {"onEventNewValue 900003 4 \"get_goods,3,,\""}},
    {"stones",
     503,
     2,
     {{503, 2}},
     "SELECT num FROM PlayerProps WHERE id = 503",
     -1,
     2,
     {"update_stone", "check_tips"},
     {"onEventNewValue 900503 2 \"get_goods,503,,\""}},
    {"a treasure box: its slot at once, its count with the commit",
     812,
     1,
     {{812, 1}},
     "SELECT (SELECT count(*) FROM PlayerTreasure WHERE treasureId = 812) * 10 + "
     "ifnull((SELECT num FROM PlayerProps WHERE id = 812), 0)",
     10,
     11,
     {},
     {"onEventNew 398000 \"get_box,812,,\""}},
    {"a gun not owned",
     110,
     1,
     {{110, 1}},
     "SELECT status FROM PlayerWeapons WHERE id = 110",
     1,
     1,
     {"weapon_update 110"},
     {}},
    {"an owned gun's pieces",
     10,
     1,
     {{701, 5}},
     "SELECT num FROM PlayerProps WHERE id = 701",
     5,
     5,
     {},
     {}},
    {"a new wingman",
     301,
     1,
     {{301, 1}},
     "SELECT count(*) FROM Wingman WHERE wingmanInfo_id = 301",
     1,
     1,
     {"update_achievement 8", "check_function", "wingman_update 301"},
     {}},
    {"a skin",
     1120,
     1,
     {{1120, 1}},
     "SELECT state FROM UserSkin WHERE userSkinId = 1120",
     1,
     1,
     {"skin_update 1120", "check_function"},
     {}},
};

// Runs the table while writes wait (a battle, or a tutorial step outside a battle, which shows
// the currency changes), then commits.
void grantWhileWritesWait(bool battle) {
  // The caller must already have brought the game into a state where writes wait. All grants are
  // made before the single commit, so the queue holds writes of several kinds at once when it is
  // stored.
  GoodsDao* goods = GoodsDao::getInstance();
  for (const QueuedGrantCase& c : kQueuedGrants) {
    SCOPED_TRACE(c.what);
    economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder(kNotices);
    economy_test::clearHostCalls();
    EXPECT_EQ(goods->addGoods(c.goodsId, c.count, false), c.credited);
    // Reads the file while the grant is still queued, so for gold this must be the old 1000
    // although the grant was credited.
    EXPECT_EQ(saveInt(c.stored), c.beforeCommit);
    const bool currency = c.goodsId == GoodsDao::kGold || c.goodsId == GoodsDao::kDiamond;
    // Outside a battle a currency change also raises its held-amount achievement.
    const std::vector<std::string> shown = {
        "update_diamond_gold", "check_tips",
        c.goodsId == GoodsDao::kGold ? "update_achievement 14" : "update_achievement 15"};
    // Gold in a tutorial step expects the two currency notices and achievement 14, diamonds the
    // same two and achievement 15. In a battle both expect none, and the other goods expect their
    // own list in either state.
    EXPECT_EQ(notices->seen(), currency && !battle ? shown : c.notices);
    EXPECT_EQ(analytics(), c.events);
    notices->release();
  }
  // An ASSERT in a helper returns from the helper only. The calling test goes on, so the tutorial
  // test still takes its guide away after a failed commit.
  ASSERT_TRUE(DataBaseService::getInstance()->commit());
  // A second pass after the commit, so every value is read when all queued writes have been made,
  // including those of goods granted early in the table.
  for (const QueuedGrantCase& c : kQueuedGrants)
    EXPECT_EQ(saveInt(c.stored), c.afterCommit) << c.what;
}

TEST_F(GoodsDaoTest, EveryGoodsRangeInsideABattle) {
  // These two calls bring the battle to its running state and must come before the first grant, or
  // the grants would be written at once.
  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  grantWhileWritesWait(true);
}

TEST_F(GoodsDaoTest, EveryGoodsRangeDuringATutorialStep) {
  // The guide being set is what makes the writes wait here, with no battle running. The reference
  // from new is given up after the handover, so this test must not use the pointer afterwards.
  auto* guide = new Guide();
  guide->setId(1);
  GuideService::getInstance()->setGuide(guide);
  guide->release();
  grantWhileWritesWait(false);
  // The guide service is shared, so the step is ended here; a guide left in place would keep later
  // writes waiting too.
  GuideService::getInstance()->setGuide(nullptr);
}

TEST_F(GoodsDaoTest, InsideABattleWritesWaitForTheCommit) {
  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder(kNotices);
  EXPECT_EQ(goods->addGoods(1, 500, true), (Credited{{1, 500}}));
  EXPECT_EQ(goods->addGoods(3, 4, false), (Credited{{3, 4}}));
  // A second grant of the same goods while the first still waits. It has to build on the queued
  // count, not on the file, where there is no row yet.
  EXPECT_EQ(goods->addGoods(3, 2, false), (Credited{{3, 2}}));
  EXPECT_EQ(goods->addGoods(810, 1, false), (Credited{{810, 1}}));

  EXPECT_EQ(PlayerService::getInstance()->getMoney(), 1500) << "in memory at once";
  // 4 + 2 = 6: the count in memory includes both waiting grants, while the file below still has no
  // row for them.
  EXPECT_EQ(goods->getPlayerPropsNumById(3), 6);
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'money'"), 1000);
  EXPECT_EQ(storedCount(3), -1) << "no row before the commit";
  EXPECT_EQ(storedCount(810), -1);
  EXPECT_TRUE(notices->seen().empty()) << "a running battle shows no currency change";

  ASSERT_TRUE(DataBaseService::getInstance()->commit());
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'money'"), 1500);
  EXPECT_EQ(storedCount(3), 6) << "both grants of the battle reach the file";
  EXPECT_EQ(storedCount(810), 1);
  notices->release();
}

// A grant whose write fails credits nothing, shows nothing and says so in an error line; the
// table that refuses the write is the one the goods live in.
TEST_F(GoodsDaoTest, AGrantWhoseWriteFailsIsNotCredited) {
  // Expected error lines are announced before the writes that cause them; the same order is kept
  // in the other tests with refused writes.
  testing_support::expectErrorLog("SQL step failed");
  struct FailedGrantCase {
    const char* what;
    // This is the table the grant ends up writing, which need not be the one of the goods asked
    // for: gun 10 is owned and turns into pieces, so it fails on PlayerProps and not on
    // PlayerWeapons.
    const char* refusingTable;
    int goodsId;
    int count;
    bool show;
    // A part of the line is enough. The currency lines name the balance that could not be saved:
    // 1000 + 500 = 1500 gold and 1000 + 30 = 1030 diamonds.
    const char* error;
  };
  const FailedGrantCase cases[] = {
      {"gold", "NavicatDictionary", 1, 500, true, "the gold balance 1500 is not saved"},
      {"diamonds", "NavicatDictionary", 2, 30, true, "the diamond balance 1030 is not saved"},
      {"a counted item", "PlayerProps", 3, 4, true, "goods 3 x 4: the grant is not saved"},
      {"the pieces of an owned gun", "PlayerProps", 10, 1, false, "the grant is not saved"},
      {"a gun not owned", "PlayerWeapons", 110, 1, true, "weapon 110 is not saved"},
      {"a new wingman", "Wingman", 301, 1, true, "goods 301 x 1: the grant is not saved"},
      {"a treasure box", "PlayerTreasure", 810, 1, true, "box 810: its slot"},
      {"a skin", "UserSkin", 1120, 1, true, "goods 1120 x 1: the grant is not saved"},
  };
  for (const FailedGrantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Refused for this case only and allowed again at its end, so each case fails on its own table
    // and not on one left over from the case before.
    write_fixtures::refuseWrites(c.refusingTable);
    testing_support::expectErrorLog("not saved");
    // Made inside the loop, so the search below finds lines of this case and not an earlier case's
    // "not saved".
    testing_support::LogCapture log;

    EXPECT_EQ(goods->addGoods(c.goodsId, c.count, c.show), Credited{});

    EXPECT_TRUE(log.contains(c.error));
    EXPECT_EQ(presented.goodsCalls(), Calls{});
    write_fixtures::allowWrites(c.refusingTable);
  }
}

// The cached row is the one a later write stores: a refused grant must not stay in it.
TEST_F(GoodsDaoTest, AGrantWhoseWriteFailsLeavesTheCachedRowAsItWas) {
  // Gives the counted item a stored and cached row of 4, from which the last two expectations are
  // reckoned.
  ASSERT_EQ(goods->addGoods(3, 4, false), (Credited{{3, 4}}));
  struct RefusedGrantCase {
    const char* what;
    const char* refusingTable;
    int goodsId;
    std::function<int()> held;  // what the game holds in memory for the goods
  };
  const RefusedGrantCase cases[] = {
      {"a counted item", "PlayerProps", 3, [this] { return goods->getPlayerPropsNumById(3); }},
      {"a gun not owned", "PlayerWeapons", 110,
       [] { return WeaponsDao::getInstance()->findPlayerWeaponsById(110)->getStatus(); }},
      {"a skin", "UserSkin", 1120,
       [] { return UserSkinService::getInstance()->getUserSkinState(1120)->getState(); }},
  };
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("not saved");
  for (const RefusedGrantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared with its own earlier value, since what is held differs by case: a count for the
    // grenades, a status for the gun and a state for the skin.
    const int before = c.held();
    write_fixtures::refuseWrites(c.refusingTable);

    EXPECT_EQ(goods->addGoods(c.goodsId, 2, false), Credited{});

    write_fixtures::allowWrites(c.refusingTable);
    EXPECT_EQ(c.held(), before);
  }
  // 4 + 1 = 5. Had the refused 2 stayed in the cached row, this write would have stored them as
  // well and the file would hold 7.
  EXPECT_EQ(goods->addGoods(3, 1, false), (Credited{{3, 1}}));
  EXPECT_EQ(storedCount(3), 5) << "the next write stores only what was granted";
}

TEST_F(GoodsDaoTest, ABattleWhoseWritesFailAtItsEndSaysSo) {
  testing_support::expectErrorLog("SQL step failed");
  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  EXPECT_EQ(goods->addGoods(3, 4, false), (Credited{{3, 4}})) << "queued, not yet written";
  // Refusing only now is enough: the grant above sits in the queue and touches the table when the
  // battle ends.
  write_fixtures::refuseWrites("PlayerProps");
  testing_support::expectErrorLog("the battle's writes are not all saved");

  // Ending the battle commits its queue. The failure comes too late to take back the credit
  // already answered, so an error line reports it and the write stays queued.
  GameService::getInstance()->destroy(true);

  EXPECT_EQ(storedCount(3), -1);
  EXPECT_EQ(DataBaseService::getInstance()->getQueuedCount(), 1u) << "kept for the next commit";
}

TEST_F(GoodsDaoTest, AWeaponLentOrLockedByTheTryoutIsGrantedNotExchanged) {
  // Knife 211: status 3 on its try-out day (level 5), 2 when locked after it.
  for (int status : {3, 2}) {
    SCOPED_TRACE("status " + std::to_string(status));
    // Puts the knife into the state under test. In the second round it also undoes the first,
    // which left the knife owned with status 1.
    WeaponsDao::getInstance()->serTryOnWeapon(211, status, 5);
    const int piecesBefore = goods->getPlayerPropsNumById(702);
    EXPECT_EQ(goods->addGoods(211, 1, false), (Credited{{211, 1}}));
    EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), 1);
    // The level 5 of the loan does not pass into ownership; the granted knife starts at level 0.
    EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 211"), 0);
    EXPECT_EQ(goods->getPlayerPropsNumById(702), piecesBefore) << "no pieces instead";
  }
  // The same call now gives another answer, because the loop left the knife with status 1. Only
  // that status counts as owned and leads to the exchange, here into 8 of goods 702.
  EXPECT_EQ(goods->addGoods(211, 1, false), (Credited{{702, 8}})) << "now bought: pieces";
}

TEST_F(GoodsDaoTest, APortalSectionCountsItsGoods) {
  GameService::getInstance()->setIsPortal(true);
  goods->addGoods(1, 300, false);
  goods->addGoods(3, 1, false);
  goods->addGoods(4, 2, false);
  goods->addGoods(2, -5, false);
  // Two of the four grants are left out: goods 4 because two were granted at once, and the
  // diamonds, which were taken rather than given.
  EXPECT_EQ(StatisticsService::getInstance()->getHiddenGetedProps(), (Credited{{1, 300}, {3, 1}}))
      << "gold in any amount and other goods one at a time";
}

// Stands in for the battle screen's counters while it lives and records each refresh.
class RecordedCounters : public BattleCounters {
 public:
  // The presenter in place has to be read before this one registers; the other way round the
  // destructor would put back a pointer to the object being destroyed.
  RecordedCounters() : replaced_(registered()) { registerPresenter(this); }
  ~RecordedCounters() override { registerPresenter(replaced_); }
  // A copy would share replaced_, and its destructor would put the old counters back while the
  // original is still in use.
  RecordedCounters(const RecordedCounters&) = delete;
  RecordedCounters& operator=(const RecordedCounters&) = delete;

  // Keeps repeats and order, so a counter refreshed twice by one grant fails the comparison.
  std::vector<int> refreshed;

 private:
  void refreshCounter(Counter counter) override { refreshed.push_back(counter); }

  // Not owned, only remembered so that the destructor can put it back.
  BattleCounters* replaced_;
};

TEST_F(GoodsDaoTest, AGrantRefreshesTheBattleCounterOfItsGoods) {
  struct Case {
    const char* what;
    int goodsId;
    int count;
    std::vector<int> refreshed;
  };
  const Case cases[] = {
      {"gold", 1, 500, {BattleCounters::kGold}},
      {"gold taken", 1, -100, {BattleCounters::kGold}},
      {"grenades", 3, 2, {BattleCounters::kGrenades}},
      {"blood bags", 4, 1, {BattleCounters::kBloodBags}},
      {"big-skill charges", 6, 1, {BattleCounters::kBigSkillCharges}},
      {"diamonds: no counter", 2, 30, {}},
      {"armour: no counter", 5, 1, {}},
      {"stones: no counter", 501, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lives for one case: the list starts empty, and the counters it replaced are registered again
    // before the next case.
    RecordedCounters counters;
    goods->addGoods(c.goodsId, c.count, false);
    // The goods decide which counter is refreshed, not the sign or size of the amount: -100 gold
    // refreshes the gold counter just as 500 does.
    EXPECT_EQ(counters.refreshed, c.refreshed);
  }
}

// A program without the game services' wallet (no AppDelegate::registerLayerSeams) cannot
// credit gold or diamonds: the grant says so in error lines and credits, shows, reports and
// saves nothing.
TEST_F(GoodsDaoTest, WithoutAWalletNoGoldOrDiamondsAreCredited) {
  testing_support::expectErrorLog("no wallet holds the player's gold and diamonds");
  testing_support::expectErrorLog("the grant is not saved; nothing is credited");
  const struct {
    const char* what;
    int goodsId;
    int count;
  } cases[] = {{"gold", 1, 500}, {"gold taken", 1, -100}, {"diamonds", 2, 30}};
  PlayerService* player = PlayerService::getInstance();
  // Taken while the wallet is still registered, as the measure for the checks of memory and file
  // further down.
  const int gold = player->getMoney();
  const int diamonds = player->getDiamond();
  // Takes away the one object through which gold and diamonds are changed. The checks in the loop
  // are EXPECTs, so a failing case does not leave the test before the wallet is registered again.
  CurrencyWallet::registerPresenter(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    EXPECT_EQ(goods->addGoods(c.goodsId, c.count, true), Credited{});
    EXPECT_TRUE(log.contains("goods " + std::to_string(c.goodsId) + " x " +
                             std::to_string(c.count) + ": no wallet"));
  }
  AppDelegate::registerLayerSeams();
  EXPECT_EQ(player->getMoney(), gold);
  EXPECT_EQ(player->getDiamond(), diamonds);
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'money'"), gold);
  EXPECT_EQ(saveInt("SELECT value FROM NavicatDictionary WHERE key = 'medal'"), diamonds);
  EXPECT_EQ(presented.calls(), Calls{});
  EXPECT_EQ(analytics(), std::vector<std::string>{});
  // The same grant succeeds once the wallet is back, so its absence alone was the reason for the
  // refusals.
  EXPECT_EQ(goods->addGoods(1, 500, false), (Credited{{1, 500}})) << "with the wallet again";
}

TEST_F(GoodsDaoTest, TakingMoreThanOwnedLeavesZero) {
  // The answer repeats the amount asked for, -3, although there was nothing to take; what was
  // really applied shows only in the stored count.
  EXPECT_EQ(goods->addGoods(4, -3, false), (Credited{{4, -3}}));
  EXPECT_EQ(storedCount(4), 0) << "a first write never stores a negative count";
  goods->addGoods(4, 5, false);
  // 0 + 5 - 8 would be -3; the count stops at 0, here for an existing row rather than for a first
  // write.
  goods->addGoods(4, -8, false);
  EXPECT_EQ(storedCount(4), 0);
  EXPECT_EQ(goods->getPlayerPropsNumById(4), 0);
}

TEST_F(GoodsDaoTest, DailyActivityPointsAreAlsoWeeklyPoints) {
  goods->addGoods(803, 10, false);
  EXPECT_EQ(storedCount(803), 10);
  // Goods 804 was never granted by name; its 10 come from the grant of goods 803.
  EXPECT_EQ(storedCount(804), 10);
  goods->addGoods(803, -10, false);
  EXPECT_EQ(storedCount(803), 0);
  EXPECT_EQ(storedCount(804), 10) << "a take leaves the weekly points";
}

TEST_F(GoodsDaoTest, ActivityPointsOpenTheChestsTheyReach) {
  // The sample chests: 1 daily at 30, 2 daily at 60, 3 weekly at 300.
  goods->addGoods(803, 40, false);
  // 40 points reach the target of 30 but not that of 60, so chest 1 opens and chest 2 keeps state
  // 0.
  EXPECT_EQ(saveInt("SELECT state FROM PlayerActive WHERE id = 1"), 1);
  EXPECT_EQ(saveInt("SELECT state FROM PlayerActive WHERE id = 2"), 0);
  // Marks chest 1 as claimed directly in the file. The next grant works the states out again, and
  // 41 points must not turn the 2 back into 1, which would offer the reward a second time.
  economy_test::runSave("UPDATE PlayerActive SET state = 2 WHERE id = 1");
  goods->addGoods(803, 1, false);
  EXPECT_EQ(saveInt("SELECT state FROM PlayerActive WHERE id = 1"), 2) << "claimed stays claimed";
  goods->addGoods(803, -41, false);
  // 41 - 41 = 0 lies below 30, and the state falls to 0 even from claimed.
  EXPECT_EQ(saveInt("SELECT state FROM PlayerActive WHERE id = 1"), 0) << "back below target";
}

TEST_F(GoodsDaoTest, WingmanStepsGiveDebris) {
  struct Case {
    // In each case a wingman of the kind is already owned, so the grant is answered with debris
    // (goods 7) and not with the wingman, also when it raises the step. Granting 301 to an owner
    // of 302 gives the 20 debris but keeps 302.
    int owned;
    int granted;
    int debris;
    int ownedAfter;
  };
  // 301 and 302 are the steps 1 and 2 of one kind; step 5 has no debris value.
  const Case cases[] = {
      {301, 302, 20, 302},
      {302, 301, 20, 302},
      {301, 301, 20, 301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.owned) + " then " + std::to_string(c.granted));
    // Leaves no wingman from the case before, so the one granted next is new and gives no debris
    // of its own.
    economy_test::runSave("DELETE FROM Wingman");
    goods->addGoods(c.owned, 1, false);
    // The debris adds up over the cases, so only the difference made by this grant is compared.
    const int debrisBefore = goods->getPlayerPropsNumById(7);
    const Credited credited = goods->addGoods(c.granted, 1, false);
    EXPECT_EQ(credited, (Credited{{7, c.debris}}));
    EXPECT_EQ(storedCount(7), debrisBefore + c.debris);
    EXPECT_EQ(saveInt("SELECT wingmanInfo_id FROM Wingman"), c.ownedAfter);
    // A raise changes the existing row and does not add a second one for the same kind.
    EXPECT_EQ(saveInt("SELECT count(*) FROM Wingman"), 1);
  }
}

TEST_F(GoodsDaoTest, AnEquippedWingmanMovesToTheStepItIsRaisedTo) {
  ASSERT_EQ(goods->addGoods(301, 1, false), (Credited{{301, 1}}));
  PlayerService* player = PlayerService::getInstance();
  // Equipped after the grant and before the raise: the slot holds a wingman id, so it has to
  // follow when 301 becomes 302 or it would name a wingman no longer owned.
  player->setEquipmentWingmanid(301);

  goods->addGoods(302, 1, false);
  EXPECT_EQ(player->getEquipmentWingmanId(), 302);
  goods->addGoods(301, 1, false);
  EXPECT_EQ(player->getEquipmentWingmanId(), 302) << "a lower step leaves the slot";
}

TEST_F(GoodsDaoTest, AWingmanRaiseThatIsNotSavedGivesNoDebrisAndKeepsTheWingman) {
  economy_test::runSave("DELETE FROM Wingman");
  ASSERT_EQ(goods->addGoods(301, 1, false), (Credited{{301, 1}}));
  PlayerService::getInstance()->setEquipmentWingmanid(301);
  const int debrisBefore = goods->getPlayerPropsNumById(7);
  write_fixtures::refuseWrites("Wingman");
  // One refused write is reported by three lines: the failed statement, the raise that was not
  // saved and the grant as a whole.
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("wingman 302: the raise from 301 is not saved");
  testing_support::expectErrorLog("goods 302 x 1: the grant is not saved");

  EXPECT_EQ(goods->addGoods(302, 1, false), Credited{});

  write_fixtures::allowWrites("Wingman");
  // Debris, owned wingman and equipped slot have to stay in step: nothing that follows from the
  // raise may happen when the raise itself is not stored.
  EXPECT_EQ(goods->getPlayerPropsNumById(7), debrisBefore);
  EXPECT_EQ(saveInt("SELECT wingmanInfo_id FROM Wingman"), 301);
  EXPECT_EQ(PlayerService::getInstance()->getEquipmentWeaponId(PlayerService::kWingmanSlot), 301)
      << "the equipped wingman does not move to a step the file does not hold";
}

TEST_F(GoodsDaoTest, BoxesBeyondTheFreeSlotsAreNotCredited) {
  // The sample slots: two open to everyone, one from VIP 1, one from VIP 3; a new player is VIP
  // 0, so three boxes find two slots.
  economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder(kNotices);
  // The credited number is the number of boxes that found a slot, 2 of 3, and the count, the slots
  // and the presentation below all have to agree with it.
  EXPECT_EQ(goods->addGoods(811, 3, true), (Credited{{811, 2}}));
  EXPECT_EQ(storedCount(811), 2);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTreasure WHERE treasureId = 811"), 2);
  EXPECT_EQ(presented.goodsCalls(), Calls{goodsCall(811, 2)});
  // Clears the analytics only. The presentations are kept, so the size of 1 expected below is
  // still the one from the first grant.
  economy_test::clearHostCalls();
  EXPECT_TRUE(goods->addGoods(812, 1, true).empty()) << "every usable slot is full";
  // -1 and not 0: the refused box does not even create a row for its count.
  EXPECT_EQ(storedCount(812), -1);
  EXPECT_TRUE(analytics().empty());
  EXPECT_EQ(presented.goodsCalls().size(), 1u) << "nothing shown for a box that did not arrive";
  notices->release();
}

TEST_F(GoodsDaoTest, ArmourIsCappedByItsCatalogueRow) {
  // The cap is the power of goods 5 in the catalogue: 300.
  struct Case {
    int before;
    int amount;
    int rest;
    int after;
  };
  const Case cases[] = {
      {0, 100, 0, 100},
      {250, 100, 50, 300},
      {300, 40, 40, 300},
      {100, -150, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
    PlayerProps* armour = goods->getPlayerProps(5);
    ASSERT_NE(armour, nullptr);
    // Sets the starting value on the row itself, so the case begins at an exact count whatever the
    // one before left.
    armour->setNum(c.before);
    ASSERT_TRUE(goods->saveOrUpdate(armour, true));
    EXPECT_EQ(goods->getTheRestOfTheDefenseValue(c.amount), c.rest);
    EXPECT_EQ(storedCount(5), c.after);
  }
  goods->repairPropsAction(5, 0);
  EXPECT_EQ(storedCount(5), 0);
}

TEST_F(GoodsDaoTest, AnArmourGrantCreditsOnlyWhatFitsBelowTheCap) {
  // A card draw's armour once raised a full armour to 306 of 300.
  struct Case {
    int before;
    int granted;
    int credited;
  };
  const Case cases[] = {{0, 100, 100}, {250, 100, 50}, {300, 6, 0}, {200, -50, -50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.granted));
    PlayerProps* armour = goods->getPlayerProps(5);
    ASSERT_NE(armour, nullptr);
    armour->setNum(c.before);
    ASSERT_TRUE(goods->saveOrUpdate(armour, true));
    EXPECT_EQ(goods->addGoods(5, c.granted, false), (std::map<int, int>{{5, c.credited}}));
    // Ties the answer to the file: the count may change by the credited amount and by no other.
    EXPECT_EQ(storedCount(5), c.before + c.credited);
  }
}

TEST_F(GoodsDaoTest, ACountedItemsRowIsMissingUntilGrantedAndFoundWhileItWaitsForTheCommit) {
  EXPECT_TRUE(goods->lookUpPlayerProps(GoodsDao::kGrenade).missing());
  // A missing row is answered with a record whose id is -1, not with null, so a caller has to test
  // the id to know whether the goods were ever granted.
  EXPECT_EQ(goods->getPlayerPropsById(GoodsDao::kGrenade)->getId(), -1) << "the blank record";

  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  goods->addGoods(GoodsDao::kGrenade, 4, false);
  // The lookup has to see the queue as well as the file. If it answered missing here, a second
  // grant would start again from zero.
  const Lookup<PlayerProps> waiting = goods->lookUpPlayerProps(GoodsDao::kGrenade);
  ASSERT_TRUE(waiting.found()) << "the new row that waits for the commit";
  EXPECT_EQ(waiting.record()->getNum(), 4);
  EXPECT_EQ(storedCount(GoodsDao::kGrenade), -1);

  ASSERT_TRUE(DataBaseService::getInstance()->commit());
  const Lookup<PlayerProps> stored = goods->lookUpPlayerProps(GoodsDao::kGrenade);
  ASSERT_TRUE(stored.found());
  EXPECT_EQ(stored.record()->getNum(), 4);
}

TEST_F(GoodsDaoTest, ACountedItemsRowThatCannotBeReadIsNotTakenForAMissingOne) {
  testing_support::expectErrorLog("no such table: PlayerProps");
  economy_test::runSave("DROP TABLE PlayerProps");

  // Failed is a third answer beside found and missing. getPlayerPropsById() passes the difference
  // on, with null for a failed read and the blank record for a missing row, but the plain count is
  // 0 in both cases.
  EXPECT_TRUE(goods->lookUpPlayerProps(GoodsDao::kGrenade).failed());
  EXPECT_EQ(goods->getPlayerPropsById(GoodsDao::kGrenade), nullptr);
  EXPECT_EQ(goods->getPlayerPropsNumById(GoodsDao::kGrenade), 0);
  // Creating a first row is right only when the row is known to be missing, so the change is
  // turned down and reported as not saved.
  EXPECT_FALSE(goods->changePlayerProps(GoodsDao::kGrenade, 5, true).saved)
      << "no first count is written over a row that could not be read";
}

TEST_F(GoodsDaoTest, TheGoodsObjectIsNullForGoodsOutsideTheCatalogue) {
  ASSERT_NE(goods->getGoodsObject(501), nullptr);
  EXPECT_EQ(goods->getGoodsObject(501)->getId(), 501);
  // The two lookups answer an unknown id differently: findById() with a blank record of id -1,
  // getGoodsObject() with null.
  EXPECT_EQ(goods->findById(9999)->getId(), -1);
  EXPECT_EQ(goods->getGoodsObject(9999), nullptr);
  EXPECT_EQ(goods->getGoodsObject(0), nullptr);
}

TEST_F(GoodsDaoTest, IconPathsByGoodsRange) {
  // The number in a path is not always the goods id: weapons and skins use their id, while goods
  // 503 is drawn as stone_2 and goods 803 as stone_5. Weapons also differ by prefix, gun, pistol
  // or knife.
  const std::map<int, std::string> cases = {
      {1, "ui/giftpack/icon_gold.png"}, {2, "ui/giftpack/icon_diamond.png"},
      {3, "ui/props/prop_10001.png"},   {4, "ui/props/prop_10002.png"},
      {6, "ui/props/prop_10003.png"},   {7, "ui/props/wingman_debris.png"},
      {10, "ui/weapon/gun_10.png"},     {110, "ui/weapon/pistol_110.png"},
      {211, "ui/weapon/knife_211.png"}, {503, "ui/props/stone_2.png"},
      {1120, "ui/skin/skin_1120.png"},  {803, "ui/props/stone_5.png"},
  };
  for (const auto& [goodsId, path] : cases)
    EXPECT_EQ(goods->findGoodsPath(goodsId), path) << goodsId;
}

TEST_F(GoodsDaoTest, TheMarketHoldsOneOfferOfEveryType) {
  // The offers are drawn at random; a fixed seed makes every run of the test look at the same
  // draw.
  GameRandom::seed(7);
  // The first request builds the market, as none has been made before it.
  const ModelArray market = goods->getPlayerMarketInfo();
  ASSERT_EQ(market.size(), GoodsDao::kMarketTypes);
  std::set<int> types;
  for (ModelBase* record : market) {
    auto* offer = static_cast<PlayerMarket*>(record);
    EXPECT_EQ(offer->getIsBuy(), 0);
    types.insert(offer->getRandMarketInfo()->getType());
  }
  // The number of offers equals the number of different types, so no type occurs twice; with the
  // smallest being 1 and the largest kMarketTypes, each type in between has exactly one offer.
  EXPECT_EQ(types.size(), static_cast<size_t>(GoodsDao::kMarketTypes));
  EXPECT_EQ(*types.begin(), 1);
  EXPECT_EQ(*types.rbegin(), GoodsDao::kMarketTypes);

  // Marks every offer as bought, so the market built by updatePlayerMarket() can be told from this
  // one: its offers have to come with isBuy 0 and replace the old rows, not add to them.
  economy_test::runSave("UPDATE PlayerMarket SET isBuy = 1");
  EXPECT_EQ(goods->getPlayerMarketInfo().size(), GoodsDao::kMarketTypes) << "no rebuild";
  goods->updatePlayerMarket();
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerMarket"), GoodsDao::kMarketTypes);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerMarket WHERE isBuy = 1"), 0) << "a fresh market";
}

TEST_F(GoodsDaoTest, AMarketTypeWithoutOffersIsSkipped) {
  // Takes the offers away before the market is built, so the draw for type 2 has nothing to choose
  // from.
  economy_test::runConfig("DELETE FROM RandMarketInfo WHERE type = 2");
  GameRandom::seed(7);
  goods->updatePlayerMarket();
  std::set<int> types;
  for (ModelBase* record : DataBaseService::getInstance()->findAll(PlayerMarket::CLAZZ))
    types.insert(static_cast<PlayerMarket*>(record)->getRandMarketInfo()->getType());
  // One type fewer and not an empty market: the gap does not stop the types after it from being
  // drawn.
  EXPECT_EQ(types.size(), static_cast<size_t>(GoodsDao::kMarketTypes - 1));
  EXPECT_EQ(types.count(2), 0u);
}

TEST_F(GoodsDaoTest, TheSameSeedBuildsTheSameMarket) {
  auto build = [this] {
    // The seed is set again for each build, since the first build uses up random numbers and the
    // second would otherwise continue from there.
    GameRandom::seed(42);
    goods->updatePlayerMarket();
    std::vector<int> offers;
    for (ModelBase* record : DataBaseService::getInstance()->findAll(PlayerMarket::CLAZZ))
      offers.push_back(static_cast<PlayerMarket*>(record)->getRandMarketInfo()->getId());
    return offers;
  };
  // Compares the offers with their order, so the builds have to agree in the sequence of the rows
  // as well as in the choice.
  EXPECT_EQ(build(), build());
}

}  // namespace

namespace {

// Uses no fixture, because it only reads tables and grants nothing.
TEST(GoodsCatalogueTest, EveryGoodsThePackageGrantsHasACatalogueRow) {
  // The goods dialog names and draws each goods by its catalogue row.
  const char* const sources[] = {"SELECT itemId FROM RandMarketInfo",
                                 "SELECT item_id FROM GiftBagItemsInfo",
                                 "SELECT goodsid FROM CrossDrawInfo",
                                 "SELECT itemId1 FROM TreasureInfo",
                                 "SELECT itemId2 FROM TreasureInfo",
                                 "SELECT itemId3 FROM TreasureInfo",
                                 "SELECT itemId4 FROM TreasureInfo",
                                 "SELECT itemId1 FROM ActivityRewardInfo",
                                 "SELECT itemId2 FROM ActivityRewardInfo",
                                 "SELECT itemId3 FROM ActivityRewardInfo",
                                 "SELECT itemId4 FROM ActivityRewardInfo",
                                 "SELECT id FROM GunInfo",
                                 "SELECT id FROM WeaponInfo",
                                 "SELECT id FROM WingmanInfo"};
  for (const char* source : sources) {
    // EXCEPT takes the catalogue's ids and then 0, which stands for no goods, out of the source's
    // ids, and it drops repeats. A source with 1, 0, 9999 and 9999 and a catalogue that knows 1
    // would leave 9999 alone and answer 1, so the number counts different missing ids, not rows.
    const int missing = DataBaseService::getInstance()->findByAggregate(
        std::string("SELECT count(*) FROM (") + source +
            " EXCEPT SELECT id FROM GoodsInfo EXCEPT SELECT 0)",
        true, false);
    EXPECT_EQ(missing, 0) << source;
  }
}

}  // namespace
