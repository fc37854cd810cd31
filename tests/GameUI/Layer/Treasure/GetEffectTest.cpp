// The flash read from the package: one per highlighted node, put on the item and played from
// the start each time.
#include "GameUI/Layer/Treasure/GetEffect.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"

namespace {

// Highlights one node twice and checks that the flash is reused: the first call creates and plays
// it, the second returns the same object, moved and restarted. The scene and the frame stepping
// come from RunningScene.
class GetEffectTest : public engine_testing::RunningScene {};

TEST_F(GetEffectTest, AHighlightedNodeKeepsOneFlashThatReplaysWhereItIsPut) {
  engine::Node* card = show(engine::Node::create());
  GetEffect* flash = GetEffect::highlight(card, engine::Vec2(40, 60));
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getName(), GetEffect::kNodeName);
  EXPECT_EQ(flash->getPosition(), engine::Vec2(40, 60));
  engine::CCBAnimationManager* manager = flash->getCCBAnimationManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getRunningSequenceName(), GetEffect::kTimeline);
  // The first run has to be over before the second call, or the last check could not tell a replay
  // from a flash still playing.
  frames(60);
  EXPECT_EQ(manager->getRunningSequenceName(), "") << "the flash ends";

  EXPECT_EQ(GetEffect::highlight(card, engine::Vec2(90, 10)), flash);
  // The child count shows that no second flash was added beside the returned one.
  EXPECT_EQ(card->getChildrenCount(), 1u);
  EXPECT_EQ(flash->getPosition(), engine::Vec2(90, 10));
  EXPECT_EQ(manager->getRunningSequenceName(), GetEffect::kTimeline) << "played again";
}

TEST_F(GetEffectTest, NoNodeNoFlash) {
  EXPECT_EQ(GetEffect::highlight(nullptr, engine::Vec2(0, 0)), nullptr);
}

}  // namespace
