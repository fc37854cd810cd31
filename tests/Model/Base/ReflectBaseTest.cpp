/*
 * Checks that ReflectBase owns the Condition values it makes for named properties. The tests
 * retain a value and read its reference count after the property is replaced or the owner
 * destroyed.
 */
#include "Model/Base/ReflectBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/AutoreleasePool.h"

namespace {

TEST(ReflectBaseTest, RegisteringANameAgainReplacesAndReleasesTheFirstValue) {
  auto owner = std::make_unique<ReflectBase>();
  IntEnc first;
  float second = 0.0f;
  owner->setProperty("hp", DataType::INT, &first);
  Condition* earlier = owner->getCondition("hp");
  earlier->retain();
  // Drops references still waiting in the pool, so the 2 counted next are the owner's and the
  // test's own.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(earlier->getReferenceCount(), 2u);

  // The new value replaces type, address and generic together, and the map still has one entry.
  owner->setProperty("hp", DataType::FLOAT, &second, "Generic");
  EXPECT_EQ(earlier->getReferenceCount(), 1u);
  Condition* later = owner->getCondition("hp");
  ASSERT_NE(later, earlier);
  EXPECT_EQ(later->getType(), DataType::FLOAT);
  EXPECT_EQ(later->getAddress(), &second);
  EXPECT_EQ(later->getName(), "hp");
  EXPECT_EQ(later->getGeneric(), "Generic");
  EXPECT_EQ(owner->getReflectMap().size(), 1u);
  earlier->release();
}

TEST(ReflectBaseTest, TheOwnersDestructionReleasesItsValues) {
  auto owner = std::make_unique<ReflectBase>();
  IntEnc member;
  owner->setProperty("id", DataType::INT, &member);
  engine::AutoreleasePool::getInstance()->clear();
  Condition* kept = owner->getCondition("id");
  kept->retain();
  // The owner gives up its reference here, leaving only the test's.
  owner.reset();
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
}

TEST(ReflectBaseTest, AnUnknownNameHasNoValueAndTheGenericDefaultsToEmpty) {
  ReflectBase owner;
  std::string name;
  owner.setProperty("name", DataType::STRING, &name);
  EXPECT_EQ(owner.getCondition("missing"), nullptr);
  EXPECT_TRUE(owner.getCondition("name")->getGeneric().empty());
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
