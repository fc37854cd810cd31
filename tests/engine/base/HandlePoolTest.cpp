// Generation handles over a fixed pool: a handle goes stale with its object's release and stays
// stale when the slot is reused, a double or stale release frees nothing, a reused object
// starts from its reset, and a full pool refuses without disturbing the live objects.
#include "engine/base/HandlePool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

struct Bullet {
  int damage = 0;
  float x = 0.0f;
  int resets = 0;  // survives reset on purpose: how often the pool reinitialised this slot

  void reset() {
    damage = 10;
    x = 0.0f;
    ++resets;
  }
};

using Pool = engine::HandlePool<Bullet>;
using BulletHandle = engine::Handle<Bullet>;

TEST(HandlePoolTest, AHandleGoesStaleWithItsReleaseAndStaysStaleAfterReuse) {
  Pool pool(4);
  const BulletHandle first = pool.acquire();
  ASSERT_NE(pool.resolve(first), nullptr);
  pool.resolve(first)->damage = 99;
  ASSERT_TRUE(pool.release(first));
  EXPECT_EQ(pool.resolve(first), nullptr) << "released";

  const BulletHandle reused = pool.acquire();
  EXPECT_EQ(reused.index, first.index) << "the freed slot is handed out next";
  EXPECT_NE(reused.generation, first.generation);
  EXPECT_EQ(pool.resolve(first), nullptr) << "stale after the slot's reuse";
  ASSERT_NE(pool.resolve(reused), nullptr);
  EXPECT_EQ(pool.resolve(reused)->damage, 10) << "the reused object starts from its reset";
  EXPECT_EQ(pool.resolve(reused)->resets, 2);
}

TEST(HandlePoolTest, AStaleOrDoubleReleaseFreesNothing) {
  Pool pool(3);
  const BulletHandle first = pool.acquire();
  ASSERT_TRUE(pool.release(first));
  testing_support::LogCapture log;
  EXPECT_FALSE(pool.release(first)) << "double release";
  EXPECT_TRUE(log.contains("release of a handle with no live object"));

  const BulletHandle owner = pool.acquire();  // the new owner of the first handle's slot
  EXPECT_FALSE(pool.release(first)) << "a stale handle must not release the new owner";
  EXPECT_NE(pool.resolve(owner), nullptr);
  // Had the double release freed the slot twice, two acquires would share it.
  const BulletHandle second = pool.acquire();
  const BulletHandle third = pool.acquire();
  const std::set<std::uint32_t> slots = {owner.index, second.index, third.index};
  EXPECT_EQ(slots.size(), 3u);
  EXPECT_EQ(pool.size(), 3u);
}

TEST(HandlePoolTest, HandlesThatNameNoLiveObjectResolveToNothing) {
  Pool pool(2);
  const BulletHandle live = pool.acquire();
  const std::pair<const char*, BulletHandle> cases[] = {
      {"the null handle", BulletHandle{}},
      {"a slot past the pool", BulletHandle{7, live.generation}},
      {"a slot never acquired", BulletHandle{live.index == 0 ? 1u : 0u, 1}},
      {"another generation of a live slot", BulletHandle{live.index, live.generation + 1}},
  };
  for (const auto& [what, handle] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(pool.resolve(handle), nullptr);
    EXPECT_FALSE(pool.release(handle));
  }
  EXPECT_NE(pool.resolve(live), nullptr);
  EXPECT_EQ(pool.size(), 1u);
}

TEST(HandlePoolTest, AFullPoolRefusesWithTheNullHandleAndKeepsItsObjects) {
  Pool pool(2);
  const BulletHandle a = pool.acquire();
  const BulletHandle b = pool.acquire();
  Bullet* objectA = pool.resolve(a);
  objectA->x = 5.0f;
  testing_support::LogCapture log;
  const auto fullWarnings = [&log] {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.find("is full") != std::string::npos;
    return count;
  };
  EXPECT_TRUE(pool.acquire().isNull());
  EXPECT_TRUE(pool.acquire().isNull());
  EXPECT_EQ(fullWarnings(), 1) << "one warning for the refusals until a release";
  EXPECT_EQ(pool.resolve(a), objectA) << "the live objects do not move";
  EXPECT_FLOAT_EQ(objectA->x, 5.0f);
  EXPECT_EQ(pool.size(), pool.capacity());

  ASSERT_TRUE(pool.release(b));
  const BulletHandle c = pool.acquire();
  EXPECT_FALSE(c.isNull()) << "a release makes room";
  EXPECT_TRUE(pool.acquire().isNull());
  EXPECT_EQ(fullWarnings(), 2) << "full again after the release: reported again";
}

TEST(HandlePoolTest, APoolOfNoObjectsRefusesEveryAcquire) {
  Pool pool(0);
  EXPECT_TRUE(pool.acquire().isNull());
  EXPECT_EQ(pool.size(), 0u);
}

}  // namespace
