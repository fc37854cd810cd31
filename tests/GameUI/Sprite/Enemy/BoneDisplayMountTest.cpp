// A behaviour's piece on a bone of its owner: shown while mounted, and the bone given back as
// it was once unmounted, with nothing of the piece left in its list (an enemy idle in its pool
// must not keep the turret of its last life).
#include "GameUI/Sprite/Enemy/BoneDisplayMount.h"

#include <gtest/gtest.h>

#include "engine/armature/ArmatureFixture.h"
#include "engine/base/RefPtr.h"

namespace {

class BoneDisplayMountTest : public engine_testing::ArmatureFixture {};

TEST_F(BoneDisplayMountTest, UnmountingGivesTheBoneBackAsItWas) {
  struct Case {
    const char* bone;
    std::size_t displays;  // before the mount
    int pieceIndex;        // where the piece goes
  };
  const Case cases[] = {{"arm", 0, 0}, {"gun", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    engine::Armature* body = showSoldier();
    ASSERT_NE(body, nullptr);
    engine::Bone* bone = body->getBone(c.bone);
    const int shownBefore = bone->getDisplayIndex();
    engine::Node* previous = bone->getDisplay(c.pieceIndex);
    const engine::RefPtr<engine::Armature> piece = engine::Armature::create("soldier");
    {
      BoneDisplayMount mount;
      ASSERT_TRUE(mount.mount(body, c.bone, piece.get()));
      EXPECT_EQ(bone->getDisplayRenderNode(), piece.get());
      EXPECT_NE(piece->getParent(), nullptr);
    }  // unmounted as it goes
    EXPECT_EQ(bone->getDisplayCount(), c.displays);
    EXPECT_EQ(bone->getDisplay(c.pieceIndex), previous);
    EXPECT_EQ(bone->getDisplayIndex(), shownBefore);
    EXPECT_EQ(piece->getParent(), nullptr);
  }
}

}  // namespace
