// The skin's skill sprites: which ids make one, the stations they keep beside the character,
// the target they choose and let go of, and their hit.
#include "GameUI/Sprite/Skill/SkinSkill_4.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameUI/Sprite/SkillBattle.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Service/Game/UserSkinService.h"

namespace {

using skill_battle::SkillBattleTest;
using skill_battle::TargetRole;

// Runs on the shared battle, with sprites made for its character; the tests move them one frame at
// a time by calling move themselves.
class SkinSkillTest : public SkillBattleTest {
 protected:
  // A function returning a value cannot use the ASSERT macros, which return without one, so a
  // failed creation is reported and the null check keeps setIndex off it.
  engine::RefPtr<SkinSkill_4> makeSprite(int station) {
    engine::RefPtr<SkinSkill_4> sprite(SkinSkill_4::create(role.get()));
    EXPECT_NE(sprite, nullptr);
    if (sprite)
      sprite->setIndex(station);
    return sprite;
  }
};

// The refused ids include both neighbours of 60501 and its negative, so neither a range nor an
// absolute value would pass. Creating without an id gives null too.
TEST_F(SkinSkillTest, OnlyTheSkillSixtyFiveOhOneMakesASprite) {
  for (int id : {0, 60500, 60502, -60501, 1110}) {
    EXPECT_EQ(SkillBaseSprite::createById(id, role.get()), nullptr) << id;
  }
  EXPECT_NE(dynamic_cast<SkinSkill_4*>(SkillBaseSprite::createById(60501, role.get())), nullptr);
  EXPECT_EQ(SkillBaseSprite::create(), nullptr);
}

TEST_F(SkinSkillTest, ASkinWithoutSkillArmatureLoadsAndMakesNothing) {
  UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  ASSERT_NE(image, nullptr);
  // The image record belongs to the shared skin service, so its name is kept and put back at the
  // end; the other tests need the armature to make their sprites.
  const std::string bigRes = image->getBigRes();
  image->setBigRes("");
  // Loading nothing must not advance the battle's loading progress either.
  const float before = game()->getLoadedProgress();
  SkillBaseSprite::loadTex();
  {
    testing_support::LogCapture quiet;
    EXPECT_EQ(SkinSkill_4::create(role.get()), nullptr);
  }
  EXPECT_EQ(game()->getLoadedProgress(), before);
  image->setBigRes(bigRes);
}

TEST(SkinSkillStationTest, EachStationIsACornerOfTheCharactersBoxByFacing) {
  const engine::Rect owner(100, 50, 40, 60);  // right 140, top 110, middle 80
  const float w = 10.0f;
  struct Case {
    int station;
    bool right;
    engine::Vec2 expected;
  };
  // Facing right, station 1 is (140 - 10, 110) and station 3 is (100 - 10, 110); stations 2 and 4
  // are the same points lowered by half of w, to 105. Facing left, station s takes the point that
  // station 5 - s has facing right, so station 1 gets (90, 105). A station outside 1 to 4 gives
  // the zero point.
  const Case cases[] = {
      {1, true, {130, 110}}, {2, true, {130, 105}}, {3, true, {90, 110}},   {4, true, {90, 105}},
      {1, false, {90, 105}}, {2, false, {90, 110}}, {3, false, {130, 105}}, {4, false, {130, 110}},
      {0, true, {0, 0}},     {5, false, {0, 0}},
  };
  for (const Case& c : cases) {
    const engine::Vec2 at = SkinSkill_4::stationPoint(c.station, owner, c.right, w);
    EXPECT_EQ(at, c.expected) << "station " << c.station << (c.right ? " right" : " left");
  }
}

TEST(SkinSkillStationTest, TheStrikeStandsOffTheTargetsBox) {
  // Stations 1 and 2 strike from 530 + 80 = 610, and 3 and 4 from 310, which is 190 left of the
  // box. Odd stations stand above at 84 + 130 = 214, even ones below at 84 - 90 = -6.
  const engine::Rect target(500, 64, 30, 40);  // right 530, middle 84
  EXPECT_EQ(SkinSkill_4::strikePoint(1, target), engine::Vec2(610, 214));
  EXPECT_EQ(SkinSkill_4::strikePoint(2, target), engine::Vec2(610, -6));
  EXPECT_EQ(SkinSkill_4::strikePoint(3, target), engine::Vec2(310, 214));
  EXPECT_EQ(SkinSkill_4::strikePoint(4, target), engine::Vec2(310, -6));
}

TEST_F(SkinSkillTest, WithNoEnemyInViewItKeepsItsStation) {
  // The enemy list is not empty here, so the sprite has to judge by the view and not merely by
  // whether there are enemies.
  targetAt(2400.0f, kGroundTop);  // far out of view
  for (bool right : {true, false}) {
    placeRole(100.0f, right);
    for (int station = 1; station <= SkinSkill_4::kStations; ++station) {
      engine::RefPtr<SkinSkill_4> sprite = makeSprite(station);
      sprite->move(1.0f / 60.0f);
      const float halfWidth = sprite->getContentSize().width / 2.0f;
      EXPECT_EQ(sprite->getAppearPoint(),
                SkinSkill_4::stationPoint(station, role->getBoundingBox(), right, halfWidth))
          << "station " << station;
      EXPECT_EQ(sprite->getState(), SkinSkill_4::kFollowing);
      EXPECT_EQ(sprite->getTarget(), nullptr);
      // The sprite copies the character's horizontal scale and so turns with it.
      EXPECT_EQ(sprite->getScaleX(), role->getScaleX());
    }
  }
}

TEST_F(SkinSkillTest, ItTakesTheEnemyNearerBothWaysAndFliesToIt) {
  // The far enemy enters the list first, so simply taking the first entry would choose wrongly.
  TargetRole* far = targetAt(600.0f, 300.0f);
  TargetRole* near = targetAt(250.0f, kGroundTop);
  engine::RefPtr<SkinSkill_4> sprite = makeSprite(1);
  sprite->move(1.0f / 60.0f);
  EXPECT_EQ(sprite->getTarget(), near);
  EXPECT_EQ(sprite->getState(), SkinSkill_4::kTravelling);
  EXPECT_EQ(sprite->getArmature()->getAnimation()->getCurrentMovementID(),
            SkinSkill_4::kReturnMovement);
  static_cast<void>(far);

  // The sprite strikes only after its return movement has ended: travelling, then following with
  // the target kept, then striking on the next move. Nothing plays the animation here, so its end
  // is reported by hand.
  sprite->animationEvent(sprite->getArmature(), engine::MovementEventType::COMPLETE,
                         SkinSkill_4::kReturnMovement);
  EXPECT_EQ(sprite->getState(), SkinSkill_4::kFollowing);
  sprite->move(1.0f / 60.0f);
  EXPECT_EQ(sprite->getState(), SkinSkill_4::kStriking);
  EXPECT_EQ(sprite->getAppearPoint(), SkinSkill_4::strikePoint(1, near->getBoundingBox()));
  EXPECT_EQ(sprite->getScaleX(), -1.0f) << "it stands right of the target, facing it";
  // Offsets are indexed from 0, unlike the stations, which start at 1. Each must lie 10 to 20 away
  // from zero on either side, so the test checks the band and not a value.
  for (int station = 0; station < SkinSkill_4::kStations; ++station) {
    const int offset = sprite->getAimOffset(station);
    EXPECT_TRUE(offset <= -10 || offset >= 10) << offset;
    EXPECT_TRUE(offset >= -20 && offset <= 20) << offset;
  }
  // One above the target's order, so the sprite is drawn in front of it.
  EXPECT_EQ(sprite->getLocalZOrder(), near->getLocalZOrder() + 1);
}

// The choice: one pass of swaps from the first place, each later entry nearer both across and
// up or down than the first taking its place.
TEST(SkinSkillChoiceTest, OnlyAnEntryNearerBothWaysTakesTheFirstPlace) {
  struct Case {
    const char* what;
    std::vector<engine::Vec2> centres;
    int chosen;
  };
  // Distances are taken from (100, 50). In the third row the later entry is 50 away across against
  // 200, but 350 away in height against 50, so the first stays. In the chain, entry 1 replaces
  // entry 0, entry 2 is farther than entry 1 and fails, and entry 3 at 200 and 250 wins.
  const Case cases[] = {
      {"one", {{300, 100}}, 0},
      {"nearer both ways", {{300, 100}, {200, 90}}, 1},
      {"nearer across only", {{300, 100}, {150, 400}}, 0},
      {"a chain of nearer ones", {{900, 900}, {500, 500}, {700, 700}, {300, 300}}, 3},
      {"equal is not nearer", {{300, 100}, {300, 100}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The candidates are bare pointers, so this list keeps the roles alive during the choice.
    std::vector<engine::RefPtr<TargetRole>> roles;
    std::vector<RoleBaseSprite*> candidates;
    for (const engine::Vec2& centre : c.centres) {
      roles.push_back(engine::makeRef<TargetRole>());
      roles.back()->setContentSize(engine::Size(20, 20));
      // Half the size of 20 is taken off, so the middle of the box, not its corner, falls on the
      // given centre.
      roles.back()->setPosition(centre.x - 10, centre.y - 10);
      candidates.push_back(roles.back().get());
    }
    // Read before the call, since the choice swaps entries and the index would no longer name the
    // same role afterwards.
    RoleBaseSprite* expected = candidates[static_cast<std::size_t>(c.chosen)];
    EXPECT_EQ(SkinSkill_4::chooseTarget(candidates, engine::Vec2(100, 50)), expected);
  }
  std::vector<RoleBaseSprite*> none;
  EXPECT_EQ(SkinSkill_4::chooseTarget(none, engine::Vec2()), nullptr);
}

TEST_F(SkinSkillTest, ATargetThatDiesHidesOrLeavesIsLetGo) {
  enum Loss { kDies, kHides, kLeaves };
  for (Loss loss : {kDies, kHides, kLeaves}) {
    SCOPED_TRACE(loss);
    TargetRole* target = targetAt(250.0f, kGroundTop);
    engine::RefPtr<SkinSkill_4> sprite = makeSprite(2);
    // Target and state are set directly, which puts the sprite just before a strike without going
    // through the choice and the flight.
    sprite->setTarget(target);
    sprite->setState(SkinSkill_4::kFollowing);
    if (loss == kDies)
      target->kill();
    else if (loss == kHides)
      target->setVisible(false);
    else
      game()->getEnemys().eraseObject(target);
    // A single move must both drop the target and bring the sprite back to its station, without a
    // frame spent at the old place.
    sprite->move(1.0f / 60.0f);
    EXPECT_EQ(sprite->getTarget(), nullptr);
    EXPECT_EQ(sprite->getAppearPoint(),
              SkinSkill_4::stationPoint(2, role->getBoundingBox(), true,
                                        sprite->getContentSize().width / 2.0f))
        << "it follows the character again";
    game()->getEnemys().clear();
  }
}

TEST_F(SkinSkillTest, AHitDealsExactlyOneHundredWithTheCharacterAsAttacker) {
  TargetRole* target = targetAt(250.0f, kGroundTop);
  engine::RefPtr<SkinSkill_4> sprite = makeSprite(1);
  sprite->onCollision(target);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(target->hits[0].damage, SkillBaseSprite::kHitDamage);
  EXPECT_EQ(target->hits[0].attacker, role.get());
  // The first call below has a good target but a hidden sprite, the second has no target at all;
  // neither may add a hit or fail.
  sprite->setVisible(false);
  sprite->onCollision(target);
  sprite->onCollision(nullptr);
  EXPECT_EQ(target->hits.size(), 1u) << "a hidden sprite hits nothing";
}

TEST_F(SkinSkillTest, ItsColliderMeetsARoleItCovers) {
  TargetRole* target = targetAt(300.0f, kGroundTop);
  engine::RefPtr<SkinSkill_4> sprite = makeSprite(1);
  // Only the sprite is moved, and no move call follows, so its collider has to go with the appear
  // point at once. At 700 it is 400 away from the target and must miss.
  sprite->setAppearPoint(engine::Vec2(300.0f, kGroundTop + 10.0f));
  EXPECT_TRUE(sprite->collisionCheckWithBoneAndRole(target));
  sprite->setAppearPoint(engine::Vec2(700.0f, kGroundTop + 10.0f));
  EXPECT_FALSE(sprite->collisionCheckWithBoneAndRole(target));
}

}  // namespace
