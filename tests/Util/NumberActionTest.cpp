// The number count on a label: the time mode, decimals at and below 1, whole numbers above,
// the values between, driven by the frame loop.
#include "Util/NumberAction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"

namespace {

class NumberActionTest : public engine_testing::RunningScene {
 protected:
  engine::Label* label = nullptr;
  void SetUp() override {
    RunningScene::SetUp();
    label = show(engine::Label::createWithSystemFont("", "Arial", 20));
  }
};

TEST_F(NumberActionTest, TheLabelCountsToTheEndValueInItsForm) {
  const struct {
    float to;
    bool timeMode;
    const char* middle;  // at half of the 1 s
    const char* end;
  } cases[] = {
      {120.0f, true, "01:00", "02:00"},
      {0.5f, false, "0.2", "0.5"},  // 0.25 shown with one decimal
      {250.0f, false, "125", "250"},
      {1.0f, false, "0.5", "1.0"},  // 1 itself keeps its decimal
  };
  for (const auto& c : cases) {
    label->runAction(NumberAction::create(0.0f, c.to, 1.0f, c.timeMode));
    frame(0.5f);
    EXPECT_EQ(label->getString(), c.middle) << c.end;
    frame(0.5f);
    EXPECT_EQ(label->getString(), c.end);
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
  }
}

TEST(NumberActionText, TimeModeShowsMinutesAndSecondsOfTheWholeSeconds) {
  EXPECT_EQ(NumberAction::textOf(0.0f, true), "00:00");
  EXPECT_EQ(NumberAction::textOf(59.9f, true), "00:59");
  EXPECT_EQ(NumberAction::textOf(3725.0f, true), "62:05");
  EXPECT_EQ(NumberAction::textOf(1.0e30f, true), "33333333:20");  // held to 2e9 seconds
  EXPECT_EQ(NumberAction::textOf(std::nanf(""), true), "00:00");
  EXPECT_EQ(NumberAction::textOf(1.5f, false), "2");
  EXPECT_EQ(NumberAction::textOf(-3.0f, false), "-3.0");
}

TEST_F(NumberActionTest, ANodeThatIsNotALabelIsLeftAlone) {
  engine::Node* node = show(engine::Node::create());
  testing_support::LogCapture log;
  node->runAction(NumberAction::create(0.0f, 10.0f, 0.2f, false));
  frames(20);
  EXPECT_TRUE(log.contains("not a label"));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
