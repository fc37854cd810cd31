// One timed amount of a buff: the value that was added to the buff's sum when it started and the
// seconds left until it is taken off again. A plain value, kept in order of addition by its
// `BuffHelper`; any thread.
#pragma once

class ShortBuff {
 public:
  ShortBuff(int buffId, int value, float secondsLeft)
      : buffId_(buffId), value_(value), secondsLeft_(secondsLeft) {}

  int getBuffId() const { return buffId_; }
  int getValue() const { return value_; }
  float getSecondsLeft() const { return secondsLeft_; }

  // Takes dt seconds off the time left; true once it is at or below 0 (the entry has ended).
  [[nodiscard]] bool runDown(float dt);

 private:
  int buffId_;
  int value_;
  float secondsLeft_;
};
