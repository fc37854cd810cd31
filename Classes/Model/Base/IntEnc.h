// The holder of every integer property of records and sprites. It behaves exactly as a plain
// 32-bit signed integer: constructed from an int, read with getValue, written with setValue.
// Plain value type; the thread of its owner.
#pragma once

class IntEnc {
 public:
  IntEnc(int value = 0) : value_(value) {}  // NOLINT: converts from int like the integer it is

  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }
  operator int() const { return value_; }  // NOLINT: reads like the integer it is
  IntEnc& operator=(int value) {
    value_ = value;
    return *this;
  }

  // The stored integer itself, so a reflected value can hand out a reference that writes through.
  int& storage() { return value_; }

 private:
  int value_;
};
