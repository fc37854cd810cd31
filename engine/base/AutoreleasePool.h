// The pool of deferred releases. `Ref::autorelease` adds an object; `clear` releases every
// object once per time it was added, in the order they were added. Objects autoreleased while
// the pool is being cleared wait for the next clear. The director clears it at the end of
// every frame (`Director::mainLoop`); tests clear it themselves. GL thread only.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> objects_;
  // An empty buffer that the next clear hands to objects_ (its capacity is kept).
  std::vector<Ref*> spare_;
};

}  // namespace engine
