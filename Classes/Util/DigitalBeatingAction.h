// Counts a text label from the number it shows when the action starts to a final number:
// the start is the label's text read as an integer (leading blanks, a sign, then digits; 0
// when the text does not begin with a number), and at progress t the label shows
// start + (final - start) * t truncated to a whole number. The action has no copy and no
// reverse. A target that is not a label is left alone (logged). GL thread only.
#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

class DigitalBeatingAction : public engine::ActionInterval {
 public:
  // A new autoreleased action.
  [[nodiscard]] static DigitalBeatingAction* create(float duration, int finalNumber);

  DigitalBeatingAction(float duration, int finalNumber);
  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

  // The number a text begins with (within the int range), 0 when it begins with none.
  static int leadingNumber(const std::string& text);

 private:
  int start_ = 0;
  int final_;
};
