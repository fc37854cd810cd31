// The sample soldiers stand on their feet: the box a soldier takes from its armature rises from
// the ground it stands on past the height of the character's muzzle, so a level shot of the
// character cannot pass over it.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

constexpr int kSoldier = 1001;
constexpr int kGunner = 1002;
// In front of the character (at x 100), inside the view.
constexpr float kAhead = 300.0f;

class EnemyShotByCharacterTest : public EnemyFixture {};

TEST_F(EnemyShotByCharacterTest, ASoldiersBoxRisesFromItsFeetPastTheCharactersMuzzle) {
  ASSERT_NE(role->getGun(), nullptr);
  const float muzzleHeight = role->getGun()->getAttPoint(0.0f).y;
  for (const int kind : {kSoldier, kGunner}) {
    SCOPED_TRACE(kind);
    const RefPtr<Enemy> enemy = spawn(kind, kAhead);
    ASSERT_TRUE(enemy);
    const engine::Rect box = enemy->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinY(), enemy->getY()) << "the box starts at its feet";
    EXPECT_GT(muzzleHeight, box.getMinY());
    EXPECT_LT(muzzleHeight, box.getMaxY()) << "a level shot does not pass over it";
  }
}

}  // namespace
