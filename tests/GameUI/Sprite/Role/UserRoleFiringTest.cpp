// The player's character fires, charges, reloads and changes guns in a running battle of stage
// 11: the reload's clip and reserve, its time and indicator, the charge's push, the holster,
// the trial gun and the weapon button.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Gun/GunBattleFixture.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/BuffHelper.h"
#include "engine/actions/ActionManager.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Sprite.h"

namespace {

using gun_battle::game;
using gun_battle::GunBattleTest;
using gun_battle::kPistol;
using gun_battle::kRifle;
using gun_battle::shots;

// For the first set the movement's index is the constant itself; the rifle's set has to go through
// mainMovementIndex to find the same movement.
constexpr int kHolsterIndex = UserRole::kHolsterMovement;  // the pistol's set is the first

// A column of a gun row set for the test and put back at its end.
class GunRowValue {
 public:
  using Get = int (GunInfo::*)() const;
  using Set = void (GunInfo::*)(int);
  // The old value is read in the initializer list, before the body writes the new one. The guard
  // keeps a reference, so the gun's row must outlive it.
  GunRowValue(GunInfo& gun, Get get, Set set, int value)
      : gun_(gun), set_(set), before_((gun.*get)()) {
    (gun_.*set_)(value);
  }
  // Runs at the end of the scope, also when a failed ASSERT returns early, so the next round or
  // test reads the row's own value again.
  ~GunRowValue() { (gun_.*set_)(before_); }

 private:
  GunInfo& gun_;
  Set set_;
  int before_;
};

// Lets time pass for running actions in a single update. The reload test needs this rather than
// the fixture's clock, as the reload ends through the action manager.
void runActions(float seconds) {
  engine::ActionManager::getInstance()->update(seconds);
}

// The end of a movement of the character's armature, as the armature reports it.
void movementEnds(UserRole& role, const char* movement) {
  // Calls the role's handler directly, so a test need not play the animation to its end.
  role.animationEvent(role.getArmature(), engine::MovementEventType::COMPLETE, movement);
}

TEST_F(GunBattleTest, AReloadFillsTheClipFromWhatTheReserveHoldsBeyondWholeClips) {
  startBattle();
  BaseGunSprite* gun = role->getGun();
  struct Case {
    int clipSize, reserve;
    int clip, shownReserve;
  };
  // The clip gets the remainder of the reserve over the clip size: 25 % 10 = 5, which leaves 20 to
  // show. An even division gives a full clip, so 20 becomes 10 and 10. A reserve of 7 goes in
  // whole, and a clip size of 0 must not be divided by: the clip stays empty and all 25 remain.
  const Case cases[] = {
      {10, 25, 5, 20}, {10, 20, 10, 10}, {10, 0, 0, 0}, {10, 7, 7, 0}, {0, 25, 0, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clip " << c.clipSize << ", reserve " << c.reserve);
    const GunRowValue clip(*gun->getGunInfo(), &GunInfo::getClip, &GunInfo::setClip, c.clipSize);
    // The first number is the clip's, the second the reserve's. The reload is marked as running by
    // hand, so reloadEnd can be checked without waiting for its time.
    heldWith(0, c.reserve)->setReloading(true);
    role->reloadEnd();
    EXPECT_EQ(gun->getCurrentBullet(), c.clip);
    EXPECT_EQ(gun->getCurrentClip(), c.shownReserve);
    EXPECT_EQ(gun->getBulletNum(), c.reserve) << "the reserve counts the clip's bullets";
    EXPECT_FALSE(gun->getReloading());
  }
}

TEST_F(GunBattleTest, AnEndlessGunsReserveIsToppedUpAfterAReload) {
  startBattle();
  BaseGunSprite* gun = role->getGun();
  const GunRowValue clip(*gun->getGunInfo(), &GunInfo::getClip, &GunInfo::setClip, 10);
  // A full reserve is the clip size times the clip count, here with the clip size of 10 set just
  // above.
  const int full = 10 * gun->getGunInfo()->getClipCount();
  struct Case {
    bool reloading;
    int reserveAfter;
  };
  // Both rounds load 5 % 10 = 5 bullets. Only the end of a reload that was running adds the full
  // reserve, so a stray reloadEnd cannot hand out bullets.
  for (const Case& c : {Case{true, 5 + full}, Case{false, 5}}) {
    SCOPED_TRACE(c.reloading);
    heldWith(0, 5)->getPlayerWeapon()->setLevel(BaseGunSprite::kEndlessLevel);
    gun->setReloading(c.reloading);
    role->reloadEnd();
    EXPECT_EQ(gun->getCurrentBullet(), 5);
    EXPECT_EQ(gun->getBulletNum(), c.reserveAfter) << "topped up by a full reserve";
  }
}

TEST_F(GunBattleTest, TheReloadRunsTheGunsTimeShortenedByBothBuffs42BehindTheIndicator) {
  startBattle();
  BaseGunSprite* gun = role->getGun();
  ASSERT_NE(role->getReloadBg(), nullptr);
  // The row holds milliseconds: 2000 here is the 2.0 seconds of the first case.
  const GunRowValue time(*gun->getGunInfo(), &GunInfo::getReloadTime, &GunInfo::setReloadTime,
                         2000);
  role->onEnter();  // on the scene: its indicator's bar runs
  struct Case {
    int ownBuff, gunBuff;
    float seconds;
  };
  // The figures fit a character's buff that takes its percent off the time and a gun's buff that,
  // unless 0, is the percent of the time to keep: 2 s * 0.8 * 0.5 = 0.8 s. A gun's buff of 150
  // therefore lengthens the reload to 3 s, and a character's buff of 100 leaves no time at all.
  const Case cases[] = {{0, 0, 2.0f}, {20, 50, 0.8f}, {0, 150, 3.0f}, {100, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownBuff << " / " << c.gunBuff);
    role->getBuffHelper()->deleteAllBuff();
    role->getBuffHelper()->addBuff(UserRole::kReloadBuff, c.ownBuff);
    gun->getBuffHelper()->deleteAllBuff();
    gun->getBuffHelper()->addBuff(UserRole::kReloadBuff, c.gunBuff);
    heldWith(0, 30);
    role->reloadBullet(UserRole::kStartReload);
    if (c.seconds == 0.0f) {
      EXPECT_FALSE(gun->getReloading()) << "a reload of no time ends at once";
      // With a clip of 12, 30 % 12 = 6 bullets are expected; the other branch covers a reserve
      // that divides evenly.
      EXPECT_EQ(gun->getCurrentBullet(), 30 % 12 != 0 ? 30 % 12 : 12);
      continue;
    }
    EXPECT_TRUE(gun->getReloading());
    EXPECT_TRUE(role->getReloadBg()->isVisible());
    role->reloadBullet(UserRole::kStartReload);  // a second start changes nothing
    // Stops 0.05 s before the expected end, and the next call goes 0.05 s past it, so the end is
    // pinned to that window.
    runActions(c.seconds - 0.05f);
    EXPECT_TRUE(gun->getReloading());
    // The bar runs down: with 0.05 s of 0.8 s left it stands near 6 percent, and lower still in
    // the longer cases. The end of the reload sets it back to 100.
    EXPECT_LT(role->getReloadBar()->getPercentage(), 10.0f);
    runActions(0.1f);
    EXPECT_FALSE(gun->getReloading());
    EXPECT_FALSE(role->getReloadBg()->isVisible());
    EXPECT_FLOAT_EQ(role->getReloadBar()->getPercentage(), 100.0f);
    EXPECT_GT(gun->getCurrentBullet(), 0);
  }
  // Pairs with onEnter above. The checks in the loop are all EXPECT, so a failure there does not
  // skip this call.
  role->onExit();
}

TEST_F(GunBattleTest, AChargingGunFiresOnReleaseAndPushesTheCharacterBack) {
  equipRifle(180);
  // The rifle is made the current weapon before the battle starts, because the character takes up
  // its gun at the start.
  PlayerService::getInstance()->setCurrnetWeapon(kRifle);
  startBattle();
  ASSERT_EQ(role->getGun()->getGunId(), kRifle);
  struct Case {
    int64_t held;
    float push;
  };
  // The push grows with the hold and then stops: 1500 ms give 4, 3000 give 8, and 4500 still give
  // 8.
  for (const Case& c : {Case{3000, 8.0f}, Case{4500, 8.0f}, Case{1500, 4.0f}}) {
    SCOPED_TRACE(c.held);
    shots().clear();
    heldWith(10, 60);
    // This second passes before the press and is not part of the hold, which counts from attack()
    // and is later expected to be c.held alone.
    advance(1000);
    role->attack();
    EXPECT_TRUE(role->getXuliing());
    EXPECT_TRUE(shots().empty()) << "the button itself does not fire a charging gun";
    advance(c.held);
    role->attack();
    EXPECT_TRUE(shots().empty()) << "nor does holding it";
    role->xuliEnd();
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_FALSE(role->getXuliing());
    EXPECT_EQ(role->getXuliHeldTime(), c.held);
    EXPECT_FLOAT_EQ(role->getRepulse(), -c.push) << "facing right, pushed left";
    EXPECT_TRUE(role->getSkilling());
    EXPECT_TRUE(role->getChargedShotLock());
    // The bound of 600 steps, ten seconds of play, turns a push that never fades into a failed
    // check below instead of an endless loop.
    for (int step = 0; step < 600 && role->getRepulse() != 0.0f; ++step) {
      EXPECT_TRUE(role->getSkilling()) << "busy while pushed";
      role->move(1.0f / 60.0f);
    }
    EXPECT_FLOAT_EQ(role->getRepulse(), 0.0f);
    // One more step is allowed after the push reaches 0 before the busy flag and the lock are
    // expected to be gone.
    role->move(1.0f / 60.0f);
    EXPECT_FALSE(role->getSkilling()) << "the push has ended";
    EXPECT_FALSE(role->getChargedShotLock());
  }
}

TEST_F(GunBattleTest, TheRecoilKicksTheArmForOneStepAndTheArmTurnsBack) {
  startBattle();
  heldWith(10, 60);
  role->move(1.0f / 60.0f);
  ASSERT_FLOAT_EQ(role->getArmAngle(), 0.0f);
  // Facing right the recoil is negative: the arm kicks up (against the clock) by a hundredth of
  // a degree a unit, and the recoil is spent.
  role->setRecoil(-500.0f);
  role->move(1.0f / 60.0f);
  // -500 * 0.01 = -5 degrees, which the arm's angle expresses as 355.
  EXPECT_FLOAT_EQ(role->getArmAngle(), 355.0f);
  EXPECT_FLOAT_EQ(role->getRecoil(), 0.0f);
  // Without recoil the arm turns back by its steady 2 degrees a frame and snaps on within 2.
  role->move(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(role->getArmAngle(), 357.0f);
  role->move(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(role->getArmAngle(), 359.0f);
  role->move(1.0f / 60.0f);
  // Only 1 degree is left from 359 to the full turn. A whole step of 2 would overshoot, so the arm
  // lands on 0.
  EXPECT_FLOAT_EQ(role->getArmAngle(), 0.0f);
}

TEST_F(GunBattleTest, TheFireButtonFiresAGunThatNeedsNoChargeAtOnceWithItsRecoil) {
  startBattle();
  BaseGunSprite* pistol = heldWith(10, 60);
  // These two preconditions choose the path under test: a gun with a charge time would wait for
  // the release, and one that needs aim might not fire straight ahead.
  ASSERT_EQ(pistol->getGunInfo()->getMaxXuliTime(), 0);
  ASSERT_EQ(pistol->getGunInfo()->getAimNeed(), 0);
  role->attack();
  ASSERT_EQ(shots().size(), 1u);
  EXPECT_FLOAT_EQ(role->getAttDirection(), 0.0f) << "a gun that needs no aim fires ahead";
  EXPECT_EQ(pistol->getCurrentBullet(), 9);
  EXPECT_TRUE(role->getAtting());
  // The recoil is still whole because no move() has run since the shot; the next step would spend
  // it on the arm.
  EXPECT_FLOAT_EQ(role->getRecoil(), -static_cast<float>(pistol->getGunInfo()->getRecoil()));
  role->attack();
  EXPECT_EQ(shots().size(), 1u) << "the rate holds the next shot";
  role->setSkilling(true);
  // Without this second the firing rate alone could explain the missing shot, and the skill's flag
  // would not be tested.
  advance(1000);
  role->attack();
  EXPECT_EQ(shots().size(), 1u) << "no shot while busy with a skill";
}

// A change has three stages: changeGun starts the holster, the holster's COMPLETE event swaps the
// guns and starts the draw, and changGunEnd returns to idle. The character counts as busy until
// the last one.
TEST_F(GunBattleTest, AGunChangeHolstersFirstAndTheHolstersEndTakesTheGunUp) {
  equipRifle(180);
  startBattle();
  ASSERT_EQ(role->getGun()->getGunId(), kPistol);
  EXPECT_TRUE(role->changeGunCheck());
  EXPECT_EQ(role->weaponButtonTarget(), kRifle);
  role->changeGun(kRifle);
  EXPECT_EQ(role->getGun()->getGunId(), kPistol) << "the holster plays first";
  EXPECT_EQ(role->getMainIndex(), kHolsterIndex);
  EXPECT_TRUE(role->getSkilling());
  EXPECT_FALSE(role->changeGunCheck());
  role->changeGun(kPistol);
  EXPECT_EQ(role->getMainIndex(), kHolsterIndex) << "no second change meanwhile";
  // The holster's end takes up the waiting gun and draws it.
  movementEnds(*role, "shouQiang_1");
  ASSERT_NE(role->getGun(), nullptr);
  EXPECT_EQ(role->getGun()->getGunId(), kRifle);
  EXPECT_EQ(role->getGunIndex(), 1);
  EXPECT_EQ(PlayerService::getInstance()->getCurrnetWeapon(), kRifle);
  // The movement sets follow the gun in hand, so the draw and idle indices are worked out from the
  // rifle's hero action.
  const int rifleSet = role->getGun()->getGunInfo()->getHeroAction();
  EXPECT_EQ(role->getMainIndex(), UserRole::mainMovementIndex(UserRole::kDrawMovement, rifleSet));
  EXPECT_TRUE(role->getSkilling()) << "drawing";
  role->changGunEnd(0);
  EXPECT_FALSE(role->getSkilling());
  EXPECT_EQ(role->getMainIndex(), UserRole::mainMovementIndex(UserRole::kIdleMovement, rifleSet));
}

TEST_F(GunBattleTest, TheWeaponButtonSwitchesToTheOtherGunUnlessTheCharacterIsBusy) {
  struct Case {
    const char* what;
    bool secondGun, jumping, skilling;
    bool holsters;
  };
  const Case cases[] = {{"two guns", true, false, false, true},
                        {"one gun", false, false, false, false},
                        {"in the air", true, true, false, false},
                        {"using a skill", true, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The equipment outlasts a battle, so the rifle of an earlier round must be taken out or the
    // case with one gun would find two.
    PlayerService::getInstance()->setEquipmentWeaponId(PlayerService::kSecondGunSlot, 0);
    if (c.secondGun)
      equipRifle(180);
    startBattle();
    if (c.jumping) {
      role->setAy(-6.0f);
      role->setCollidingTypeY(TerrainContact::kInAir);  // falling fast: in the air
    }
    role->setSkilling(c.skilling);
    game()->changeGun(nullptr, 0);
    // Comparing the two truth values checks both outcomes: the holster plays when expected and
    // does not otherwise.
    EXPECT_EQ(role->getMainIndex() == kHolsterIndex, c.holsters);
    game()->destroy(true);
  }
}

TEST_F(GunBattleTest, ATrialGunIsTakenUpAndItsEndGoesBackToTheCurrentWeapon) {
  startBattle();
  // Unlike changeGun, a trial takes the gun up at once, with no holster before it.
  role->tryOn(kRifle);
  ASSERT_NE(role->getGun(), nullptr);
  EXPECT_EQ(role->getGun()->getGunId(), kRifle);
  EXPECT_EQ(UserRole::getTryID(), kRifle);
  const GunInfo& rifle = *role->getGun()->getGunInfo();
  EXPECT_EQ(UserRole::getTryBulletNum(), rifle.getClip() * rifle.getClipCount());
  EXPECT_EQ(role->getGun()->getBulletNum(), UserRole::getTryBulletNum());
  EXPECT_EQ(game()->getTryGunId(), kRifle);
  EXPECT_EQ(role->weaponButtonTarget(), kPistol) << "the button goes back to the own gun";
  role->tryEnd();
  // Read before the holster ends, while the rifle is still the gun in hand.
  const int rifleSet = role->getGun()->getGunInfo()->getHeroAction();
  EXPECT_EQ(role->getMainIndex(), UserRole::mainMovementIndex(kHolsterIndex, rifleSet));
  movementEnds(*role, "shouQiang_2");
  EXPECT_EQ(role->getGun()->getGunId(), kPistol);
  EXPECT_EQ(UserRole::getTryID(), 0);
  EXPECT_EQ(role->getGunbyId(kRifle), nullptr) << "the tried gun is put away";
}

TEST_F(GunBattleTest, AGunThatCannotBeMadeOrIsTheLastOneLeftChangesNothing) {
  startBattle();
  BaseGunSprite* pistol = role->getGun();
  {
    testing_support::LogCapture quiet;  // the missing row is logged
    role->tryOn(9999);
  }
  EXPECT_EQ(role->getGun(), pistol);
  EXPECT_EQ(UserRole::getTryID(), 0);
  // A character whose only gun is the tried one takes up nothing at the holster's end.
  PlayerService::getInstance()->setEquipmentWeaponId(PlayerService::kFirstGunSlot, 0);
  // The running character already holds its pistol, so the emptied slot only shows in a newly
  // started battle.
  game()->destroy(true);
  startBattle(false);
  role->tryOn(kPistol);
  ASSERT_NE(role->getGun(), nullptr);
  role->changeGun(kPistol);
  movementEnds(*role, "shouQiang_1");
  EXPECT_EQ(role->getGunbyId(kPistol), nullptr) << "no gun is left to take up";
  EXPECT_EQ(role->getGun(), nullptr);
  // From here on the character has no gun. Each of these calls has to cope with that, and getting
  // through them is as much the check as the empty list of shots.
  role->changGunEnd(0);
  role->playMainByIndex(UserRole::kFlipMovement);
  role->playMainByIndex(UserRole::kIdleMovement);  // shows no gun on the bone
  role->reloadEnd();
  role->reloadBullet(UserRole::kStartReload);
  role->attack();
  EXPECT_TRUE(shots().empty());
}

}  // namespace
