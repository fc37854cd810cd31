// The big skill's kind each packaged skin family carries: the skin worn gives its buffs 300
// (stealth), 301 (the big-skill gun), 302 (wind) or 303 (the skill sprites), whose values are
// the kind's seconds; the first family carries none of them and keeps the skill sprites.
#include <gtest/gtest.h>

#include "Service/Game/BuffHelper.h"
#include "Service/Game/UserSkinService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

constexpr int kKindBuffs[] = {300, 301, 302, 303};

TEST(BigSkillSkinsTest, EachFamilyCarriesItsKindsBuff) {
  struct Case {
    int skinId;
    int buff;  // 0: none of the kind buffs
    int value;
  };
  const Case cases[] = {
      {1110, 0, 0}, {1120, 300, 5}, {1121, 300, 5}, {1130, 301, 1}, {1140, 302, 6}, {1150, 303, 8},
  };
  UserSkinService* skins = UserSkinService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skinId);
    skins->useSkin(c.skinId);
    for (int buff : kKindBuffs)
      EXPECT_EQ(skins->getBuffHelper()->getBuffValue(buff), buff == c.buff ? c.value : 0) << buff;
  }
  skins->useSkin(1110);
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
