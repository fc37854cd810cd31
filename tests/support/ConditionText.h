// A condition value as a short text for test expectations: "int 3", "float 2.5", "bool true",
// "string abc", or "kind N" for any other kind.
#pragma once

#include <string>

class Condition;

namespace testing_support {

std::string describe(Condition* value);

}  // namespace testing_support
