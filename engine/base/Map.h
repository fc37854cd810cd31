// A map from keys (text or integers) to reference-counted objects that owns one reference to
// each value. V is the value's pointer type, for example `Map<std::string, Node*>`.
//
// `insert` retains the new value and releases the one it replaces; erase, clear and
// destruction release. A copy retains every value again. Entries leave the map before their
// values are released, so a destructor that looks at the map sees it already changed. Keys are
// kept in order, so iteration and `keys()` are the same in every run. A null value is logged
// and ignored; a missing key reads null. Iteration is read-only. GL thread only, like every Ref.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

template <class K, class V>
class Map {
  static_assert(std::is_convertible<V, Ref*>::value, "Map holds pointers to Ref objects");

 public:
  using const_iterator = typename std::map<K, V>::const_iterator;

  Map() = default;
  Map(const Map& other) : data_(other.data_) { retainAll(); }
  Map(Map&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
  Map& operator=(const Map& other) {
    if (this != &other) {
      Map copy(other);
      data_.swap(copy.data_);
    }
    return *this;
  }
  Map& operator=(Map&& other) noexcept {
    if (this != &other) {
      Map taken(std::move(other));
      data_.swap(taken.data_);
    }
    return *this;
  }
  ~Map() { clear(); }

  std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(data_.size()); }
  bool empty() const { return data_.empty(); }

  // Stores the object under the key, replacing (and releasing) any value already there.
  void insert(const K& key, V object) {
    if (!object) {
      LOG_NOTE("Map::insert: null object ignored");
      return;
    }
    object->retain();
    auto [position, added] = data_.emplace(key, object);
    if (added)
      return;
    V old = position->second;
    position->second = object;
    old->release();
  }

  // The value under the key, or null.
  V at(const K& key) const {
    auto found = data_.find(key);
    return found == data_.end() ? nullptr : found->second;
  }
  const_iterator find(const K& key) const { return data_.find(key); }

  // Removes the key; answers how many entries were removed (0 or 1).
  std::size_t erase(const K& key) {
    auto found = data_.find(key);
    if (found == data_.end())
      return 0;
    erase(found);
    return 1;
  }
  // Removes the entry at the position; answers the position after it.
  const_iterator erase(const_iterator position) {
    if (position == data_.end())
      return data_.end();
    V object = position->second;
    auto following = std::next(position);
    std::optional<K> nextKey;
    if (following != data_.end())
      nextKey = following->first;
    data_.erase(position);
    object->release();  // may run a destructor that changes this map
    return nextKey ? data_.lower_bound(*nextKey) : data_.end();
  }
  void clear() {
    // Taken out by move, not by swapping with a local map: g++ 12 misreads the swap's header
    // fix-up as storing a local's address (-Wdangling-pointer) wherever clear() is inlined.
    std::map<K, V> removed = std::exchange(data_, {});
    for (auto& entry : removed) entry.second->release();
  }

  // Every key, in order.
  std::vector<K> keys() const {
    std::vector<K> result;
    result.reserve(data_.size());
    for (const auto& entry : data_) result.push_back(entry.first);
    return result;
  }

  const_iterator begin() const { return data_.cbegin(); }
  const_iterator end() const { return data_.cend(); }

 private:
  void retainAll() {
    for (auto& entry : data_) entry.second->retain();
  }

  std::map<K, V> data_;
};

}  // namespace engine
