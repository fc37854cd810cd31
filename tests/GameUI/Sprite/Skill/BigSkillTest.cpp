// The big skill's layer: its show is logged and its end takes it off the battle.
#include "GameUI/Sprite/Skill/BigSkill.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

TEST(BigSkillTest, ShowIsLoggedAndDestroyTakesTheLayerOffItsParent) {
  const engine::RefPtr<engine::Node> map = engine::Node::create();
  const engine::RefPtr<BigSkill> skill(BigSkill::create());
  ASSERT_NE(skill, nullptr);
  map->addChild(skill.get(), 2000);
  testing_support::LogCapture log;
  skill->show();
  EXPECT_TRUE(log.contains("big skill: shown"));
  EXPECT_EQ(skill->getParent(), map.get()) << "showing keeps it on the map";

  skill->destroy();
  EXPECT_EQ(skill->getParent(), nullptr);
  EXPECT_EQ(map->getChildrenCount(), 0u);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
