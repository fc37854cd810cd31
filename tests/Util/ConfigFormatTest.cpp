/*
 * Checks printf-style formatting of texts whose conversions may not fit the values passed. The
 * conversions are first matched against the number and types of the values; on a mismatch the text
 * comes back unchanged with a log line. A matching text is formatted and cut to the given size,
 * which includes the terminating zero.
 */
#include "Util/ConfigFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

using testing_support::LogCapture;

TEST(ConfigFormatTest, FormatsWhenTheConversionsMatchTheValues) {
  const std::string name = "boss";
  EXPECT_EQ(ConfigFormat::format("SkinPriceModulus%d", 256, 3), "SkinPriceModulus3");
  EXPECT_EQ(ConfigFormat::format("%sccb/%s", 256, "ui/", std::string("Main.ccbi")),
            "ui/ccb/Main.ccbi");
  EXPECT_EQ(ConfigFormat::format("%s_%03d.png", 256, name, 7), "boss_007.png");
  EXPECT_EQ(ConfigFormat::format("%lld", 64, static_cast<long long>(INT64_MAX)),
            "9223372036854775807");
  EXPECT_EQ(ConfigFormat::format("%lld", 64, int64_t{-5}), "-5");
  // 1.25 lies exactly between 1.2 and 1.3 and goes to the even digit; the width of 5 then adds two
  // spaces.
  EXPECT_EQ(ConfigFormat::format("%.2f|%5.1lf", 64, 2.5f, 1.25), "2.50|  1.2");
  EXPECT_EQ(ConfigFormat::format("%c%x%X%o%u", 64, 'A', 255, 255, 8, 7u), "AffFF107");
  EXPECT_EQ(ConfigFormat::format("update PVP set rank = rank %% 7 where id = %d", 128, 3),
            "update PVP set rank = rank % 7 where id = 3");
  EXPECT_EQ(ConfigFormat::format("no conversions, 100%%", 64), "no conversions, 100%");
}

TEST(ConfigFormatTest, MismatchedTextsAreUsedAsTheyStand) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<ConfigFormat::Arg> values;
  };
  // Types have to match exactly, with no widening: an int is refused for %lld and a long for %ld.
  // Star widths and positions are refused even where the values would fit.
  const Case cases[] = {
      {"too few values", "%s/%s", {"a"}},
      {"too many values", "%d", {1, 2}},
      {"text for a number", "%d", {"a"}},
      {"number for a text", "%s", {1}},
      {"int for a 64-bit slot", "%lld", {1}},
      {"64-bit for an int slot", "%d", {1LL}},
      {"double for an int slot", "%d", {1.0}},
      {"long for an int slot", "%ld", {1L}},
      {"writes through %n", "%d%n", {1, 2}},
      {"star width", "%*d", {4, 2}},
      {"star precision", "%.*f", {4, 2.0}},
      {"positional", "%1$d", {1}},
      {"pointer", "%p", {1LL}},
      {"short", "%hd", {1}},
      {"long double", "%Lf", {1.0}},
      {"lone per-cent at the end", "rate 5%", {}},
      {"huge width", "%9999d", {1}},
      {"huge precision", "%.1000f", {1.0}},
      {"unknown conversion", "%y", {1}},
  };
  for (const Case& c : cases) EXPECT_FALSE(ConfigFormat::matches(c.text, c.values)) << c.name;

  LogCapture log;
  // The first two conversions would fit, but one bad conversion leaves the whole text unformatted.
  EXPECT_EQ(ConfigFormat::format("%s/%s/%n", 256, "a", "b"), "%s/%s/%n");
  EXPECT_TRUE(log.contains("used as it stands"));
  EXPECT_EQ(ConfigFormat::format("rate 5%", 256), "rate 5%");
}

TEST(ConfigFormatTest, ResultIsCutToTheBufferSizeWithALogLine) {
  {
    LogCapture log;
    EXPECT_EQ(ConfigFormat::format("%s!", 11, "abcdefghij"), "abcdefghij");
    EXPECT_TRUE(log.contains("cut to"));
  }
  LogCapture log;
  // Eleven characters and the terminating zero just fill 12; with 11 the exclamation mark is lost.
  EXPECT_EQ(ConfigFormat::format("%s!", 12, "abcdefghij"), "abcdefghij!");
  EXPECT_FALSE(log.contains("cut to"));
  // The full result is ab12345cd, of which size 4 keeps three characters. Sizes 1 and 0 leave no
  // room for any.
  EXPECT_EQ(ConfigFormat::format("ab%dcd", 4, 12345), "ab1");
  EXPECT_EQ(ConfigFormat::format("%d", 1, 5), "");
  EXPECT_EQ(ConfigFormat::format("%d", 0, 5), "");
  EXPECT_EQ(ConfigFormat::format("%999d", 6, 5), "     ");
}

}  // namespace
