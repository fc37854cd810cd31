/*
 * Turns a battle's time and score into a grade from 1 to 5 through three ladders, which rate picks
 * and combines by stage kind. Each ladder tests its strictest rung first, so the first match is
 * the best grade earned.
 */
#include "GameUI/Layer/BattleResult/WinGrade.h"

namespace WinGrade {

int timeGrade(int time, int needTime) {
  const float n = static_cast<float>(needTime);
  const float t = static_cast<float>(time);
  if (time <= needTime)
    return 5;
  // With 100 s needed, 145 s misses this rung at 130 and takes the next at 160, giving 3.
  if (t <= n + n * 0.3f)
    return 4;
  if (t <= n + n * 0.6f)
    return 3;
  if (t <= n + n * 0.8f)
    return 2;
  return 1;
}

int scoreGrade(int score, int needScore, bool doubleLastRung) {
  const float m = static_cast<float>(needScore);
  const float s = static_cast<float>(score);
  if (score >= needScore)
    return 5;
  if (s >= m * 0.8f)
    return 4;
  if (s >= m * 0.6f)
    return 3;
  // The literal 0.4 is a double, so this branch compares in double precision; near the exact 40 %
  // the two forms can round differently.
  const bool lastRung =
      doubleLastRung ? static_cast<double>(score) >= needScore * 0.4 : s >= m * 0.4f;
  return lastRung ? 2 : 1;
}

int shortTimeGrade(int time, int needTime) {
  const float n = static_cast<float>(needTime);
  const float t = static_cast<float>(time);
  if (t <= n * 0.8f)
    return 5;
  if (t <= n * 0.85f)
    return 4;
  if (t <= n * 0.9f)
    return 3;
  if (t <= n * 0.95f)
    return 2;
  return 1;
}

int rate(int crossType, int time, int score, int needTime, int needScore) {
  switch (crossType) {
    case 1:
    case 4:
    case 5:
    case 6: {
      const int byTime = timeGrade(time, needTime);
      const int byScore = scoreGrade(score, needScore, false);
      return byTime < byScore ? byTime : byScore;
    }
    case 2:
      return scoreGrade(score, needScore, true);
    case 3:
      return shortTimeGrade(time, needTime);
    default:
      return 1;
  }
}

}  // namespace WinGrade
