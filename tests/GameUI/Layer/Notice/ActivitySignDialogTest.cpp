// The monthly sign-in page on the sample reward rows with a fixed clock: the
// month's days and rows, the grid's layout, today's highlight and its stamp
// after the sign-in, the VIP prompt and its two buttons, the make-up states and
// prices, the VIP screen's purchase reports, a sign-in the Dao refuses, and a
// month with fewer reward rows than days.
#include "GameUI/Layer/Notice/ActivitySignDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/PlayerLoginDao.h"
#include "GameUI/Layer/PageScene.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/Vip/VipLayer.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Data/PlayerLoginRewords.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/IdNotification.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "support/LocalTime.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using testing_support::setDiamonds;

constexpr int kEnglish = 2;
// Frames until a prompt's opening has ended and it takes its buttons.
constexpr int kPromptFrames = 30;

class ActivitySignDialogTest : public page_test::PageScene<ActivitySignDialog> {
 protected:
  // Sets up only the scene and the search paths. Everything that depends on the date or the build
  // waits for start(), because each test chooses those itself.
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
  }
  // Must run before open(), since the page reads the date and the build when it is made. A test
  // may call it again to move to another date.
  void start(int month, int day, const std::string& codeType = "0") {
    // Before anything reads the package's properties.
    ASSERT_TRUE(testing_support::writeProperties("code_type=" + codeType + "\n"));
    LanguageService::getInstance()->setLanguage(kEnglish);
    GameClock::setFixedMillis(testing_support::localSeconds(2026, month, day, 12) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
    ASSERT_NE(PlayerService::getInstance(), nullptr);
  }
  // Puts every reward row at VIP level 0, so a sign-in or a make-up goes straight through instead
  // of stopping at the prompt.
  static void noVipDays() { economy_test::runConfig("UPDATE LoginRewordsInfo SET vipLvL = 0"); }
  // Signs through the Dao and not through the page. Called before open(), it gives a page that is
  // built with today already signed.
  static void signToday() { ASSERT_TRUE(PlayerLoginDao::getInstance()->Receive()); }

  engine::ControlButton* button(const char* name) const {
    return dynamic_cast<engine::ControlButton*>(page_->getNodeFromMap(name));
  }
  std::string price() const {
    auto* label = dynamic_cast<engine::Label*>(
        button("supplyControl")->getChildByTag(ActivitySignDialog::kPriceLabelTag));
    return label ? label->getString() : "<none>";
  }
  std::string missed() const {
    return dynamic_cast<engine::Label*>(page_->getNodeFromMap("surplusLabel"))->getString();
  }
  // The highlight is a child that exists only on the current day, so its presence is the test. The
  // stamp below is a node that may be there all along, so its visibility counts instead.
  static bool highlighted(const EveryDayRewardCell* cell) {
    return cell->getChildByTag(EveryDayRewardCell::kHighlightTag) != nullptr;
  }
  static bool stamped(EveryDayRewardCell* cell) {
    engine::Node* stamp = cell->getNodeFromMap("receiveSprite");
    return stamp && stamp->isVisible();
  }
  void sign() { page_->onSign(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  void supply() { page_->onSupply(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  // Lets the opening end, then looks among the children of the overlay scene. Null means that the
  // page asked nothing, which some tests expect.
  PublicDialog* prompt() {
    frames(kPromptFrames);
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<PublicDialog*>(child))
        return dialog;
    }
    return nullptr;
  }
  std::string toast() {
    frames(20);
    PopUpDialog* popUp = PopUpDialog::getInstance();
    return popUp ? popUp->getText() : "<none>";
  }
  // Fewer than two scenes on the stack means that nothing was pushed over the page. Callers run a
  // frame after the button first, so that the pushed scene has become the running one.
  VipLayer* pushedVip() const {
    if (director->getSceneCount() < 2)
      return nullptr;
    engine::Scene* top = director->getRunningScene();
    for (engine::Node* child : top->getChildren()) {
      if (auto* vip = dynamic_cast<VipLayer*>(child))
        return vip;
    }
    return nullptr;
  }
  // Counts every saved row, whatever its month, and a made-up day adds a row just as a sign-in
  // does.
  static int signIns() { return economy_test::saveInt("SELECT count(*) FROM PlayerLoginRewords"); }
};

TEST(ActivitySignCalendarTest, MonthsHaveTheirDaysAndRows) {
  struct Case {
    int year;
    int month;
    int days;
  };
  // The February rows cover each leap-year rule: 2024 divides by 4, 1900 divides by 100 but not by
  // 400 and so has 28 days, and 2000 divides by 400 and has 29.
  const Case cases[] = {{2026, 1, 31},  {2026, 4, 30}, {2026, 6, 30}, {2026, 9, 30}, {2026, 11, 30},
                        {2026, 12, 31}, {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}};
  for (const Case& c : cases) {
    EXPECT_EQ(ActivitySignDialog::dayCount(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  // The rows are days divided by six, rounded up: 30 / 6 is exactly 5, 31 needs a sixth row, and
  // 28 fills four rows and part of a fifth.
  EXPECT_EQ(ActivitySignDialog::rowsOf(30), 5);
  EXPECT_EQ(ActivitySignDialog::rowsOf(31), 6);
  EXPECT_EQ(ActivitySignDialog::rowsOf(28), 5);
  // rowNum takes an index that starts at 0, so 5 is the last cell of row 0 and 6 the first of row
  // 1.
  const int rows[][2] = {{0, 0}, {5, 0}, {6, 1}, {17, 2}, {18, 3}, {29, 4}, {30, 5}};
  for (const auto& row : rows) EXPECT_EQ(ActivitySignDialog::rowNum(row[0]), row[1]) << row[0];
}

TEST_F(ActivitySignDialogTest, SixDaysARowWithTheFirstRowAtTheTopAndDay31Alone) {
  struct Case {
    int month;
    int days;
    int rows;
  };
  // March has one day more than five full rows hold and April fills them exactly, so the two cover
  // both sides of the extra row.
  for (const Case& c : {Case{3, 31, 6}, Case{4, 30, 5}}) {
    SCOPED_TRACE(c.month);
    start(c.month, 4);
    ASSERT_NE(open(), nullptr);
    engine::Node* container = page_->getGrid()->getContainer();
    ASSERT_EQ(container->getChildrenCount(), static_cast<size_t>(c.days));
    const engine::Size cell = page_->getDayCells().front()->getContentSize();
    // Each row takes a gap as well as the cell's height, the last row included.
    const float height = static_cast<float>(c.rows) * (cell.height + ActivitySignDialog::kGap);
    EXPECT_FLOAT_EQ(container->getContentSize().height, height);
    for (int j = 0; j < c.days; ++j) {
      const engine::Vec2 at = page_->getDayCells()[j]->getPosition();
      EXPECT_FLOAT_EQ(at.x, static_cast<float>(j % 6) * (cell.width + ActivitySignDialog::kGap))
          << j;
      // The y axis points up, so rows are measured down from the top and a cell sits at its lower
      // edge. With a cell height of 100, a gap of 10 and 5 rows the height is 550: row 0 sits at
      // 450 and row 4 at 10.
      EXPECT_FLOAT_EQ(at.y, height - (static_cast<float>(ActivitySignDialog::rowNum(j)) *
                                          (cell.height + ActivitySignDialog::kGap) +
                                      cell.height))
          << j;
    }
    if (c.days == 31) {
      // Day 31 starts the sixth row alone, every other day above it.
      const float last = page_->getDayCells()[30]->getPosition().y;
      EXPECT_FLOAT_EQ(page_->getDayCells()[30]->getPosition().x, 0);
      for (int j = 0; j < 30; ++j) EXPECT_GT(page_->getDayCells()[j]->getPosition().y, last) << j;
    }
    // The grid opens on its top row.
    EXPECT_FLOAT_EQ(page_->getGrid()->getContentOffset().y,
                    page_->getGrid()->getViewSize().height - height);
    // Each month needs a page of its own, as the grid is laid out for the date at which it was
    // opened.
    page_->removeFromParent();
  }
}

TEST_F(ActivitySignDialogTest, AFreshMonthHighlightsDayOneAndTheSignInStampsIt) {
  start(3, 4);
  economy_test::NoticeRecorder posted({"check_tips"});
  ASSERT_NE(open(), nullptr);
  EveryDayRewardCell* first = page_->getDayCells().front().get();
  // The date is 4 March, yet day one is current: the page goes by how many days were claimed this
  // month, not by the calendar.
  EXPECT_EQ(page_->getCurrentCell(), first);
  EXPECT_TRUE(highlighted(first));
  EXPECT_FALSE(stamped(first));
  EXPECT_TRUE(button("signControl")->isEnabled());

  sign();
  EXPECT_EQ(signIns(), 1);
  // The current day stays where it is after the sign-in; the stamp takes the place of the
  // highlight on the same cell.
  EXPECT_EQ(page_->getCurrentCell(), first);
  EXPECT_TRUE(stamped(first));
  EXPECT_FALSE(highlighted(first));
  EXPECT_FALSE(button("signControl")->isEnabled());
  EXPECT_FALSE(posted.seen().empty());
  // todayIsDo gives false once today's mark is set. The second argument false asks without setting
  // the mark, so the check does not change what it reads.
  EXPECT_FALSE(TimeUtil::todayIsDo("isSignin", false)) << "stamped today";

  // The page built again the same day: the last day claimed is current and the
  // button grey.
  page_->removeFromParent();
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(page_->getCurrentCell(), page_->getDayCells().front().get());
  EXPECT_FALSE(button("signControl")->isEnabled());
}

TEST_F(ActivitySignDialogTest, BelowTheDaysVipLevelThePromptSignsAnywayOrOpensTheVipScreen) {
  start(3, 4);
  // Day 3's reward row asks for VIP level 1; the new player has level 0.
  economy_test::runSave(
      "INSERT INTO PlayerLoginRewords (loginInfoId, year, month, day, gType) "
      "VALUES (1, 2026, 3, 2, 0), (2, 2026, 3, 3, 0)");
  ASSERT_NE(open(), nullptr);
  // Two days are claimed already and today is not, so the third cell, at index 2, is the one to
  // sign.
  ASSERT_EQ(page_->getCurrentCell(), page_->getDayCells()[2].get());
  const int diamondsBefore = PlayerService::getInstance()->getDiamond();

  sign();
  PublicDialog* ask = prompt();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->getKind(), EM_PUBLICDIALOG_TYPE_VIP_SIGN);
  EXPECT_EQ(signIns(), 2) << "nothing signed before the choice";
  // The right button goes to the VIP screen and signs nothing, so the same prompt can be raised
  // again once that screen is closed.
  ask->onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  ASSERT_NE(pushedVip(), nullptr);
  EXPECT_FALSE(page_->getVipDetour()->isWatching()) << "the sign-in's VIP detour reports nothing";
  director->popScene();
  frame();

  sign();
  ask = prompt();
  ASSERT_NE(ask, nullptr);
  // The left button signs in spite of the missing VIP level and gives the plain reward.
  ask->onLeft(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(signIns(), 3);
  // The row's 20 diamonds, not doubled.
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), diamondsBefore + 20);
}

TEST_F(ActivitySignDialogTest, EachMakeUpStateHasItsAnswer) {
  struct Case {
    const char* what;
    int day;
    bool signedToday;
    int diamonds;
    const char* message;  // the dictionary text shown; null: none
    bool mall;
  };
  // Each row stops the make-up at a different check: today must be signed first, then a day must
  // be missed (on the 1st there is none), and last the price must be covered. Only that last one
  // opens the mall.
  const Case cases[] = {
      {"today not signed", 4, false, 1000, "CANBUQIAN", false},
      {"nothing missed", 1, true, 1000, "BUQIANFULLMSG", false},
      {"the price not affordable", 4, true, 0, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(3, c.day);
    noVipDays();
    // Clears the sign-ins of the row before. The cache has to go with them, since rows loaded
    // earlier would otherwise still count as signed after the table is emptied.
    economy_test::runSave("DELETE FROM PlayerLoginRewords");
    DataBaseCache::getInstance()->delCache(PlayerLoginRewords::CLAZZ);
    if (c.signedToday)
      signToday();
    // Set after the sign-in, whose reward may itself be diamonds and would upset the amount this
    // row needs.
    setDiamonds(c.diamonds);
    const int before = signIns();
    ASSERT_NE(open(), nullptr);
    supply();
    EXPECT_EQ(signIns(), before);
    if (c.message) {
      EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue(c.message));
    }
    EXPECT_EQ(MallDialog::openMall(nullptr) != nullptr, c.mall);
    // A mall left open would still be found by the next row and make its check fail.
    if (MallDialog* mall = MallDialog::openMall(nullptr))
      mall->removeFromParent();
    page_->removeFromParent();
    frame();
  }
}

TEST_F(ActivitySignDialogTest, AMakeUpWithoutItsRewardRowShowsTheNetworkMessageAndChangesNothing) {
  start(3, 4);
  // Keeps the row for day one, so the sign-in below works, and takes away the one that the first
  // make-up would need.
  economy_test::runConfig("DELETE FROM LoginRewordsInfo WHERE id > 1");
  signToday();
  // Comes after the sign-in so that its reward cannot shift the total of 1000 compared at the end.
  setDiamonds(1000);
  ASSERT_NE(open(), nullptr);
  EveryDayRewardCell* current = page_->getCurrentCell();
  supply();
  EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue("NETERROR_LOGIN"));
  EXPECT_EQ(signIns(), 1);
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 1000);
  EXPECT_EQ(page_->getCurrentCell(), current);
}

TEST_F(ActivitySignDialogTest, AMakeUpMovesTheCurrentDayOnAndPricesFollowTheDao) {
  start(3, 10);
  noVipDays();
  signToday();
  setDiamonds(1000);
  ASSERT_NE(open(), nullptr);
  // Ten days have passed and one is claimed, which leaves 10 - 1 = 9 to make up.
  EXPECT_EQ(missed(), "9");
  // 40 for the first five make-ups of the month, 50 for the sixth.
  const char* prices[] = {"40", "40", "40", "40", "40", "50"};
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(price(), prices[n]);
    EXPECT_EQ(price(), std::to_string(PlayerLoginDao::getInstance()->buQianPrice()));
    EveryDayRewardCell* before = page_->getCurrentCell();
    const int diamondsBefore = PlayerService::getInstance()->getDiamond();
    supply();
    // The made-up day's own reward may be diamonds too.
    const auto* row = static_cast<LoginRewordsInfo*>(
        PlayerLoginDao::getInstance()->findAll().at(page_->getCurrentCell()->getTag() - 1));
    // Goods id 2 is the one that adds to the diamonds here. A first make-up at 40 that grants 20
    // diamonds, for example, must take 1000 to 980 and not to 960.
    const int granted = row->getGoodsId() == 2 ? row->getCount() : 0;
    EXPECT_EQ(PlayerService::getInstance()->getDiamond(),
              diamondsBefore - std::stoi(prices[n]) + granted)
        << "the shown price is the price charged";
    // A cell's tag counts from 1 and the list from 0, so the old cell's tag is the index of the
    // next day: tag 1 leads to index 1, which is day 2.
    EXPECT_EQ(page_->getCurrentCell(), page_->getDayCells()[before->getTag()].get());
    EXPECT_TRUE(stamped(page_->getCurrentCell()));
    // The count drops by one each time, from 8 after the first make-up to 3 after the sixth.
    EXPECT_EQ(missed(), std::to_string(8 - n));
  }
}

TEST_F(ActivitySignDialogTest, InGoldTheFifthMakeUpIsShownAtAHundredTimesItsPrice) {
  start(3, 10, "3");
  noVipDays();
  signToday();
  PlayerService* player = PlayerService::getInstance();
  // Adds the difference, so the player ends with exactly 100000 gold whatever the new save started
  // with.
  ASSERT_TRUE(player->addMoney(100000 - player->getMoney(), true));
  ASSERT_NE(open(), nullptr);
  for (int n = 0; n < 4; ++n) supply();
  // After four make-ups the fifth is still in the 40 band, and 40 times 100 gives 4000.
  EXPECT_EQ(price(), "4000");
}

TEST_F(ActivitySignDialogTest, PurchasesAreReportedOnlyWhileTheMakeUpsVipScreenIsShown) {
  start(3, 4);
  // Starts with an empty record, because the checks below look for the same report at several
  // points.
  economy_test::clearHostCalls();
  signToday();  // day 1; the next day to make up (day 2) asks for VIP level 1
                // below
  economy_test::runConfig("UPDATE LoginRewordsInfo SET vipLvL = 1 WHERE id = 2");
  setDiamonds(1000);
  ASSERT_NE(open(), nullptr);
  const std::string report = "onEventNew 320001 \"giftBagId,5,,\"";

  // Posted before the make-up is even tried, and again below with the prompt open. The one check
  // after both covers the two moments together.
  IdNotification::post("send_event", 5);
  supply();
  PublicDialog* ask = prompt();
  ASSERT_NE(ask, nullptr);
  IdNotification::post("send_event", 5);
  EXPECT_FALSE(economy_test::analyticsReceived(report)) << "not before the VIP button";
  ask->onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  ASSERT_NE(pushedVip(), nullptr);
  // The same event as before, now with the VIP screen on top, is the one that must be reported,
  // with its id 5 in the text.
  IdNotification::post("send_event", 5);
  EXPECT_TRUE(economy_test::analyticsReceived(report));

  // Removes the report just made, which would otherwise still be found by the last check.
  economy_test::clearHostCalls();
  director->popScene();
  // The page gets two frames after the VIP screen closes before the event is posted again.
  frames(2);
  IdNotification::post("send_event", 5);
  EXPECT_FALSE(economy_test::analyticsReceived(report)) << "not after the VIP screen closed";
  EXPECT_EQ(signIns(), 1) << "the VIP button makes nothing up";
}

// The builds without the VIP screen ("code_type" 3 and 6).
class ActivitySignWithoutVipTest : public ActivitySignDialogTest,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(ActivitySignWithoutVipTest, TheSignInPromptOpensNoVipScreen) {
  // The parameter is the build's code type. It has to go in through start(), which writes it
  // before the package's properties are read.
  start(3, 4, GetParam());
  economy_test::runSave(
      "INSERT INTO PlayerLoginRewords (loginInfoId, year, month, day, gType) "
      "VALUES (1, 2026, 3, 2, 0), (2, 2026, 3, 3, 0)");
  ASSERT_NE(open(), nullptr);
  sign();
  PublicDialog* ask = prompt();
  ASSERT_NE(ask, nullptr);
  // Presses the button that opens the VIP screen in other builds; here no scene may be pushed.
  ask->onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(pushedVip(), nullptr);
}

TEST_P(ActivitySignWithoutVipTest, TheMakeUpPromptOpensNoVipScreenAndWatchesNothing) {
  start(3, 4, GetParam());
  signToday();
  economy_test::runConfig("UPDATE LoginRewordsInfo SET vipLvL = 1 WHERE id = 2");
  PlayerService* player = PlayerService::getInstance();
  // The player gets plenty of both gold and diamonds, so the price cannot stop the make-up before
  // the prompt, whichever of the two this build charges.
  ASSERT_TRUE(player->addMoney(100000 - player->getMoney(), true));
  setDiamonds(1000);
  ASSERT_NE(open(), nullptr);
  supply();
  PublicDialog* ask = prompt();
  ASSERT_NE(ask, nullptr);
  ask->onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(pushedVip(), nullptr);
  // The watch must not start either, so the event posted next leaves no report.
  EXPECT_FALSE(page_->getVipDetour()->isWatching());
  IdNotification::post("send_event", 5);
  EXPECT_FALSE(economy_test::analyticsReceived("onEventNew 320001 \"giftBagId,5,,\""));
}

TEST_P(ActivitySignWithoutVipTest, AnUnaffordableMakeUpOpensNoMall) {
  start(3, 4, GetParam());
  signToday();
  PlayerService* player = PlayerService::getInstance();
  // Takes away all the gold, and the next line the diamonds, so the make-up is out of reach in
  // either currency.
  ASSERT_TRUE(player->addMoney(-player->getMoney(), true));
  setDiamonds(0);
  ASSERT_NE(open(), nullptr);
  supply();
  frame();
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr);
  // The one row is today's sign-in, made before the page was opened.
  EXPECT_EQ(signIns(), 1);
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, ActivitySignWithoutVipTest, ::testing::Values("3", "6"));

TEST_F(ActivitySignDialogTest, ASignInWithoutItsRewardRowLeavesTheButtonLiveAndTheSaveAlone) {
  start(3, 4);
  economy_test::runConfig("DELETE FROM LoginRewordsInfo");
  // One row is put back so that the page can be built with a day to show, as the sign-in is to
  // fail only later.
  economy_test::runConfig(
      "INSERT INTO LoginRewordsInfo (id, name, gid, count, "
      "imgPath, vipLvL, showScale) VALUES "
      "(900, 'GOODS_GOLD', 1, 10, '', 0, 100)");
  economy_test::NoticeRecorder posted({"check_tips"});
  ASSERT_NE(open(), nullptr);
  const int gold = PlayerService::getInstance()->getMoney();
  // The one row is the first of the month's list; remove it so the sign-in
  // finds none.
  economy_test::runConfig("DELETE FROM LoginRewordsInfo");
  // The page has already loaded the reward rows, so the cache must go too, or the sign-in would
  // still find the deleted one.
  DataBaseCache::getInstance()->delCache("LoginRewordsInfo");
  sign();
  EXPECT_EQ(signIns(), 0);
  EXPECT_EQ(PlayerService::getInstance()->getMoney(), gold);
  EXPECT_TRUE(button("signControl")->isEnabled());
  EXPECT_TRUE(posted.seen().empty());
  // Here todayIsDo gives true, meaning that the day is still open: a refused sign-in must leave
  // the player free to try again.
  EXPECT_TRUE(TimeUtil::todayIsDo("isSignin", false)) << "not stamped";
}

TEST_F(ActivitySignDialogTest, ASignInOfALaterMonthClearsTheMonthsCumulativeFlags) {
  start(3, 4);
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  ASSERT_NE(open(), nullptr);
  sign();
  // The first refresh stamps the month; the flags stay as they are within it.
  EXPECT_NE(dictionary->findStringValue("AccumulativeDayReward").find("2026/3/4"),
            std::string::npos);
  // Set after the March sign-in, so they are standing when the month changes. The lowest and the
  // highest of the flags used here both have to be cleared.
  ASSERT_TRUE(dictionary->setValue(1, "Accumulative_5", true));
  ASSERT_TRUE(dictionary->setValue(1, "Accumulative_20", true));
  page_->removeFromParent();

  // Moves the clock to another month on the same save, with the March stamp still in it.
  start(4, 2);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(dictionary->findIntValue("Accumulative_5"), 1) << "nothing before a refresh";
  // The sign-in is what triggers the refresh; the check just above shows that opening the page
  // alone leaves the flags as they were.
  sign();
  EXPECT_EQ(dictionary->findIntValue("Accumulative_5"), 0);
  EXPECT_EQ(dictionary->findIntValue("Accumulative_20"), 0);
  EXPECT_NE(dictionary->findStringValue("AccumulativeDayReward").find("2026/3/4"),
            std::string::npos)
      << "the stamp is not renewed";
}

TEST_F(ActivitySignDialogTest, FewerRewardRowsThanDaysLeaveTheLastDaysEmpty) {
  start(3, 4);
  // Three reward rows remain for a month of 31 days. The number of cells follows the rows, while
  // the height of the grid follows the days.
  economy_test::runConfig("DELETE FROM LoginRewordsInfo WHERE id > 3");
  signToday();
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(page_->getGrid()->getContainer()->getChildrenCount(), 3u);
  EXPECT_EQ(page_->getCurrentCell(), page_->getDayCells().front().get());
  // The month's 31 days keep their six rows.
  const engine::Size cell = page_->getDayCells().front()->getContentSize();
  EXPECT_FLOAT_EQ(page_->getGrid()->getContainer()->getContentSize().height,
                  6 * (cell.height + ActivitySignDialog::kGap));
}

TEST_F(ActivitySignDialogTest, WithoutACurrentDayNoVipLevelIsNeededAndNoNewsQueued) {
  start(3, 4);
  economy_test::runConfig("DELETE FROM LoginRewordsInfo");
  ASSERT_NE(open(), nullptr);
  // With no reward rows there are no cells and so no current one; the sign-in below has to cope
  // with that null.
  EXPECT_EQ(page_->getCurrentCell(), nullptr);
  EXPECT_EQ(page_->getGrid()->getContainer()->getChildrenCount(), 0u);
  sign();  // the Dao finds no reward row; the page asks nothing
  // prompt() waits out a dialog's whole opening before it looks, so one that came up a little late
  // would still be found.
  EXPECT_EQ(prompt(), nullptr);
}

}  // namespace
