/*
 * Checks how RefPtr takes, shares, moves and drops references. The test object adds one to a
 * counter in its destructor, and the counter lives in the test body, so it can be read after the
 * object is gone.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

class Counted : public engine::Ref {
 public:
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST(RefPtrTest, MakeRefOwnsTheOnlyReference) {
  int destroyed = 0;
  {
    engine::RefPtr<Counted> owned = engine::makeRef<Counted>(&destroyed);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->getReferenceCount(), 1u);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(destroyed, 0) << "a made object is not in the autorelease pool";
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(RefPtrTest, HoldingAnAutoreleasedObjectKeepsItPastTheDrain) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  object->autorelease();
  // The pool owes the object one release, so the pointer must add its own reference before the
  // drain.
  engine::RefPtr<Counted> kept = object;
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(destroyed, 0);
  kept = nullptr;
  EXPECT_EQ(destroyed, 1);
}

TEST(RefPtrTest, CopiesShareAndMovesTransferOwnership) {
  int destroyed = 0;
  engine::RefPtr<Counted> first = engine::makeRef<Counted>(&destroyed);
  engine::RefPtr<Counted> copy = first;
  EXPECT_EQ(first->getReferenceCount(), 2u);
  engine::RefPtr<Counted> moved = std::move(copy);
  EXPECT_FALSE(copy);
  EXPECT_EQ(moved, first);
  // A move hands the reference over, so the count stays 2, where a copy would make it 3.
  EXPECT_EQ(first->getReferenceCount(), 2u);
  first.reset();
  moved.reset();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefPtrTest, ResettingToTheHeldObjectKeepsIt) {
  int destroyed = 0;
  engine::RefPtr<Counted> owned = engine::makeRef<Counted>(&destroyed);
  Counted* raw = owned.get();
  // With a single reference, releasing before retaining would destroy the object being set.
  owned.reset(raw);
  owned = owned;
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(raw->getReferenceCount(), 1u);
}

}  // namespace
