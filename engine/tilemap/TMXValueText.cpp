/*
 * Turns a map file's text into a typed value: a declared int, float or bool is read from its
 * leading number (or "true" for a bool), while other text becomes a number only if all of it is
 * one.
 */
#include "engine/tilemap/TMXValueText.h"

#include <limits>

#include "engine/base/NumberText.h"

namespace engine {
namespace {

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return "";
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool fitsInt(long long value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

Value valueOfMapText(const std::string& text, const std::string& declaredType) {
  if (declaredType == "int")
    return Value(clampToInt(parseLeadingInteger(text)));
  if (declaredType == "float")
    return Value(clampToFloat(parseLeadingDouble(text)));
  if (declaredType == "bool")
    return Value(trimmed(text) == "true" || parseLeadingDouble(text) != 0.0);
  const std::string number = trimmed(text);
  // A whole number too large for int, such as 3000000000, falls through to the decimal parse and
  // becomes a double.
  if (const auto whole = parseWholeInteger(number); whole && fitsInt(*whole))
    return Value(static_cast<int>(*whole));
  if (const auto decimal = parseWholeDouble(number))
    return Value(*decimal);
  // The untrimmed text is kept.
  return Value(text);
}

}  // namespace engine
