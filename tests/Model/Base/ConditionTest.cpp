/*
 * Checks a value that carries its kind with it: how it is made from literal text, from a C++ value
 * or from a pointer to a member, how operators combine two of them, and how it converts when read
 * as another type. Most expectations compare the text from describe(), which names the kind as
 * well as the value, so an int 3 and a float 3 do not pass for each other. compute() answers with
 * a new value or with the left operand, while computeInto() writes into a value the caller
 * supplies. The values come from the autorelease pool, which the fixture clears after each test.
 */
#include "Model/Base/Condition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "support/ConditionText.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::describe;

// Holds the objects that reference and list operands point to, so they live as long as the values
// made in a test.
class ConditionTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // An operand from a short text: "i7" integer, "f2.5" float, "b1" boolean, "sabc" string,
  // "rA" / "rB" a reference to one of two objects, "x" a list (a kind no operator handles).
  Condition* operand(const std::string& text) {
    // The first letter picks the kind and the remainder is the value. The text must not be empty,
    // since substr(1) would throw.
    const std::string rest = text.substr(1);
    switch (text[0]) {
      case 'i':
        return Condition::createByValue(std::stoi(rest));
      case 'f':
        // Reads "nan" as well, which is how the table writes operands that are not a number.
        return Condition::createByValue(std::stof(rest));
      case 'b':
        return Condition::createByValue(rest == "1");
      case 's':
        // Quotes are put round the text so that create() takes it for a string; "s" alone thus
        // gives the empty string.
        return Condition::create("\"" + rest + "\"");
      case 'r':
        // Passes the address of the pointer member, not the object's own address. Comparing rA
        // with rB therefore compares the two pointers stored there.
        return Condition::create(DataType::MODEL, rest == "A" ? &objectA_ : &objectB_, "");
      default:
        return Condition::create(DataType::INT_LIST, &list_, "");
    }
  }

  // The two integers serve for their different addresses; their values play no part in the
  // comparisons.
  int first_ = 1;
  int second_ = 2;
  void* objectA_ = &first_;
  void* objectB_ = &second_;
  std::vector<int> list_;
};

TEST_F(ConditionTest, LiteralTextGivesItsKindAndValue) {
  struct Case {
    const char* literal;
    const char* expected;
  };
  // An opening quote decides first, so "a.b" in quotes is a string despite its dot. Next a dot
  // makes a float and empty text a false boolean; anything else is an integer read from its
  // leading digits, 0 if there are none. Integers too large for the type stop at its limits. A
  // quote at the end alone does not make a string.
  const Case cases[] = {
      {"\"abc\"", "string abc"},
      {"\"\"", "string "},
      {"\"", "string "},
      {"\"a.b\"", "string a.b"},
      {"1.5", "float 1.5"},
      {"1.", "float 1"},
      {".", "float 0"},
      {" 2.25x", "float 2.25"},
      {"-0.5", "float -0.5"},
      {"", "bool false"},
      {"12abc", "int 12"},
      {"true", "int 0"},
      {"abc", "int 0"},
      {"-7", "int -7"},
      {"  +3", "int 3"},
      {"99999999999", "int 2147483647"},
      {"-99999999999", "int -2147483648"},
      {"abc\"", "int 0"},
  };
  for (const Case& c : cases) {
    Condition* value = Condition::create(c.literal);
    EXPECT_EQ(describe(value), c.expected) << "literal [" << c.literal << "]";
    // A literal belongs to no member, so it has neither a name nor a generic type.
    EXPECT_TRUE(value->getName().empty());
    EXPECT_TRUE(value->getGeneric().empty());
  }
}

TEST_F(ConditionTest, ComputeFollowsTheOperatorTable) {
  struct Case {
    const char* left;
    const char* op;
    const char* right;
    const char* expected;
  };
  // Integer division drops the fraction towards zero, so -7 / 2 is -3, and overflow wraps:
  // 2147483647 x 2 is 4294967294, whose 32 bits read as -2. Powers are floats even for two
  // integers. Against a boolean the lowest byte counts: 257 equals true and 256 equals false.
  // Strings are ordered by unsigned bytes, which puts 0xc3 after "z". "!<" means at least and "!>"
  // at most. Two lists answer false to both == and !=.
  const Case cases[] = {
      // Arithmetic: integers stay integers, a float makes the result a float.
      {"i7", "/", "i2", "int 3"},
      {"i-7", "/", "i2", "int -3"},
      {"i7", "/", "f2", "float 3.5"},
      {"i7", "/", "i0", "int 0"},
      {"i-2147483648", "/", "i-1", "int -2147483648"},
      {"f1.5", "/", "f0", "float inf"},
      {"i6", "*", "i7", "int 42"},
      {"i2147483647", "*", "i2", "int -2"},
      {"f1.5", "*", "i2", "float 3"},
      {"i3", "+", "i4", "int 7"},
      {"i3", "+", "f0.5", "float 3.5"},
      {"i2147483647", "+", "i1", "int -2147483648"},
      {"i-2147483648", "-", "i1", "int 2147483647"},
      {"f3.5", "-", "i1", "float 2.5"},
      {"i2", "^", "i3", "float 8"},
      {"i2", "^", "i-1", "float 0.5"},
      {"f4", "^", "f0.5", "float 2"},
      {"i10", "^", "i100", "float inf"},
      // Arithmetic on something that is not a number answers the left operand.
      {"sa", "+", "i1", "string a"},
      {"b1", "*", "i2", "bool true"},
      {"i2", "-", "x", "int 2"},
      // Equality: a boolean on either side compares lowest bytes.
      {"b1", "==", "i1", "bool true"},
      {"b1", "=", "i257", "bool true"},
      {"b1", "==", "i2", "bool false"},
      {"i1", "==", "b1", "bool true"},
      {"b0", "!=", "i256", "bool false"},
      {"b1", "==", "f1", "bool true"},
      {"b1", "==", "sa", "bool false"},
      {"b1", "!=", "sa", "bool true"},
      {"i5", "==", "i5", "bool true"},
      {"i5", "!=", "i6", "bool true"},
      {"i5", "==", "f5", "bool true"},
      {"i5", "==", "f5.5", "bool false"},
      {"f0.5", "==", "f0.5", "bool true"},
      {"fnan", "==", "fnan", "bool false"},
      {"fnan", "!=", "fnan", "bool true"},
      {"sabc", "==", "sabc", "bool true"},
      {"sabc", "!=", "sabd", "bool true"},
      {"sabc", "==", "i0", "bool false"},
      {"rA", "==", "rA", "bool true"},
      {"rA", "!=", "rA", "bool false"},
      {"rA", "!=", "rB", "bool true"},
      {"x", "==", "x", "bool false"},
      {"x", "!=", "x", "bool false"},
      // Ordering: chosen by the left kind.
      {"i-1", "<", "i0", "bool true"},
      {"i3", ">=", "i3", "bool true"},
      {"i3", "!<", "i3", "bool true"},
      {"i3", "!>", "i2", "bool false"},
      {"i3", "<=", "i2", "bool false"},
      {"i2", ">", "i1", "bool true"},
      {"i1", "<", "f1.5", "bool true"},
      {"f1.5", ">", "i1", "bool true"},
      {"fnan", "<", "f1", "bool false"},
      {"fnan", ">=", "f1", "bool false"},
      {"sabc", "<", "sabd", "bool true"},
      {"sab", "<", "sabc", "bool true"},
      {"s\xc3\xa9", ">", "sz", "bool true"},
      {"b1", ">", "b0", "bool true"},
      {"b0", ">", "i255", "bool true"},
      {"rA", ">", "rB", "bool false"},
      {"x", "<", "i1", "bool false"},
      // Logic: both sides read as truth values.
      {"b1", "&&", "b0", "bool false"},
      {"b1", "&&", "b1", "bool true"},
      {"b0", "||", "b1", "bool true"},
      {"b0", "||", "b0", "bool false"},
      {"i2", "&&", "sx", "bool true"},
      {"i0", "||", "s", "bool false"},
      // Any other operator text answers the left operand.
      {"i7", "%", "i0", "int 7"},
      {"i7", "", "i2", "int 7"},
      {"i7", "===", "i7", "int 7"},
  };
  // Belongs to the row 7 / 0. Dividing a float by zero logs nothing here and gives infinity.
  testing_support::expectErrorLog("integer division of 7 by zero answers 0");
  for (const Case& c : cases) {
    // The right operand is built afresh for each row, and the result may be the left operand
    // itself, so it is judged by its text and not by its identity.
    Condition* result = operand(c.left)->compute(c.op, operand(c.right));
    EXPECT_EQ(describe(result), c.expected) << c.left << " " << c.op << " " << c.right;
  }
}

TEST_F(ConditionTest, ResultsAreNewValuesExceptForOperatorsThatDoNotApply) {
  Condition* left = Condition::createByValue(7);
  Condition* right = Condition::createByValue(2);
  Condition* quotient = left->compute("/", right);
  // The quotient is a separate object, so the operands can be used again in the calls below.
  EXPECT_NE(quotient, left);
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(quotient));
  EXPECT_TRUE(quotient->getName().empty());
  // An unknown operator and a missing right operand both hand back the very same left object; a
  // caller must not take the result for a fresh value it may change.
  EXPECT_EQ(left->compute("%", right), left);
  EXPECT_EQ(left->compute("+", nullptr), left);
  Condition* text = Condition::create("\"a\"");
  // Capturing starts here so that the message found below can come only from adding a number to a
  // string.
  testing_support::LogCapture log;
  EXPECT_EQ(text->compute("+", right), text);
  EXPECT_TRUE(log.contains("needs two numbers"));
}

TEST_F(ConditionTest, ConvertingReadsOfNumbers) {
  struct Case {
    float value;
    int expected;
  };
  // Reading a float as an integer cuts towards zero, gives 0 for NaN and stops at the limits of
  // int. The lowest int is written as a subtraction because 2147483648 on its own does not fit an
  // int literal.
  const Case cases[] = {
      {2.9f, 2}, {-2.9f, -2}, {NAN, 0}, {1e10f, 2147483647}, {-1e10f, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Condition::createByValue(c.value)->getValue<int>(), c.expected) << c.value;
  }
  EXPECT_EQ(Condition::createByValue(-3)->getValue<float>(), -3.0f);
}

TEST_F(ConditionTest, ReadsOfAnotherKindAnswerZeroAndLeaveTheValueAlone) {
  std::string text = "7";
  Condition* value = Condition::create(DataType::STRING, &text, "name");
  // getValue() answers a reference, so a write through the wrong type has to land somewhere
  // harmless. The 99 reaches neither the text nor the next read, which answers 0 again.
  value->getValue<int>() = 99;
  value->getValue<float>() = 1.5f;
  EXPECT_EQ(value->getValue<int>(), 0);
  EXPECT_EQ(value->getValue<float>(), 0.0f);
  EXPECT_EQ(text, "7");
  // A kind without an address behind it reads as 0 instead of following the null pointer.
  Condition* unset = Condition::create(DataType::INT, nullptr, "nothing");
  EXPECT_EQ(unset->getValue<int>(), 0);
}

TEST_F(ConditionTest, AReflectedValueReadsAndWritesTheMember) {
  // The value keeps the member's address, not a copy. The writes below therefore pass through to
  // the member, and a later change of the member shows in the next read; the member must outlive
  // the value.
  IntEnc member = 5;
  float speed = 1.25f;
  Condition* value = Condition::create(DataType::INT, &member, "hp");
  EXPECT_EQ(value->getName(), "hp");
  value->getValue<int>() = 9;
  EXPECT_EQ(member.getValue(), 9);
  member = 11;
  // Read as a float although the member is an integer: the conversion happens on reading and
  // leaves the kind alone.
  EXPECT_EQ(value->getValue<float>(), 11.0f);
  Condition* decimal = Condition::create(DataType::FLOAT, &speed, "speed");
  decimal->getValue<float>() = 2.5f;
  EXPECT_EQ(speed, 2.5f);
  EXPECT_EQ(decimal->getValue<int>(), 2);
}

}  // namespace

TEST_F(ConditionTest, ComputeIntoReusesTheResultValueAndNeverRetypesAField) {
  // Starts as a false boolean and is retyped by each result written to it, first to an integer and
  // then to a boolean, without a new object being made.
  Condition* result = Condition::create("");
  Condition* seven = Condition::createByValue(7);
  EXPECT_EQ(seven->computeInto("/", Condition::createByValue(2), result), result);
  EXPECT_EQ(describe(result), "int 3");
  EXPECT_EQ(seven->computeInto(">", Condition::createByValue(2.5f), result), result);
  EXPECT_EQ(describe(result), "bool true");
  // For an operator that does not apply, the answer is the left operand and not the supplied
  // result, so a caller has to go on with the returned pointer.
  EXPECT_EQ(seven->computeInto("%", seven, result), seven);

  IntEnc field(5);
  Condition* reference = Condition::create(DataType::INT, &field, "hp");
  testing_support::expectErrorLog("\"hp\" points into its owner");
  // A value that points at a member cannot serve as the result: the sum of 14 is not stored, an
  // error is logged, and both the kind and the member's 5 stay as they were.
  EXPECT_EQ(seven->computeInto("+", seven, reference), reference);
  EXPECT_EQ(reference->getType(), DataType::INT);
  EXPECT_EQ(field.getValue(), 5);
}
