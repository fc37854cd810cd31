// The battle's debris list and removal queue allocate nothing for a burst of debris within the
// room made for it, the first time that many pieces fly and leave at once: the room the drop
// pool makes for all its pieces when it is filled. Without it both grow at the burst.
#include <gtest/gtest.h>

#include <vector>

#include "Service/Game/BattleWorld.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/AllocationCount.h"

namespace {

constexpr std::ptrdiff_t kBurst = 64;

TEST(DebrisRoomAllocationTest, ABurstWithinTheRoomMadeJoinsAndLeavesWithoutAllocating) {
  BattleWorld world;
  std::vector<engine::RefPtr<engine::Node>> pieces;
  for (std::ptrdiff_t i = 0; i < kBurst; ++i) pieces.emplace_back(engine::Node::create());
  world.makeRoomForDebris(kBurst);

  const long before = counting_new::allocations.load();
  for (const engine::RefPtr<engine::Node>& piece : pieces)
    world.joinElementMoveSprites(piece.get());
  const std::ptrdiff_t flying = world.getElementMoveSprites().size();
  for (const engine::RefPtr<engine::Node>& piece : pieces)
    world.getRemoveArray().pushBack(piece.get());
  world.flush();
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations for a burst of " << kBurst;
  EXPECT_EQ(flying, kBurst);
  EXPECT_TRUE(world.getElementMoveSprites().empty()) << "every piece left";
  EXPECT_TRUE(world.getRemoveArray().empty());
}

}  // namespace
