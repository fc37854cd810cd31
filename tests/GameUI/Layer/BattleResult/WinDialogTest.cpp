// The victory dialog read from the package: the grade it shows and the stars it keeps, the
// stage kinds it does not rate, the first-clear unlocks, the gold granted once per win, the
// PVP streak's news, and the touches that end the count-up and then close it once.
#include "GameUI/Layer/BattleResult/WinDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/PVPDao.h"
#include "GameUI/Layer/BattleResult/DrawDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/Rank.h"
#include "Service/Game/NewsBanner.h"
#include "Service/Game/UserSkinService.h"
#include "Util/SceneManager.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"
#include "tests/GameUI/Layer/BattleResult/BattleResultFixture.h"

namespace {

using battle_result_testing::Stage;

// Wins a stage and checks what the victory dialog shows, stores and opens. win() plays the stage
// with a time and a score, creates the dialog for the stage's kind, enters it on the scene and
// runs one frame, by which time the win has been settled; stars, flags and streaks therefore have
// to be set before it is called. Touches then drive the count-up and the way out, which is seen in
// the scene's children or in the captured log. WinDialogPvpTest builds on this fixture with an
// opponent and a banner that records the news.
class WinDialogTest : public battle_result_testing::BattleResultFixture {
 protected:
  // The dialog of the stage kind, entered on the running scene.
  WinDialog* win(const Stage& stage, int time, int score) {
    play(stage, time, score);
    dialog = WinDialog::createInstance(WinDialog::kindOf(stage.crossType));
    EXPECT_NE(dialog.get(), nullptr);
    if (dialog)
      scene->addChild(dialog.get());
    frame();
    return dialog.get();
  }
  std::string text(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(dialog->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }
  void touch() { static_cast<void>(dialog->onTouchBegan(nullptr, nullptr)); }
  // Counts the log lines that name the given screen, which is how a leave and its target are seen
  // here.
  static int returns(const testing_support::LogCapture& log, const std::string& screen) {
    return static_cast<int>(
        std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
          return line.find("returns to " + screen) != std::string::npos;
        }));
  }
  static std::string toast() { return PopUpDialog::getInstance()->getText(); }

  engine::RefPtr<WinDialog> dialog;
};

TEST_F(WinDialogTest, AStoryWinKeepsTheBetterGradeAndOpensTheNextStage) {
  struct Case {
    const char* name;
    int storedStars;
    int time;
    int score;
    int grade;
    int starsAfter;
  };
  // On the ladders for 150 seconds and 3000 points, 195 seconds is exactly 1.3 x 150 and gives
  // grade 4, which replaces 2 stars. 271 seconds lies above 1.8 x 150 = 270 and gives grade 1, and
  // the 5 stored stars stay.
  const Case cases[] = {
      {"a first grade 5", 0, 150, 3000, 5, 5},
      {"a better grade", 2, 195, 3000, 4, 4},
      {"a lower repeat keeps the stars", 5, 271, 1200, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets its own stars, since the win before it may have changed them.
    setStars(1, 1, c.storedStars);
    ASSERT_NE(win(Stage{}, c.time, c.score), nullptr);
    EXPECT_EQ(dialog->getGrade(), c.grade);
    EXPECT_EQ(stars(1, 1), c.starsAfter);
    EXPECT_NE(progress(1, 2), nullptr) << "the win opens stage 1-2";
    dialog->removeFromParent();
  }
}

TEST_F(WinDialogTest, StagesThatAreNotRatedOrKeepNoStars) {
  // A rated stage would win 1 star here, and a rated stage 1-1 would open stage 1-2.
  struct Case {
    const char* name;
    Stage stage;
  };
  const Case cases[] = {
      {"PVP", {100, 1, 1, 300, 150, 3000, 0, 0}},
      {"chapter 100", {101, 100, 1, 1, 150, 3000, 0, 0}},
      {"VIP boss 1000", {1000, 1000, 1, 200, 150, 3000, 0, 0}},
      {"VIP boss 1001", {1001, 1001, 1, 200, 150, 3000, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setStars(c.stage.chapter, c.stage.number, 0);
    ASSERT_NE(win(c.stage, 10, 1), nullptr);
    EXPECT_EQ(dialog->getGrade(), 1);
    // The grade is 1 whether or not the stage is rated, so the star count staying at 0 is what
    // shows that nothing was kept.
    EXPECT_EQ(stars(c.stage.chapter, c.stage.number), 0);
    EXPECT_EQ(progress(c.stage.chapter, c.stage.number + 1), nullptr) << "nothing opens";
    dialog->removeFromParent();
  }
}

TEST_F(WinDialogTest, APoisonStageShowsItsTargetNumberAsTheTime) {
  Stage poison;
  poison.id = 13;
  poison.number = 3;
  poison.crossType = 2;
  poison.targetNum = 60;
  // One star marks the stage as won before, which keeps the first-clear unlock of stage 1-3 out of
  // this test.
  setStars(1, 3, 1);
  // 999 seconds would give grade 1 on the time ladder, so a grade of 5 can only come from the
  // score of 3000.
  ASSERT_NE(win(poison, 999, 3000), nullptr);
  EXPECT_EQ(text("timeLabel"), "60s");
  EXPECT_EQ(dialog->getGrade(), 5) << "graded by its score alone";
}

TEST_F(WinDialogTest, AFirstClearOpensItsFeatureWithAMessageARepeatDoesNot) {
  Stage third;
  third.id = 13;
  third.number = 3;
  // The repeat is played before the first clear, because once the flag is 1 a repeat that wrongly
  // opened the feature could not be seen.
  setStars(1, 3, 2);
  ASSERT_NE(win(third, 150, 3000), nullptr);
  EXPECT_EQ(saved("isWingmanOpen"), 0) << "a stage won before opens nothing";
  dialog->removeFromParent();

  setStars(1, 3, 0);
  ASSERT_NE(win(third, 150, 3000), nullptr);
  EXPECT_EQ(saved("isWingmanOpen"), 1);
  EXPECT_EQ(toast(), "Wingmen are now open!");
}

TEST_F(WinDialogTest, TheEndlessModeOpensOnlyWhileItIsStillClosed) {
  Stage stage;
  stage.id = 23;
  stage.chapter = 2;
  stage.number = 3;
  // Without stars the win is a first clear, so the flag set on the next line is what has to hold
  // the message back.
  setStars(2, 3, 0);
  save(1, "isEndlessOpen");
  ASSERT_NE(win(stage, 150, 3000), nullptr);
  EXPECT_NE(toast(), "Endless mode is now open!");
}

TEST_F(WinDialogTest, TheGoldIsGrantedOnceEvenWhenTheDialogEntersAgain) {
  setStars(1, 1, 0);
  const int before = gold();
  ASSERT_NE(win(Stage{}, 150, 3000), nullptr);
  EXPECT_EQ(gold(), before + 200);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("money"), before + 200) << "saved";
  EXPECT_EQ(GameService::getInstance()->getGetMoney(), 200);
  // The stars go back to 0 so that a second settlement would show: this win has grade 5 and would
  // write 5 stars again.
  setStars(1, 1, 0);
  dialog->removeFromParent();
  // The same dialog object enters a second time; the fixture's reference kept it alive while it
  // had no parent.
  scene->addChild(dialog.get());
  frame();
  EXPECT_EQ(gold(), before + 200);
  // The amount stays 200; a second grant would also have moved the player's gold to 400 above the
  // start.
  EXPECT_EQ(GameService::getInstance()->getGetMoney(), 200);
  EXPECT_EQ(stars(1, 1), 0) << "the stars are not written again";
}

TEST_F(WinDialogTest, ATouchEndsTheCountUpTheNextOpensTheCardDraw) {
  setStars(1, 1, 0);
  ASSERT_NE(win(Stage{}, 150, 3000), nullptr);
  EXPECT_TRUE(dialog->isCounting());
  // This touch comes while the numbers still run, so it sets them to their end values at once and
  // must not close the dialog.
  touch();
  EXPECT_FALSE(dialog->isCounting());
  EXPECT_EQ(text("integralLabel"), "3000");
  EXPECT_EQ(text("timeLabel"), "150s");
  EXPECT_EQ(dialog->getParent(), scene) << "the first touch only ends the count-up";
  touch();
  frame();
  EXPECT_EQ(dialog->getParent(), nullptr);
  int draws = 0;
  int goodsDialogZOrder = 0;
  // The order is written into the variable passed in, and the assertion stops the test if the name
  // is unknown, since comparing with the initial 0 would mean nothing.
  ASSERT_TRUE(SceneManager::getInstance()->findZOrder("GetDialog", goodsDialogZOrder));
  for (engine::Node* child : scene->getChildren()) {
    if (!dynamic_cast<DrawDialog*>(child))
      continue;
    ++draws;
    EXPECT_LT(child->getLocalZOrder(), goodsDialogZOrder)
        << "the goods dialog a pick opens shows over the card draw";
  }
  // Counting all card draws on the scene catches a second one opened by the same close.
  EXPECT_EQ(draws, 1);
}

TEST_F(WinDialogTest, TheCloseOfAVipOrPvpWinLeavesTheBattleOnce) {
  struct Case {
    Stage stage;
    const char* screen;
  };
  const Case cases[] = {{{1000, 1000, 1, 200, 150, 3000, 0, 0}, "VipLayer"},
                        {{100, 100, 1, 300, 150, 3000, 0, 0}, "BattleChallengeLayer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The capture lives inside the loop body, so each case has its own.
    testing_support::LogCapture log;
    ASSERT_NE(win(c.stage, 10, 10), nullptr);
    // Here the count-up runs out by itself, so the first touch already closes the dialog and the
    // two after it must do nothing.
    frames(80);
    EXPECT_FALSE(dialog->isCounting());
    touch();
    touch();
    touch();
    EXPECT_EQ(returns(log, c.screen), 1);
    dialog->removeFromParent();
  }
}

TEST_F(WinDialogTest, TheHeroPictureShowsTheSkinInUseInItsOwnPlace) {
  struct Case {
    int skinId;
    int tag;  // the child of the hero picture that shows a figure
  };
  // Skin 1110 belongs in the place with tag 1 and skin 1120 in the place with tag 2.
  for (const Case& c : {Case{1110, 1}, Case{1120, 2}}) {
    SCOPED_TRACE(c.skinId);
    UserSkinService::getInstance()->useSkin(c.skinId);
    ASSERT_NE(win(Stage{}, 150, 3000), nullptr);
    engine::Node* holder = dialog->getNodeFromMap("heroImageNode");
    ASSERT_NE(holder, nullptr);
    for (engine::Node* place : holder->getChildren()) {
      const bool shown = place->getChildrenCount() > 0;
      // Checks both directions at once: the place of the skin in use has a figure, and the other
      // places are empty.
      EXPECT_EQ(shown, place->getTag() == c.tag) << "place " << place->getTag();
      if (shown) {
        auto* figure = dynamic_cast<engine::Armature*>(place->getChildren().front());
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getArmatureData().name, "skinArmature_" + std::to_string(c.tag));
      }
    }
    dialog->removeFromParent();
  }
}

// The news banner's lines, as the banner is given them.
class NewsLines : public engine::Node, public NewsBanner, public NewsBannerMaker {
 public:
  // Keeps the player lines in the order they arrive; NPC lines are dropped, so they cannot disturb
  // the count of streak news.
  void insertPlayerMessage(const std::string& line) override { lines.push_back(line); }
  void insertNPCMessage(const std::string& /*line*/) override {}
  void continueAction() override {}
  [[nodiscard]] bool isActionOver() const override { return true; }
  // One object is maker, node and banner together, so the lines given to the banner can be read
  // from the fixture.
  [[nodiscard]] Made makeBanner() override { return {this, this}; }

  std::vector<std::string> lines;
};

// Adds a recorded news banner and an opponent to the win fixture. The opponent is prepared but not
// handed to GameService here: a test that wants the fight settled does that itself, and the last
// test relies on its absence.
class WinDialogPvpTest : public WinDialogTest {
 protected:
  void SetUp() override {
    WinDialogTest::SetUp();
    news = engine::makeRef<NewsLines>();
    NewsBannerMaker::registerPresenter(news.get());
    opponent = PVPDataObj::create();
    const ModelArray rows =
        PVPDao::getInstance()->getNPCData(PVPDao::getInstance()->getMyPVPRank());
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
    // opponent that lacks its rank.
    ASSERT_FALSE(rows.empty());
    opponent->setRankInfo(dynamic_cast<Rank*>(rows.at(0)));
  }
  void TearDown() override {
    // The banner is unregistered while the fixture still holds it, before the base class takes its
    // own state down.
    NewsBannerMaker::registerPresenter(nullptr);
    WinDialogTest::TearDown();
  }
  int streakNews() const {
    const std::string line = LanguageService::getInstance()->getInternationString("gongxi_3_2");
    // Looks for the text within each line, so a message that has more words around it still
    // counts.
    return static_cast<int>(
        std::count_if(news->lines.begin(), news->lines.end(),
                      [&](const std::string& m) { return m.find(line) != std::string::npos; }));
  }
  static constexpr Stage kPvp{100, 100, 1, 300, 150, 3000, 0, 0};
  engine::RefPtr<NewsLines> news;
  engine::RefPtr<PVPDataObj> opponent;
};

TEST_F(WinDialogPvpTest, AStreakReachingTenIsNewsOnce) {
  struct Case {
    int streakBefore;
    int news;
  };
  // A streak of 9 becomes 10 and is announced; a streak of 10 becomes 11 and is not.
  for (const Case& c : {Case{9, 1}, Case{10, 0}}) {
    SCOPED_TRACE(c.streakBefore);
    save(c.streakBefore, "last_win");
    save(c.streakBefore, "max_last_win");
    GameService::getInstance()->setPvpData(opponent.get());
    // The recorded lines pile up over the cases, so the difference is checked and not the total.
    const int before = streakNews();
    ASSERT_NE(win(kPvp, 30, 100), nullptr);
    EXPECT_EQ(saved("last_win"), c.streakBefore + 1);
    EXPECT_EQ(saved("max_last_win"), c.streakBefore + 1);
    EXPECT_EQ(streakNews() - before, c.news);
    dialog->removeFromParent();
  }
}

TEST_F(WinDialogPvpTest, AWinWithoutTheOpponentSettlesNothing) {
  save(3, "last_win");
  testing_support::LogCapture log;
  ASSERT_NE(win(kPvp, 30, 100), nullptr);
  // No opponent was set, so the streak stays at 3 where a settled win would have made it 4.
  EXPECT_EQ(saved("last_win"), 3);
  EXPECT_TRUE(log.contains("without the fight's opponent"));
}

}  // namespace
