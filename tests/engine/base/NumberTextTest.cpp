/*
 * Checks the strict conversion between text and numbers. The parsers take the whole text or give
 * an empty optional, without reading a valid beginning such as the 12 in "12 ". shortestText is
 * checked by parsing its result back.
 */
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(NumberTextTest, WholeIntegersAcceptOnlyExactlyOneNumber) {
  const std::vector<std::pair<std::string, std::optional<long long>>> cases = {
      {"12", 12},
      {"-3", -3},
      {"0", 0},
      {"9223372036854775807", 9223372036854775807LL},
      {"9223372036854775808", std::nullopt},  // beyond the range
      {"", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"+12", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(engine::parseWholeInteger(text), expected);
  }
}

TEST(NumberTextTest, WholeDecimalsAcceptOnlyExactlyOneFiniteNumber) {
  // 1e999 is well formed but larger than a double can hold, so it is refused instead of becoming
  // infinity.
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"1.5", 1.5},           {"-0.25", -0.25},        {".5", 0.5},           {"3", 3},
      {"1e3", 1000},          {"1e999", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
      {"-inf", std::nullopt}, {"1.5x", std::nullopt},  {"", std::nullopt},    {"1,5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(engine::parseWholeDouble(text), expected);
  }
}

TEST(NumberTextTest, ShortestTextReadsBackAsTheSameNumber) {
  // 1.0 / 3 needs many digits, so dropping any that matter would show here.
  for (double number : {0.1, 1.0 / 3, 123456.789, -2.5e-7, 1e300}) {
    std::string text = engine::shortestText(number);
    EXPECT_EQ(engine::parseWholeDouble(text), number) << text;
  }
  // A float needs its own shortest form: widened to double it would read 0.30000001192092896.
  EXPECT_EQ(engine::shortestText(0.3f), "0.3");
}

}  // namespace
