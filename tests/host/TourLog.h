// Reading a tour's log in tests: whether the lines a tour must log come in their order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host_tests {

// The index of the first part missing from the text, each looked for after the one before;
// the number of parts when none is missing.
inline std::size_t firstMissing(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    at = text.find(parts[i], at);
    if (at == std::string::npos)
      return i;
    at += parts[i].size();
  }
  return parts.size();
}

}  // namespace host_tests
