// The character's skill points change only through `changeSp`: never in the first tutorial or
// on a PVP stage, gains are lost during a big skill, and the bar stops at 10000 (20000 with buff
// 58) and at 0.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/Guide.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

TEST(UserRoleSkillPointsTest, PointsMoveWithinTheBarOutsideTheTutorialAndPvp) {
  struct Case {
    const char* what;
    int crossType;
    bool firstTutorial;
    int bigSkill;
    int barBuff;
    int start;
    float delta;
    int after;
  };
  const Case cases[] = {
      {"a gain", CROSS_TYPE_STORY, false, 0, 0, 100, 250.5f, 350},
      {"a gain up to the cap", CROSS_TYPE_STORY, false, 0, 0, 9900, 500.0f, 10000},
      {"a wider bar with buff 58", CROSS_TYPE_STORY, false, 0, 1, 9900, 500.0f, 10400},
      {"the wider bar's cap", CROSS_TYPE_STORY, false, 0, 1, 19900, 500.0f, 20000},
      {"a gain during a big skill", CROSS_TYPE_STORY, false, 3, 0, 5000, 500.0f, 5000},
      {"a cost during a big skill", CROSS_TYPE_STORY, false, 2, 0, 12000, -10000.0f, 2000},
      {"a cost below nothing", CROSS_TYPE_STORY, false, 0, 0, 300, -500.0f, 0},
      {"the first tutorial", CROSS_TYPE_STORY, true, 0, 0, 100, 500.0f, 100},
      {"a PVP stage", CROSS_TYPE_PVP, false, 0, 0, 100, 500.0f, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cross = engine::makeRef<CrossInfo>();
    cross->setCrossType(c.crossType);
    GameService::getInstance()->setCrossInfo(cross.get());
    engine::RefPtr<Guide> guide;
    if (c.firstTutorial) {
      guide = engine::makeRef<Guide>();
      guide->setId(1);
    }
    GuideService::getInstance()->setGuide(guide.get());
    const engine::RefPtr<UserRole> role(UserRole::create());
    role->getBuffHelper()->addBuff(UserRole::kSkillBarBuff, c.barBuff);
    role->setBigSkillType(c.bigSkill);
    role->setSP(c.start);
    role->changeSp(c.delta);
    EXPECT_EQ(role->getSP(), c.after);
  }
  GameService::getInstance()->setCrossInfo(nullptr);
  GuideService::getInstance()->setGuide(nullptr);
  engine::AutoreleasePool::getInstance()->clear();
}

// Fractions add up: a big skill's drain, a fraction of a point a frame, is not lost to rounding.
TEST(UserRoleSkillPointsTest, FractionsOfAPointAddUp) {
  const engine::RefPtr<UserRole> role(UserRole::create());
  role->setSP(10000);
  for (int frame = 0; frame < 64; ++frame) role->changeSp(-15.625f);
  EXPECT_EQ(role->getSP(), 9000);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
