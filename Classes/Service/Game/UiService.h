// The user interface service: for now the network time and the game date that the daily
// rules key on.
//
// The game date is the date of the last network time the service took: 0, 0, 0 until the
// first `setTimeNetSuccess` of the run. The service owns only these values. Singleton,
// created on first use; GL thread only.
#pragma once

#include <cstdint>

class UiService {
 public:
  static UiService* getInstance();

  // The game date: full year, month 1 to 12, day of the month; 0 until a time was taken.
  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  // The network time in seconds since the epoch (seconds, despite the name); 0 until taken.
  int64_t getNetMillis() const { return netTime_; }

  // Takes the game clock's whole seconds as the network time and their local date as the game
  // date.
  void setTimeNetSuccess();

 private:
  UiService() = default;

  int64_t netTime_ = 0;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
};
