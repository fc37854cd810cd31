// The red dot embedded in a screen file: its timeline plays when the screen shows and starts
// over when the screen comes back after a pushed screen is popped.
#include "GameUI/Layer/Tips/TipsPoint.h"

#include <gtest/gtest.h>

#include "GameUI/Layer/CCBLayerLoader.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

// A screen that embeds the package's dot, as the screens with a badge do.
const char* const kHost = R"({
  "root": {"kind": "Layer", "children": [
    {"kind": "File", "file": "ccb/TipDialog.ccbi", "name": "badge", "position": [700, 400]}
  ]}
})";

class TipsPointTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    library->registerNodeLoader(TipsPoint::kClassName, CCBLayerLoader<TipsPoint>::loader());
    writeScreen("BadgeHost", kHost);
  }
  TipsPoint* showHost() {
    engine::Node* host = read("BadgeHost.ccbi");
    EXPECT_NE(host, nullptr);
    if (!host)
      return nullptr;
    show(host);
    return dynamic_cast<TipsPoint*>(host->getChildByName("badge"));
  }
  static float dotScale(TipsPoint* badge) { return badge->getChildByName("dot")->getScale(); }
};

TEST_F(TipsPointTest, TheEmbeddedDotPlaysItsTimelineWhenShown) {
  TipsPoint* badge = showHost();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getTag(), 5000);
  ASSERT_NE(badge->getCCBAnimationManager(), nullptr);
  EXPECT_EQ(badge->getCCBAnimationManager()->getRunningSequenceName(), TipsPoint::kTimeline);
  frame(0.2f);
  EXPECT_NEAR(dotScale(badge), 1.125f, 1e-4f);
  frame(0.2f);
  EXPECT_NEAR(dotScale(badge), 1.25f, 1e-4f);
  frames(10, 0.2f);  // it loops
  EXPECT_EQ(badge->getCCBAnimationManager()->getRunningSequenceName(), TipsPoint::kTimeline);
}

TEST_F(TipsPointTest, TheDotStartsOverWhenItsScreenComesBackAfterAPop) {
  TipsPoint* badge = showHost();
  ASSERT_NE(badge, nullptr);
  frame(0.4f);
  ASSERT_NEAR(dotScale(badge), 1.25f, 1e-4f);
  director->pushScene(engine::Scene::create());
  frame();
  frames(3, 0.1f);
  EXPECT_NEAR(dotScale(badge), 1.25f, 1e-4f);  // held while covered
  director->popScene();
  frame(0.0f);
  EXPECT_EQ(badge->getCCBAnimationManager()->getRunningSequenceName(), TipsPoint::kTimeline);
  EXPECT_NEAR(dotScale(badge), 1.0f, 1e-4f);
  frame(0.2f);
  EXPECT_NEAR(dotScale(badge), 1.125f, 1e-4f);
}

TEST_F(TipsPointTest, ReadAloneTheDotIsATipsPointThatPlaysToo) {
  TipsPoint* badge = TipsPoint::createInstance();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getTag(), 5000);
  show(badge);
  frame(0.2f);
  EXPECT_NEAR(dotScale(badge), 1.125f, 1e-4f);
}

}  // namespace
