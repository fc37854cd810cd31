// The class names the game registers in ClassFactory while the library loads, in groups, for
// the registry tests: the groups whose classes exist now must all be registered, and nothing
// outside the known names may be.
#pragma once

#include <string>
#include <vector>

namespace registry_test {

struct NameGroup {
  const char* what;
  std::vector<std::string> names;
};

// The groups whose classes the game holds now; every name in them must be registered.
const std::vector<NameGroup>& builtGroups();
// The groups whose classes come later; a name of theirs may already be registered.
const std::vector<NameGroup>& laterGroups();
// The prefixes of per-row names, which no class registers under itself.
const std::vector<std::string>& baseKeys();

}  // namespace registry_test
