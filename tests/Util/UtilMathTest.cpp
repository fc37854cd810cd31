/*
 * Checks number, text, random and geometry helpers against fixed expected values, mostly by
 * looping over small tables of cases. The random tests share one generator, so each of them seeds
 * it before its first draw and does not depend on the order in which tests run. Some judge the
 * draws by how often each value turns up, others replay a std::mt19937 with the same seed and
 * compare call by call. The geometry tests go from the cross product to segments and then to a
 * rectangle with its two triangles.
 */
#include "Util/UtilMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>

#include "Util/GameRandom.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Rect;
using engine::Vec2;

// How often each value came up in `count` draws of getRandNumber(max, min).
std::map<int, int> histogram(int max, int min, int count) {
  // The map is sorted by key, so callers read the smallest value drawn from begin() and the
  // largest from rbegin().
  std::map<int, int> seen;
  for (int i = 0; i < count; ++i) ++seen[UtilMath::getRandNumber(max, min)];
  return seen;
}

// The widest range has 1000 values, so 20000 draws give each about 20 hits and a value left out by
// chance is very unlikely. The fixed seed makes the outcome repeatable.
TEST(UtilMathRandomTest, DrawsCoverMinUpToButNotIncludingMax) {
  struct Case {
    int max;
    int min;
  };
  const Case cases[] = {{10, 0}, {1, 0}, {12, 1}, {101, 0}, {4, 1}, {9, 6}, {1000, 0}};
  GameRandom::seed(7);
  for (const Case& c : cases) {
    std::map<int, int> seen = histogram(c.max, c.min, 20000);
    EXPECT_EQ(seen.begin()->first, c.min) << c.max << "," << c.min;
    EXPECT_EQ(seen.rbegin()->first, c.max - 1) << c.max << "," << c.min;
    // With both ends already matched, a full count of distinct values proves that there are no
    // gaps between them.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.max << "," << c.min;
  }
}

// u = (the generator's output >> 1) × 2^-31; the answer is min + u × (max − min) in float,
// truncated, and max becomes max − 1: for every pair of bounds, reversed and equal ones too.
TEST(UtilMathRandomTest, DrawsFollowTheDocumentedRuleForEveryPairOfBounds) {
  struct Case {
    int max;
    int min;
  };
  const Case cases[] = {{97, 3}, {10, 0}, {5, 5}, {0, 0}, {0, 10}, {-7, -2}, {4, -4}, {3, 100}};
  for (const Case& c : cases) {
    // Both generators start afresh for each case and must stay in step: a call that took no
    // output, or two, would shift the later comparisons.
    GameRandom::seed(99);
    std::mt19937 reference(99);
    for (int i = 0; i < 2000; ++i) {
      // The shift leaves 31 bits, more than a float holds exactly, so the largest outputs round up
      // to 2^31 and u can be exactly 1.
      float u = static_cast<float>(reference() >> 1) * (1.0f / 2147483648.0f);
      int expected =
          static_cast<int>(static_cast<float>(c.min) + u * static_cast<float>(c.max - c.min));
      // Reached in reversed ranges too: for (3, 100) and u = 0.995 the sum is 3.485, which
      // truncates to 3, the max, and so becomes 2.
      if (expected == c.max)
        expected = c.max - 1;
      ASSERT_EQ(UtilMath::getRandNumber(c.max, c.min), expected)
          << c.max << "," << c.min << " draw " << i;
    }
  }
}

// With no width, u adds nothing and the result is the bound itself, which equals max and so drops
// by one: 5 answers 4. INT_MIN has no int below it and stays as it is.
TEST(UtilMathRandomTest, EqualBoundsAnswerOneBelowAndStillDraw) {
  struct Case {
    int bound;
    int answer;
  };
  const Case cases[] = {{5, 4}, {0, -1}, {-7, -8}, {1, 0}, {INT_MIN, INT_MIN}};
  for (const Case& c : cases) {
    GameRandom::seed(3);
    for (int i = 0; i < 100; ++i)
      ASSERT_EQ(UtilMath::getRandNumber(c.bound, c.bound), c.answer) << c.bound;
    // Skipping 100 outputs puts the reference where the game's generator must stand after 100
    // calls, even though the answers did not depend on the draws.
    std::mt19937 reference(3);
    reference.discard(100);
    EXPECT_EQ(GameRandom::next(), static_cast<int32_t>(reference() >> 1)) << "one draw a call";
  }
}

// A reversed range counts down from min: (0, 10) answers 10 - 10u truncated, so 1 to 9 and
// -1 (a truncation to max, 0, becomes max - 1) each about a tenth of the time, and 10 only for
// a draw of almost 0.
TEST(UtilMathRandomTest, AReversedRangeCountsDownFromTheLowerBound) {
  GameRandom::seed(17);
  const int count = 50000;
  std::map<int, int> seen = histogram(0, 10, count);
  // These three checks come before the indexing below, since seen[value] inserts a zero entry for
  // a value that was not drawn and would change the ends and the counts.
  EXPECT_EQ(seen.begin()->first, -1);
  EXPECT_LE(seen.rbegin()->first, 10);
  EXPECT_EQ(seen.count(0), 0u);
  for (int value : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    EXPECT_NEAR(seen[value], count / 10, count / 100) << value;
  EXPECT_LT(seen[10], 5);
}

// Below zero the truncation goes toward zero: the offset draws of the bullets rely on
// getRandNumber(a + 1, -(a + 1)) answering -a to a with 0 twice as likely as the others.
TEST(UtilMathRandomTest, NegativeBoundsTruncateTowardZero) {
  struct Case {
    int max;
    int min;
    int lowest;
    int highest;
    int doubled;
  };
  // For (4, -4) the sums between -1 and 1 all truncate to 0, a span twice as wide as the others.
  // For (-3, -8) those between -4 and -3 truncate to -3, the max, and become -4, which doubles -4
  // instead.
  const Case cases[] = {{4, -4, -3, 3, 0}, {-3, -8, -7, -4, -4}, {1, -1, 0, 0, 0}};
  GameRandom::seed(11);
  for (const Case& c : cases) {
    const int count = 70000;
    std::map<int, int> seen = histogram(c.max, c.min, count);
    // The lower bound itself would need a draw of almost 0, so the expected lowest value relies on
    // this seed giving none.
    EXPECT_EQ(seen.begin()->first, c.lowest) << c.max << "," << c.min;
    EXPECT_EQ(seen.rbegin()->first, c.highest) << c.max << "," << c.min;
    int single = count / (c.max - c.min);
    // Where lowest and highest are equal, the two checks above already settle every draw, so the
    // counts are skipped.
    for (int value = c.lowest; value <= c.highest && c.highest > c.lowest; ++value) {
      // For (4, -4) a single share is 70000 / 8 = 8750 and the doubled one 17500, each allowed to
      // be off by a tenth.
      int expected = value == c.doubled ? 2 * single : single;
      EXPECT_NEAR(seen[value], expected, expected / 10) << c.max << "," << c.min << ": " << value;
    }
  }
}

// Float rounding at the ends of the int range reaches 2^31: the answer is held to the int
// range instead of overflowing (the sanitizer build checks the conversions).
TEST(UtilMathRandomTest, ExtremeBoundsStayInTheIntRange) {
  GameRandom::seed(5);
  for (int i = 0; i < 20000; ++i) {
    (void)UtilMath::getRandNumber(INT_MIN, INT_MAX);  // counts down from 2^31: no overflow
    int wide = UtilMath::getRandNumber(INT_MAX, INT_MIN);
    ASSERT_LT(wide, INT_MAX);
    // Floats just below 2^31 lie 128 apart, so both bounds round to 2^31, yet the answer must
    // still be one of the three ints from min to max - 1.
    int top = UtilMath::getRandNumber(INT_MAX, INT_MAX - 3);
    ASSERT_GE(top, INT_MAX - 3);
    ASSERT_LT(top, INT_MAX);
    int bottom = UtilMath::getRandNumber(INT_MIN + 2, INT_MIN);
    ASSERT_GE(bottom, INT_MIN);
    ASSERT_LT(bottom, INT_MIN + 2);
  }
}

TEST(UtilMathRandomTest, UnitDrawsStayInTheirRanges) {
  GameRandom::seed(13);
  // Each starts at or beyond the far side of what it will find, so the draws of v pull them
  // outwards.
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float u = UtilMath::randZeroToOne();
    float v = UtilMath::randMinusOneToOne();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // About 100 of the 20000 draws should fall in the last hundredth at each end, so this shows that
  // the whole range is used and not only respected.
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(highest, 0.99f);
}

TEST(UtilMathNumberTest, RoundsHalvesAwayFromZero) {
  const std::map<double, double> cases = {
      {2.5, 3.0},   {-2.5, -3.0}, {-2.4, -2.0}, {2.4, 2.0},   {0.5, 1.0},
      {-0.5, -1.0}, {0.0, 0.0},   {7.0, 7.0},   {-7.5, -8.0}, {1e15 + 0.5, 1e15 + 1}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(UtilMath::round(value), expected) << value;
}

// A character that is no hex digit counts as 0 but keeps its place, so "1G" is 1 × 16 + 0 = 16.
// Reading stops at the length or at the end of the text, whichever comes first, and a length of
// zero or less gives 0.
TEST(UtilMathNumberTest, HexadecimalText) {
  struct Case {
    const char* text;
    int length;
    int64_t expected;
  };
  const Case cases[] = {
      {"ff", 2, 255}, {"FF", 2, 255},  {"1G", 2, 16}, {"FF", 1, 15},
      {"ff", 9, 255}, {"", 3, 0},      {"10", -1, 0}, {"7fffffff", 8, 2147483647},
      {"zz", 2, 0},   {"0x1f", 4, 31}, {"abc", 0, 0}, {"123456789abcdef0", 16, 0x123456789abcdef0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilMath::hex_to_decimal(c.text, c.length), c.expected) << c.text << "," << c.length;
  }
  EXPECT_EQ(UtilMath::hex_char_value('9'), 9);
  EXPECT_EQ(UtilMath::hex_char_value('a'), 10);
  EXPECT_EQ(UtilMath::hex_char_value('F'), 15);
  EXPECT_EQ(UtilMath::hex_char_value('g'), 0);
}

// Zero has one digit, while negative numbers answer 0, down to LLONG_MIN, which has no positive
// counterpart.
TEST(UtilMathNumberTest, DigitCounts) {
  const std::map<long long, int> cases = {{0, 1},  {9, 1},     {10, 2},         {100, 3},
                                          {-5, 0}, {99999, 5}, {LLONG_MAX, 19}, {LLONG_MIN, 0}};
  for (const auto& [n, digits] : cases) EXPECT_EQ(UtilMath::getDigit(n), digits) << n;
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so a conversion by way of double would
// fail here. Parsing stops at the first character that is no digit.
TEST(UtilMathNumberTest, SixtyFourBitDecimalText) {
  const std::map<std::string, long long> cases = {
      {"9007199254740993", 9007199254740993LL}, {"-12abc", -12}, {"abc", 0}, {" 42", 42}, {"", 0},
      {"9223372036854775807", LLONG_MAX}};
  for (const auto& [text, value] : cases) EXPECT_EQ(UtilMath::atoi64(text), value) << text;
}

TEST(UtilMathGeometryTest, CrossProductAboutAPoint) {
  EXPECT_EQ(mult(Vec2(1, 0), Vec2(0, 1), Vec2(0, 0)), 1.0);
  EXPECT_EQ(mult(Vec2(0, 1), Vec2(1, 0), Vec2(0, 0)), -1.0);
  // The third point is the origin: the arms are (2, 1) and (1, 3), giving 2 × 3 - 1 × 1 = 5.
  EXPECT_EQ(mult(Vec2(3, 2), Vec2(2, 4), Vec2(1, 1)), 2.0 * 3.0 - 1.0 * 1.0);
  EXPECT_EQ(mult(Vec2(2, 2), Vec2(4, 4), Vec2(0, 0)), 0.0);
}

// Touching counts as meeting. The collinear pairs have only zero cross products, so only their
// extents tell overlapping from apart.
TEST(UtilMathGeometryTest, SegmentsMeet) {
  struct Case {
    const char* name;
    Vec2 a, b, c, d;
    bool meet;
  };
  const Case cases[] = {
      {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"shared endpoint", {0, 0}, {5, 5}, {5, 5}, {10, 0}, true},
      {"end on the other's middle", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true},
      {"collinear overlapping", {0, 0}, {6, 0}, {4, 0}, {10, 0}, true},
      {"collinear apart", {0, 0}, {3, 0}, {4, 0}, {10, 0}, false},
      {"parallel on different lines", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
      {"near miss", {0, 0}, {2, 2}, {5, 0}, {0, 5}, false},
      {"boxes overlap but no crossing", {0, 0}, {10, 10}, {6, 0}, {10, 3}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilMath::intersect(c.a, c.b, c.c, c.d), c.meet) << c.name;
    EXPECT_EQ(UtilMath::intersect(c.c, c.d, c.a, c.b), c.meet) << c.name << " (swapped)";
  }
}

// Only edges count, so a segment wholly inside meets nothing. The expected values fit mode 1 as
// the triangle of the left and bottom edges and mode 2 as that of the bottom and right edges, each
// closed by a diagonal. Mode 0 has no diagonals, which is why {1, 5} to {9, 5} misses it but meets
// both triangles.
TEST(UtilMathGeometryTest, SegmentAgainstRectangleAndItsTwoTriangles) {
  const Rect rect(0, 0, 10, 10);
  struct Case {
    const char* name;
    Vec2 p1, p2;
    bool mode0, mode1, mode2;
  };
  const Case cases[] = {
      {"through the top edge, far left", {2, 9}, {2, 12}, true, false, false},
      {"through the right edge, high", {8, 9}, {12, 9}, true, false, true},
      {"through the left edge, low", {-2, 1}, {0.5f, 1}, true, true, false},
      {"across both diagonals", {1, 5}, {9, 5}, false, true, true},
      {"wholly inside", {8, 1}, {8, 1.5f}, false, false, false},
      {"wholly outside", {11, 11}, {20, 20}, false, false, false},
      {"through the bottom edge", {5, -1}, {5, 0.5f}, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilMath::intersectWithRect(c.p1, c.p2, rect), c.mode0) << c.name;
    EXPECT_EQ(UtilMath::intersectWithRectOrRT(c.p1, c.p2, rect, 0), c.mode0) << c.name;
    EXPECT_EQ(UtilMath::intersectWithRectOrRT(c.p1, c.p2, rect, 1), c.mode1) << c.name;
    EXPECT_EQ(UtilMath::intersectWithRectOrRT(c.p1, c.p2, rect, 2), c.mode2) << c.name;
  }
}

}  // namespace
