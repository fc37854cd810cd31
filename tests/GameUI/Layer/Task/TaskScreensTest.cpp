// The daily-task screen on a fixed day: the rows' order and their refresh in place after a claim,
// a claim the save refuses, the buttons by state, type and open flag, the chests (claimed on the
// touch-down, their contents shown while pressed), the points bar against the fifth chest, and
// the go-to of every task type; and the endless score-reward form, claimed once and for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/LadderFixture.h"
#include "Dao/PlayerTaskDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Task/TaskCell.h"
#include "GameUI/Layer/Task/TaskLayer.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Presenter/ItemDetailsPresenter.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Model/Data/PlayerTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

// Each test seeds the save, opens the task screen over the lobby, calls a handler directly with a
// touch event, and then reads back gold, goods, dialogs and widgets. `tasksOfToday()` writes the
// rows by SQL and has the DAO read them in, so it comes before `open()`. `open()` keeps the screen
// in `screen_`, which `row()`, `chest()` and `label()` search, so none of them can be used
// earlier. Tests that loop over cases leave the screen again after each one. The endless reward
// tests reuse the fixture but build single cells without the screen.
constexpr int kEnglish = 2;
using Event = engine::Control::EventType;
using economy_test::runSave;
using economy_test::saveInt;

// A task row of the save: its row id, its `TaskInfo` id and type, target, progress and state.
struct Task {
  // Position in the list is checked by this id, while the analytics event of a claim carries
  // `taskId`; the two differ in the first test on purpose.
  int id;
  int taskId;
  int type;
  int target;
  int progress;
  // 0 is still running, 1 is finished and can be claimed, 2 is already claimed.
  int state;
};

class TaskScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable copy comes first, so a file found there wins over the packaged one of the same
    // name.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    // Must stay the same day as the 2024, 3, 9 that `tasksOfToday()` writes, or the seeded rows
    // would not be today's.
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-09 10:00:00"));
    UiService::getInstance()->setTimeNetSuccess();
  }

  // Today's tasks are exactly these rows.
  static void tasksOfToday(const std::vector<Task>& tasks) {
    // The loops seed id 1 again for every case, so earlier rows have to go first.
    runSave("DELETE FROM PlayerTask");
    for (const Task& t : tasks) {
      runSave(
          "INSERT INTO PlayerTask (id, taskId, taskType, taskStype, target, jindu, isDo, "
          "year, month, day) VALUES (" +
          std::to_string(t.id) + ", " + std::to_string(t.taskId) + ", " + std::to_string(t.type) +
          ", 0, " + std::to_string(t.target) + ", " + std::to_string(t.progress) + ", " +
          std::to_string(t.state) + ", 2024, 3, 9)");
    }
    // Has to follow the inserts, because they went straight into the database and past the DAO.
    PlayerTaskDao::getInstance()->initTask();
  }

  // The screen pushed over the lobby's scene.
  TaskLayer* open() {
    // `screen_` holds its own reference, so the screen can still be asked for its parent after it
    // was popped or replaced.
    screen_ = TaskLayer::createInstance();
    EXPECT_NE(screen_, nullptr);
    // gtest's ASSERT macros only work in functions returning void, so a failed creation is
    // recorded by EXPECT and handed on as null for the caller's ASSERT.
    if (!screen_)
      return nullptr;
    SceneManager::getInstance()->pushScene(screen_.get());
    frame();
    return screen_.get();
  }
  // The tag is the row's place from the top, starting at 1, and not a task id: after a claim the
  // same tag can hold another task. Gives null when no row has the tag.
  TaskCell* row(int tag) const {
    return dynamic_cast<TaskCell*>(screen_->getScrollView()->getContainer()->getChildByTag(tag));
  }
  // `member` is the node's name in the screen file. A missing node or one of another class gives
  // null.
  static engine::ControlButton* button(TaskCell* cell, const char* member) {
    return dynamic_cast<engine::ControlButton*>(cell->getNodeFromMap(member));
  }
  engine::ControlButton* chest(int number) const {
    return dynamic_cast<engine::ControlButton*>(
        screen_->getNodeFromMap("rewardControl" + std::to_string(number)));
  }
  std::string label(const char* member) const {
    auto* text = dynamic_cast<engine::Label*>(screen_->getNodeFromMap(member));
    return text ? text->getString() : "<none>";
  }
  // The screen's class name (the skin screen takes its file's name as its node name).
  static std::string screenName(engine::Node* screen) {
    return dynamic_cast<SkinLayer*>(screen) ? "SkinLayer" : screen->getName();
  }
  // Looks only at direct children of the overlay scene. Null serves the tests as proof that no
  // goods were shown.
  static GetDialog* goodsDialog() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<GetDialog*>(child))
        return dialog;
    }
    return nullptr;
  }
  static int held(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  // Raises the daily points to the count (the chests follow them).
  static void setPoints(int points) {
    // Only the difference is added: going from 75 to 150 adds 75. A count below the one held
    // changes nothing, so callers looping over counts must go upwards.
    const int more = points - held(TaskCell::kDailyPoints);
    if (more > 0)
      static_cast<void>(GoodsDao::getInstance()->addGoods(TaskCell::kDailyPoints, more, false));
  }

  // Pins the zone so that the fixed clock text means the same day on every machine. As a member it
  // is in force before `SetUp()` runs.
  testing_support::ScopedTimeZone zone_{"UTC0"};
  engine::RefPtr<TaskLayer> screen_;
};

TEST_F(TaskScreensTest, RowsRunFinishedRunningClaimedAndAClaimMovesItsRowDownKeepingTheOffset) {
  // Task 1: 50 kills (1 gold reward of 500, 10 points); task 7: a share (20 diamonds).
  tasksOfToday({{1, 4, 0, 80, 10, 0},
                {2, 3, 1, 100, 100, 2},
                {3, 6, 9, 5, 1, 0},
                {4, 2, 2, 3, 3, 2},
                {5, 1, 1, 50, 50, 1}});
  ASSERT_NE(open(), nullptr);
  // Finished first, then running, then claimed, and by row id inside each group. Tasks 2 and 4
  // have `taskId` 3 and 2, so sorting by `taskId` would swap them.
  const std::vector<int> shown = {5, 1, 3, 2, 4};
  for (int tag = 1; tag <= 5; ++tag) {
    SCOPED_TRACE(tag);
    ASSERT_NE(row(tag), nullptr);
    EXPECT_EQ(row(tag)->getTask()->getId(), shown[static_cast<size_t>(tag - 1)]);
  }
  EXPECT_GT(row(1)->getPositionY(), row(5)->getPositionY()) << "the first task sits at the top";
  EXPECT_EQ(dynamic_cast<engine::Label*>(row(1)->getNodeFromMap("detailsLabel"))->getString(),
            "50/50");

  // Scrolled before the claim, so that a refresh that put the list back to its start would show in
  // the offset check below.
  screen_->getScrollView()->setContentOffset(engine::Vec2(0, -40));
  const int goldBefore = gold();
  row(1)->onReceive(nullptr, Event::TOUCH_UP_INSIDE);

  EXPECT_EQ(gold() - goldBefore, 500);
  EXPECT_EQ(held(TaskCell::kDailyPoints), 10);
  ASSERT_NE(goodsDialog(), nullptr);
  // Goods 1 is the gold and 803 the daily points, matching the two amounts checked above.
  EXPECT_EQ(goodsDialog()->getGoods(), (GetDialog::Goods{{1, 500}, {803, 10}}));
  EXPECT_EQ(row(5)->getTask()->getId(), 5) << "the claimed task moved to the bottom";
  EXPECT_EQ(row(1)->getTask()->getId(), 1);
  EXPECT_FALSE(button(row(5), "receiveControl")->isEnabled());
  EXPECT_FLOAT_EQ(screen_->getScrollView()->getContentOffset().y, -40);
  EXPECT_EQ(label("active_dayLabel"), "10");
  // The 1 is the `taskId` of the claimed row, whose row id is 5.
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 400000 \"task_Id,1,,\""));
}

TEST_F(TaskScreensTest, AClaimTheSaveRefusesShowsNoGoodsAndLeavesTheButton) {
  tasksOfToday({{1, 1, 1, 50, 50, 1}});
  ASSERT_NE(open(), nullptr);
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("the claim is not saved");
  // Refused only after `open()`, so the screen loads normally and the claim is the write that
  // fails. Gold staying the same then shows that the reward is not paid when the task's mark
  // cannot be stored.
  write_fixtures::refuseWrites("PlayerTask");
  const int goldBefore = gold();

  row(1)->onReceive(nullptr, Event::TOUCH_UP_INSIDE);

  EXPECT_EQ(gold(), goldBefore);
  EXPECT_EQ(goodsDialog(), nullptr);
  EXPECT_TRUE(button(row(1), "receiveControl")->isVisible());
  EXPECT_TRUE(button(row(1), "receiveControl")->isEnabled());
  // The event belongs to a saved claim, so a refused one must not be reported.
  EXPECT_FALSE(economy_test::analyticsReceived("onEventNew 400000 \"task_Id,1,,\""));
}

TEST_F(TaskScreensTest, ARowsButtonsFollowItsStateAndWhetherItsScreenIsOpen) {
  struct Case {
    int taskId;
    int type;
    int state;
    const char* flag;  // set to 1 first, or null
    bool receive;
    bool receiveEnabled;
    bool goTo;
  };
  // For running tasks the go-to depends on the type: 9 needs `isPvpOpen`, 7 `isEndlessOpen`, 13
  // `isWingmanOpen` and 12 `isSkinOpen`, while 1 and 14 need none. Type 8 has no go-to even with
  // its flag set. Finished and claimed rows show the claim button instead, enabled only while
  // finished.
  const Case cases[] = {
      {1, 1, 1, nullptr, true, true, false},
      {1, 1, 2, nullptr, true, false, false},
      {1, 1, 0, nullptr, false, false, true},
      {7, 8, 0, nullptr, false, false, false},
      {7, 8, 0, "isPvpOpen", false, false, false},
      {6, 9, 0, nullptr, false, false, false},
      {6, 9, 0, "isPvpOpen", false, false, true},
      {12, 16, 0, nullptr, false, false, false},
      {17, 7, 0, nullptr, false, false, false},
      {17, 7, 0, "isEndlessOpen", false, false, true},
      {16, 6, 0, nullptr, false, false, false},
      {15, 13, 0, "isWingmanOpen", false, false, true},
      {10, 11, 0, nullptr, false, false, false},
      {11, 12, 0, nullptr, false, false, false},
      {11, 12, 0, "isSkinOpen", false, false, true},
      {8, 14, 0, nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " state " + std::to_string(c.state) + " " +
                 (c.flag ? c.flag : "closed"));
    // All four flags are written in each round, so one opened by an earlier case cannot leak into
    // the next. The null check on `c.flag` must come before the string comparison.
    for (const char* flag : {"isPvpOpen", "isEndlessOpen", "isWingmanOpen", "isSkinOpen"}) {
      ASSERT_TRUE(DictionaryDao::getInstance()->setValue(c.flag && std::string(flag) == c.flag,
                                                         flag, true));
    }
    tasksOfToday({{1, c.taskId, c.type, 1, c.state == 0 ? 0 : 1, c.state}});
    ASSERT_NE(open(), nullptr);
    engine::ControlButton* receive = button(row(1), "receiveControl");
    EXPECT_EQ(receive->isVisible(), c.receive);
    // A hidden button's enabled state means nothing to the player, so it is left out.
    if (c.receive) {
      EXPECT_EQ(receive->isEnabled(), c.receiveEnabled);
    }
    EXPECT_EQ(button(row(1), "switchControl")->isVisible(), c.goTo);
    SceneManager::getInstance()->popScene();
    frame();
  }
}

TEST_F(TaskScreensTest,
       AReadyChestOpensOnTheTouchDownAndAChestToReachShowsItsContentsWhilePressed) {
  tasksOfToday({{1, 1, 1, 50, 0, 0}});
  setPoints(30);
  // Makes chest 1 ready by hand, while chest 2 keeps its state and stands for a chest still to
  // reach.
  runSave("UPDATE PlayerActive SET state = 1 WHERE activityRewardInfo_id = 1");
  // The presenter is set on a singleton that outlives the test, which is why the last line takes
  // it off again.
  UiService::getInstance()->setDetailsPresenter(ItemDetailsPresenter::getInstance());
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(screen_->getNodeFromMap("lightSprite1")->isVisible());
  EXPECT_FALSE(screen_->getNodeFromMap("lightSprite2")->isVisible());
  const int goldBefore = gold();

  // The release is tried before the touch-down, while the chest is still unclaimed; afterwards an
  // unchanged amount would prove nothing.
  screen_->onReward(chest(1), Event::TOUCH_UP_INSIDE);
  EXPECT_EQ(gold(), goldBefore) << "not on the release";
  screen_->onReward(chest(1), Event::TOUCH_DOWN);
  EXPECT_EQ(gold() - goldBefore, 1000);
  EXPECT_FALSE(chest(1)->isEnabled());
  EXPECT_TRUE(chest(1)->getChildByTag(TaskLayer::kClaimedMarkTag)->isVisible());
  EXPECT_FALSE(screen_->getNodeFromMap("lightSprite1")->isVisible());
  screen_->onReward(chest(1), Event::TOUCH_DOWN);
  EXPECT_EQ(gold() - goldBefore, 1000) << "a claimed chest pays once";

  // Looks the node up anew at each call. The popup is hidden rather than removed, so the later
  // checks read its visibility.
  const auto details = [this] {
    return director->getRunningScene()->getChildByTag(UiService::kDetailsTag);
  };
  screen_->onReward(chest(2), Event::TOUCH_DOWN);
  ASSERT_NE(details(), nullptr);
  EXPECT_TRUE(details()->isVisible());
  screen_->onReward(chest(2), Event::TOUCH_UP_INSIDE);
  EXPECT_FALSE(details()->isVisible());
  // Sliding the finger back onto the chest shows the contents again, and sliding off hides them,
  // as a release does.
  screen_->onReward(chest(2), Event::DRAG_ENTER);
  EXPECT_TRUE(details()->isVisible());
  screen_->onReward(chest(2), Event::DRAG_EXIT);
  EXPECT_FALSE(details()->isVisible());
  UiService::getInstance()->setDetailsPresenter(nullptr);
}

TEST_F(TaskScreensTest, TheBarMeasuresTheDailyPointsAgainstTheFifthChestOnly) {
  tasksOfToday({{1, 1, 1, 50, 0, 0}});
  struct Case {
    int points;
    float percentage;
  };
  // The fifth chest wants 150 points; the weekly sixth and seventh want 300 and 600.
  const Case cases[] = {{0, 0}, {75, 50}, {150, 100}, {600, 100}};
  // 75 of 150 points gives 50; measured against the seventh chest's 600 it would be 12.5. At 600
  // points the bar stops at 100 while the label still shows the full count. The cases ascend
  // because `setPoints()` cannot lower the points.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    setPoints(c.points);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(screen_->getBar(), nullptr);
    EXPECT_FLOAT_EQ(screen_->getBar()->getPercentage(), c.percentage);
    EXPECT_EQ(label("active_dayLabel"), std::to_string(c.points));
    SceneManager::getInstance()->popScene();
    frame();
  }
}

TEST_F(TaskScreensTest, WithFewerThanFiveChestsTheBarStaysEmpty) {
  tasksOfToday({{1, 1, 1, 50, 0, 0}});
  setPoints(90);
  // Leaves chests 1, 2, 3 and 6, so there is no fifth. The sixth must not step in: 90 of its 300
  // points would fill the bar to 30.
  runSave("DELETE FROM PlayerActive WHERE activityRewardInfo_id IN (4, 5, 7)");
  ASSERT_NE(open(), nullptr);
  EXPECT_FLOAT_EQ(screen_->getBar()->getPercentage(), 0.0f);
  // A target of 0 must not be divided by, and negative points must not give a negative bar.
  EXPECT_FLOAT_EQ(TaskLayer::barPercentage(10, 0), 0.0f);
  EXPECT_FLOAT_EQ(TaskLayer::barPercentage(-5, 100), 0.0f);
}

TEST_F(TaskScreensTest, TheGoToLeadsWhereTasksOfItsTypeAreDone) {
  struct Case {
    int type;
    bool wingmanOpen;
    const char* pushed;  // the screen pushed over the lobby, or ""
    bool screenStays;
    int malls;
  };
  // Types 6 and 13 lead nowhere until `isWingmanOpen` is set. Types 14 and 15 open a mall above
  // the screen instead of pushing one, so the screen stays. Type 8 and the unknown 99 do nothing.
  const Case cases[] = {
      {0, false, "MapLayer", false, 0},
      {1, false, "MapLayer", false, 0},
      {2, false, "MapLayer", false, 0},
      {3, false, "MapLayer", false, 0},
      {4, false, "MapLayer", false, 0},
      {17, false, "MapLayer", false, 0},
      {5, false, "WeaponLayer", false, 0},
      {10, false, "WeaponLayer", false, 0},
      {11, false, "WeaponLayer", false, 0},
      {12, false, SkinLayer::kScreenName, false, 0},
      {6, false, "", true, 0},
      {6, true, "TreasureLayer", false, 0},
      {13, false, "", true, 0},
      {13, true, "TreasureLayer", false, 0},
      {7, false, "EndlessLayerNew", false, 0},
      {9, false, "BattleChallengeLayer", false, 0},
      {16, false, "BattleChallengeLayer", false, 0},
      {14, false, "", true, 1},
      {15, false, "", true, 1},
      {8, false, "", true, 0},
      {99, false, "", true, 0},
  };
  tasksOfToday({{1, 1, 1, 50, 0, 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(
        DictionaryDao::getInstance()->setValue(c.wingmanOpen ? 1 : 0, "isWingmanOpen", true));
    ASSERT_NE(open(), nullptr);
    const engine::Scene* before = director->getRunningScene();
    // The type is passed in directly, so the single seeded row only serves to fill the screen and
    // need not match it.
    screen_->gotoPage(c.type);
    frame();
    const engine::Scene* after = director->getRunningScene();
    // An unchanged running scene counts as "", meaning nothing was pushed; otherwise the new
    // scene's first child is the screen to name.
    EXPECT_EQ(after != before ? screenName(after->getChildren().front()) : "", c.pushed);
    // Reading the parent is possible for a screen that has left only because `screen_` still holds
    // it.
    EXPECT_EQ(screen_->getParent() != nullptr, c.screenStays);
    int malls = 0;
    for (engine::Node* child : SceneManager::overlayScene()->getChildren())
      malls += dynamic_cast<MallDialog*>(child) ? 1 : 0;
    EXPECT_EQ(malls, c.malls);
    // Clears away whatever the case opened, so the next one starts from the lobby.
    SceneManager::getInstance()->returnToMainScene();
    frame();
  }
}

TEST_F(TaskScreensTest, TheMonthCardMallClosingRefreshesTheRows) {
  tasksOfToday({{1, 8, 14, 1, 0, 0}});
  ASSERT_NE(open(), nullptr);
  screen_->gotoPage(14);
  frame();
  MallDialog* mall = nullptr;
  for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
    if (auto* found = dynamic_cast<MallDialog*>(child))
      mall = found;
  }
  ASSERT_NE(mall, nullptr);
  // The card's task was met while the mall was open.
  runSave("UPDATE PlayerTask SET isDo = 1, jindu = 1 WHERE id = 1");
  // The SQL above changes only the save, so the task object the screen already holds is set to
  // finished as well.
  dynamic_cast<PlayerTask*>(screen_->getTaskList().at(0))->setIsDo(1);
  mall->onClose(nullptr, Event::TOUCH_UP_INSIDE);
  // Gives the mall time to finish closing, as the refresh follows from that.
  frames(30);
  EXPECT_TRUE(button(row(1), "receiveControl")->isVisible());
  EXPECT_FALSE(button(row(1), "switchControl")->isVisible());
}

// The endless score-reward form of the row.
class EndlessScoreRewardRowTest : public TaskScreensTest {
 protected:
  // The cast is unchecked, so the id must be one of the configured rewards.
  static EndlessRewardInfo* reward(int id) {
    return static_cast<EndlessRewardInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        EndlessRewardInfo::CLAZZ, "id", id, nullptr, true));
  }
  // The cell is filled from an `EndlessRewardInfo`, which puts it in its score-reward form. The
  // returned reference owns it, as no scene does.
  static engine::RefPtr<TaskCell> rowOf(int id) {
    engine::RefPtr<TaskCell> cell(TaskCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell)
      cell->initWithData(reward(id));
    return cell;
  }
};

TEST_F(EndlessScoreRewardRowTest, AClaimedRewardStaysGreyForARowMadeAgain) {
  // Reward 1: 1000 points, 2000 gold and 2 grenades.
  ladder_fixture::setPlayer(0, 1000);
  engine::RefPtr<TaskCell> first = rowOf(1);
  ASSERT_NE(first, nullptr);
  first->onReceive(nullptr, Event::TOUCH_UP_INSIDE);
  EXPECT_FALSE(button(first.get(), "receiveControl")->isEnabled());
  // As after a restart: a new row reads the claim from the save.
  engine::RefPtr<TaskCell> again = rowOf(1);
  EXPECT_FALSE(button(again.get(), "receiveControl")->isEnabled());
  EXPECT_FALSE(again->canClaim());
  // Reported with the reward's id, under an event number of its own, different from that of the
  // daily tasks.
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 510000 \"rewardId,1,,\""));
}

TEST_F(EndlessScoreRewardRowTest, AClaimWhoseMarkIsRefusedGrantsNothing) {
  // The points for reward 1 are reached, so the refused write is the only thing that can stop this
  // claim.
  ladder_fixture::setPlayer(0, 1000);
  engine::RefPtr<TaskCell> row = rowOf(1);
  ASSERT_NE(row, nullptr);
  testing_support::expectErrorLog("SQL step failed");
  write_fixtures::refuseWrites("NavicatDictionary");
  const int goldBefore = gold();
  row->onReceive(nullptr, Event::TOUCH_UP_INSIDE);
  // Writes are allowed again before the checks, so `canClaim()` is asked of a working save and its
  // answer comes from the claim not being marked.
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(gold(), goldBefore);
  EXPECT_EQ(goodsDialog(), nullptr);
  EXPECT_TRUE(row->canClaim()) << "still to claim";
}

}  // namespace
