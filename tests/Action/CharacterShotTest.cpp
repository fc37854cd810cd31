// The character's level shots, fired by the fire button and made into bullets by the level
// scripts' volley, kill a sample soldier standing in front of it on the same ground.
#include <gtest/gtest.h>

#include "ActionBattle.h"
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"

namespace {

using action_testing::ActionBattle;
using engine::RefPtr;

constexpr int kSoldier = 1001;
// In front of the character (at x 100), inside the view, facing it.
constexpr float kAhead = 300.0f;
constexpr float kFacingLeft = -1.0f;
// Fire-button presses a tenth of a second apart, for at most this many.
constexpr int kPresses = 60;
constexpr float kPressEvery = 0.1f;

TEST_F(ActionBattle, TheCharactersLevelShotsKillASoldierStandingInFront) {
  GoneDigitalSprite::loadTex();  // the words a hit on an enemy may show
  const RefPtr<Enemy> soldier = enemyAt(kSoldier, kAhead, kGround, kFacingLeft);
  ASSERT_TRUE(soldier);
  ASSERT_NE(role->getGun(), nullptr);
  ASSERT_GT(role->getScaleX(), 0.0f) << "the character faces the soldier";
  for (int presses = 0; presses < kPresses && !soldier->isDead(); ++presses) {
    role->attack();
    run(kPressEvery);
  }
  EXPECT_TRUE(soldier->isDead()) << "still " << soldier->getHp() << " health after the shots";
}

}  // namespace
