// Armatures entering a layer of the running scene, more at once than ever before, allocate
// nothing once the layer and the armature ticker have made room for them: what the room a
// battle makes for its drop pool's pieces gives the first crowded burst of debris. Without the
// room, both the layer's children and the ticker's entries grow at the burst.
#include <gtest/gtest.h>

#include <vector>

#include "engine/armature/ArmatureFixture.h"
#include "engine/armature/ArmatureTicker.h"
#include "engine/base/RefPtr.h"
#include "support/AllocationCount.h"

namespace {

constexpr std::size_t kBurst = 40;

class ArmatureRoomAllocationTest : public engine_testing::ArmatureFixture {};

TEST_F(ArmatureRoomAllocationTest, ABurstWithinTheRoomMadeAllocatesNothing) {
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/soldier.ExportJson"));
  std::vector<engine::RefPtr<engine::Armature>> pieces;
  for (std::size_t i = 0; i < kBurst; ++i) {
    pieces.emplace_back(engine::Armature::create("soldier"));
    ASSERT_NE(pieces.back(), nullptr);
  }
  engine::Node* layer = show(engine::Node::create());
  // One piece comes and goes first, as the battle's first hits do.
  layer->addChild(pieces.front().get());
  frame();
  pieces.front()->removeFromParent();
  frame();
  engine::ArmatureTicker* ticker = engine::ArmatureTicker::getInstance();
  ticker->reserve(ticker->getCount() + kBurst);
  layer->reserveChildren(layer->getChildrenCount() + kBurst);

  const long before = counting_new::allocations.load();
  for (const engine::RefPtr<engine::Armature>& piece : pieces) layer->addChild(piece.get());
  frame();
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations for a burst of " << kBurst;
  EXPECT_EQ(layer->getChildrenCount(), kBurst);
  EXPECT_EQ(ticker->getCount(), kBurst) << "every piece is advanced";
}

}  // namespace
