// The endless run's result read from the package: the best endless score kept (never added to,
// never lowered), the counted numbers, the touches that wait for the entry timeline and then
// leave the battle once, the share button taken away when sharing is switched off, and a score
// report answered after the dialog is gone.
#include "GameUI/Layer/BattleResult/EndlessResultDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Dao/RankDao.h"
#include "GameUI/Presenter/BattleResultScreens.h"
#include "Model/Data/Rank.h"
#include "Service/Game/JniService.h"
#include "engine/base/FileUtils.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"
#include "tests/GameUI/Layer/BattleResult/BattleResultFixture.h"

namespace {

using battle_result_testing::Stage;

// Opens the endless result dialog on a running scene and reads back what it shows and stores.
// die() plays the endless stage, puts level and gold into GameService, opens the dialog through
// BattleResultScreens and runs one frame, after which the tests read labels by their screen-file
// member names, the best score through RankDao and the way out through the captured log. The
// fixture holds its own reference to the dialog, so the dialog can still be questioned after it
// has been removed from the scene.
constexpr Stage kEndlessStage{9000, 0, 0, CROSS_TYPE_ENDLESS, 60, 0, 0, 0};

class EndlessResultDialogTest : public battle_result_testing::BattleResultFixture {
 protected:
  // The result of a run with that score at that level, entered on the running scene.
  EndlessResultDialog* die(int score, int level) {
    play(kEndlessStage, 30, score);
    // Level and gold have to be in GameService before the dialog is opened below. The gold follows
    // from the level: level 6 gives 600, the number the count-up test looks for.
    GameService::getInstance()->setEndlessNum(level);
    GameService::getInstance()->setGetMoney(level * 100);
    dialog = dynamic_cast<EndlessResultDialog*>(
        BattleResultScreens::getInstance()->showEndlessResult(nullptr));
    // An ASSERT cannot be used in a function that returns a value, so callers assert on the
    // returned pointer.
    EXPECT_NE(dialog.get(), nullptr);
    frame();
    return dialog.get();
  }
  void touch() { static_cast<void>(dialog->onTouchBegan(nullptr, nullptr)); }
  std::string text(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(dialog->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  static void storeBest(int score) { ASSERT_TRUE(RankDao::getInstance()->addEndLessScore(score)); }
  // A missing rank record gives -1, which no score in these tests equals.
  static int best() {
    const Rank* mine = RankDao::getInstance()->findMyRankInfo();
    return mine ? mine->getEndlessScore() : -1;
  }
  static int returns(const testing_support::LogCapture& log) {
    return static_cast<int>(
        std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
          return line.find("returns to EndlessLayerNew") != std::string::npos;
        }));
  }

  engine::RefPtr<EndlessResultDialog> dialog;
};

TEST_F(EndlessResultDialogTest, TheBestScoreIsReplacedOnlyByAHigherRun) {
  struct Case {
    const char* name;
    int stored;
    int run;
    int kept;
  };
  // A stored 500 and a run of 800 must give 800; adding them would give 1300. The last case stores
  // 0 over the 800 left by the case before it, so storeBest() has to overwrite for the run of 300
  // to count.
  const Case cases[] = {{"equal keeps the stored", 500, 500, 500},
                        {"higher replaces, not added", 500, 800, 800},
                        {"lower keeps the stored", 800, 500, 800},
                        {"a first run", 0, 300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeBest(c.stored);
    ASSERT_NE(die(c.run, 3), nullptr);
    EXPECT_EQ(best(), c.kept);
    dialog->removeFromParent();
  }
}

TEST_F(EndlessResultDialogTest, TheNumbersCountUpToTheRunsScoreLevelAndGold) {
  ASSERT_NE(die(2400, 6), nullptr);
  EXPECT_NE(text("scoreLabel"), "2400") << "still counting";
  frames(200);
  EXPECT_EQ(text("scoreLabel"), "2400");
  EXPECT_EQ(text("layerLabel"), "6");
  // The size is checked before back() is called, and the gold number is the last of the two
  // children.
  ASSERT_EQ(dialog->getNodeFromMap("moneyNode")->getChildrenCount(), 2u);
  auto* gold =
      dynamic_cast<engine::LabelAtlas*>(dialog->getNodeFromMap("moneyNode")->getChildren().back());
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->getString(), "600");
}

TEST_F(EndlessResultDialogTest, TouchesWaitForTheEntryThenLeaveTheBattleOnce) {
  // The capture starts before the dialog is opened, so a leave logged too early would be counted
  // as well.
  testing_support::LogCapture log;
  ASSERT_NE(die(100, 1), nullptr);
  touch();
  EXPECT_EQ(returns(log), 0) << "a touch before tlInto ends does nothing";
  EXPECT_FALSE(dialog->hasLeft());
  frames(40);
  EXPECT_EQ(dialog->getCCBAnimationManager()->getLastCompletedSequenceName(),
            EndlessResultDialog::kTimeline);
  touch();
  touch();
  touch();
  EXPECT_EQ(returns(log), 1);
  EXPECT_TRUE(dialog->hasLeft());
}

TEST_F(EndlessResultDialogTest, SharingSwitchedOffTakesTheShareButtonAway) {
  // The properties are read on their first use: the writable folder's copy, searched first,
  // switches sharing off.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string properties =
      files->getStringFromFile(testing_support::sourceDir() + "/Resources/property.properties");
  // The copy has to be in place before die() opens the dialog; it keeps the package's other
  // properties after the added line.
  ASSERT_TRUE(files->writeStringToFile("show_share=0\n" + properties,
                                       testing_support::writableDir() + "property.properties"));
  ASSERT_NE(die(100, 1), nullptr);
  auto* share = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("shareControl"));
  ASSERT_NE(share, nullptr);
  // Taken away means disabled and fully transparent: the button itself stays in the screen and in
  // its name map.
  EXPECT_FALSE(share->isEnabled());
  EXPECT_EQ(share->getOpacity(), 0);
}

TEST_F(EndlessResultDialogTest, AScoreReportAnsweredAfterTheDialogIsGoneIsHarmless) {
  ASSERT_NE(die(100, 1), nullptr);
  dialog->reportScore();
  dialog->removeFromParent();
  // The scene's reference went with the removal and the test's goes here, so an answer still aimed
  // at the dialog would reach a destroyed object.
  dialog.reset();
  frame();
  JniService::callReportDScore(true);
  SUCCEED();
}

TEST_F(EndlessResultDialogTest, AScoreReportKeepsItsAnswer) {
  ASSERT_NE(die(100, 1), nullptr);
  // The order matters: after the true answer the second reportScore() has to clear the flag again,
  // or the check before the callback fails.
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    dialog->reportScore();
    EXPECT_FALSE(dialog->getReported());
    JniService::callReportDScore(answer);
    EXPECT_EQ(dialog->getReported(), answer);
  }
}

}  // namespace
