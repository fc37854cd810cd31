/*
 * Checks the variant type that holds nothing, a scalar, a text or a container. A table drives the
 * scalar conversions, with one row for each input and every conversion tried on it. The remaining
 * tests cover equality, deep copies, assignment from a value's own inside, and the two kinds of
 * container access. Writable access turns the value into the container asked for, while const
 * access leaves it alone and answers an empty one, so whether a variable is const decides what a
 * test exercises.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

// One value with the answer expected from each conversion; the name goes into the trace of a
// failure.
struct ConversionCase {
  const char* name;
  Value value;
  int asInt;
  // A value outside float's range is expected as infinity, as with -1e300. The row for 0.1f widens
  // the float for the double column, because the double literal 0.1 is a slightly different
  // number.
  float asFloat;
  double asDouble;
  bool asBool;
  std::string asString;
};

TEST(ValueTest, ScalarConversions) {
  const int kMax = std::numeric_limits<int>::max();
  const int kMin = std::numeric_limits<int>::min();
  // Ints are cut toward zero, so -2.75 gives -2, and held to the int range, so 1e20 gives kMax.
  // Text is read as far as it forms a number: 12abc gives 12, and 2e3 gives 2 as an int but 2000
  // as a float. As a bool, the word true and numbers other than zero are true, so the text -0.5 is
  // true although its int is 0.
  const std::vector<ConversionCase> cases = {
      {"none", Value(), 0, 0, 0, false, ""},
      {"int", Value(12), 12, 12, 12, true, "12"},
      {"negative int", Value(-3), -3, -3, -3, true, "-3"},
      {"zero", Value(0), 0, 0, 0, false, "0"},
      {"float", Value(1.5f), 1, 1.5f, 1.5, true, "1.5"},
      {"float cut toward zero", Value(-2.75f), -2, -2.75f, -2.75, true, "-2.75"},
      {"float shortest text", Value(0.1f), 0, 0.1f, static_cast<double>(0.1f), true, "0.1"},
      {"whole float", Value(100.0f), 100, 100, 100, true, "100"},
      {"double", Value(2.25), 2, 2.25f, 2.25, true, "2.25"},
      {"huge double clamps", Value(1e20), kMax, 1e20f, 1e20, true, "1e+20"},
      {"huge negative double", Value(-1e300), kMin, -INFINITY, -1e300, true, "-1e+300"},
      {"true", Value(true), 1, 1, 1, true, "true"},
      {"false", Value(false), 0, 0, 0, false, "false"},
      {"text int", Value("12"), 12, 12, 12, true, "12"},
      {"text decimal", Value("1.5"), 1, 1.5f, 1.5, true, "1.5"},
      {"text negative decimal", Value("-0.5"), 0, -0.5f, -0.5, true, "-0.5"},
      {"text with blanks and sign", Value("  +7"), 7, 7, 7, true, "  +7"},
      {"text with a tail", Value("12abc"), 12, 12, 12, true, "12abc"},
      {"text exponent", Value("2e3"), 2, 2000, 2000, true, "2e3"},
      {"text not a number", Value("abc"), 0, 0, 0, false, "abc"},
      {"text empty", Value(""), 0, 0, 0, false, ""},
      {"text zero", Value("0"), 0, 0, 0, false, "0"},
      {"text true", Value("true"), 0, 0, 0, true, "true"},
      {"text false", Value("false"), 0, 0, 0, false, "false"},
      {"text beyond int", Value("99999999999"), kMax, 99999999999.0f, 99999999999.0, true,
       "99999999999"},
      {"text beyond long long", Value("-99999999999999999999"), kMin, -1e20f, -1e20, true,
       "-99999999999999999999"},
      {"text nan is not a number", Value("nan"), 0, 0, 0, false, "nan"},
      {"null text pointer", Value(static_cast<const char*>(nullptr)), 0, 0, 0, false, ""},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asString(), c.asString);
  }
}

TEST(ValueTest, NotANumberReadsAsZeroInt) {
  Value nan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(nan.asInt(), 0);
  // NaN compares unequal to everything, itself included, so only isnan can check it.
  EXPECT_TRUE(std::isnan(nan.asFloat()));
}

TEST(ValueTest, TypesAndEquality) {
  EXPECT_TRUE(Value().isNull());
  EXPECT_EQ(Value(1).getType(), Value::Type::INTEGER);
  EXPECT_EQ(Value(1.0f).getType(), Value::Type::FLOAT);
  EXPECT_EQ(Value(1.0).getType(), Value::Type::DOUBLE);
  EXPECT_EQ(Value(true).getType(), Value::Type::BOOLEAN);
  EXPECT_EQ(Value("1").getType(), Value::Type::STRING);
  EXPECT_EQ(Value(ValueVector{}).getType(), Value::Type::VECTOR);
  EXPECT_EQ(Value(ValueMap{}).getType(), Value::Type::MAP);
  EXPECT_EQ(Value(ValueMapIntKey{}).getType(), Value::Type::INT_KEY_MAP);

  EXPECT_EQ(Value(1), Value(1));
  // Equality counts the type as well as the content: 1, 1.0, the text 1 and true differ as values
  // although they stand for similar things.
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(1), Value("1"));
  EXPECT_NE(Value(1), Value(true));
  EXPECT_EQ(Value(), Value());
  // The two maps are built separately, so they can be equal only if the comparison goes down
  // through the nested vector.
  EXPECT_EQ(Value(ValueMap{{"a", Value(ValueVector{Value(1), Value("x")})}}),
            Value(ValueMap{{"a", Value(ValueVector{Value(1), Value("x")})}}));
  EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
}

TEST(ValueTest, CopiesAreDeep) {
  Value original(ValueMap{{"list", Value(ValueVector{Value(1)})}});
  Value copy = original;
  // The change is made two levels down, so a copy that shared its inner containers would show it
  // in the original.
  copy.asValueMap()["list"].asValueVector().push_back(Value(2));
  copy.asValueMap()["extra"] = Value("x");
  EXPECT_EQ(original.asValueMap().size(), 1u);
  EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
  EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);
}

TEST(ValueTest, AssigningAValueFromInsideItselfKeepsTheInnerValue) {
  Value nested(ValueVector{Value(ValueVector{Value("inner")})});
  // The right-hand side lives inside the content that this assignment discards, so it has to be
  // secured before the old content goes.
  nested = nested.asValueVector()[0];
  ASSERT_EQ(nested.getType(), Value::Type::VECTOR);
  EXPECT_EQ(nested.asValueVector()[0], Value("inner"));

  Value moved(ValueMap{{"child", Value(ValueMap{{"k", Value(3)}})}});
  // The same hazard with a move: afterwards the value is the former child map, which holds k
  // directly.
  moved = std::move(moved.asValueMap()["child"]);
  EXPECT_EQ(moved.asValueMap().at("k"), Value(3));
}

TEST(ValueTest, WritableContainerAccessBuildsFromNullAndReplacesOtherKinds) {
  Value built;
  // Both levels start as null: the new value itself, and the entry that the map's operator[]
  // creates for level. Writable access makes each one the container that is asked for.
  built.asValueMap()["level"].asIntKeyMap()[3] = Value(1.5f);
  EXPECT_FLOAT_EQ(built.asValueMap().at("level").asIntKeyMap().at(3).asFloat(), 1.5f);

  testing_support::LogCapture log;
  Value number(5);
  // The 5 is lost here, since writable access puts an empty vector in its place before the push
  // adds one element.
  number.asValueVector().push_back(Value(1));
  EXPECT_TRUE(log.contains("replaced by an empty vector"));
  EXPECT_EQ(number, Value(ValueVector{Value(1)}));
}

TEST(ValueTest, ReadingTheWrongKindAnswersEmptyAndLogs) {
  testing_support::LogCapture log;
  // The const selects the reading overloads; the writable ones would replace the 5, as in the test
  // above.
  const Value number(5);
  EXPECT_TRUE(number.asValueMap().empty());
  EXPECT_TRUE(number.asValueVector().empty());
  EXPECT_TRUE(number.asIntKeyMap().empty());
  EXPECT_EQ(number, Value(5)) << "a read changes nothing";
  EXPECT_TRUE(log.contains("a int read as map"));

  const Value map(ValueMap{{"a", Value(1)}});
  EXPECT_EQ(map.asInt(), 0);
  EXPECT_EQ(map.asString(), "");
  EXPECT_FALSE(map.asBool());
  EXPECT_TRUE(log.contains("a map read as string"));

  // A capture of its own keeps the lines logged earlier in this test from counting here.
  testing_support::LogCapture quiet;
  EXPECT_TRUE(Value().asValueMap().empty());
  EXPECT_TRUE(quiet.lines().empty()) << "a null value reads as an empty container silently";
}

TEST(ValueTest, MapOfAttributeTextsReadsAsNumbers) {
  // The shape the tiled-map reader hands over: every property is the text of an attribute.
  const ValueMap properties = {{"name", Value("101")},
                               {"x", Value("340.5")},
                               {"addHpProp", Value("true")},
                               {"EquipGunInfo.gunId", Value("14")}};
  EXPECT_EQ(properties.at("name").asInt(), 101);
  EXPECT_FLOAT_EQ(properties.at("x").asFloat(), 340.5f);
  EXPECT_TRUE(properties.at("addHpProp").asBool());
  // The name with the dot is one plain key; it is not followed as a path into a nested map.
  EXPECT_EQ(properties.at("EquipGunInfo.gunId").asInt(), 14);
}

}  // namespace
