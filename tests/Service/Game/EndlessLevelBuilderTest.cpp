// The endless levels: the difficulty and background rules, the stage arithmetic in double
// precision, the map drawn from the sample pool (never the one just played, for every
// background, difficulty and excluded map the rules can ask for), the developer mode, the end
// of a run when no map matches, and the score of a finished level.
#include "Service/Game/EndlessLevelBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Config/EndlessInfo.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using Builder = EndlessLevelBuilder;

// Stands for the level just played: build reads the background to go on from, the map to leave out
// and, in developer mode, the id to count on from.
engine::RefPtr<EndlessInfo> row(int id, int background, int mapNum, int time = 60) {
  auto info = engine::makeRef<EndlessInfo>();
  info->setId(id);
  info->setBack_ground(background);
  info->setMapNum(mapNum);
  info->setTime(time);
  return info;
}

// The defaults leave developer mode off, so a single argument just chooses between the small and
// the big package.
Builder::Switches switches(int bigPackage, int debugWujin = 0, int debugWujinNum = 0) {
  Builder::Switches s;
  s.bigPackage = bigPackage;
  s.debugWujin = debugWujin;
  s.debugWujinNum = debugWujinNum;
  return s;
}

class EndlessLevelBuilderTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random draws the same in every run, so a failure can be repeated.
  void SetUp() override { GameRandom::seed(7); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// Multiples of ten are tested before multiples of five: 20 gives 4, while 15 and 25 give 0. The
// other levels climb with their number, 7 to 1, 13 to 2 and 27 to 3, and stay at 3 up to 99.
TEST_F(EndlessLevelBuilderTest, DifficultyFollowsTheLevelNumber) {
  const struct {
    int level, difficulty;
  } cases[] = {{10, 4}, {20, 4}, {15, 0}, {25, 0}, {5, 0}, {1, 1},
               {7, 1},  {13, 2}, {27, 3}, {41, 3}, {99, 3}};
  for (const auto& c : cases) EXPECT_EQ(Builder::difficultyOf(c.level), c.difficulty) << c.level;
}

// The change falls on levels 6, 11 and 16, one past a multiple of five; 7 and 9 keep what they
// have. The next background is the next entry of the list and not the next number: in the big list
// 0, 1, 2, 7, 8 the one after 2 is 7.
TEST_F(EndlessLevelBuilderTest, BackgroundMovesOnEveryFifthLevelFromTheSixth) {
  const struct {
    int bigPackage, current, level, expected;
  } cases[] = {
      {0, 1, 6, 2},  {0, 1, 7, 1}, {0, 3, 6, 1},   // the small list wraps round
      {0, 2, 11, 3}, {1, 2, 6, 7}, {1, 8, 16, 0},  // the big list wraps round
      {1, 7, 9, 7},  {0, 5, 6, 1},                 // a background not in the list starts over
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Builder::backgroundFor(row(1, c.current, 70).get(), c.level, c.bigPackage != 0),
              c.expected)
        << "package " << c.bigPackage << " from " << c.current << " at level " << c.level;
  }
}

// With no level before it the background is drawn at random. Sixty draws make it very unlikely
// that one of at most five entries is missed, and the seed keeps the outcome the same on every
// run.
TEST_F(EndlessLevelBuilderTest, FirstBackgroundIsAnEntryOfThePackagesList) {
  for (bool bigPackage : {false, true}) {
    const std::vector<int>& list = Builder::backgroundsOf(bigPackage);
    std::set<int> seen;
    for (int draw = 0; draw < 60; ++draw)
      seen.insert(Builder::backgroundFor(nullptr, 1, bigPackage));
    EXPECT_EQ(seen, std::set<int>(list.begin(), list.end())) << bigPackage;
  }
  // Compared as vectors because the order matters: it decides which background follows which.
  EXPECT_EQ(Builder::backgroundsOf(false), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Builder::backgroundsOf(true), (std::vector<int>{0, 1, 2, 7, 8}));
}

TEST_F(EndlessLevelBuilderTest, StageValuesAreComputedInDoubleAndTruncated) {
  // The coefficients are floats on purpose. Widened to double they keep their rounding error, and
  // the cut to int makes it visible: an attack of 6.99999988 becomes 6, where float arithmetic
  // would give 7.
  Builder::Coefficients c;
  c.hp1 = 1.0f;
  c.hp2 = 1.5f;
  c.attack1 = 0.0f;
  c.attack2 = 0.7f;  // 10 x 0.7f is 6.99999988 in double (7 in float)
  c.gold1 = 100.0f;
  c.gold2 = 10.5f;
  c.ssDrop1 = 1.0f;
  c.ssDrop2 = 0.1f;  // 100 x 0.1f is 10.0000001
  c.timeR1 = 200.0f;
  c.timeR2 = 2.0f;
  auto cross = Builder::makeCrossInfo(*row(1, 1, 70, 61), 10, c);
  EXPECT_EQ(cross->getHpCoefficient(), 1561);  // 1 + 1000 x 1.5 + 60
  EXPECT_EQ(cross->getAttackCoefficient(), 6);
  // 100 + 10 x 10.5 = 205, so gold grows with the level itself, while the drop grows with its
  // square and health with its cube.
  EXPECT_EQ(cross->getGoldCoefficient(), 205);
  EXPECT_EQ(cross->getSSDrop(), 11);
  // The stretch is (200 - 10 x 2) / 100 = 1.8, and the fraction of the product is cut off, not
  // rounded. The target number below is the same value.
  EXPECT_EQ(cross->getNeedTime(), 109);  // 61 x 1.8 = 109.8
  EXPECT_EQ(cross->getTargetNum(), 109);
  EXPECT_EQ(cross->getCrossType(), 100);
  EXPECT_EQ(cross->getId(), 1000);
  EXPECT_EQ(cross->getBcrossId(), 1);
  EXPECT_EQ(cross->getMcrossId(), 5);
  EXPECT_EQ(cross->getTuiJianZDL(), 2000);
  EXPECT_EQ(cross->getEnemyLevel(), 1);
  EXPECT_EQ(cross->getActiveCoefficient(), 10);
  EXPECT_EQ(cross->getWinDesc(), "XXX");

  // Late levels: the time stretch stops at 1, the level count raises the enemy level, and a
  // health value beyond the int range holds at its bound.
  auto late = Builder::makeCrossInfo(*row(1, 1, 70, 61), 2000, c);
  EXPECT_EQ(late->getNeedTime(), 61);
  EXPECT_EQ(late->getEnemyLevel(), 101);
  EXPECT_EQ(late->getHpCoefficient(), INT_MAX);
}

TEST_F(EndlessLevelBuilderTest, TheFirstLevelIsBuiltFromTheSamplePackage) {
  const std::optional<Builder::Level> level = Builder::start();
  ASSERT_TRUE(level.has_value());
  const EndlessInfo& info = *level->endlessInfo;
  EXPECT_EQ(info.getDod(), 1);
  EXPECT_NE(info.getId(), 0);
  // The section repeats the map, enemies, style, grounds and sound of the drawn row. A field set
  // in one and not the other would show a level that differs from the row it was drawn for.
  const CrossmapInfo& section = *level->crossmapInfo;
  EXPECT_EQ(section.getId(), 10000);
  EXPECT_EQ(section.getMap(), info.getMapNum());
  EXPECT_EQ(section.getEnemy(), info.getEnemy());
  EXPECT_EQ(section.getStyle(), info.getMapType());
  EXPECT_EQ(section.getBackGround(), info.getBack_ground());
  EXPECT_EQ(section.getCenterGround(), info.getCenter_ground());
  EXPECT_EQ(section.getSound(), info.getSound());
  EXPECT_EQ(section.getShowGunId(), 0);
  // The sample coefficients: 1 + 1.5 + 60, then attack 1 x 5 + 100 and a stretch of 1.98.
  EXPECT_EQ(level->crossInfo->getHpCoefficient(), 62);
  EXPECT_EQ(level->crossInfo->getAttackCoefficient(), 105);
  EXPECT_EQ(level->crossInfo->getNeedTime(), static_cast<int>(info.getTime() * 1.98));
}

TEST_F(EndlessLevelBuilderTest, EveryLevelFindsAnotherMapInTheSamplePool) {
  // Levels that keep the background, one per difficulty 0 to 4.
  const int levels[] = {5, 2, 12, 22, 10};
  for (int bigPackage : {0, 1}) {
    for (int background : Builder::backgroundsOf(bigPackage != 0)) {
      for (int level : levels) {
        for (int excluded : {1, 11, 12, 13, 14, 15, 16, 18}) {
          const auto next =
              Builder::build(row(1, background, excluded).get(), level, switches(bigPackage),
                             Builder::Coefficients::fromDictionary());
          // An assertion and not an expectation, since the lines after it read the level and must
          // not run without one.
          ASSERT_TRUE(next.has_value())
              << "background " << background << " level " << level << " map " << excluded;
          EXPECT_NE(next->endlessInfo->getMapNum(), excluded);
          EXPECT_EQ(next->endlessInfo->getBack_ground(), background);
          EXPECT_EQ(next->endlessInfo->getDod(), Builder::difficultyOf(level));
        }
      }
    }
  }
}

// The switch's number is the id of the first row. Once there is a current row its id plus one is
// played, so the second build gives 8906 although the switch still says 8905.
TEST_F(EndlessLevelBuilderTest, DeveloperModePlaysTheRowsById) {
  const auto& coefficients = Builder::Coefficients::fromDictionary();
  auto first = Builder::build(nullptr, 1, switches(0, 1, 8905), coefficients);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->endlessInfo->getId(), 8905);
  auto next = Builder::build(first->endlessInfo.get(), 2, switches(0, 1, 8905), coefficients);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->endlessInfo->getId(), 8906);
}

TEST_F(EndlessLevelBuilderTest, NoMatchingMapEndsTheRunWithNone) {
  const auto& coefficients = Builder::Coefficients::fromDictionary();
  const struct {
    const char* what;
    int background, level;
    Builder::Switches switches;
  } cases[] = {
      {"a background without maps kept on level 7", 5, 7, switches(0)},
      {"the row after the last id", 0, 2, switches(0, 1, 0)},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so the message found below was logged by this build and not
    // by the one before.
    testing_support::LogCapture log;
    auto current = row(8960, c.background, 1);
    EXPECT_FALSE(Builder::build(current.get(), c.level, c.switches, coefficients).has_value())
        << c.what;
    EXPECT_TRUE(log.contains("the run ends")) << c.what;
  }
}

// The level counts from zero: leaving level 0 gives 400 x 1 and leaving level 9 gives 400 x 10.
// These values are exact in float, so they can be compared without a tolerance.
TEST_F(EndlessLevelBuilderTest, AFinishedLevelAddsFourHundredPerLevelPlusOne) {
  const struct {
    int level;
    float score;
  } cases[] = {{0, 400.0f}, {1, 800.0f}, {3, 1600.0f}, {9, 4000.0f}};
  for (const auto& c : cases) EXPECT_EQ(Builder::scoreForLeaving(c.level), c.score) << c.level;
}

}  // namespace
