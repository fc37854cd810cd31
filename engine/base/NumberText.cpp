/*
 * Reads and writes numbers through from_chars and to_chars, which ignore the locale and report
 * failure by an error code. The lenient readers strip blanks and a plus sign first and accept
 * trailing text; the strict ones hand the text over untouched, so that a leading blank or plus
 * fails. The clamps test the range before they convert, because an out-of-range floating-point
 * cast is undefined.
 */
#include "engine/base/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

std::string_view numberStart(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
  if (start == std::string_view::npos)
    return {};
  text.remove_prefix(start);
  // from_chars takes no '+', so one is removed here; "++5" keeps its second and reads as 0.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  return text;
}

// A digit or a point, after an optional '-'; keeps "inf" and "nan" out.
bool startsLikeDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-')
    text.remove_prefix(1);
  // The cast matters because isdigit is undefined for negative char values.
  return !text.empty() &&
         (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.');
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number value = 0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "12abc" parses but leaves ptr
  // before end.
  if (result.ec != std::errc() || result.ptr != end)
    return std::nullopt;
  return value;
}

template <class Number>
std::string shortestTextOf(Number value) {
  // Ample for the shortest form of a double, at most 24 characters, so the error code is not
  // checked.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

long long parseLeadingInteger(std::string_view text) {
  text = numberStart(text);
  long long value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // This error means digits were matched, so text is not empty and its first character gives the
  // sign.
  if (result.ec == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<long long>::min()
                               : std::numeric_limits<long long>::max();
  }
  return result.ec == std::errc() ? value : 0;
}

double parseLeadingDouble(std::string_view text) {
  text = numberStart(text);
  if (!startsLikeDecimal(text))
    return 0;
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0;
}

std::optional<long long> parseWholeInteger(std::string_view text) {
  return parseWhole<long long>(text);
}

std::optional<double> parseWholeDouble(std::string_view text) {
  if (!startsLikeDecimal(text))
    return std::nullopt;
  return parseWhole<double>(text);
}

int clampToInt(long long value) {
  if (value > std::numeric_limits<int>::max())
    return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min())
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int clampToInt(double value) {
  // NaN fails every comparison below and would otherwise reach the cast.
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

float clampToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (value > kLargest)
    return std::numeric_limits<float>::infinity();
  if (value < -kLargest)
    return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

std::string shortestText(float value) {
  return shortestTextOf(value);
}
std::string shortestText(double value) {
  return shortestTextOf(value);
}

}  // namespace engine
