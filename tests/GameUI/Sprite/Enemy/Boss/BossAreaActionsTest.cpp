// The warlord's guard and the area behaviours: the guard holds its buff for four seconds,
// whatever its movement does; the area heal reaches the hurt enemies near it, itself included;
// the area buff reaches only the others near it.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "GameUI/Sprite/Enemy/Boss/EnemyAction30.h"
#include "GameUI/Sprite/Enemy/Boss/EnemyAction70.h"
#include "GameUI/Sprite/Enemy/Boss/EnemyAction90.h"
#include "Service/Game/BuffHelper.h"

namespace {

using boss_testing::BossFixture;
using engine::MovementEventType;
using engine::RefPtr;

// One step of the hand-driven clock, at sixty frames a second.
constexpr float kFrame = 1.0f / 60.0f;

class BossAreaActionsTest : public BossFixture {
 protected:
  // The distances decide the area tests: from the warlord at 600, the near soldier is 100 away and
  // the far one 600, which is beyond the reach of both the heal and the buff.
  void SetUp() override {
    BossFixture::SetUp();
    warlord = enemyAt(boss_testing::kWarlord, 600.0f);
    near = enemyAt(boss_testing::kSoldier, 700.0f);
    far = enemyAt(boss_testing::kSoldier, 1200.0f);
    ASSERT_TRUE(warlord && near && far);
    // A round maximum keeps the heal easy to follow: each heal event is expected to add 100, so
    // 500 becomes 600 and then 700.
    for (Enemy* enemy : {warlord.get(), near.get(), far.get()}) enemy->setMaxHp(1000);
  }
  // Reads 0 for a buff the enemy does not hold, which is how the tests see that one has ended or
  // was never given.
  static int buff(const Enemy& enemy, int id) { return enemy.getBuffHelper()->getBuffValue(id); }

  RefPtr<Enemy> warlord;
  RefPtr<Enemy> near;
  RefPtr<Enemy> far;
};

TEST_F(BossAreaActionsTest, TheGuardLastsFourSecondsWhateverItsMovementDoes) {
  const RefPtr<EnemyAction30> guard = make<EnemyAction30>(*warlord);
  ASSERT_TRUE(guard);
  ASSERT_TRUE(guard->actionStart());
  EXPECT_EQ(buff(*warlord, EnemyAction30::kGuardBuff), 1);
  // The movement is reported complete before any time has passed. The guard must ignore this and
  // end by its own clock.
  guard->animationEvent(warlord->getMain(), MovementEventType::COMPLETE, EnemyAction30::kMovement);
  float elapsed = 0.0f;
  // Both loops share elapsed, so the second carries on where the first stopped. Checking at about
  // 3.9 and 4.1 seconds brackets the four seconds with more than a frame to spare on each side, so
  // float rounding cannot tip the result.
  for (; elapsed < 3.9f; elapsed += kFrame) {
    // The buff and the behaviour are stepped separately, so both have to be given the same time
    // for their ends to be compared.
    warlord->getBuffHelper()->move(kFrame);
    guard->move(kFrame);
  }
  EXPECT_TRUE(guard->getActioning()) << "after " << elapsed << " s";
  for (; elapsed < 4.1f; elapsed += kFrame) {
    warlord->getBuffHelper()->move(kFrame);
    guard->move(kFrame);
  }
  EXPECT_FALSE(guard->getActioning()) << "after " << elapsed << " s";
  EXPECT_EQ(buff(*warlord, EnemyAction30::kGuardBuff), 0);
}

// The limit counts on both sides and includes its edge: -400 is wanted, -500 is not.
TEST_F(BossAreaActionsTest, TheGuardWantsToRunWithItsTargetWithin400) {
  const RefPtr<EnemyAction30> guard = make<EnemyAction30>(*warlord);
  ASSERT_TRUE(guard);
  const struct {
    float dx;
    bool wanted;
  } cases[] = {{-500.0f, false}, {-400.0f, true}, {300.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    // Out of range, AI leaves the value as it was, so a known -10 is set first to tell an
    // untouched value from a fresh one of 90 to 99.
    guard->setActionValue(-10);
    placeAtDx(*warlord, c.dx);
    guard->AI(0.1f);
    if (c.wanted) {
      EXPECT_GE(guard->getActionValue(), 90);
      EXPECT_LE(guard->getActionValue(), 99);
    } else {
      EXPECT_EQ(guard->getActionValue(), -10);
    }
  }
}

// Runs one heal through its life: not wanted while all are at full health, wanted at 111 once
// someone near is hurt, healing at each frame event whatever its name, and silent after its
// movement completes.
TEST_F(BossAreaActionsTest, TheHealReachesTheHurtNearItItselfIncludedAtEachFrameEvent) {
  const RefPtr<EnemyAction90> heal = make<EnemyAction90>(*warlord);
  ASSERT_TRUE(heal);
  for (Enemy* enemy : {warlord.get(), near.get(), far.get()}) enemy->setHp(1000);
  heal->AI(0.1f);
  EXPECT_EQ(heal->getActionValue(), -10) << "nobody near is hurt";

  // The far soldier is hurt as well, so that its unchanged 500 can only come from the distance.
  for (Enemy* enemy : {warlord.get(), near.get(), far.get()}) enemy->setHp(500);
  heal->AI(0.1f);
  EXPECT_EQ(heal->getActionValue(), 111);
  ASSERT_TRUE(heal->actionStart());
  heal->onFrameEvent(nullptr, "heal", 0, 0);
  EXPECT_EQ(warlord->getHp(), 600);
  EXPECT_EQ(near->getHp(), 600);
  EXPECT_EQ(far->getHp(), 500) << "beyond 300";
  heal->onFrameEvent(nullptr, "anything", 0, 0);
  EXPECT_EQ(warlord->getHp(), 700);

  // Completing the movement ends the behaviour, and a late frame event must then leave health at
  // 700.
  heal->animationEvent(warlord->getMain(), MovementEventType::COMPLETE, EnemyAction90::kMovement);
  EXPECT_FALSE(heal->getActioning());
  heal->onFrameEvent(nullptr, "heal", 0, 0);
  EXPECT_EQ(warlord->getHp(), 700) << "no heal once it ended";
}

TEST_F(BossAreaActionsTest, TheHealPassesOverTheDead) {
  const RefPtr<EnemyAction90> heal = make<EnemyAction90>(*warlord);
  ASSERT_TRUE(heal);
  ASSERT_TRUE(heal->actionStart());
  near->onDead();
  // Read after the death, so the check holds whatever health dying leaves.
  const int dead = near->getHp();
  heal->onFrameEvent(nullptr, "heal", 0, 0);
  EXPECT_EQ(near->getHp(), dead);
}

// The buffs are given at the start itself, without waiting for a frame event. The warlord's own
// zeros show that, unlike the heal, the rally leaves out the one who calls it.
TEST_F(BossAreaActionsTest, TheAreaBuffReachesOnlyTheOthersNearIt) {
  const RefPtr<EnemyAction70> rally = make<EnemyAction70>(*warlord);
  ASSERT_TRUE(rally);
  rally->AI(0.1f);
  EXPECT_EQ(rally->getActionValue(), 111) << "the soldier 100 away";
  ASSERT_TRUE(rally->actionStart());
  const struct {
    const char* who;
    const Enemy* enemy;
    int attack;
    int speed;
  } cases[] = {
      {"itself", warlord.get(), 0, 0},
      {"the one near", near.get(), EnemyAction70::kAttackBonus, EnemyAction70::kSpeedBonus},
      {"the one far", far.get(), 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    EXPECT_EQ(buff(*c.enemy, EnemyAction70::kAttackBuff), c.attack);
    EXPECT_EQ(buff(*c.enemy, EnemyAction70::kSpeedBuff), c.speed);
  }
  // The bonus lasts ten seconds.
  near->getBuffHelper()->move(10.1f);
  EXPECT_EQ(buff(*near, EnemyAction70::kAttackBuff), 0);

  // Now 400 from the warlord, with the other soldier still 600 away, so nobody is left in reach.
  near->setPosition(engine::Vec2(1000.0f, kGround));
  // The earlier call left 111 and AI does not lower it when nobody is near, so it is put back by
  // hand.
  rally->setActionValue(-10);
  rally->AI(0.1f);
  EXPECT_EQ(rally->getActionValue(), -10) << "nobody else near";
}

}  // namespace
