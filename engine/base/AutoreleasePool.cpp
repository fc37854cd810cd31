#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  objects_.push_back(object);
}

void AutoreleasePool::clear() {
  // The drained list's buffer becomes the next spare one, so a steady frame allocates nothing.
  std::vector<Ref*> draining;
  draining.swap(spare_);
  draining.swap(objects_);
  for (Ref* object : draining) {
    object->release();
  }
  draining.clear();
  if (draining.capacity() > spare_.capacity())
    spare_.swap(draining);
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
