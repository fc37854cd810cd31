// The value of a text read from a tiled map: object attributes and custom properties.
//
// A property's declared type decides first: "int" gives an int, "float" a float, "bool" a bool
// ("true" or a non-zero number). Any other type ("string", "color", "file", none) gives a
// number when the whole text, blanks around it aside, is one decimal number: an int when it is
// whole and fits an int, else a double. So a number the editor stored as text ("12", " 1.5 ")
// reads as a number, and everything else stays text. Pure function: any thread.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

Value valueOfMapText(const std::string& text, const std::string& declaredType = "");

}  // namespace engine
