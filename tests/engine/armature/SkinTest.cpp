// Skins: a frame of the sprite-frame cache shown by a bone, and an unknown frame that leaves an
// empty skin rather than none.
#include "engine/armature/Skin.h"

#include <gtest/gtest.h>

#include "engine/armature/Bone.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "support/TestEnvironment.h"

namespace engine {
namespace {

// Puts a 30 by 6 frame named "blade.png" into the cache before each test. Its texture comes from
// createMissing, so no picture file is needed.
class SkinTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    SpriteFrame* frame = SpriteFrame::createWithTexture(Texture2D::createMissing("blade.png"),
                                                        Rect(0.0f, 0.0f, 30.0f, 6.0f), false,
                                                        Vec2::ZERO, Size(30.0f, 6.0f));
    ASSERT_NE(frame, nullptr);
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "blade.png");
  }
};

TEST_F(SkinTest, AKnownFrameIsShownWithItsSize) {
  Skin* skin = Skin::createWithSpriteFrameName("blade.png");
  ASSERT_NE(skin, nullptr);
  // Compares with the cached frame itself; the size alone would also fit another frame of 30 by 6.
  EXPECT_TRUE(
      skin->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("blade.png")));
  EXPECT_EQ(skin->getContentSize(), Size(30.0f, 6.0f));
  EXPECT_EQ(skin->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SkinTest, AnUnknownFrameLeavesAnEmptySkin) {
  Skin* skin = Skin::createWithSpriteFrameName("no_such_frame.png");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->getSpriteFrame(), nullptr);
  // A failed init returns false but leaves the skin usable: the next call gives the same object a
  // known frame and its size.
  EXPECT_FALSE(skin->initWithSpriteFrameName("no_such_frame.png"));
  EXPECT_TRUE(skin->initWithSpriteFrameName("blade.png"));
  EXPECT_EQ(skin->getContentSize(), Size(30.0f, 6.0f));
}

TEST_F(SkinTest, ABoneShowsTheSkinInItsSlot) {
  // The bone is not added to any parent here, so the RefPtr holds it for the length of the test.
  RefPtr<Bone> hand = Bone::create("hand");
  Skin* skin = Skin::createWithSpriteFrameName("blade.png");
  hand->addDisplay(skin, 0);
  hand->changeDisplayWithIndex(0, true);
  EXPECT_EQ(hand->getDisplayRenderNode(), skin);
  // The skin hangs under the bone's slot node, not directly under the bone.
  EXPECT_EQ(skin->getParent(), hand->getSlot());
}

}  // namespace
}  // namespace engine
