// The character's big skill: when it may start, the kind the skin's buffs pick, the points the
// timed kinds drain over their buff's seconds and its end; and the skill sprites of kind 4.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Skill/SkinSkill_4.h"
#include "GameUI/Sprite/SkillBattle.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/BuffHelper.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using skill_battle::SkillBattleTest;
using skill_battle::TargetRole;

// Runs the big skill by direct calls on the player's character, with no game loop: a test gives
// the buff that picks the kind, fills the points, starts the skill, makes the call that shows its
// effect and then steps it by fixed frames of a sixtieth of a second. The order matters, because
// the kind is settled when the skill starts and an effect call made before that does nothing. The
// two table tests put a new character into the battle for every row, so no row inherits a state
// from the one before.
constexpr float kStep = 1.0f / 60.0f;

class UserRoleBigSkillTest : public SkillBattleTest {};

TEST_F(UserRoleBigSkillTest, TheCheckNeedsAFullBarAndAFreeCharacterOnTheGround) {
  struct Case {
    const char* what;
    int sp;
    void (*set)(UserRole& role);
    bool allowed;
  };
  // Each row differs from the first in one respect, so a refusal has one cause. The bar counts as
  // full from 10000 points: 9999 is refused. The row in the air clears the vertical contact before
  // it jumps.
  const Case cases[] = {
      {"a full bar", 10000, [](UserRole&) {}, true},
      {"a bar short of one", 9999, [](UserRole&) {}, false},
      {"in the air", 10000, [](UserRole& r) { r.setCollidingTypeY(0), r.jump(); }, false},
      {"charging", 10000, [](UserRole& r) { r.setXuliing(true); }, false},
      {"using a skill", 10000, [](UserRole& r) { r.setSkilling(true); }, false},
      {"in a big skill", 10000, [](UserRole& r) { r.setBigSkillType(4); }, false},
      {"dead", 10000, [](UserRole& r) { r.onDead(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role = UserRole::create();
    game()->setUserRole(role.get());
    placeRole(100.0f, true);
    role->setSP(c.sp);
    c.set(*role);
    EXPECT_EQ(role->bigKillCheck(), c.allowed);
  }
}

TEST_F(UserRoleBigSkillTest, TheSkinsBuffsPickTheKind) {
  struct Case {
    int buff;
    int kind;
    int spAfter;
  };
  // The points are read right after the start, before any frame runs. Kind 301 pays its 10000 at
  // once, 12000 - 10000 = 2000, while the others still hold 12000 because they pay later. Without
  // a picking buff the kind is the same as with 303.
  const Case cases[] = {{300, UserRole::kStealthSkill, 12000},
                        {301, UserRole::kTrialGunSkill, 2000},
                        {302, UserRole::kWindSkill, 12000},
                        {303, UserRole::kSpriteSkill, 12000},
                        {0, UserRole::kSpriteSkill, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    role = UserRole::create();
    game()->setUserRole(role.get());
    role->getBuffHelper()->addBuff(UserRole::kSkillBarBuff, 1);
    if (c.buff != 0)
      role->getBuffHelper()->addBuff(c.buff, 1);
    role->setSP(12000);
    // Paused on purpose, so that the check below shows the start of the skill lifting the pause.
    game()->setPause(true, true);
    role->bigSkill();
    EXPECT_EQ(role->getBigSkillType(), c.kind);
    EXPECT_EQ(role->getSP(), c.spAfter);
    // The points at the start are kept apart from the current ones: even for 301, which has 2000
    // left, this and the screen's figure stay at 12000.
    EXPECT_EQ(role->getBigSkillSp(), 12000);
    EXPECT_EQ(screen.leftSp, 12000);
    EXPECT_FALSE(game()->getPause());
    EXPECT_TRUE(role->getSkilling());
    EXPECT_EQ(role->getArmature()->getAnimation()->getCurrentMovementID(),
              UserRole::kBigSkillMovement);
    // A last hurt time ahead of the clock lengthens the window in which further hits are held off.
    EXPECT_GT(role->getLastHurtTime(), GameClock::currentMillis()) << "a second's protection";
  }
}

TEST_F(UserRoleBigSkillTest, TheBigSkillGunsSkillEndsAtItsFirstShotOrAnotherTrial) {
  role->tryOn(110);
  ASSERT_TRUE(role->getGun());
  // The kind is set directly, so neither the points nor the skill's own movement plays a part in
  // how it ends.
  role->setBigSkillType(UserRole::kTrialGunSkill);
  role->tryOn(110);
  EXPECT_EQ(role->getBigSkillType(), 0) << "another trial";
  role->setBigSkillType(UserRole::kTrialGunSkill);
  // A busy character cannot fire, so this attack must leave the kind alone; the same call after
  // the flag is cleared ends it.
  role->setSkilling(true);
  role->attack();
  EXPECT_EQ(role->getBigSkillType(), UserRole::kTrialGunSkill) << "no shot while busy";
  role->setSkilling(false);
  role->attack();
  EXPECT_EQ(role->getBigSkillType(), 0) << "the first shot";
}

TEST_F(UserRoleBigSkillTest, ATimedKindDrainsABigSkillOverItsSecondsAndEnds) {
  role->getBuffHelper()->addBuff(302, 2);  // wind, 2 s
  role->setSP(10000);
  role->bigSkill();
  ASSERT_EQ(role->getBigSkillType(), UserRole::kWindSkill);
  role->showWind();
  ASSERT_NE(role->getBigSkillEffect(), nullptr);
  EXPECT_TRUE(role->getBigSkillEffect()->isVisible());
  // Sixty steps make one of the buff's two seconds, so half of the 10000 points is gone. The
  // tolerance of 2 allows for rounding in the sum of the steps.
  for (int frame = 0; frame < 60; ++frame) role->runBigSkill(kStep);
  EXPECT_NEAR(role->getSP(), 5000, 2);
  role->changeSp(300.0f);
  EXPECT_NEAR(role->getSP(), 5000, 2) << "gains during a big skill are lost";
  // About 60 frames remain; the limit of 70 leaves room for rounding yet still fails a skill that
  // never ends. The loop stops at the end itself, so no frame runs after it.
  for (int frame = 0; frame < 70 && role->getBigSkillType() != 0; ++frame) role->runBigSkill(kStep);
  EXPECT_EQ(role->getBigSkillType(), 0);
  EXPECT_LE(role->getSP(), 2);
  EXPECT_EQ(role->getBigSkillSp(), 0);
  EXPECT_EQ(screen.leftSp, 0);
  // The effect is only hidden at the end and stays reachable through the character, so it can be
  // read here.
  EXPECT_FALSE(role->getBigSkillEffect()->isVisible());
}

TEST_F(UserRoleBigSkillTest, StealthHalvesTheCharactersOpacityUntilTheEnd) {
  role->getBuffHelper()->addBuff(300, 5);
  role->setSP(10000);
  role->bigSkill();
  role->showStealth();
  EXPECT_EQ(role->getArmature()->getOpacity(), 128);
  // Ended by hand instead of stepping through the buff's 5 seconds; the end must restore the full
  // 255.
  role->bigSkillEnd();
  EXPECT_EQ(role->getArmature()->getOpacity(), 255);
}

TEST_F(UserRoleBigSkillTest, SkillSpritesComeOnTheirCallsStrikeAndGoAtTheEnd) {
  role->getBuffHelper()->addBuff(303, 3);
  role->setSP(10000);
  role->showStealth();  // no effect outside its kind
  role->bigSkill();
  // Calls count from 1 and the list from 0: call 1 gives the sprite at place 0, drawn behind the
  // character, and call 4 the one at place 3, drawn in front.
  for (int index = 1; index <= 4; ++index) role->callSkillSprite(index);
  ASSERT_EQ(role->getBigSkillSprites().size(), 4);
  EXPECT_EQ(role->getBigSkillSprites().at(0)->getLocalZOrder(), role->getLocalZOrder() - 1);
  EXPECT_EQ(role->getBigSkillSprites().at(3)->getLocalZOrder(), role->getLocalZOrder() + 1);
  // The first sprite at its station beside the character, and an enemy its collider covers.
  SkillBaseSprite* first = role->getBigSkillSprites().at(0);
  first->move(kStep);
  const engine::Vec2 station = first->getAppearPoint();
  TargetRole* target = targetAt(station.x - 5.0f, station.y - 30.0f);
  // One frame of the skill is enough for the sprite to strike, with no separate call for the hit.
  role->runBigSkill(kStep);
  EXPECT_FALSE(target->hits.empty());
  role->bigSkillEnd();
  EXPECT_EQ(role->getBigSkillSprites().size(), 0);
  EXPECT_EQ(role->getBigSkillType(), 0);
}

// A section left (or the battle ended) while the sprites of kind 4 fly takes them with its map:
// none lives on to be destroyed off the scene, where its delayed removal would never run.
TEST_F(UserRoleBigSkillTest, SkillSpritesGoWithTheSectionTheyFlewIn) {
  // Counts living nodes instead of reading the character's list, since a sprite dropped from the
  // list could still be alive.
  const auto liveSprites = [] {
    int count = 0;
    for (const engine::Node* node : ActorHandles::getInstance().liveNodes())
      count += dynamic_cast<const SkinSkill_4*>(node) != nullptr ? 1 : 0;
    return count;
  };
  role->getBuffHelper()->addBuff(303, 3);
  role->setSP(10000);
  role->bigSkill();
  for (int index = 1; index <= 4; ++index) role->callSkillSprite(index);
  // Drops the pool's references first, so the four counted next are alive because something else
  // holds them.
  engine::AutoreleasePool::getInstance()->clear();
  ASSERT_EQ(liveSprites(), 4);
  role->destroy(false);  // the section's end
  EXPECT_EQ(role->getBigSkillSprites().size(), 0);
  // Sprites released by the section's end may still be held by the pool until it is cleared, so
  // the count is taken only afterwards.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(liveSprites(), 0);
  // The end now meets an empty list, and must neither fail on it nor bring a sprite back.
  role->bigSkillEnd();  // the skill's time runs out in the next section
  EXPECT_EQ(liveSprites(), 0);
}

}  // namespace
