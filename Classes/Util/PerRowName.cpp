/*
 * Reads the id with from_chars, so a missing number, a leading "+" or space, and a value beyond
 * int all give 0.
 */
#include "Util/PerRowName.h"

#include <charconv>
#include <system_error>

int perRowIdOf(std::string_view className, std::string_view prefix) {
  if (className.substr(0, prefix.size()) != prefix)
    return 0;
  const std::string_view digits = className.substr(prefix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}
