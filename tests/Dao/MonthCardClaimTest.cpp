// One day's claim of a month card, on a fixed clock: the claim is recorded before anything is
// granted, a second claim in a row grants nothing, the last day ends the card, a claim the
// save refuses grants nothing and can be made again once the save takes it, and a granted
// claim, and only a granted one, counts for the card's daily task.
#include "Dao/MonthCardClaim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/ClaimServices.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/PayInfoDao.h"
#include "Model/Config/TaskInfo.h"
#include "Model/Data/MonthCard.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/TaskInfoFinder.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/ClaimServicesBridge.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "support/LocalTime.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

constexpr int64_t kDayMillis = 24LL * 60 * 60 * 1000;

// A card row as the save file holds it.
struct CardRow {
  // The braces in the tests follow this order: {2, 1, 2026, 3, 10} is status 2 and one claim made,
  // dated 10 March 2026. In the rows below, status 1 is a card that can be claimed, 2 one claimed
  // for the day and 0 one that is not running.
  int status, getNum, year, month, day;
  bool operator==(const CardRow& other) const {
    return status == other.status && getNum == other.getNum && year == other.year &&
           month == other.month && day == other.day;
  }
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CardRow.
// Failed comparisons then show named fields instead of raw bytes.
void PrintTo(const CardRow& row, std::ostream* out) {
  *out << "status " << row.status << ", getNum " << row.getNum << ", " << row.year << "-"
       << row.month << "-" << row.day;
}

// Reads each column from the save with its own query, so the checks see what was written and not
// the card object in memory.
CardRow savedRow(int id) {
  auto column = [id](const char* name) {
    return saveInt(std::string("SELECT ") + name +
                   " FROM MonthCard WHERE id = " + std::to_string(id));
  };
  return {column("status"), column("getNum"), column("year"), column("month"), column("day")};
}

// What the shop screens do: change the live row and write it at once.
void setRow(int id, const CardRow& row) {
  // The row must exist, as the result is used without a check; the tests pass ids 1 and 2.
  auto* card = static_cast<MonthCard*>(DataBaseService::getInstance()->findUniqueByProperty(
      MonthCard::CLAZZ, "id", id, nullptr, true));
  card->setStatus(row.status);
  card->setGetNum(row.getNum);
  card->setYear(row.year);
  card->setMonth(row.month);
  card->setDay(row.day);
  // A failing ASSERT leaves only this helper. The test is marked as failed but goes on after the
  // call.
  ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(card, true, true));
}

// What the two cards can grant, taken before and after a claim and compared by difference.
struct Holdings {
  int gold, diamonds, grenades, bloodBags;
};

Holdings holdings() {
  PlayerService* player = PlayerService::getInstance();
  GoodsDao* goods = GoodsDao::getInstance();
  return {player->getMoney(), player->getDiamond(),
          goods->getPlayerPropsNumById(GoodsDao::kGrenade),
          goods->getPlayerPropsNumById(GoodsDao::kBloodBag)};
}

// Connects the claim to the real game services and the host reporter, on a fixed clock. Tests that
// need something else override it after SetUp.
class MonthCardClaimTest : public testing::Test {
 protected:
  void SetUp() override {
    // Noon local time on 10 March 2026. The rows store a local date, and from noon a step of 24
    // hours lands on the next date.
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 10, 12) * 1000);
    ClaimServices::registerPresenter(ClaimServicesBridge::getInstance());
    AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
  }
  void TearDown() override {
    // These registrations and the clock are global, so they are undone here; otherwise later tests
    // would run with them.
    AnalyticsReporter::registerPresenter(nullptr);
    ClaimServices::registerPresenter(nullptr);
    GameClock::useSystemClock();
  }

  // Claims go by pay type, not by row id: type 16 is stored in row 1 and type 15 in row 2.
  bool claim(int payType) { return PayInfoDao::getInstance()->rewardCard(payType); }

  testing_support::RecordingPresenters presented_;
  economy_test::NoticeRecorder notices_{{"check_tips"}};
};

// The sample cards: 16 gives 100 diamonds, 2000 gold and a grenade a day; 15 gives 200
// diamonds, 5000 gold and a blood bag; both last 30 days.
struct CardCase {
  // One card as the parameterised test needs it: the pay type to claim with, the row to check and
  // the day's reward. The item comes as a single piece, goods 3 or 4.
  const char* name;
  int payType;
  int rowId;
  int diamonds, gold, itemId;
};

// Deriving from both keeps the set-up above and adds the parameter, so one test body runs for each
// card.
class MonthCardFirstClaimTest : public MonthCardClaimTest,
                                public testing::WithParamInterface<CardCase> {};

TEST_P(MonthCardFirstClaimTest, RecordsTheDayThenGrantsItsRewardInOneDialog) {
  const CardCase& c = GetParam();
  const Holdings before = holdings();
  economy_test::clearHostCalls();

  ASSERT_TRUE(claim(c.payType));

  // The sample row starts at all zeros, so the first claim takes the count to 1 and stamps the
  // current date.
  EXPECT_EQ(savedRow(c.rowId), (CardRow{2, 1, 2026, 3, 10}));
  const Holdings after = holdings();
  EXPECT_EQ(after.diamonds, before.diamonds + c.diamonds);
  EXPECT_EQ(after.gold, before.gold + c.gold);
  // The sum covers either card: exactly one piece more in total, whether it is the grenade or the
  // blood bag.
  EXPECT_EQ(after.grenades + after.bloodBags, before.grenades + before.bloodBags + 1);
  // The whole reward must appear in one call, listed as gold, diamonds, item. Three separate
  // dialogs would fail here.
  EXPECT_EQ(presented_.goodsCalls(),
            std::vector<std::string>{testing_support::goodsListCall(
                {{GoodsDao::kGold, c.gold}, {GoodsDao::kDiamond, c.diamonds}, {c.itemId, 1}})});
  EXPECT_EQ(notices_.seen().back(), "check_tips");
  const std::vector<std::string> calls = economy_test::analytics();
  EXPECT_NE(
      std::find(calls.begin(), calls.end(), "onEvent 2 \"" + std::to_string(c.diamonds) + "\" 2"),
      calls.end());
  EXPECT_EQ(UiService::getInstance()->getDay(), 10) << "the claim took the network time";
}

// The generator names the runs after the card. gtest accepts only unique names made of letters,
// digits and underscores, so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(SampleCards, MonthCardFirstClaimTest,
                         testing::Values(CardCase{"FirstCard", 16, 1, 100, 2000, 3},
                                         CardCase{"SecondCard", 15, 2, 200, 5000, 4}),
                         [](const testing::TestParamInfo<CardCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MonthCardClaimTest, AClaimMadeTwiceInARowGrantsOnce) {
  ASSERT_TRUE(claim(16));
  // Taken after the first claim, so any difference below comes from the second one.
  const Holdings once = holdings();

  EXPECT_FALSE(claim(16));

  EXPECT_EQ(savedRow(1), (CardRow{2, 1, 2026, 3, 10}));
  EXPECT_EQ(holdings().diamonds, once.diamonds);
  EXPECT_EQ(holdings().gold, once.gold);
  EXPECT_EQ(presented_.goodsCalls().size(), 1u);
}

TEST_F(MonthCardClaimTest, TheNextDaysClaimCountsOnAndTakesThatDate) {
  ASSERT_TRUE(claim(16));
  // The clock moves to 11 March, but the row keeps the 10th until the claim, so the new date
  // checked below can only come from the claim.
  GameClock::advanceMillis(kDayMillis);
  setRow(1, {1, 1, 2026, 3, 10});  // the shop screens: claimable again

  ASSERT_TRUE(claim(16));

  // The count goes on from 1 to 2 instead of starting over.
  EXPECT_EQ(savedRow(1), (CardRow{2, 2, 2026, 3, 11}));
}

TEST_F(MonthCardClaimTest, TheThirtiethClaimEndsTheCardAfterGrantingTheDay) {
  // 29 of the 30 days are claimed, the last one yesterday, so the next claim is the final one.
  setRow(1, {1, 29, 2026, 3, 9});
  const Holdings before = holdings();

  ASSERT_TRUE(claim(16));

  // The end resets status and count to 0 but keeps the date of the claim. That sets the ended card
  // apart from one that was never claimed, whose date is all zeros.
  EXPECT_EQ(savedRow(1), (CardRow{0, 0, 2026, 3, 10}));
  EXPECT_EQ(holdings().diamonds, before.diamonds + 100);

  // Claimed again at once, the ended card does not start over.
  EXPECT_FALSE(claim(16));
  EXPECT_EQ(holdings().diamonds, before.diamonds + 100);

  // Bought again the same day, it starts at once.
  ASSERT_TRUE(PayInfoDao::getInstance()->AddPayNum(16));
  ASSERT_TRUE(claim(16));
  // The count starts again at 1, and the date left by the old card does not hold back the newly
  // bought one.
  EXPECT_EQ(savedRow(1), (CardRow{2, 1, 2026, 3, 10}));
  // 200 is the last day of the old card plus the first day of the new one, 100 each.
  EXPECT_EQ(holdings().diamonds, before.diamonds + 200);
}

TEST_F(MonthCardClaimTest, AClaimWhoseWriteFailsGrantsNothing) {
  const Holdings before = holdings();
  // The refusal hits the card's own row, which is the record that has to exist before anything is
  // granted.
  write_fixtures::refuseWrites("MonthCard");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("nothing is granted");

  EXPECT_FALSE(claim(16));

  // All zeros is the sample state, so no part of the claim reached the save.
  EXPECT_EQ(savedRow(1), (CardRow{0, 0, 0, 0, 0}));
  EXPECT_EQ(holdings().diamonds, before.diamonds);
  EXPECT_EQ(holdings().gold, before.gold);
  EXPECT_TRUE(presented_.goodsCalls().empty());

  // Nothing of the refused claim stays behind: once the save takes it, the claim is made.
  write_fixtures::allowWrites("MonthCard");
  ASSERT_TRUE(claim(16));
  EXPECT_EQ(savedRow(1), (CardRow{2, 1, 2026, 3, 10}));
}

TEST_F(MonthCardClaimTest, TheLastDayWhoseWriteFailsLeavesTheCardRunning) {
  // The final day writes more than the card row: it also writes a key of the dictionary table, and
  // that is the write refused in this test.
  setRow(1, {1, 29, 2026, 3, 9});
  UiService::getInstance()->setTimeNetSuccess();  // the run's first network time, stored
  // Must come after setTimeNetSuccess, which stores its time. With the table already refusing
  // writes, that call would fail before the claim is tried.
  write_fixtures::refuseWrites("NavicatDictionary");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("is not saved");
  testing_support::expectErrorLog("the save key return_time is not written");

  EXPECT_FALSE(claim(16));

  // The MonthCard table accepts writes here, yet the row still shows 29 claims. The end of the
  // card is thus kept only together with the dictionary key, and the thirtieth day remains to be
  // claimed.
  EXPECT_EQ(savedRow(1), (CardRow{1, 29, 2026, 3, 9}));
  EXPECT_TRUE(presented_.goodsCalls().empty());
}

TEST_F(MonthCardClaimTest, OnlyTheTwoCardsCanBeClaimed) {
  const Holdings before = holdings();

  // Neither 5 nor 0 is the pay type of a month card, so the claim must stop without touching
  // either row.
  EXPECT_FALSE(claim(5));
  EXPECT_FALSE(claim(0));

  EXPECT_EQ(savedRow(1), (CardRow{0, 0, 0, 0, 0}));
  EXPECT_EQ(savedRow(2), (CardRow{0, 0, 0, 0, 0}));
  EXPECT_EQ(holdings().diamonds, before.diamonds);
  EXPECT_TRUE(presented_.goodsCalls().empty());
}

TEST_F(MonthCardClaimTest, WithoutTheGameServicesTheClaimIsDatedByTheGameClock) {
  // Takes back the bridge that SetUp registered. The claim then has no network time to ask for,
  // but must still be dated and saved.
  ClaimServices::registerPresenter(nullptr);

  ASSERT_TRUE(claim(15));

  EXPECT_EQ(savedRow(2), (CardRow{2, 1, 2026, 3, 10}));
}

// Today's task list holds the sample tasks 8 (a claim of card 16, type 14) and 9 (a claim of
// card 15, type 15), each as its configuration row sets it, with the target given.
class MonthCardTaskTest : public MonthCardClaimTest {
 protected:
  // The ids double as the row ids of PlayerTask, which is why stored() can look a task up by its
  // id.
  static constexpr int kFirstCardTask = 8;
  static constexpr int kSecondCardTask = 9;

  // Builds both tasks from their configuration, saves them and hands them to TaskService. A
  // failing ASSERT here makes gtest skip the test body, so no test runs on half a list.
  void SetUp() override {
    MonthCardClaimTest::SetUp();
    ModelArray list;
    for (const int taskId : {kFirstCardTask, kSecondCardTask}) {
      const TaskInfo* info = TaskInfoFinder::byTaskId(taskId).record();
      ASSERT_NE(info, nullptr) << "sample task " << taskId;
      engine::RefPtr<PlayerTask> task = engine::makeRef<PlayerTask>();
      task->setId(taskId);
      task->setTaskId(taskId);
      task->setTaskType(info->getTaskType());
      task->setTarget(info->getTaskMubiao());
      // The row is saved up front, so stored() finds it before any claim has counted.
      ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(task.get(), true, true));
      // Keeps a reference to the very object that goes into the service's list, so setTarget() can
      // change it later.
      tasks_.push_back(task);
      list.pushBack(task.get());
    }
    TaskService::getInstance()->setPlayTasks(list);
  }
  // (progress, state) of the task as the save holds it.
  static std::pair<int, int> stored(int taskId) {
    const std::string where = " FROM PlayerTask WHERE id = " + std::to_string(taskId);
    return {saveInt("SELECT jindu" + where), saveInt("SELECT isDo" + where)};
  }
  // Changes the object in memory only; the save keeps the target from the configuration.
  void setTarget(int taskId, int target) {
    for (const engine::RefPtr<PlayerTask>& task : tasks_) {
      if (task->getId() == taskId)
        task->setTarget(target);
    }
  }

  std::vector<engine::RefPtr<PlayerTask>> tasks_;
};

TEST_F(MonthCardTaskTest, AClaimCompletesTheDailyTaskOfItsCardOnly) {
  struct Case {
    int payType;
    int completed;  // the task the claim completes
    int other;
  };
  for (const Case& c :
       {Case{16, kFirstCardTask, kSecondCardTask}, Case{15, kSecondCardTask, kFirstCardTask}}) {
    SCOPED_TRACE(c.payType);
    // A snapshot instead of zeros: in the second pass the other task is the one completed in the
    // first, and it must stay at (1, 1).
    const std::pair<int, int> otherBefore = stored(c.other);

    ASSERT_TRUE(claim(c.payType));

    // One claim reaches the configured target, so progress and state are both 1.
    EXPECT_EQ(stored(c.completed), std::make_pair(1, 1)) << "claimable";
    EXPECT_EQ(stored(c.other), otherBefore);
  }
}

TEST_F(MonthCardTaskTest, ARefusedClaimCountsForNoTask) {
  // With a target of 3 a single claim leaves the task open at (1, 0). A refused claim that counted
  // by mistake would then show as progress 2.
  setTarget(kFirstCardTask, 3);
  ASSERT_TRUE(claim(16));
  ASSERT_EQ(stored(kFirstCardTask), std::make_pair(1, 0));

  EXPECT_FALSE(claim(16)) << "claimed today already";
  EXPECT_EQ(stored(kFirstCardTask), std::make_pair(1, 0));

  // A new day and a claimable row remove every other reason to refuse, so the failed write alone
  // stops this claim.
  GameClock::advanceMillis(kDayMillis);
  setRow(1, {1, 1, 2026, 3, 10});
  write_fixtures::refuseWrites("MonthCard");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("nothing is granted");
  EXPECT_FALSE(claim(16)) << "not saved";
  write_fixtures::allowWrites("MonthCard");
  EXPECT_EQ(stored(kFirstCardTask), std::make_pair(1, 0));
}

TEST_F(MonthCardTaskTest, TheLastClaimOfACardCountsToo) {
  setRow(2, {1, 29, 2026, 3, 9});

  ASSERT_TRUE(claim(15));

  // The card is back at status 0 by now, so the task must be counted for the claim itself and not
  // by looking for a running card.
  EXPECT_EQ(savedRow(2), (CardRow{0, 0, 2026, 3, 10}));
  EXPECT_EQ(stored(kSecondCardTask), std::make_pair(1, 1));
}

}  // namespace
