// Reference counting for every engine object and every game object that derives from one.
//
// An object starts with one reference owned by whoever made it. `retain` adds a reference,
// `release` drops one and deletes the object when none is left. `autorelease` hands the
// creator's reference to the autorelease pool, which drops it when the pool is drained: the
// director drains it at the end of every frame, tests drain it explicitly. Single-threaded:
// only the GL thread touches reference counts.
#pragma once

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  // Queues one release for the next drain of the pool; answers this object.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned int referenceCount_ = 1;
};

// Releases a pointer when it is set and clears it.
template <typename T>
void safeRelease(T*& pointer) {
  if (pointer) {
    pointer->release();
    pointer = nullptr;
  }
}

// Retains the new object, releases the old one and stores the new one (both may be null).
template <typename T>
void assignRetained(T*& slot, T* value) {
  if (value)
    value->retain();
  if (slot)
    slot->release();
  slot = value;
}

}  // namespace engine
