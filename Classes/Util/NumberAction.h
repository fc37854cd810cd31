// Counts a text label from one number to another over the action's duration. At progress t
// the value is from + (to - from) * t, shown as "mm:ss" of whole seconds in time mode ("02:00"
// for 120), otherwise without decimals above 1 ("250") and with one decimal up to 1 ("0.5").
// A target that is not a label is left alone (logged once at the start). GL thread only.
#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

class NumberAction : public engine::ActionInterval {
 public:
  // A new autoreleased action.
  [[nodiscard]] static NumberAction* create(float from, float to, float duration, bool timeMode);

  NumberAction(float from, float to, float duration, bool timeMode);
  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

  // The text the label shows for a value.
  static std::string textOf(float value, bool timeMode);

 private:
  float from_;
  float to_;
  bool timeMode_;
};
