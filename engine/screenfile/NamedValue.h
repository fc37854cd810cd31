// A table from the names a screen file writes ("horizontal", "bar", "center" ...) to the
// values of an engine enumeration, and its lookup: the value of the first row whose name is
// the text, else the fallback the key's description in FORMAT.md gives. Plain values; any
// thread.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

template <typename E>
struct NamedValue {
  const char* name;
  E value;
};

template <typename E, std::size_t N>
E valueNamed(const NamedValue<E> (&table)[N], const std::string& name, E fallback) {
  for (const NamedValue<E>& row : table) {
    if (name == row.name)
      return row.value;
  }
  return fallback;
}

}  // namespace engine
