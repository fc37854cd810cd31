// The class names the game registers in ClassFactory while the library loads, in groups, for
// the registry tests: every one of them must be registered, and no other name may be.
#pragma once

#include <string>
#include <vector>

namespace registry_test {

struct NameGroup {
  const char* what;
  std::vector<std::string> names;
};

// The groups of the names registered while the library loads.
const std::vector<NameGroup>& builtGroups();
// The prefixes of per-row names, which no class registers under itself.
const std::vector<std::string>& baseKeys();

}  // namespace registry_test
