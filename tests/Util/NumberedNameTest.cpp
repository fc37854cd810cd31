// The number a member name ends in: only a stem followed by one digit in range counts.
#include "Util/NumberedName.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberedNameTest, OnlyTheStemAndOneDigitInRangeCount) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {{"lightSprite1", 1}, {"lightSprite5", 5}, {"lightSprite6", 0},
                        {"lightSprite0", 0}, {"lightSprite", 0},  {"lightSprite12", 0},
                        {"lightSpriteX", 0}, {"darkSprite1", 0},  {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(numbered_name::numberOf(c.name, "lightSprite", 5), c.number) << c.name;
}

}  // namespace
