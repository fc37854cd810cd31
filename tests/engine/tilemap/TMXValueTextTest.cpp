// Map texts become numbers whenever they are numbers, whatever type the editor gave them.
#include "engine/tilemap/TMXValueText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Value;

// The type is the editor's declared property type; an empty one stands for a property that
// declares none.
struct TextCase {
  std::string text;
  std::string type;
  Value expected;
};

class TMXValueTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TMXValueTextTest, ReadsAsExpected) {
  EXPECT_EQ(engine::valueOfMapText(GetParam().text, GetParam().type), GetParam().expected);
}

// 3000000000 does not fit a 32-bit int (at most 2147483647), so it becomes a double. A declared
// int drops the fraction, turning 7.9 into 7. Texts that are only partly numeric, a leading plus
// and the empty text all stay text.
INSTANTIATE_TEST_SUITE_P(
    Texts, TMXValueTextTest,
    ::testing::Values(TextCase{"12", "", Value(12)}, TextCase{" 2 ", "string", Value(2)},
                      TextCase{"-150", "", Value(-150)}, TextCase{"1.5", "", Value(1.5)},
                      TextCase{"3000000000", "", Value(3000000000.0)},
                      TextCase{"boss", "", Value("boss")}, TextCase{"12abc", "", Value("12abc")},
                      TextCase{"+3", "", Value("+3")}, TextCase{"", "", Value("")},
                      TextCase{"7", "int", Value(7)}, TextCase{"7.9", "int", Value(7)},
                      TextCase{"2.5", "float", Value(2.5f)}, TextCase{"true", "bool", Value(true)},
                      TextCase{"0", "bool", Value(false)}, TextCase{"1", "bool", Value(true)}));

}  // namespace
