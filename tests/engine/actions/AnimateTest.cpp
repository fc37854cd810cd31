// The frame animation: each frame in turn for its share of the time, and the sprite's own
// picture back when the animation stops (when asked to).
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include "engine/actions/RepeatForever.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Sprite.h"

namespace {

class AnimateTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    sprite = show(engine::Sprite::create("own.png"));
    own = sprite->getSpriteFrame();
    for (const char* file : {"frame_1.png", "frame_2.png", "frame_3.png"})
      frames.emplace_back(engine::Sprite::create(file)->getSpriteFrame());
  }
  // Advances by the seconds in steps of a tenth of the frame time.
  void advance(float seconds) {
    for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 0.01f) frame(0.01f);
  }

  engine::Sprite* sprite = nullptr;
  engine::RefPtr<engine::SpriteFrame> own;
  engine::Animate::Frames frames;
};

TEST_F(AnimateTest, ShowsEachFrameForItsShareThenLoopsAndRestoresOnStop) {
  engine::Animate* animate = engine::Animate::create(frames, 0.1f, true);
  ASSERT_NE(animate, nullptr);
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
  sprite->runAction(engine::RepeatForever::create(animate));
  advance(0.05f);
  EXPECT_TRUE(sprite->isFrameDisplayed(frames[0].get()));
  advance(0.1f);
  EXPECT_TRUE(sprite->isFrameDisplayed(frames[1].get()));
  advance(0.1f);
  EXPECT_TRUE(sprite->isFrameDisplayed(frames[2].get()));
  advance(0.1f);
  EXPECT_TRUE(sprite->isFrameDisplayed(frames[0].get())) << "the second round";
  sprite->stopAllActions();
  EXPECT_TRUE(sprite->isFrameDisplayed(own.get()));
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStays) {
  sprite->runAction(engine::Animate::create(frames, 0.1f, false));
  advance(0.4f);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(sprite->isFrameDisplayed(frames[2].get()));
}

TEST_F(AnimateTest, NoFramesMakesNoAction) {
  EXPECT_EQ(engine::Animate::create({}, 0.1f, true), nullptr);
  EXPECT_EQ(engine::Animate::create({nullptr}, 0.1f, true), nullptr);
}

}  // namespace
