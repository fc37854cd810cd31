// `RefPtr<T>`: an owning handle over the engine's reference count, for every member, container
// slot or local that keeps a `Ref` object alive beyond the current frame.
//
// Holding a pointer in a `RefPtr` owns one reference: constructing or assigning from a raw
// pointer retains it, destroying or re-assigning releases the old object. `makeRef<T>(args...)`
// is the one way game code makes an object it owns itself: the new object's initial reference
// is adopted, so it is neither autoreleased nor retained twice. Objects that come from an
// engine `create` function are already autoreleased; storing them in a `RefPtr` keeps them.
// Single-threaded like the counts it manages: GL thread only.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) { retainObject(); }
  RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  template <typename U>
  RefPtr(const RefPtr<U>& other) : object_(other.get()) {
    retainObject();
  }
  ~RefPtr() { releaseObject(); }

  RefPtr& operator=(const RefPtr& other) {
    reset(other.object_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      releaseObject();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    reset(object);
    return *this;
  }

  // Takes over a reference the caller already owns (a fresh `new`): no retain.
  static RefPtr adopt(T* object) {
    RefPtr handle;
    handle.object_ = object;
    return handle;
  }

  // Holds `object` instead (retained first, so resetting to the object already held is safe).
  void reset(T* object = nullptr) {
    if (object)
      object->retain();
    releaseObject();
    object_ = object;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void retainObject() {
    if (object_)
      object_->retain();
  }
  void releaseObject() {
    if (object_)
      object_->release();
  }

  T* object_ = nullptr;
};

template <typename T, typename U>
bool operator==(const RefPtr<T>& left, const RefPtr<U>& right) {
  return left.get() == right.get();
}
template <typename T, typename U>
bool operator!=(const RefPtr<T>& left, const RefPtr<U>& right) {
  return left.get() != right.get();
}
template <typename T>
bool operator==(const RefPtr<T>& left, const T* right) {
  return left.get() == right;
}
template <typename T>
bool operator!=(const RefPtr<T>& left, const T* right) {
  return left.get() != right;
}
template <typename T>
bool operator==(const RefPtr<T>& left, std::nullptr_t) {
  return !left;
}
template <typename T>
bool operator!=(const RefPtr<T>& left, std::nullptr_t) {
  return static_cast<bool>(left);
}

// Constructs a T that the caller owns through the answered handle; null when allocation fails.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
  return RefPtr<T>::adopt(new (std::nothrow) T(std::forward<Args>(args)...));
}

}  // namespace engine
