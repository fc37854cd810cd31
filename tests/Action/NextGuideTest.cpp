// The level scripts' step of the tutorial: the running guide runs its next step, and nothing
// happens without one.
#include "Action/NextGuide.h"

#include <gtest/gtest.h>

#include "Model/Data/Guide.h"
#include "Service/Game/GuideService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

// Puts a guide on the GuideService singleton, runs the action and reads the step back through
// isGuiding(id, index). The service outlives a test, so TearDown() takes the guide off again
// before the next one starts.
class NextGuideTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GuideService::getInstance()->setGuide(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
};

TEST_F(NextGuideTest, RunsTheNextStepOfTheRunningGuide) {
  auto guide = engine::makeRef<Guide>();
  guide->setId(1);
  guide->setGuideindex(5);
  GuideService::getInstance()->setGuide(guide.get());
  auto action = engine::makeRef<NextGuide>();
  action->exec(nullptr);
  // Index 5 plus one step: the first exec() gives 6, the second 7, under the same guide id 1.
  EXPECT_TRUE(GuideService::getInstance()->isGuiding(1, 6));
  action->exec(nullptr);
  EXPECT_TRUE(GuideService::getInstance()->isGuiding(1, 7));
}

TEST_F(NextGuideTest, DoesNothingWithoutAGuide) {
  auto action = engine::makeRef<NextGuide>();
  action->exec(nullptr);
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
}

}  // namespace
