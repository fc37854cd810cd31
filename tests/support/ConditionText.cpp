/*
 * Chooses by the value's own type which getValue to call, and puts the type's name before the
 * result, so int 1 and bool true read differently.
 */
#include "support/ConditionText.h"

#include "Model/Base/Condition.h"
#include "engine/base/NumberText.h"

namespace testing_support {

// The value must not be null.
std::string describe(Condition* value) {
  switch (value->getType()) {
    case DataType::INT:
      return "int " + std::to_string(value->getValue<int>());
    case DataType::FLOAT:
      return "float " + engine::shortestText(value->getValue<float>());
    case DataType::BOOL:
      return std::string("bool ") + (value->getValue<bool>() ? "true" : "false");
    case DataType::STRING:
      return "string " + value->getValue<std::string>();
    default:
      return "kind " + std::to_string(static_cast<int>(value->getType()));
  }
}

}  // namespace testing_support
