/*
 * Draws random numbers by one float rule, reads hexadecimal and decimal text, and tests whether
 * segments meet. The other draws go through randZeroToOne, which alone touches the random source.
 * The shape tests turn a rectangle or triangle into edges and pass them to intersect, which rests
 * on the signs mult gives.
 */
#include "Util/UtilMath.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "Util/GameRandom.h"
#include "engine/base/NumberText.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kTwoToMinus31 = 1.0f / 2147483648.0f;

using Edge = std::pair<Vec2, Vec2>;

[[nodiscard]] bool meetsAnyEdge(const Vec2& p1, const Vec2& p2, std::initializer_list<Edge> edges) {
  for (const Edge& edge : edges) {
    if (UtilMath::intersect(p1, p2, edge.first, edge.second))
      return true;
  }
  return false;
}

}  // namespace

double mult(const Vec2& a, const Vec2& b, const Vec2& c) {
  float cross = (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y);
  return static_cast<double>(cross);
}

int UtilMath::getRandNumber(int max, int min) {
  // Widening to 64 bits first keeps max - min from overflowing int. For (10, 4) a draw of 0.5
  // gives 4 + 3 = 7, and a draw of 1 gives 10, which becomes 9.
  const float span = static_cast<float>(static_cast<int64_t>(max) - min);
  const float drawn = static_cast<float>(min) + randZeroToOne() * span;
  // Near the ends of the int range float rounding may step past them (to 2^31): truncate
  // within the range instead of overflowing.
  const int whole = engine::clampToInt(static_cast<double>(drawn));
  // The lowest int has nothing below it and stays.
  return whole == max && max != INT_MIN ? max - 1 : whole;
}

float UtilMath::randZeroToOne() {
  return static_cast<float>(GameRandom::next()) * kTwoToMinus31;
}

float UtilMath::randMinusOneToOne() {
  return 2.0f * randZeroToOne() - 1.0f;
}

double UtilMath::round(double value) {
  // 2.5 becomes 3 and -2.5 becomes -3. Zero takes the second branch and yields a negative zero,
  // which compares equal to 0.
  return value > 0.0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

int UtilMath::hex_char_value(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return 0;
}

int64_t UtilMath::hex_to_decimal(const std::string& text, int length) {
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // count.
  size_t count = std::min(text.size(), static_cast<size_t>(std::max(length, 0)));
  uint64_t value = 0;
  // "1F" runs 1, then 1 * 16 + 15 = 31. The unsigned type keeps wrapping well defined.
  for (size_t i = 0; i < count; ++i) value = value * 16 + hex_char_value(text[i]);
  return static_cast<int64_t>(value);
}

int UtilMath::getDigit(long long n) {
  if (n < 0)
    return 0;
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return digits;
}

long long UtilMath::atoi64(const std::string& text) {
  return std::strtoll(text.c_str(), nullptr, 10);
}

bool UtilMath::intersect(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
  // Bounding boxes that lie apart settle it first. Collinear segments need this: their cross
  // products are 0 and pass both tests below, though (0,0)-(1,0) and (2,0)-(3,0) never meet.
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(a.y, b.y) < std::min(c.y, d.y) ||
      std::max(c.x, d.x) < std::min(a.x, b.x) || std::max(c.y, d.y) < std::min(a.y, b.y)) {
    return false;
  }
  // The factors take b in opposite places, so the product is negative when c and d lie on the same
  // side of a–b. With a (0,0), b (4,0), c (2,1), d (2,-1) it is -4 * -4 = 16, so they straddle the
  // line. Zero means touching and passes.
  if (mult(c, b, a) * mult(b, d, a) < 0)
    return false;
  // The same test with the roles swapped: a and b against the line c–d. Both must pass, since one
  // segment can straddle the other's line beyond its end.
  if (mult(a, d, c) * mult(d, b, c) < 0)
    return false;
  return true;
}

bool UtilMath::intersectWithRect(const Vec2& p1, const Vec2& p2, const Rect& rect) {
  return intersectWithRectOrRT(p1, p2, rect, 0);
}

bool UtilMath::intersectWithRectOrRT(const Vec2& p1, const Vec2& p2, const Rect& rect, int mode) {
  Vec2 bottomLeft(rect.getMinX(), rect.getMinY());
  Vec2 bottomRight(rect.getMaxX(), rect.getMinY());
  Vec2 topRight(rect.getMaxX(), rect.getMaxY());
  Vec2 topLeft(rect.getMinX(), rect.getMaxY());
  Edge left{bottomLeft, topLeft};
  Edge bottom{bottomLeft, bottomRight};
  Edge top{topLeft, topRight};
  Edge right{bottomRight, topRight};
  if (mode == 0)
    return meetsAnyEdge(p1, p2, {left, bottom, top, right});
  if (mode == 2)
    return meetsAnyEdge(p1, p2, {{bottomLeft, topRight}, bottom, right});
  return meetsAnyEdge(p1, p2, {left, bottom, {topLeft, bottomRight}});
}
