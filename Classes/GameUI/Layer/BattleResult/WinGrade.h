// The grade of a won stage, 1 to 5, from the battle's time and score against the stage's
// targets (`CrossInfo` needTime N in seconds and needScore M):
//   time grade        T <= N 5, T <= 1.3 N 4, T <= 1.6 N 3, T <= 1.8 N 2, else 1;
//   score grade       S >= M 5, S >= 0.8 M 4, S >= 0.6 M 3, S >= 0.4 M 2, else 1;
//   short-time grade  T <= 0.8 N 5, T <= 0.85 N 4, T <= 0.9 N 3, T <= 0.95 N 2, else 1.
// The products are single-precision floats, the first rung of the time and score ladders
// compares whole numbers. By stage kind: story, guard and wanted stages (1, 4, 5, 6) take the
// lower of the time and the score grade, the poison stage (2) the score grade alone (its 40 %
// rung in double precision), the gust stage (3) the short-time grade, every other kind 1.
// Pure functions.
#pragma once

namespace WinGrade {

int timeGrade(int time, int needTime);
// `doubleLastRung`: the 40 % rung in double precision (the poison stage's rule).
int scoreGrade(int score, int needScore, bool doubleLastRung);
int shortTimeGrade(int time, int needTime);
// The grade of a stage of that kind.
int rate(int crossType, int time, int score, int needTime, int needScore);

}  // namespace WinGrade
