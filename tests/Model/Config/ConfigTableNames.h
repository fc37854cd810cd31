// The names of the configuration tables, by the table index of the game's data, for the tests
// that walk every table.
#pragma once

#include <string>
#include <vector>

namespace config_test {

// The 128 configuration tables, grouped as the game's data groups them.
const std::vector<std::string>& configurationTables();

}  // namespace config_test
