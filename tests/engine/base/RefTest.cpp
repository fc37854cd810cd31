/*
 * Checks manual reference counting: a new object starts with one reference, the last release
 * destroys it, and autorelease puts one release off until the pool is cleared. Destruction is seen
 * through a counter local to the test. Each test therefore has to destroy its objects before it
 * ends, since a later drain would write to a counter that is gone.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

class Tracked : public engine::Ref {
 public:
  explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
  ~Tracked() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST(RefTest, ReleaseOfTheLastReferenceDestroys) {
  int destroyed = 0;
  auto* object = new Tracked(&destroyed);
  object->retain();
  object->release();
  EXPECT_EQ(destroyed, 0);
  object->release();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, DrainFreesAnAutoreleasedObjectUnlessRetained) {
  int destroyed = 0;
  auto* freed = new Tracked(&destroyed);
  auto* kept = new Tracked(&destroyed);
  freed->autorelease();
  kept->autorelease();
  kept->retain();
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 1);
  // retain raised the count to 2, and the drain took one back.
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_EQ(destroyed, 2);
}

TEST(RefTest, AutoreleaseDuringDrainWaitsForTheNextDrain) {
  int destroyed = 0;
  class Reviver : public engine::Ref {
   public:
    explicit Reviver(engine::Ref* other) : other_(other) {}
    ~Reviver() override { other_->autorelease(); }

   private:
    engine::Ref* other_;
  };
  auto* later = new Tracked(&destroyed);
  (new Reviver(later))->autorelease();
  // This drain destroys the Reviver, whose destructor puts the other object into the pool. That
  // object must wait for the second drain.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 0);
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(later));
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, AssignRetainedSwapsOwnership) {
  int destroyed = 0;
  engine::Ref* slot = nullptr;
  auto* first = new Tracked(&destroyed);
  // The slot takes a reference of its own, so the release below leaves the object alive.
  engine::assignRetained(slot, static_cast<engine::Ref*>(first));
  first->release();
  EXPECT_EQ(destroyed, 0);
  engine::assignRetained(slot, static_cast<engine::Ref*>(nullptr));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(slot, nullptr);
}

}  // namespace
