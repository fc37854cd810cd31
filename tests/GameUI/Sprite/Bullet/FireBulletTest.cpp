// The flame gun's flame: made by its name, a burst of 550 ms that burns each enemy and
// obstacle once, the next burst that burns them again, and the flame hiding when the
// battle's character holds no flamethrower.
#include "GameUI/Sprite/Bullet/FireBullet.h"

#include <gtest/gtest.h>

#include "BulletKindFixture.h"
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "Model/Base/ClassFactory.h"

namespace {

using bullet_kinds::BulletKindTest;
using engine::RefPtr;

constexpr int kAttack = 40;
// An enemy's damage spread lands a hit of 40 within 29..54.
constexpr int kSpread = 14;

// A character, without its skin's armature, with a gun put in its hand at once as a finished
// gun change leaves it.
class ArmedRole : public UserRole {
 public:
  static RefPtr<ArmedRole> holding(int gunId) {
    RefPtr<ArmedRole> role(new ArmedRole());
    role->release();
    role->setGun(BaseGunSprite::create(gunId));
    return role;
  }
};

class FireBulletTest : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    GoneDigitalSprite::loadTex();  // the words a hit on an enemy may show
    role_ = RefPtr<UserRole>(ArmedRole::holding(FireBullet::kFlameGunId).get());
    game()->setUserRole(role_.get());
    role_->setAtt(kAttack);
    flame_ = RefPtr<FireBullet>(
        ClassFactory::getInstance()->getClassByName<FireBullet>(FireBullet::CLAZZ));
    ASSERT_TRUE(flame_);
    const RefPtr<BulletVO> descriptor = BulletVO::createFlameTemplate(role_.get());
    flame_->resetState(*descriptor);
    flame_->setVisible(false);
  }
  void TearDown() override {
    flame_.reset();
    BulletKindTest::TearDown();
  }
  // The enemy's loss of health to one touch of the flame.
  int burn(Enemy& enemy) {
    const int before = enemy.getHp();
    flame_->onCollision(&enemy, false);
    return before - enemy.getHp();
  }

  RefPtr<FireBullet> flame_;
};

TEST_F(FireBulletTest, IsMadeByItsNameHiddenAndNotFromThePool) {
  EXPECT_EQ(flame_->getClassName(), "FireBullet");
  EXPECT_EQ(flame_->getBulletInfo()->getId(), FireBullet::kBulletId);
  EXPECT_EQ(flame_->getFireDuration(), 550);
  EXPECT_EQ(flame_->getContentSize(), flame_->getMain()->getContentSize());
  flame_->destroy(0.0f);
  EXPECT_FALSE(flame_->isVisible());
  EXPECT_EQ(flame_->getParent(), nullptr);
}

TEST_F(FireBulletTest, ABurstBurnsEachTargetOnceAndTheNextBurstAgain) {
  const RefPtr<Enemy> enemy = enemyAt(300, 64);
  // Hidden: nothing burns.
  EXPECT_EQ(burn(*enemy), 0);

  flame_->startFire();
  ASSERT_TRUE(flame_->isVisible());
  EXPECT_NEAR(burn(*enemy), kAttack, kSpread);
  EXPECT_EQ(flame_->getAttackNature().getNatureType(), AttackNature::NATURE_FIRE);
  EXPECT_FALSE(flame_->checkAttOb(3));
  GameClock::advanceMillis(300);
  flame_->move(1.0f / 60.0f);
  EXPECT_TRUE(flame_->isVisible());
  EXPECT_EQ(burn(*enemy), 0);
  EXPECT_TRUE(flame_->checkAttOb(3));

  // 550 ms on the burst is over.
  GameClock::advanceMillis(251);
  flame_->move(1.0f / 60.0f);
  EXPECT_FALSE(flame_->isVisible());

  flame_->startFire();
  EXPECT_NEAR(burn(*enemy), kAttack, kSpread);
  EXPECT_FALSE(flame_->checkAttOb(3));
}

TEST_F(FireBulletTest, FacesWithTheCharacterAndHidesWithoutTheFlamethrowerInHand) {
  role_->setScaleX(-1.0f);
  flame_->startFire();
  EXPECT_FLOAT_EQ(flame_->getR(), 180);
  EXPECT_FLOAT_EQ(flame_->getScaleY(), -1);
  role_->setScaleX(1.0f);
  flame_->move(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(flame_->getR(), 0);
  EXPECT_FLOAT_EQ(flame_->getRotation(), 360);

  // The battle's character holds no flamethrower.
  const RefPtr<UserRole> unarmed(UserRole::create());
  game()->setUserRole(unarmed.get());
  flame_->move(1.0f / 60.0f);
  EXPECT_FALSE(flame_->isVisible());
  game()->setUserRole(role_.get());
}

}  // namespace
