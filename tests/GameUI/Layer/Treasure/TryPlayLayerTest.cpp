// The notice band: a 10 s pass from the right edge to beyond the left edge, the next pass at
// once, and a pass left mid-way that goes on in the time it had left when the band comes back.
#include "GameUI/Layer/Treasure/TryPlayLayer.h"

#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

constexpr float kWindowWidth = 800.0f;

class TryPlayLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    band_ = TryPlayLayer::create();
    ASSERT_NE(band_, nullptr);
    show(band_.get());
    band_->resetPosition();
  }
  // Seconds of frames of 0.1 s.
  void run(float seconds) { frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
  float labelX() const { return band_->getLabel()->getPositionX(); }
  float labelWidth() const { return band_->getLabel()->getContentSize().width; }

  engine::RefPtr<TryPlayLayer> band_;
};

TEST_F(TryPlayLayerTest, APassRunsTenSecondsPastTheLeftEdgeAndTheNextStartsAtTheRight) {
  EXPECT_FLOAT_EQ(labelX(), kWindowWidth / 2) << "its left end at the right edge";
  run(5.0f);
  EXPECT_NEAR(band_->getTimeLeft(), 5.0f, 0.11f);
  const float halfway = (kWindowWidth / 2 - (kWindowWidth + labelWidth())) / 2;
  EXPECT_NEAR(labelX(), halfway, 30.0f);
  run(4.9f);
  EXPECT_LT(labelX() + labelWidth(), -kWindowWidth / 2 + 60.0f) << "near the end of the pass";
  run(0.2f);
  EXPECT_GT(labelX(), kWindowWidth / 2 - 30.0f) << "the next pass starts at the right edge";
  EXPECT_GT(band_->getTimeLeft(), 9.7f);
}

TEST_F(TryPlayLayerTest, LeftMidPassItGoesOnInTheTimeItHadLeft) {
  run(4.0f);
  const float stoppedAt = labelX();
  band_->removeFromParent();
  run(3.0f);
  EXPECT_FLOAT_EQ(labelX(), stoppedAt) << "stopped while away";
  EXPECT_NEAR(band_->getTimeLeft(), 6.0f, 0.11f);
  show(band_.get());
  run(3.0f);
  EXPECT_LT(labelX(), stoppedAt) << "moving again";
  run(3.2f);
  EXPECT_GT(labelX(), kWindowWidth / 2 - 80.0f) << "the pass ended about 6 s after the return";
  EXPECT_GT(band_->getTimeLeft(), 9.5f);
}

}  // namespace
