// The seven-day page on the sample's seven seven-day items with a fixed clock: which day is
// open on a fresh save, after a claim and on the next calendar day; the received caption; the
// hidden days of a notice of fewer items; and a stale button of a kept page, which claims
// nothing.
#include "GameUI/Layer/Notice/SevenDayRewardCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/NoticeDao.h"
#include "Model/Config/NoticeInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kEnglish = 2;
constexpr int kSampleDays = 7;  // the sample's seven-day items

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// Built on the plain running scene and not on the shop fixture, so it sets the language, the
// search paths and the clock itself. A page works from the saved counters, the stamp of the last
// claim and the clock, and all three have to be in place before page() is called.
class SevenDayRewardCellTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    setDay(4);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    // Both parts of the state are reset: the counter of each day, and below it the stamp of the
    // last claim. A stamp left from another test could shut day 1.
    for (int day = 1; day <= kSampleDays; ++day)
      ASSERT_TRUE(dictionary()->setValue(0, "sevenDayItem_" + std::to_string(day), true));
    ASSERT_TRUE(dictionary()->setValue(std::string(), "isSevenDayReward", true));
  }
  // Moves the clock to noon of a day in March 2026, in local time, since the days are counted by
  // the calendar. The seconds are turned into milliseconds for the clock. Pages made earlier are
  // not told, so the tests make a new one after a change of day.
  static void setDay(int day) {
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, day, 12) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
  }

  engine::RefPtr<SevenDayRewardCell> page() {
    engine::RefPtr<SevenDayRewardCell> cell(SevenDayRewardCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(NoticeDao::getInstance()->getNoticeInfoByType(NoticeDao::kSevenDay));
      show(cell.get());
    }
    return cell;
  }
  // The days whose claim button is enabled.
  static std::vector<int> openDays(const SevenDayRewardCell& cell) {
    // Walks through all days of the page and not just those with an item, so an open button on a
    // hidden day would be caught too. A day without a button counts as closed.
    std::vector<int> open;
    for (int day = 1; day <= SevenDayRewardCell::kDays; ++day) {
      engine::ControlButton* button = cell.claimButton(day);
      if (button && button->isEnabled())
        open.push_back(day);
    }
    return open;
  }
  // The button is used without a check, so ask only for a day that has one. A missing caption, or
  // one with no texture, counts as not received.
  static bool showsReceived(const SevenDayRewardCell& cell, int day) {
    auto* caption = dynamic_cast<engine::Sprite*>(
        cell.claimButton(day)->getChildByTag(SevenDayRewardCell::kCaptionTag));
    return caption && caption->getTexture() &&
           caption->getTexture()->getName().find("Home_Text_Receive_5") != std::string::npos;
  }
  // The button has to be passed as the sender, since nothing else in the call says which day is
  // meant.
  static void tap(SevenDayRewardCell& cell, int day) {
    cell.onReceive(cell.claimButton(day), engine::Control::EventType::TOUCH_UP_INSIDE);
  }
};

TEST_F(SevenDayRewardCellTest, AFreshSaveOpensDayOneAndHidesTheDaysWithoutAnItem) {
  struct Case {
    const char* what;
    int days;  // the days with an item
  };
  const Case cases[] = {{"the sample's week", kSampleDays}, {"a notice of three days", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The items past the case's days move to another notice type while the page is made.
    const std::string past = " WHERE noticeType = " + std::to_string(NoticeDao::kSevenDay) +
                             " AND type > " + std::to_string(c.days);
    // For seven days no row has a greater type, so nothing moves. For three days the items 4 to 7
    // leave the notice and the page finds only 1 to 3.
    economy_test::runConfig("UPDATE NoticeItemInfo SET noticeType = 106" + past);
    engine::RefPtr<SevenDayRewardCell> cell = page();
    // Put back right after the page is made and before any fatal check, so a failure cannot leave
    // the sample short for later tests. The 6 written here has to agree with kSevenDay, which the
    // first statement selected by.
    economy_test::runConfig(
        "UPDATE NoticeItemInfo SET noticeType = 6 WHERE noticeType = 106 AND type > " +
        std::to_string(c.days));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(openDays(*cell), std::vector<int>{1});
    for (int day = 1; day <= SevenDayRewardCell::kDays; ++day) {
      SCOPED_TRACE(day);
      engine::Node* node = cell->dayNode(day);
      // The node has to exist for the days without an item as well: they are hidden, not left out.
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->isVisible(), day <= c.days);
      // A hidden day is checked for its visibility only.
      if (day > c.days)
        continue;
      auto* name = dynamic_cast<engine::Label*>(node->getChildByTag(SevenDayRewardCell::kNameTag));
      ASSERT_NE(name, nullptr);
      EXPECT_FALSE(name->getString().empty()) << "the goods' name";
      EXPECT_FALSE(showsReceived(*cell, day));
    }
  }
}

TEST_F(SevenDayRewardCellTest, AClaimShutsEveryDayUntilTheNextCalendarDayOpensTheNext) {
  engine::RefPtr<SevenDayRewardCell> cell = page();
  ASSERT_NE(cell, nullptr);
  economy_test::NoticeRecorder posted({"check_tips"});
  tap(*cell, 1);
  EXPECT_FALSE(posted.seen().empty()) << "the red dots are told";
  EXPECT_EQ(dictionary()->findIntValue("sevenDayItem_1"), 1);
  // Day 2 stays shut although day 1 is taken. The next day needs both the earlier claim and a new
  // date.
  EXPECT_TRUE(openDays(*cell).empty()) << "one gift a day";
  EXPECT_TRUE(showsReceived(*cell, 1));
  EXPECT_FALSE(showsReceived(*cell, 2));

  setDay(5);
  // A second page is made on the new date from the same saved state, so only the clock has changed
  // since the claim.
  engine::RefPtr<SevenDayRewardCell> nextDay = page();
  ASSERT_NE(nextDay, nullptr);
  EXPECT_EQ(openDays(*nextDay), std::vector<int>{2});
  // The claim of day 1 is read back from the save here, because this page never saw the tap.
  EXPECT_TRUE(showsReceived(*nextDay, 1));
  EXPECT_FALSE(nextDay->claimButton(1)->isEnabled());
}

TEST_F(SevenDayRewardCellTest, AStaleButtonOfAKeptPageClaimsAndStampsNothing) {
  struct Case {
    const char* what;
    int tapped;  // the day tapped on the kept page after day 1 was taken on another
  };
  const Case cases[] = {{"the day just taken", 1}, {"the next day, on the same day", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has claimed day 1 and stamped the date. Both are taken back so that the
    // other page's claim succeeds again.
    ASSERT_TRUE(dictionary()->setValue(0, "sevenDayItem_1", true));
    ASSERT_TRUE(dictionary()->setValue(std::string(), "isSevenDayReward", true));
    // Both pages are made before the claim, so the kept one still holds the state of a fresh save
    // when the other takes day 1.
    engine::RefPtr<SevenDayRewardCell> kept = page();
    engine::RefPtr<SevenDayRewardCell> other = page();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(other, nullptr);
    tap(*other, 1);
    ASSERT_EQ(dictionary()->findIntValue("sevenDayItem_1"), 1);
    // Read after the valid claim, so the comparison below covers only what the stale tap does.
    const std::string stamp = dictionary()->findStringValue("isSevenDayReward");
    // The kept page still shows day 1 open; force the next day's button on as a stale one.
    kept->claimButton(c.tapped)->setEnabled(true);

    // Starts after the other page's claim, whose own "check_tips" would otherwise be counted
    // against the stale tap.
    economy_test::NoticeRecorder posted({"check_tips"});
    tap(*kept, c.tapped);
    EXPECT_TRUE(posted.seen().empty());
    // Tapping day 2 must not take it on the date of day 1's claim, and tapping day 1 again must
    // not move on to day 2. One check covers both rows.
    EXPECT_EQ(dictionary()->findIntValue("sevenDayItem_2"), 0);
    EXPECT_EQ(dictionary()->findStringValue("isSevenDayReward"), stamp);
    EXPECT_TRUE(kept->claimButton(c.tapped)->isEnabled()) << "the refused page is left as is";
  }
}

}  // namespace
