// Number helpers: the game's random draws, rounding, hexadecimal and decimal reading, and the
// segment and rectangle tests of the level's collision and path code.
//
// Every random draw comes from `GameRandom`, one draw per call, so a seeded run replays
// exactly. Draw rule: u = (the draw converted to a 32-bit float) × 2^-31, from 0 to 1 (1
// possible through float rounding). All static and stateless apart from the random source;
// GL thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

// The cross product (a − c) × (b − c), computed in float: positive when b lies
// counter-clockwise of a as seen from c.
double mult(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);

class UtilMath {
 public:
  // A random whole number from min up to, not including, max (upper bound first):
  // min + u × (max − min) in float, truncated toward zero, a result of max becoming max − 1.
  // Below zero the truncation goes toward zero, so the lower bound itself (almost) never
  // comes up and 0, or max - 1 for a range below 0, is twice as likely: (4, -4) answers -3 to
  // 3. Callers rely on that. Every call draws once, whatever the bounds, by the same rule:
  // (n, n) answers n − 1, and a reversed range (min > max) counts down from min, so (0, 10)
  // answers 1 to 9, -1 where the truncation gives max (0), and 10 for a draw of almost 0. A
  // caller that picks from a list that may be empty checks it first. Bounds beyond 2^24 lose
  // precision in float, as the rule says; an answer of max = INT_MIN stays INT_MIN.
  static int getRandNumber(int max, int min);
  // u: 0 to 1.
  static float randZeroToOne();
  // 2u − 1.
  static float randMinusOneToOne();

  // The nearest whole number, halves away from zero.
  static double round(double value);

  // 0 to 9 for digits, 10 to 15 for a to f and A to F, 0 for anything else.
  static int hex_char_value(char c);
  // The first `length` characters (at most the whole text) read as hexadecimal, characters
  // that are not hexadecimal counting as 0. Wraps around past 64 bits.
  static int64_t hex_to_decimal(const std::string& text, int length);
  // The number of decimal digits: 1 for 0, 0 for a negative number.
  static int getDigit(long long n);
  // The text read as a decimal 64-bit number as strtoll reads it.
  static long long atoi64(const std::string& text);

  // Whether the segments a–b and c–d meet; touching ends and collinear overlaps meet.
  [[nodiscard]] static bool intersect(const engine::Vec2& a, const engine::Vec2& b,
                                      const engine::Vec2& c, const engine::Vec2& d);
  // Whether the segment meets one of the rectangle's four edges.
  [[nodiscard]] static bool intersectWithRect(const engine::Vec2& p1, const engine::Vec2& p2,
                                              const engine::Rect& rect);
  // Mode 0: the rectangle's edges. Mode 2: the right triangle with its right angle at the
  // bottom-right corner (diagonal bottom-left to top-right, bottom and right edges). Any other
  // mode: the right triangle with its right angle at the bottom-left corner (left and bottom
  // edges, diagonal top-left to bottom-right). A segment wholly inside meets no edge.
  [[nodiscard]] static bool intersectWithRectOrRT(const engine::Vec2& p1, const engine::Vec2& p2,
                                                  const engine::Rect& rect, int mode);
};
