// The binary operators of Condition::compute: arithmetic, comparison and logic over the value
// kinds. Stateless; GL thread only, like the values it reads.
#pragma once

#include <string>

class Condition;

class ConditionOperators {
 public:
  // Applies the operator to two values (both not null). Answers a new autoreleased value, or
  // `left` itself for an operator text that is not one of the sixteen and for arithmetic on
  // anything other than two numbers (logged).
  [[nodiscard]] static Condition* apply(const std::string& op, Condition* left, Condition* right);
  // The same with the result written into `into` (a value owning its storage, see
  // Condition::assign), which is answered in place of a new value.
  [[nodiscard]] static Condition* applyInto(const std::string& op, Condition* left,
                                            Condition* right, Condition* into);
};
