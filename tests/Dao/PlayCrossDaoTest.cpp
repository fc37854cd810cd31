// Stage progress after a win: what opens at the chapter and hell boundaries, the achievement
// code of the win, the hell message, and the lookups the map and the weapon rules read.
#include "Dao/PlayCrossDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Dao/CrossInfoDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/StageInPlay.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/GameService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/AutoreleasePool.h"
#include "support/RecordingPresenters.h"

namespace {

using economy_test::saveInt;

class PlayCrossDaoTest : public ::testing::Test {
 protected:
  // Lets go of the autoreleased records at the end of each test, so that none of them lives on
  // into the next one.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Puts a stage of the given numbers in play (a configuration record of the test's own).
  static void play(int b, int m, int model = 0, int crossType = 1) {
    auto* stage = new CrossInfo();
    stage->setBcrossId(b);
    stage->setMcrossId(m);
    stage->setScrossId(1);
    stage->setCrossType(crossType);
    GameService::getInstance()->setCrossInfo(stage);
    GameService::getInstance()->setGameModel(model);
    // Gives up the reference that "new" created, and only after the service has been handed the
    // stage; releasing it earlier would destroy the record before it is set.
    stage->release();
  }
  // Adds an open stage that is not yet won: its grade, starCount, is 0. Tests that need a won
  // stage raise the grade afterwards with their own UPDATE.
  static void open(int b, int m) {
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, "
        "isShare) VALUES (" +
        std::to_string(b) + ", " + std::to_string(m) + ", 1, 0, 0)");
  }
  // Counts the rows instead of asking whether one exists, so a stage that was opened twice shows
  // up as 2.
  static int rows(int b, int m) {
    return saveInt("SELECT count(*) FROM PlayerCross WHERE bcrossId = " + std::to_string(b) +
                   " AND mcrossId = " + std::to_string(m) + " AND scrossId = 1");
  }
  static int allRows() { return saveInt("SELECT count(*) FROM PlayerCross"); }

  PlayCrossDao* dao = PlayCrossDao::getInstance();
  // Collects the messages shown during the test, so they can be compared as a list.
  testing_support::RecordingPresenters presented;
};

// Each case starts from a save with only 1-1 plus its own rows, wins one stage and compares which
// rows exist, how many were added and which message was shown.
TEST_F(PlayCrossDaoTest, AWinOpensWhatItsPlaceInTheChapterOpens) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> openBefore;
    int b, m, model;
    std::vector<std::pair<int, int>> openedAfter;  // rows that must now exist
    int newRows;
    int messageChapter;  // 0: no message
  };
  // Stage 5 is the last of a chapter, and a hell chapter has the number of its normal chapter plus
  // 2000. Winning 3-5 in model 0 therefore adds 4-1 and 2003-1, two rows, and shows the message
  // with 3; for 10-5 only 2010-1 is added. If 4-1 is there already, the whole step is skipped,
  // hell chapter and message included.
  const Case cases[] = {
      {"a stage before the last opens the next", {}, 1, 2, 0, {{1, 3}}, 1, 0},
      {"the next stage exists already", {{1, 3}}, 1, 2, 0, {{1, 3}}, 0, 0},
      {"a chapter's last opens the next chapter and its hell chapter",
       {},
       3,
       5,
       0,
       {{4, 1}, {2003, 1}},
       2,
       3},
      {"the next chapter open already: the hell chapter is not opened",
       {{4, 1}},
       3,
       5,
       0,
       {},
       0,
       0},
      {"chapter 10 has no successor, only its hell chapter", {}, 10, 5, 0, {{2010, 1}}, 1, 10},
      {"a hell stage opens the next hell stage", {}, 2003, 4, 1, {{2003, 5}}, 1, 0},
      {"a hell chapter's last opens nothing", {}, 2003, 5, 1, {}, 0, 0},
      {"a last stage outside normal mode opens nothing", {}, 3, 5, 1, {}, 0, 0},
      {"a PVP fight opens nothing", {}, 100, 1, 0, {}, 0, 0},
      {"a VIP boss opens nothing", {}, 1000, 1, 0, {}, 0, 0},
  };
  const std::string hellText =
      DictionaryDao::getInstance()->findInfoStringValue("OPEN_INFERNAL_SUCCESS");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the previous case opened, as all cases share one save. Without this the later
    // cases would find their stages open already.
    economy_test::runSave("DELETE FROM PlayerCross WHERE NOT (bcrossId = 1 AND mcrossId = 1)");
    for (const auto& [b, m] : c.openBefore) open(b, m);
    presented.clear();
    // Taken after the case's own rows are in, so that the difference below counts only what the
    // win added.
    const int before = allRows();
    play(c.b, c.m, c.model);
    dao->openCross();
    dao->openCross();  // a second win of the same stage opens nothing more
    for (const auto& [b, m] : c.openedAfter) EXPECT_EQ(rows(b, m), 1) << b << "-" << m;
    EXPECT_EQ(allRows() - before, c.newRows);
    if (c.messageChapter) {
      // The list must hold exactly one message although the stage was won twice, so the second win
      // may not announce the hell chapter again.
      EXPECT_EQ(presented.messages(),
                std::vector<std::string>{ConfigFormat::format(hellText, 256, c.messageChapter)});
    } else {
      EXPECT_EQ(presented.messages(), std::vector<std::string>{});
    }
  }
}

// The code is the chapter part times 100 plus the stage, where a normal chapter first gets 1000
// added: 1-2 gives 100102 and hell stage 2003-4 gives 200304. An isget of 0 means reached, 1 means
// still in progress.
TEST_F(PlayCrossDaoTest, TheWinIsReportedUnderItsStageCode) {
  // Achievements of two stage codes, made before the achievement rows are.
  economy_test::runConfig(
      "INSERT INTO AchievementInfo (id, icon, target, atype, \"index\") VALUES "
      "(90, '', 1, 100102, 1), (91, '', 1, 200304, 1), (92, '', 1, 100103, 1)");
  play(1, 2);
  dao->openCross();
  play(2003, 4, 1);
  dao->openCross();
  EXPECT_EQ(saveInt("SELECT isget FROM PlayerAchievement WHERE achievement_id = 90"), 0);
  EXPECT_EQ(saveInt("SELECT isget FROM PlayerAchievement WHERE achievement_id = 91"), 0);
  EXPECT_EQ(saveInt("SELECT isget FROM PlayerAchievement WHERE achievement_id = 92"), 1)
      << "only the exact code advances";
}

TEST_F(PlayCrossDaoTest, NothingHappensWithoutAStageInPlay) {
  // No stage is put in play in this test, so the win has nothing to work on and must leave the
  // number of rows alone.
  const int before = allRows();
  dao->openCross();
  EXPECT_EQ(allRows(), before);
}

// A program without the game services' source (no AppDelegate::registerLayerSeams) has no
// stage in play, whatever the battle controller holds.
TEST_F(PlayCrossDaoTest, WithoutTheStageSourceNothingIsInPlay) {
  play(1, 1);
  // The source is shared by the whole program and not owned by this fixture, so it must be
  // registered again before the test ends.
  StageInPlay::registerPresenter(nullptr);
  const int before = allRows();
  dao->openCross();
  // The results are kept in variables and checked only after the source is back in place, so the
  // restoring doesn't depend on the checks.
  const int opened = allRows() - before;
  const int grade = dao->findCurrentCrossLvl();
  AppDelegate::registerLayerSeams();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(grade, 0);
  // The same stage 1-1, never set anew, is won now. This shows that the controller held it all
  // along and only the source was missing.
  dao->openCross();
  EXPECT_EQ(rows(1, 2), 1) << "with the source the stage in play is won";
}

TEST_F(PlayCrossDaoTest, LookupsOfProgress) {
  // The order of these inserts matters: 2001-2 goes in last and is the row that
  // findCurrnetCrossInfo must give below.
  open(1, 2);
  open(1, 3);
  open(2001, 1);
  open(2001, 2);
  economy_test::runSave("UPDATE PlayerCross SET starCount = 5 WHERE bcrossId = 1");
  economy_test::runSave(
      "UPDATE PlayerCross SET starCount = 3 WHERE bcrossId = 2001 AND mcrossId = 1");
  EXPECT_EQ(dao->findMaxMCrossNum(1), 3);
  // A chapter without rows gives 0, not an error.
  EXPECT_EQ(dao->findMaxMCrossNum(7), 0);
  // Counts the open stages, won or not: 2001-2 still has the grade 0 and is counted.
  EXPECT_EQ(dao->findOpenInfernalCount(2001), 2);
  // The highest normal chapter is 1 although 2001 is the larger number, since hell chapters are
  // left to the other lookup.
  EXPECT_EQ(dao->findMaxBcrossID(), 1);
  EXPECT_EQ(dao->findMaxBcrossID_Purgatory(), 2001);
  // Takes the number of the normal chapter: 1 asks about hell chapter 2001, which is open, and 2
  // about 2002, which has no row.
  EXPECT_TRUE(dao->infernalCrossIsOpen(1));
  EXPECT_FALSE(dao->infernalCrossIsOpen(2));
  EXPECT_TRUE(dao->crossIsOpen(1, 3, 1));
  EXPECT_EQ(dao->findByB_M_S(1, 4, 1), nullptr);
  EXPECT_EQ(dao->findCurrnetCrossInfo()->getMcrossId(), 2) << "the row opened last";
  // Won: 1-1, 1-2, 1-3 with 5 and 2001-1 with 3.
  EXPECT_FLOAT_EQ(dao->getSCrossPercent(), 75.0f);
  economy_test::runSave("UPDATE PlayerCross SET starCount = 4 WHERE bcrossId = 1 AND mcrossId = 1");
  economy_test::runSave("DELETE FROM PlayerCross WHERE bcrossId = 2001");
  // Two of three won stages now have the grade 5, which is 66.666... percent; rounding would give
  // 66.67.
  EXPECT_FLOAT_EQ(dao->getSCrossPercent(), 66.66f) << "cut after two decimals";
}

TEST_F(PlayCrossDaoTest, HellChapter2001OpensOnceStageFiveFiveHasAGrade) {
  dao->checkInfernalOpen();
  EXPECT_EQ(rows(2001, 1), 0);
  open(5, 5);
  economy_test::runSave("UPDATE PlayerCross SET starCount = 2 WHERE bcrossId = 5");
  // Called twice on purpose: the second check must find 2001-1 there and add no second row.
  dao->checkInfernalOpen();
  dao->checkInfernalOpen();
  EXPECT_EQ(rows(2001, 1), 1);
}

TEST_F(PlayCrossDaoTest, TheMapFocusesOnTheStageInPlayOrTheLatestRow) {
  open(1, 2);
  play(1, 2);
  ModelArray focus = dao->findMaxBCross();
  ASSERT_EQ(focus.size(), 1);
  EXPECT_EQ(static_cast<PlayerCross*>(focus.at(0))->getMcrossId(), 2);
  // 1-5 has no row in the save, so the map can't focus on it and falls back to 1-2.
  play(1, 5);
  focus = dao->findMaxBCross();
  ASSERT_EQ(focus.size(), 1);
  EXPECT_EQ(static_cast<PlayerCross*>(focus.at(0))->getMcrossId(), 2) << "the latest normal row";
  EXPECT_EQ(dao->findMaxInfernal(), nullptr) << "no hell chapter open";
}

// The focus depends on the chosen stage's grade at the time of choosing, compared with the grade
// in the save now. Chosen with 3, 1-2 was won before and keeps the focus; chosen with 0, the focus
// moves on to 1-3. Hell stage 2001-1 was chosen with 0 and has 2 in the save, so it was won since
// and 2001-2 follows.
TEST_F(PlayCrossDaoTest, TheWorldMapFocusFollowsTheStageLastChosen) {
  // Normal rows 1-1 (packaged), 1-2 won, 1-3 open; hell rows 2001-1 won, 2001-2 open, 2001-5
  // won, 2002-1 open.
  const int opened[][3] = {{1, 2, 3},    {1, 3, 0},    {2001, 1, 2},
                           {2001, 2, 0}, {2001, 5, 1}, {2002, 1, 0}};
  for (const auto& [b, m, stars] : opened) {
    open(b, m);
    economy_test::runSave("UPDATE PlayerCross SET starCount = " + std::to_string(stars) +
                          " WHERE bcrossId = " + std::to_string(b) +
                          " AND mcrossId = " + std::to_string(m));
  }
  struct Case {
    const char* what;
    bool chosen;
    // These stars go only into the record handed to the service. The save keeps its own, and the
    // two may differ on purpose.
    int b, m, stars;  // the chosen stage's row as read when it was chosen
    int model;
    const char* focus;  // "b-m", "" for none
  };
  const Case cases[] = {
      {"nothing chosen, normal map", false, 0, 0, 0, 0, "1-3"},
      {"nothing chosen, hell map", false, 0, 0, 0, 1, "2002-1"},
      {"nothing chosen, another mode", false, 0, 0, 0, 4, ""},
      {"the tutorial", true, 0, 0, 0, 0, "1-1"},
      {"a PVP fight", true, 100, 1, 0, 0, "1-3"},
      {"a stage won before", true, 1, 2, 3, 0, "1-2"},
      {"a normal stage not won when chosen", true, 1, 2, 0, 0, "1-3"},
      {"a stage not won when chosen, another mode", true, 1, 2, 0, 4, ""},
      {"a hell stage won since: its next stage", true, 2001, 1, 0, 1, "2001-2"},
      {"a hell chapter's last won since: the next chapter", true, 2001, 5, 0, 1, "2002-1"},
      {"a hell stage still not won", true, 2001, 2, 0, 1, "2001-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerCross* chosen = nullptr;
    if (c.chosen) {
      chosen = new PlayerCross();
      chosen->setBcrossId(c.b);
      chosen->setMcrossId(c.m);
      chosen->setScrossId(1);
      chosen->setStarCount(c.stars);
    }
    // Set for each case, with null when nothing is chosen, so that the choice of the previous case
    // doesn't stay behind.
    GameService::getInstance()->setPlayerCrossInfo(chosen);
    if (chosen)
      chosen->release();
    GameService::getInstance()->setGameModel(c.model);
    PlayerCross* focus = dao->getCurPlayerCrossInfo();
    // The focus may be null, as in mode 4, and is then written as empty text, so one comparison
    // covers both outcomes.
    const std::string where =
        focus ? std::to_string(focus->getBcrossId()) + "-" + std::to_string(focus->getMcrossId())
              : "";
    EXPECT_EQ(where, c.focus);
  }
}

// When the stage in play gives no focus, the normal map takes the latest normal row, here 1-2, and
// the hell map the latest hell row, 2002-1. A hell stage leads to the normal stage of the same
// place, 2001-2 to 1-2, even on the hell map.
TEST_F(PlayCrossDaoTest, BothMapsFocusByTheStageConfigurationInPlay) {
  open(1, 2);
  open(2001, 1);
  open(2001, 2);
  open(2002, 1);
  struct Case {
    const char* what;
    int b, m, crossType;
    const char* normalFocus;
    const char* hellFocus;
  };
  const Case cases[] = {
      {"a normal stage", 1, 2, 1, "1-2", "2002-1"},
      {"a hell stage: its normal stage on both maps", 2001, 2, 1, "1-2", "1-2"},
      {"the tutorial", 0, 0, 1, "1-1", "1-1"},
      {"a PVP fight", 100, 1, 1, "1-2", "2002-1"},
      {"a chapter's last: the latest rows", 1, 5, 1, "1-2", "2002-1"},
      {"a mode off the map: the latest rows", 1, 2, 100, "1-2", "2002-1"},
  };
  auto where = [](PlayerCross* row) {
    return row ? std::to_string(row->getBcrossId()) + "-" + std::to_string(row->getMcrossId())
               : std::string();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The model stays 0 in every case; the mode off the map comes from the stage's own cross type,
    // 100 in the last case.
    play(c.b, c.m, 0, c.crossType);
    const ModelArray normal = dao->findMaxBCross();
    ASSERT_EQ(normal.size(), 1);
    EXPECT_EQ(where(static_cast<PlayerCross*>(normal.at(0))), c.normalFocus);
    EXPECT_EQ(where(dao->findMaxInfernal()), c.hellFocus);
  }
}

TEST_F(PlayCrossDaoTest, StageConfigurationLookups) {
  CrossInfo* stage = CrossInfoDao::getInstance()->findByb_m_sCross(1, 2, 1);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->getId(), 12);
  EXPECT_EQ(CrossInfoDao::getInstance()->findByb_m_sCross(9, 9, 9), nullptr);
  // Two lookups by the same id differ only for a missing map: this one answers with a record of id
  // -1, while findExistingCrossmapInfo gives null. Swapping one for the other would break the
  // caller's test for a missing map.
  EXPECT_EQ(CrossInfoDao::getInstance()->findCrossmapInfoByID(120)->getId(), 120);
  EXPECT_EQ(CrossInfoDao::getInstance()->findCrossmapInfoByID(99999)->getId(), -1);
  ASSERT_NE(CrossInfoDao::getInstance()->findExistingCrossmapInfo(120), nullptr);
  EXPECT_EQ(CrossInfoDao::getInstance()->findExistingCrossmapInfo(120)->getId(), 120);
  EXPECT_EQ(CrossInfoDao::getInstance()->findExistingCrossmapInfo(99999), nullptr);
  ASSERT_NE(CrossInfoDao::getInstance()->findByCInfo(), nullptr);
  EXPECT_EQ(CrossInfoDao::getInstance()->findByCInfo()->getId(), 11) << "only 1-1 is open";
}

}  // namespace
