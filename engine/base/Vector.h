// An ordered array of reference-counted objects that owns one reference to each element.
// T is the element's pointer type, for example `Vector<Node*>`.
//
// Every insertion retains the object, every removal (erase, clear, replacement by assignment,
// destruction) releases it. A copy retains every element again, so the copy and the original
// share the objects and each holds its own reference. Removal takes the elements out of the
// array before releasing them, so a destructor that looks at the array sees it already changed.
// Indices and sizes are signed; a bad index or a null object is logged and ignored (reads
// answer null), never undefined behaviour. Iteration is read-only: elements change only through
// the members, so the reference counts stay right. GL thread only, like every Ref.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

template <class T>
class Vector {
  static_assert(std::is_convertible<T, Ref*>::value, "Vector holds pointers to Ref objects");

 public:
  using const_iterator = typename std::vector<T>::const_iterator;
  using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

  Vector() = default;
  Vector(const Vector& other) : data_(other.data_) { retainAll(); }
  Vector(Vector&& other) noexcept : data_(std::move(other.data_)) { other.data_.clear(); }
  Vector& operator=(const Vector& other) {
    if (this != &other) {
      Vector copy(other);
      swap(copy);
    }
    return *this;
  }
  Vector& operator=(Vector&& other) noexcept {
    if (this != &other) {
      Vector taken(std::move(other));
      swap(taken);
    }
    return *this;
  }
  ~Vector() { clear(); }

  void swap(Vector& other) noexcept { data_.swap(other.data_); }

  std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(data_.size()); }
  bool empty() const { return data_.empty(); }
  void reserve(std::ptrdiff_t capacity) {
    if (capacity > 0)
      data_.reserve(static_cast<std::size_t>(capacity));
  }

  // The element at the index, or null (logged) when the index is outside the array.
  T at(std::ptrdiff_t index) const {
    if (!validIndex(index)) {
      LOG_NOTE("Vector::at: index %td outside 0..%td", index, size() - 1);
      return nullptr;
    }
    return data_[static_cast<std::size_t>(index)];
  }
  // The first and last element, or null when the array is empty.
  T front() const { return data_.empty() ? nullptr : data_.front(); }
  T back() const { return data_.empty() ? nullptr : data_.back(); }

  bool contains(T object) const { return getIndex(object) >= 0; }
  // The index of the first occurrence of the object, or -1.
  std::ptrdiff_t getIndex(T object) const {
    auto found = std::find(data_.begin(), data_.end(), object);
    return found == data_.end() ? -1 : found - data_.begin();
  }

  void pushBack(T object) {
    if (!object) {
      LOG_NOTE("Vector::pushBack: null object ignored");
      return;
    }
    object->retain();
    data_.push_back(object);
  }
  void pushBack(const Vector& other) {
    Vector copy(other);  // safe when other is this array
    data_.insert(data_.end(), copy.data_.begin(), copy.data_.end());
    copy.data_.clear();  // the references moved into this array
  }
  // Inserts before the index; an index equal to size() appends.
  void insert(std::ptrdiff_t index, T object) {
    if (!object || index < 0 || index > size()) {
      LOG_NOTE("Vector::insert: refused (object %p, index %td, size %td)",
               static_cast<const void*>(object), index, size());
      return;
    }
    object->retain();
    data_.insert(data_.begin() + index, object);
  }
  // Puts the object in place of the element at the index.
  void replace(std::ptrdiff_t index, T object) {
    if (!object || !validIndex(index)) {
      LOG_NOTE("Vector::replace: refused (object %p, index %td, size %td)",
               static_cast<const void*>(object), index, size());
      return;
    }
    object->retain();
    T old = data_[static_cast<std::size_t>(index)];
    data_[static_cast<std::size_t>(index)] = object;
    old->release();
  }

  void popBack() {
    if (data_.empty())
      return;
    T last = data_.back();
    data_.pop_back();
    last->release();
  }
  // Removes the element at the index; answers the position after it (end() when refused).
  const_iterator erase(std::ptrdiff_t index) {
    if (!validIndex(index)) {
      LOG_NOTE("Vector::erase: index %td outside 0..%td", index, size() - 1);
      return data_.end();
    }
    return erase(data_.begin() + index);
  }
  // Removes the element at the position; answers the position after it.
  const_iterator erase(const_iterator position) {
    if (position == data_.end())
      return data_.end();
    T object = *position;
    std::ptrdiff_t index = position - data_.cbegin();
    data_.erase(position);
    object->release();  // may run a destructor that changes this array
    return data_.cbegin() + std::min(index, size());
  }
  // Removes the first occurrence of the object, or every one when removeAll is set.
  void eraseObject(T object, bool removeAll = false) {
    if (!removeAll) {
      std::ptrdiff_t index = getIndex(object);
      if (index >= 0)
        erase(index);
      return;
    }
    std::ptrdiff_t count = std::count(data_.begin(), data_.end(), object);
    data_.erase(std::remove(data_.begin(), data_.end(), object), data_.end());
    for (std::ptrdiff_t i = 0; i < count; ++i) object->release();
  }
  void clear() {
    std::vector<T> removed;
    removed.swap(data_);
    for (T object : removed) object->release();
  }

  void reverse() { std::reverse(data_.begin(), data_.end()); }

  const_iterator begin() const { return data_.cbegin(); }
  const_iterator end() const { return data_.cend(); }
  const_reverse_iterator rbegin() const { return data_.crbegin(); }
  const_reverse_iterator rend() const { return data_.crend(); }

  bool operator==(const Vector& other) const { return data_ == other.data_; }
  bool operator!=(const Vector& other) const { return data_ != other.data_; }

 private:
  bool validIndex(std::ptrdiff_t index) const { return index >= 0 && index < size(); }
  void retainAll() {
    for (T object : data_) object->retain();
  }

  std::vector<T> data_;
};

}  // namespace engine
