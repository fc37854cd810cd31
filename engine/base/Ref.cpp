/*
 * Counts the owners of an object and deletes it when the last one lets go.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  assert(referenceCount_ > 0 && "retain of a destroyed object");
  ++referenceCount_;
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release of a destroyed object");
  if (--referenceCount_ == 0) {
    // No member may be touched after this point.
    delete this;
  }
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

}  // namespace engine
