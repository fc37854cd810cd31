/*
 * Checks the typed value that carries arguments and results over the bridge: the text it is
 * recorded as, how it reads, and how it is parsed from text. Its type comes from the C++ type it
 * is built from or the type given to fromText(), and reading it as another type gives that type's
 * zero.
 */
#include "engine/jni/JniValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::jni::JniType;
using engine::jni::JniValue;

TEST(JniValueTest, RecordedTextOfEachType) {
  // 1LL << 40 needs more than 32 bits, so it shows that a long is not cut short. Strings are
  // quoted and their quotes, backslashes and control characters escaped; a null pointer becomes an
  // empty string.
  const std::vector<std::pair<JniValue, std::string>> cases = {
      {JniValue(), ""},
      {JniValue(true), "true"},
      {JniValue(-7), "-7"},
      {JniValue(1LL << 40), "1099511627776"},
      {JniValue(2.5f), "2.5"},
      {JniValue(0.1), "0.1"},
      {JniValue("teach_step,12,,"), "\"teach_step,12,,\""},
      {JniValue("say \"hi\"\\"), "\"say \\\"hi\\\"\\\\\""},
      {JniValue("a\nb\r\t\x01"), "\"a\\nb\\r\\t\\x01\""},
      {JniValue(static_cast<const char*>(nullptr)), "\"\""},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(value.toText(), text);
  }
}

TEST(JniValueTest, ReadsAsItsOwnTypeOnly) {
  JniValue number(3);
  EXPECT_EQ(number.getType(), JniType::INT);
  EXPECT_EQ(number.asInt(), 3);
  EXPECT_EQ(number.asLong(), 0) << "an int is not read as a long";
  EXPECT_EQ(number.asString(), "");
  EXPECT_EQ(JniValue(std::string("x")).getType(), JniType::STRING);
  EXPECT_EQ(JniValue(2L).getType(), JniType::LONG);
  EXPECT_EQ(JniValue::zeroOf(JniType::STRING), JniValue(""));
  EXPECT_EQ(JniValue::zeroOf(JniType::VOID).getType(), JniType::VOID);
}

TEST(JniValueTest, FromTextAcceptsExactlyOneValueOfTheType) {
  struct Case {
    JniType type;
    std::string text;
    std::optional<JniValue> expected;
  };
  // The INT rows sit on the edge of the range: -2147483648 is the smallest int and 2147483648 is
  // one past the largest. The smallest is written as a subtraction because the literal 2147483648
  // does not fit an int and would have a wider type. 1e39 lies above the largest float, about
  // 3.4e38. Empty text is a valid STRING but no value of INT or VOID.
  const std::vector<Case> cases = {
      {JniType::INT, "12", JniValue(12)},
      {JniType::INT, "-2147483648", JniValue(-2147483647 - 1)},
      {JniType::INT, "2147483648", std::nullopt},
      {JniType::INT, "1.5", std::nullopt},
      {JniType::INT, "12 ", std::nullopt},
      {JniType::INT, "", std::nullopt},
      {JniType::LONG, "1099511627776", JniValue(1LL << 40)},
      {JniType::BOOLEAN, "true", JniValue(true)},
      {JniType::BOOLEAN, "false", JniValue(false)},
      {JniType::BOOLEAN, "1", std::nullopt},
      {JniType::FLOAT, "1.5", JniValue(1.5f)},
      {JniType::FLOAT, "1e39", std::nullopt},
      {JniType::FLOAT, "nan", std::nullopt},
      {JniType::DOUBLE, "-0.25", JniValue(-0.25)},
      {JniType::STRING, "any text, even \"this\"", JniValue("any text, even \"this\"")},
      {JniType::STRING, "", JniValue("")},
      {JniType::VOID, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::jni::jniTypeName(c.type)) + " " + c.text);
    EXPECT_EQ(JniValue::fromText(c.type, c.text), c.expected);
  }
}

}  // namespace
