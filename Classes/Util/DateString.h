// A calendar date as a value: its eight-digit text "YYYYMMDD" and the full year, the month
// (1 to 12) and the day of the month. Built from the three numbers (the text is written from
// them) or from the text (each number read from its digits as atoi reads; a text too short
// for a field reads that field as 0). Plain value; copy freely on any thread.
#pragma once

#include <string>

class DateString {
 public:
  DateString(int year, int month, int day);
  explicit DateString(const std::string& text);

  const std::string& getText() const { return text_; }
  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }

 private:
  std::string text_;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
};
