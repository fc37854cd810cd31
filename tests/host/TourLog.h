// Reading a tour's log in tests: whether the lines a tour must log come in their order, how
// often a line comes, and the part of the log from the first lobby on.
#pragma once

#include <gtest/gtest.h>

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

// Expects every step in the log, each after the one before; a failure names the first step
// missing and shows the log.
inline void expectStepsInOrder(const std::string& log, const std::vector<std::string>& steps) {
  const std::size_t missing = firstMissing(log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n" << log;
}

// How often the part occurs in the text.
inline std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The log from the first lobby on, without the lines before it that name the run's own folder.
inline std::string fromTheLobby(const std::string& log) {
  const std::size_t at = log.find("host: scene MainLayer");
  return at == std::string::npos ? log : log.substr(at);
}

}  // namespace host_tests
