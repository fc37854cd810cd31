/*
 * Checks a date kept as year, month and day digits, built from numbers or from text. Numbers are
 * padded with zeros, so year 800 becomes 0800. Text is kept as given, and a field that is missing
 * or not a number reads as 0.
 */
#include "Util/DateString.h"

#include <gtest/gtest.h>

namespace {

TEST(DateStringTest, FromNumbersWritesEightDigits) {
  DateString date(2018, 1, 5);
  EXPECT_EQ(date.getText(), "20180105");
  EXPECT_EQ(date.getYear(), 2018);
  EXPECT_EQ(date.getMonth(), 1);
  EXPECT_EQ(date.getDay(), 5);
  EXPECT_EQ(DateString(800, 12, 31).getText(), "08001231");
}

TEST(DateStringTest, FromTextReadsEachField) {
  struct Case {
    const char* text;
    int year;
    int month;
    int day;
  };
  const Case cases[] = {
      {"20180105", 2018, 1, 5},
      {"20171231", 2017, 12, 31},
      {"201802", 2018, 2, 0},
      {"2018", 2018, 0, 0},
      {"", 0, 0, 0},
      {"2018ab07", 2018, 0, 7},
  };
  for (const Case& c : cases) {
    DateString date{std::string(c.text)};
    EXPECT_EQ(date.getText(), c.text);
    EXPECT_EQ(date.getYear(), c.year) << c.text;
    EXPECT_EQ(date.getMonth(), c.month) << c.text;
    EXPECT_EQ(date.getDay(), c.day) << c.text;
  }
}

}  // namespace
