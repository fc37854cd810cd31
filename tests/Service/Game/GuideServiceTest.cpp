// Which guide the screens see running, and the check that starts a guide.
#include <gtest/gtest.h>

#include <string>

#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GuideService.h"
#include "Util/ScreenLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

// A screen's root layer as the guide check is handed it; the guide only holds it.
class ProbeScreen : public ScreenLayer {
 public:
  CREATE_FUNC(ProbeScreen)
  void setCCBAnimationManager(engine::CCBAnimationManager* /*manager*/) override {}
};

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

// The properties of the test (read on their first use) and a saved step for guide 1.
class GuideCheckTest : public ::testing::Test {
 protected:
  static void start(const std::string& properties, int savedIndex) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = testing_support::writableDir() + "Resources/";
    ASSERT_TRUE(files->createDirectory(folder));
    ASSERT_TRUE(files->writeStringToFile(properties, folder + "property.properties"));
    files->setSearchPaths({folder, "Resources/"});
    auto* row = static_cast<Guide*>(
        DataBaseService::getInstance()->findUniqueByProperty(Guide::CLAZZ, "id", 1, nullptr, true));
    ASSERT_NE(row, nullptr);
    row->setGuideindex(savedIndex);
    ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(row, true, true));
  }
  void TearDown() override {
    guides()->setGuide(nullptr);
    guides()->setCheckNode(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GuideService* guides() { return GuideService::getInstance(); }
};

struct CheckCase {
  const char* name;
  const char* properties;
  int savedIndex;  // of guide 1
  int guideId;
  bool start;
  bool answer;
  int runningId;  // -2: no guide runs
};

void PrintTo(const CheckCase& checkCase, std::ostream* out) {
  *out << checkCase.name;
}

class GuideCheckCaseTest : public GuideCheckTest,
                           public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GuideCheckCaseTest, AnswersAndStartsByTheSavedStep) {
  const CheckCase& c = GetParam();
  start(c.properties, c.savedIndex);
  ProbeScreen* layer = ProbeScreen::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(guides()->checkNeedGuide(layer, c.guideId, c.start), c.answer);
  const bool runs = c.runningId != -2;
  ASSERT_EQ(guides()->isGuiding(-1, -1), runs);
  if (runs) {
    EXPECT_EQ(guides()->getGuide()->getId(), c.runningId);
    EXPECT_EQ(guides()->getCheckNode(), layer);
  } else {
    EXPECT_EQ(guides()->getCheckNode(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SavedSteps, GuideCheckCaseTest,
    ::testing::Values(
        CheckCase{"NeverRunStarts", "debug_closeGuide=0\n", 0, 1, true, true, 1},
        CheckCase{"NeverRunWithoutStartOnlyAnswers", "debug_closeGuide=0\n", 0, 1, false, true, -2},
        CheckCase{"RunBeforeNeverAgain", "debug_closeGuide=0\n", 3, 1, true, false, -2},
        CheckCase{"ClosedByTheDeveloperSwitch", "debug_closeGuide=1\n", 0, 1, true, false, -2},
        CheckCase{"AGuideWithoutARowStartsAsANewRecord", "debug_closeGuide=0\n", 0, 99, true, true,
                  -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideCheckTest, WhileAGuideRunsAnotherLayerBecomesTheCheckNode) {
  start("debug_closeGuide=0\n", 0);
  ProbeScreen* first = ProbeScreen::create();
  ProbeScreen* second = ProbeScreen::create();
  ASSERT_TRUE(guides()->checkNeedGuide(first, 1, true));
  EXPECT_TRUE(guides()->checkNeedGuide(second, 4, true));
  EXPECT_EQ(guides()->getCheckNode(), second);
  EXPECT_TRUE(guides()->isGuiding(1, 0)) << "the running guide stays";
  EXPECT_TRUE(guides()->checkNeedGuide(nullptr, 4, true));
  EXPECT_EQ(guides()->getCheckNode(), second) << "no layer keeps the check node";
}

}  // namespace
