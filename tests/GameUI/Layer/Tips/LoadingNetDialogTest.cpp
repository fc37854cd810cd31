// The network wait read from the package: the show deferred by 0.1 s, the time-out, one
// instance for calls in a row, a hide before the show, and shows after scene changes.
#include "GameUI/Layer/Tips/LoadingNetDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

class LoadingNetDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  // Frames of 1/60 s adding up to about the given seconds.
  void run(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  bool shown() const {
    LoadingNetDialog* dialog = LoadingNetDialog::getInstance();
    return dialog && dialog->getParent() == director->getRunningScene();
  }
  // Each time-out call with its elapsed time, into `timeouts`.
  LoadingNetDialog::TimeoutCallback recordInto(std::vector<float>& timeouts) {
    return [&timeouts](float elapsed) { timeouts.push_back(elapsed); };
  }
};

TEST_F(LoadingNetDialogTest, TheSpinnerShowsAfterATenthOfASecondOverEverything) {
  LoadingNetDialog* dialog = LoadingNetDialog::showLoading(0.0f, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(LoadingNetDialog::isShowPending());
  run(5.0f / 60.0f);
  EXPECT_FALSE(shown());
  run(2.0f / 60.0f);
  ASSERT_TRUE(shown());
  EXPECT_FALSE(LoadingNetDialog::isShowPending());
  EXPECT_EQ(dialog->getLocalZOrder(), 100);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->getTag(), 5000);
  for (const char* name :
       {" tipsNode", "loading1Sprite", "loadingSprite", "dataNode", "wenzikuang"}) {
    EXPECT_NE(dialog->getNodeFromMap(name), nullptr) << name;
  }
  EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), "onTLIn");
  // Never fitted by the dialog base; panel and dimmer get the big pair (2/3 on 800 x 480).
  EXPECT_FALSE(dialog->getAdjust());
  EXPECT_FLOAT_EQ(dialog->getChildByTag(1)->getScaleX(), 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(dialog->getChildByTag(2)->getScaleY(), 2.0f / 3.0f);
  // Without a time-out it stays until hidden; the timeline loops.
  run(30.0f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), "onTLIn");
  LoadingNetDialog::hideLoading();
  EXPECT_FALSE(shown());
}

TEST_F(LoadingNetDialogTest, HiddenWithinATenthOfASecondItNeverShowsNorTimesOut) {
  std::vector<float> timeouts;
  LoadingNetDialog::showLoading(8.0f, recordInto(timeouts));
  run(3.0f / 60.0f);
  LoadingNetDialog::hideLoading();
  EXPECT_FALSE(LoadingNetDialog::isShowPending());
  for (int i = 0; i < 10; ++i) {
    run(1.0f);
    EXPECT_FALSE(shown());
  }
  EXPECT_TRUE(timeouts.empty());
}

TEST_F(LoadingNetDialogTest, AnEightSecondTimeOutTakesItAwayAfterEightPointOneSeconds) {
  const bool withCallback[] = {false, true};
  for (const bool given : withCallback) {
    std::vector<float> timeouts;
    LoadingNetDialog::showLoading(8.0f, given ? recordInto(timeouts) : nullptr);
    run(8.05f);
    EXPECT_TRUE(shown()) << given;
    run(0.1f);
    EXPECT_FALSE(shown()) << given;
    if (given) {
      ASSERT_EQ(timeouts.size(), 1u);
      EXPECT_NEAR(timeouts[0], 8.0f, 0.05f);
    }
    run(10.0f);
    EXPECT_EQ(timeouts.size(), given ? 1u : 0u);
  }
}

TEST_F(LoadingNetDialogTest, TwoShowsInARowMakeOneSpinnerWithTheLaterTimeOut) {
  std::vector<float> first;
  std::vector<float> second;
  LoadingNetDialog* a = LoadingNetDialog::showLoading(5.0f, recordInto(first));
  run(3.0f / 60.0f);
  LoadingNetDialog* b = LoadingNetDialog::showLoading(8.0f, recordInto(second));
  EXPECT_EQ(a, b);
  // The first call's pending show keeps its delay: shown 0.1 s after the first call.
  run(4.0f / 60.0f);
  ASSERT_TRUE(shown());
  int copies = 0;
  for (engine::Node* child : director->getRunningScene()->getChildren()) copies += child == a;
  EXPECT_EQ(copies, 1);
  run(5.5f);
  EXPECT_TRUE(shown());
  run(2.6f);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.size(), 1u);
}

TEST_F(LoadingNetDialogTest, HideBeforeAnyShowDoesNothing) {
  LoadingNetDialog::hideLoading();
  EXPECT_EQ(LoadingNetDialog::getInstance(), nullptr);
  run(1.0f);
  EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 0u);
}

// Once taken off a screen the spinner is paused like every node that leaves; its next show
// must still come, on whatever scene then runs.
TEST_F(LoadingNetDialogTest, ItShowsAgainAfterAHideAndOnANewScene) {
  LoadingNetDialog::showLoading(0.0f, nullptr);
  run(0.2f);
  ASSERT_TRUE(shown());
  LoadingNetDialog::hideLoading();
  LoadingNetDialog::showLoading(0.0f, nullptr);
  run(0.2f);
  EXPECT_TRUE(shown());

  director->replaceScene(engine::Scene::create());
  frame();
  EXPECT_FALSE(shown());
  LoadingNetDialog::showLoading(2.0f, nullptr);
  run(0.2f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(LoadingNetDialog::getInstance()->getCCBAnimationManager()->getRunningSequenceName(),
            "onTLIn");
  run(2.0f);
  EXPECT_FALSE(shown());
}

}  // namespace
