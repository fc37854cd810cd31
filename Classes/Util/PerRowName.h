// The class names made per configuration row, "<prefix><id>" ("Bullet_12", "Enemy_1001",
// "Prop_3"): the id a name carries after its prefix. Pure function: any thread.
#pragma once

#include <string_view>

// The whole positive or negative number that follows the prefix to the end of the name; 0 when
// the name does not start with the prefix or anything else follows it.
int perRowIdOf(std::string_view className, std::string_view prefix);
