// Reading numbered columns ("itemId1" ... "itemId4") by index, for the index getters of the
// configuration records. The getter passes the columns' values in order; an index outside the
// range answers the empty value (0 or ""). Stateless; any thread.
#pragma once

#include <cstddef>
#include <initializer_list>

class ColumnIndex {
 public:
  // Index 1 to N answers the N values in order.
  template <typename T>
  static T oneBased(int index, std::initializer_list<T> values) {
    return at(index - 1, values);
  }
  // Index 0 to N - 1 answers the N values in order.
  template <typename T>
  static T zeroBased(int index, std::initializer_list<T> values) {
    return at(index, values);
  }
  // How many of the values are not 0.
  static int countNonZero(std::initializer_list<int> values) {
    int count = 0;
    for (int value : values) count += value != 0 ? 1 : 0;
    return count;
  }
  [[nodiscard]] static bool inRange(int position, std::size_t size) {
    return position >= 0 && static_cast<std::size_t>(position) < size;
  }

 private:
  template <typename T>
  static T at(int position, std::initializer_list<T> values) {
    return inRange(position, values.size()) ? values.begin()[position] : T();
  }
};
