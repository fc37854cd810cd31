// The grade of a won stage at the edges of its ladders: each rung holds exactly at its
// product, the stage kind picks the rule, and a story stage takes the lower of its two grades.
#include "GameUI/Layer/BattleResult/WinGrade.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNeedTime = 150;
constexpr int kNeedScore = 3000;

TEST(WinGradeTest, EachRungHoldsExactlyAtItsBound) {
  struct Case {
    const char* name;
    int time;
    int score;
    int crossType;
    int grade;
  };
  const Case cases[] = {
      // The time ladder (a full score leaves the time to decide).
      {"time exactly N", 150, 3000, 1, 5},
      {"time one above N", 151, 3000, 1, 4},
      {"time exactly 1.3 N", 195, 3000, 1, 4},
      {"time exactly 1.6 N", 240, 3000, 1, 3},
      {"time exactly 1.8 N", 270, 3000, 1, 2},
      {"time above 1.8 N", 271, 3000, 1, 1},
      // The score ladder (a quick run leaves the score to decide).
      {"score exactly M", 10, 3000, 4, 5},
      {"score exactly 0.8 M", 10, 2400, 5, 4},
      {"score one above 0.6 M", 10, 1801, 6, 3},
      // 0.6 x 3000 in single precision is 1800.0001: 1800 misses that rung.
      {"score 0.6 M in whole numbers", 10, 1800, 6, 2},
      {"score exactly 0.4 M", 10, 1200, 1, 2},
      {"score below 0.4 M", 10, 1199, 1, 1},
      // A story stage takes the lower grade.
      {"time grade 5 and score grade 2", 150, 1200, 1, 2},
      // The poison stage goes by its score alone, however long it took.
      {"poison stage slow but full score", 1000, 3000, 2, 5},
      {"poison stage at 0.4 M", 1000, 1200, 2, 2},
      // The gust stage goes by the short-time ladder.
      {"gust stage at 0.8 N", 120, 0, 3, 5},
      {"gust stage at N", 150, 3000, 3, 1},
      // Other kinds are graded 1.
      {"VIP boss challenge", 10, 3000, 200, 1},
      {"world boss", 10, 3000, 400, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WinGrade::rate(c.crossType, c.time, c.score, kNeedTime, kNeedScore), c.grade);
  }
}

TEST(WinGradeTest, TheShortTimeLadderHoldsAtItsProducts) {
  const int grades[][2] = {{80, 5}, {85, 4}, {90, 3}, {95, 2}, {96, 1}};
  for (const auto& [time, grade] : grades) {
    SCOPED_TRACE(time);
    EXPECT_EQ(WinGrade::shortTimeGrade(time, 100), grade);
  }
}

}  // namespace
