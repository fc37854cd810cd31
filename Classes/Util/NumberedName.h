// The number of a screen member named as a stem and one digit ("lightSprite3", "propCCB1"):
// screens that bind a row of such members find each one's place by it.
//
// Stateless; any thread.
#pragma once

#include <string>

namespace numbered_name {

// The digit 1 to `count` that ends `name` when the rest is `stem`; 0 for any other name.
[[nodiscard]] int numberOf(const std::string& name, const std::string& stem, int count);

}  // namespace numbered_name
