// Numbers to and from text, the same way on every device: always the C locale's decimal
// point, never an exception, never undefined behaviour on out-of-range input.
//
// Reading skips leading blanks and one '+' sign, then reads the longest decimal number at the
// start ("12abc" -> 12, "1.5" as an integer -> 1); text that does not start with a number
// reads as 0. An integer too large for its type is clamped to the type's range; a decimal
// beyond the double range reads as 0. Writing gives the shortest text that reads back as the
// same number. Pure functions: any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

long long parseLeadingInteger(std::string_view text);
double parseLeadingDouble(std::string_view text);
// Strict forms for outside input: the whole text must be one number (no blanks, no sign '+',
// no trailing characters) within the type's range; otherwise nothing.
std::optional<long long> parseWholeInteger(std::string_view text);
std::optional<double> parseWholeDouble(std::string_view text);

// Clamps to the int range; NaN gives 0. Fractions are cut toward zero.
int clampToInt(long long value);
int clampToInt(double value);
// Clamps to the float range (beyond it: plus or minus infinity); NaN stays NaN.
float clampToFloat(double value);

std::string shortestText(float value);
std::string shortestText(double value);

}  // namespace engine
