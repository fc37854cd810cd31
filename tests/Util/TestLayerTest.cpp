// The developer's figure: the body plays at (400, 240) on white, and each part hangs on its
// bone as the bone's second display, playing its own movement.
#include "Util/TestLayer.h"

#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/base/RefPtr.h"

namespace {

TEST(TestLayerTest, EveryPartHangsOnItsBonePlayingItsMovement) {
  const engine::RefPtr<TestLayer> layer(TestLayer::create(7));
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->getColor().r, 255);
  EXPECT_EQ(layer->getOpacity(), 255);
  ASSERT_EQ(layer->getChildrenCount(), 1u);
  auto* body = dynamic_cast<engine::Armature*>(layer->getChildren().front());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->getArmatureData().name, "max");
  EXPECT_EQ(body->getLocalZOrder(), TestLayer::kBodyZOrder);
  EXPECT_EQ(body->getPosition(), engine::Vec2(400, 240));
  EXPECT_EQ(body->getAnimation()->getCurrentMovementID(), "stand");
  struct Case {
    const char* bone;
    const char* part;
    const char* movement;
  };
  // Movement 0 of a part is "still", movement 1 "sway".
  const Case cases[] = {{"max_tou", "max_tou", "sway"},      {"max_tui", "max_tui", "still"},
                        {"max_xiong", "max_shenti", "sway"}, {"max_shou2", "max_shou2", "sway"},
                        {"max_shou1", "max_shou1", "sway"},  {"max_yaodai", "max_yaodai", "sway"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    engine::Bone* bone = body->getBone(c.bone);
    ASSERT_NE(bone, nullptr);
    engine::Armature* part = bone->getChildArmature();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(bone->getDisplayIndex(), 1);
    EXPECT_EQ(part->getArmatureData().name, c.part);
    EXPECT_EQ(part->getAnimation()->getCurrentMovementID(), c.movement);
  }
}

}  // namespace
