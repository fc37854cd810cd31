// Which guide the screens see running.
#include <gtest/gtest.h>

#include "Model/Data/Guide.h"
#include "Service/Game/GuideService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

struct GuidingCase {
  int guideId;
  int index;
  bool expected;
};

TEST(GuideService, NoGuideRunsAtFirst) {
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(1, -1));
}

TEST(GuideService, IsGuidingMatchesTheRunningGuideAndItsSteps) {
  Guide* guide = new Guide();
  guide->setId(3);
  guide->setGuideindex(2);
  GuideService::getInstance()->setGuide(guide);
  guide->release();
  const GuidingCase cases[] = {
      {-1, -1, true}, {3, -1, true}, {3, 2, true}, {3, 1, false}, {4, -1, false}, {4, 2, false},
  };
  for (const GuidingCase& c : cases) {
    EXPECT_EQ(GuideService::getInstance()->isGuiding(c.guideId, c.index), c.expected)
        << "guide " << c.guideId << " index " << c.index;
  }
  GuideService::getInstance()->setGuide(nullptr);
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
}

}  // namespace
