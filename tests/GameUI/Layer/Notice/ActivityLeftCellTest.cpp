// The activity tab on the sample notices: the red dot of every notice type and of a
// returning-player tab, the badge by "isShowLimit", a press (its callback, its analytics, the
// once-only dots of the discount and VIP-gift tabs) and the red dot's upkeep while in a scene.
#include "GameUI/Layer/Notice/ActivityLeftCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/NoticeDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/TimeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/support/RunningScene.h"
#include "support/LocalTime.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

// Every test runs in this language, and the money-spent rows of the red-dot table depend on it:
// their first tier is 1 in English.
constexpr int kEnglish = 2;

using testing_support::holdGoods;
using testing_support::setDiamonds;
using testing_support::setSavedFloat;
using testing_support::setSavedInt;
using testing_support::setSavedText;

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

class ActivityLeftCellTest : public engine_testing::RunningScene {
 protected:
  // Settings that the tabs and Daos read are put in place before any test makes a tab. A tab works
  // out its dot from the save and the date, so the language, the clock and the random seed are all
  // fixed here.
  void SetUp() override {
    RunningScene::SetUp();
    // The writable directory's Resources is listed ahead of the packaged one.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    // localSeconds gives seconds and the clock takes milliseconds, hence the factor of 1000. Noon
    // on a fixed day keeps the date from turning while a test runs, which the once-a-day dots rely
    // on.
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 4, 12) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
    GameRandom::seed(20260304);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
  }

  // Uses EXPECT and a null return because the ASSERT macros only work in functions that return
  // void. A test must therefore check the result before it uses the tab.
  ActivityLeftCell* tabOf(int noticeType, ActivityLeftCell::SelectCallback callback = {}) {
    ActivityLeftCell* cell = ActivityLeftCell::createInstance();
    EXPECT_NE(cell, nullptr);
    if (!cell)
      return nullptr;
    // The list holds a counted reference for the length of the test, so the raw pointer returned
    // stays usable even when the tab is in no scene or has been removed from one.
    cells_.emplace_back(cell);
    cell->initNoticeData(NoticeDao::getInstance()->getNoticeInfoByType(noticeType),
                         std::move(callback));
    return cell;
  }
  // Calls the click handler directly with a null sender. No touch passes through the button, so
  // whether the button is enabled plays no part in these presses.
  static void press(ActivityLeftCell* cell) {
    cell->onClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  // Gives null when no node has that name and also when the node is of another type, so a wrong
  // type argument looks the same as a missing node.
  template <typename T>
  static T* member(ActivityLeftCell* cell, const char* name) {
    return dynamic_cast<T*>(cell->getNodeFromMap(name));
  }

  std::vector<engine::RefPtr<ActivityLeftCell>> cells_;
};

// The rows run in order within one test, and SetUp is not repeated between them. Whatever a row
// saves is still there for the rows after it, so moving, adding or removing a row can change what
// later rows really test.
TEST_F(ActivityLeftCellTest, EachNoticeTypesRedDotFollowsItsActivity) {
  struct Case {
    const char* what;
    int type;
    // A failed ASSERT inside one of these lambdas ends only the lambda. The loop still goes on to
    // make the tab and check its dot, so one broken setup can give two failures for the same row.
    std::function<void()> state;
    bool shown;
  };
  const Case cases[] = {
      {"today not signed", 1, [] {}, true},
      {"today signed", 1, [] { ASSERT_TRUE(PlayerLoginDao::getInstance()->Receive()); }, false},
      {"seven-day gift of a new day", 6, [] {}, true},
      {"seven-day gift taken today", 6,
       [] { ASSERT_TRUE(TimeUtil::todayIsDo("isSevenDayReward", true)); }, false},
      {"exchange affordable", 7, [] { holdGoods(701, 10); }, true},
      {"every exchange of the day made", 7,
       [] {
         // The goods given by the row before are still held, so the exchange stays affordable and
         // only these two counts can turn the dot off.
         setSavedInt("exchange_1", 99);
         setSavedInt("exchange_2", 99);
       },
       false},
      {"discount affordable", 8, [] { setDiamonds(1000); }, true},
      {"discount without diamonds", 8, [] { setDiamonds(0); }, false},
      {"discount affordable after its tab was opened", 8,
       [] {
         // The row before left no diamonds. They are given back first, or the dot would be off for
         // want of diamonds and the flag would go untested.
         setDiamonds(1000);
         NoticeDao::getInstance()->setIsDiscountTipsShow(false);
       },
       false},
      {"VIP gift open", 10,
       [] {
         // Both values stay in the save for the next row, which changes nothing but the flag. That
         // makes the flag the one reason for its dot to go off.
         setSavedFloat("BuyCount", 100000.0f);
         setDiamonds(100000);
       },
       true},
      {"VIP gift open after its tab was opened", 10,
       [] { NoticeDao::getInstance()->setIsVipGiftTipsShow(false); }, false},
      {"money spent below the first tier", 12,
       [] {
         // With the three gift keys at 0 and 0.5 spent, the sum is short of the first tier of 1.
         // The next row changes only the sum, from 0.5 to 1.0, so the pair shows that reaching the
         // tier exactly is enough.
         for (const char* key : {"rmb_gift_1", "rmb_gift_2", "rmb_gift_3"}) setSavedInt(key, 0);
         setSavedFloat("activity_cost_rmb", 0.5f);
       },
       false},
      {"money spent reaches the first tier (1 in English)", 12,
       [] { setSavedFloat("activity_cost_rmb", 1.0f); }, true},
      {"499 diamonds spent", 13, [] { setSavedInt("cost_diamond", 499); }, false},
      {"500 diamonds spent", 13, [] { setSavedInt("cost_diamond", 500); }, true},
      {"nothing recharged today", 14, [] { setSavedText("today_cost_rmb", "0"); }, false},
      {"recharged today", 14, [] { setSavedText("today_cost_rmb", "6"); }, true},
      {"no month card", 15, [] {}, false},
      {"month card claimable", 15,
       [] { economy_test::runSave("UPDATE MonthCard SET status = 1 WHERE id = 2"); }, true},
      {"nothing paid yet", 16, [] { setSavedFloat("BuyCount", 0.0f); }, false},
      {"first recharge made", 16, [] { setSavedFloat("BuyCount", 6.0f); }, true},
      {"a type without a test", 99, [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The state must be in place before initNoticeData, because the dot is read straight after it
    // and nothing here asks the tab to refresh.
    c.state();
    ActivityLeftCell* cell = ActivityLeftCell::createInstance();
    ASSERT_NE(cell, nullptr);
    engine::RefPtr<ActivityLeftCell> held(cell);
    NoticeDao* notices = NoticeDao::getInstance();
    engine::RefPtr<NoticeInfo> notice(notices->getNoticeInfoByType(c.type));
    // This row uses a notice built by hand, so the tab gets a real object of type 99 whatever the
    // Dao gave for that type.
    if (c.type == 99) {
      notice = engine::makeRef<NoticeInfo>();
      notice->setNoticeType(99);
    }
    cell->initNoticeData(notice.get(), {});
    EXPECT_EQ(cell->isRedDotShown(), c.shown);
  }
}

// The values 0 and 3 sit on either side of the two that show the badge, so a test for "not zero"
// or "at least one" in the tab would fail here.
TEST_F(ActivityLeftCellTest, TheBadgeShowsForShowLimitsOneAndTwoOnly) {
  struct Case {
    int showLimit;
    bool shown;
  };
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{0, false}, Case{3, false}}) {
    SCOPED_TRACE(c.showLimit);
    const engine::RefPtr<NoticeInfo> notice = engine::makeRef<NoticeInfo>();
    notice->setNoticeType(99);
    // This is a key, not the text to show: the title must be its translation. A returning-player
    // tab given the same string shows it unchanged, as the next test checks.
    notice->setButttonText("NOTICE_GO");
    notice->setIsShowLimit(c.showLimit);
    ActivityLeftCell* cell = ActivityLeftCell::createInstance();
    ASSERT_NE(cell, nullptr);
    engine::RefPtr<ActivityLeftCell> held(cell);
    cell->initNoticeData(notice.get(), {});
    auto* badge = member<engine::Sprite>(cell, "labelSprite");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->isVisible(), c.shown);
    EXPECT_EQ(member<engine::Label>(cell, "titleLabel")->getString(),
              LanguageService::getInstance()->getInternationString("NOTICE_GO"));
    // Compares pointers: the tab must hand back the very notice it was given, not an equal copy.
    EXPECT_EQ(cell->getNoticeInfo(), notice.get());
  }
}

TEST_F(ActivityLeftCellTest, AReturningPlayerTabShowsItsTitleAsGivenAndItsTasksRedDot) {
  int picked = -1;
  ActivityLeftCell* cell = ActivityLeftCell::createInstance();
  ASSERT_NE(cell, nullptr);
  engine::RefPtr<ActivityLeftCell> held(cell);
  // The callback only stores the index, so picked stays at -1 until a press. The scroll flag is
  // checked inside because a press must not ask the list to scroll.
  cell->initReturnData("NOTICE_GO", 2, [&picked](int index, bool scroll) {
    EXPECT_FALSE(scroll);
    picked = index;
  });
  EXPECT_EQ(cell->getMode(), ActivityLeftCell::kReturnMode);
  EXPECT_EQ(member<engine::Label>(cell, "titleLabel")->getString(), "NOTICE_GO");
  EXPECT_EQ(member<engine::Label>(cell, "timeLabel")->getString(), "");
  EXPECT_FALSE(member<engine::Sprite>(cell, "labelSprite")->isVisible());
  EXPECT_FALSE(cell->isRedDotShown());

  // The sample set's welcome gift (index 1) is claimable as it opens; index 2 has nothing yet.
  const int64_t now = GameClock::currentSeconds();
  // Sets the return time exactly returnTriggerTime seconds before now, the shortest absence that
  // can meet the trigger. checkReturnTaskOpen is then given the same now, so the two cannot drift
  // apart.
  ASSERT_TRUE(dictionary()->setValue(now - dictionary()->findInfoIntValue("returnTriggerTime"),
                                     "return_time", true));
  PlayerReturnTaskDao::getInstance()->checkReturnTaskOpen(now);
  // This tab was never put in a scene, so it is refreshed by hand. Its dot must stay off although
  // the tasks are now open, since index 2 has nothing to claim.
  cell->checkTips();
  EXPECT_FALSE(cell->isRedDotShown());
  // The same tab is set up a second time, which must replace its index, its callback and its dot.
  // The press below proves it by giving 1 and not 2.
  cell->initReturnData("x", 1, [&picked](int index, bool) { picked = index; });
  EXPECT_TRUE(cell->isRedDotShown());

  // Clears what was recorded so far, so the empty list checked below speaks for this press alone.
  // A returning-player tab reports no click, unlike a notice tab.
  economy_test::clearHostCalls();
  press(cell);
  EXPECT_EQ(picked, 1);
  EXPECT_TRUE(economy_test::analytics().empty());
}

TEST_F(ActivityLeftCellTest, APressReportsTheTypeAndCallsBackWithoutScrolling) {
  economy_test::clearHostCalls();
  std::vector<std::pair<int, bool>> picks;
  ActivityLeftCell* cell =
      tabOf(7, [&picks](int type, bool scroll) { picks.emplace_back(type, scroll); });
  ASSERT_NE(cell, nullptr);
  press(cell);
  // One press gives exactly one callback, with the notice's type and not its place in the list:
  // type 7 arrives as (7, false).
  EXPECT_EQ(picks, (std::vector<std::pair<int, bool>>{{7, false}}));
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 399999 \"notice_click,7,,\""));

  economy_test::clearHostCalls();
  // While the tab is guarded a press does nothing at all: the list of picks stays at one entry and
  // no click is reported.
  cell->setClickGuarded(true);
  press(cell);
  EXPECT_EQ(picks.size(), 1u);
  EXPECT_TRUE(economy_test::analytics().empty());
}

TEST_F(ActivityLeftCellTest, TheDiscountAndVipGiftDotsStayOffForTheRunOnceOpened) {
  // Both conditions are met up front: the diamonds make the discount affordable, and with the
  // amount paid they open the VIP gift. Only the press can then turn either dot off.
  setDiamonds(100000);
  setSavedFloat("BuyCount", 100000.0f);
  for (int type : {NoticeDao::kDiscount, NoticeDao::kVipGift}) {
    SCOPED_TRACE(type);
    // Made anew for each type, so the single check_tips expected below belongs to this tab's press
    // and not to the one before.
    economy_test::NoticeRecorder posted({"check_tips"});
    ActivityLeftCell* cell = tabOf(type, [](int, bool) {});
    ASSERT_NE(cell, nullptr);
    // The dot has to be on first, or finding it off after the press would prove nothing.
    ASSERT_TRUE(cell->isRedDotShown());
    press(cell);
    EXPECT_FALSE(cell->isRedDotShown());
    EXPECT_EQ(posted.seen(), std::vector<std::string>{"check_tips"});
    // A new tab of the same notice (the centre opened again) stays off too.
    ActivityLeftCell* again = tabOf(type);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isRedDotShown());
  }
  // Other tabs post nothing on a press.
  economy_test::NoticeRecorder posted({"check_tips"});
  press(tabOf(7, [](int, bool) {}));
  EXPECT_TRUE(posted.seen().empty());
}

TEST_F(ActivityLeftCellTest, TheRedDotIsKeptOnCheckTipsOnlyWhileInAScene) {
  ActivityLeftCell* cell = tabOf(1);
  ASSERT_NE(cell, nullptr);
  // Once shown in the running scene the tab answers check_tips; the rest of the test compares this
  // with a tab taken out again.
  show(cell);
  ASSERT_TRUE(cell->isRedDotShown());
  ASSERT_TRUE(PlayerLoginDao::getInstance()->Receive());
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  EXPECT_FALSE(cell->isRedDotShown());

  // The fixture's list still holds the tab, so it outlives its removal and can be read below.
  cell->removeFromParent();
  // Moves on to the next day, when a new sign-in can be claimed. A tab still listening would light
  // its dot at the next post, so a dot that stays off shows that it no longer does.
  GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 5, 12) * 1000);
  // Confirms that there is something to show; without this the final check could pass for the
  // wrong reason.
  ASSERT_TRUE(PlayerLoginDao::getInstance()->canGetToday());
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  EXPECT_FALSE(cell->isRedDotShown());
}

TEST_F(ActivityLeftCellTest, ASelectedTabsButtonIsDisabled) {
  ActivityLeftCell* cell = tabOf(1);
  ASSERT_NE(cell, nullptr);
  auto* button = member<engine::ControlButton>(cell, "clickControl");
  ASSERT_NE(button, nullptr);
  // The selected tab's button is off, so it cannot be pressed again, and deselecting it must bring
  // the button back.
  cell->setSelect(true);
  EXPECT_FALSE(button->isEnabled());
  cell->setSelect(false);
  EXPECT_TRUE(button->isEnabled());
}

}  // namespace
