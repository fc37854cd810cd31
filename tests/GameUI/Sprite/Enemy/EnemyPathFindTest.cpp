// Following the player's character along the path finder's routes on the stage 11 map: when
// a step is planned, the values it wants, re-planning that leaves the kind's shared graph as
// it was, and a step the enemy fell off set aside for that enemy alone.
#include "GameUI/Sprite/Enemy/EnemyActionPathFind.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "EnemyFixture.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/Game/PathFindService.h"
#include "Util/GameRandom.h"
#include "engine/base/MakeAutoreleased.h"

namespace {

using engine::RefPtr;

constexpr int kKind = 1001;
constexpr int kParameterRow = 9301;
// Any fixed value would do; what matters is that seeding with it twice gives the same draws both
// times.
constexpr std::uint32_t kSeed = 77;

// Enemies here really stand on the stage's terrain, because routes are planned from the shape
// under their feet. A test spawns its enemies, gives each a follower of its own and then calls the
// follower by hand.
class EnemyPathFindTest : public enemy_testing::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT OR REPLACE INTO EnemyPathFindInfo (id, walkAnm, randInterval) "
        "VALUES (?1, 'walk', 1000)",
        {SqlValue(std::int64_t{kParameterRow})}, true, false));
  }

  RefPtr<Enemy> spawnAlert(float x) {
    RefPtr<Enemy> enemy = spawn(kKind, x);
    if (enemy) {
      enemy->setAttTarget(role.get());
      enemy->setBattling(true);
      enemy->setAnimationPriority(0);
      // Needed before any planning: until a step has run the enemy may have no shape beneath it,
      // and the tests read that shape's id.
      run(0.1f);  // the terrain step stands it on the ground
    }
    return enemy;
  }
  // The behaviour is created for the enemy passed in but not added to its actions here, so the
  // caller keeps both alive for as long as it uses the follower.
  static RefPtr<EnemyActionPathFind> follower(Enemy& owner) {
    auto* row = engine::makeAutoreleased<EnemyHaveActionInfo>();
    row->setEnemyActionName(EnemyActionPathFind::CLAZZ);
    row->setActionId(kParameterRow);
    RefPtr<EnemyAction> action(EnemyAction::create(row, &owner));
    return RefPtr<EnemyActionPathFind>(dynamic_cast<EnemyActionPathFind*>(action.get()));
  }
  // The spread the next goal draw picks around the character, the draws restarted after.
  static int nextSpread() {
    GameRandom::seed(kSeed);
    // Gives a whole number centred on 0: a remainder of 0 becomes minus half the spread. Seeding
    // again afterwards makes the follower's own draw repeat this one, so nothing else may draw in
    // between.
    const int spread = static_cast<int>(GameRandom::next() % EnemyActionPathFind::kGoalSpread) -
                       EnemyActionPathFind::kGoalSpread / 2;
    GameRandom::seed(kSeed);
    return spread;
  }
  // Puts the owner's centre at x (the role's centre is what the path finder measures).
  static void centreAt(Enemy& owner, float x) {
    // Moves by the difference between the wanted and the present centre. With the centre at 620
    // and x = 600 the position changes by -20, whatever the offset between position and centre.
    owner.setPositionX(owner.getPositionX() + x - owner.getRoleX());
  }
};

TEST_F(EnemyPathFindTest, OnTheCharactersPlatformAStepIsPlannedOnlyFartherThan39FromTheGoal) {
  struct Case {
    float fromGoal;
    bool planned;
  };
  for (const Case& c : {Case{30.0f, false}, Case{39.0f, false}, Case{40.0f, true}}) {
    SCOPED_TRACE(c.fromGoal);
    const RefPtr<Enemy> owner = spawnAlert(400.0f);
    ASSERT_TRUE(owner);
    const RefPtr<EnemyActionPathFind> follow = follower(*owner);
    ASSERT_TRUE(follow);
    // Checked before the comparison, as two null shapes would also compare equal.
    ASSERT_NE(owner->getNowOnShape(true), nullptr);
    ASSERT_EQ(owner->getNowOnShape(true), role->getNowOnShape(true)) << "one platform";
    const int spread = nextSpread();
    // The goal is the character's centre cut to a whole number plus the spread. With a centre of
    // 500.7 and a spread of 12 it is 512, so fromGoal = 40 puts the enemy at 552 and a step is
    // planned, while 39 puts it at 551 and none is.
    centreAt(*owner, static_cast<float>(static_cast<int>(role->getRoleX()) + spread) + c.fromGoal);
    follow->AI(0.1f);
    EXPECT_EQ(follow->getTarget() != nullptr, c.planned);
    EXPECT_EQ(follow->getActionValue(), c.planned ? EnemyActionPathFind::kFollowValue : 0);
  }
}

TEST_F(EnemyPathFindTest, AnUnawareFollowerWantsNothing) {
  // Plain spawn instead of spawnAlert, since the latter would set the enemy battling.
  const RefPtr<Enemy> owner = spawn(kKind, 600.0f);
  ASSERT_TRUE(owner);
  owner->setAttTarget(role.get());
  const RefPtr<EnemyActionPathFind> follow = follower(*owner);
  ASSERT_TRUE(follow);
  follow->AI(0.1f);
  EXPECT_EQ(follow->getActionValue(), 0);
}

TEST_F(EnemyPathFindTest, AFollowedStepIsReplannedAfterTwoSecondsAndTheSharedGraphStays) {
  const RefPtr<Enemy> owner = spawnAlert(600.0f);
  const RefPtr<Enemy> other = spawnAlert(700.0f);
  ASSERT_TRUE(owner && other);
  const RefPtr<EnemyActionPathFind> follow = follower(*owner);
  const RefPtr<EnemyActionPathFind> second = follower(*other);
  ASSERT_TRUE(follow && second);
  PathFindService* finder = PathFindService::getInstance();
  ASSERT_TRUE(finder->hasGraph(kKind));
  CollisionShape* under = owner->getNowOnShape(true);
  ASSERT_TRUE(under);
  const std::size_t stepsBefore = finder->getPaths(kKind, under->getId()).size();

  ASSERT_TRUE(follow->actionStart());
  // Holding a reference keeps the first step's address in use, so a newly planned step cannot be
  // given the same one and the pointer comparison below stays meaningful.
  const RefPtr<Path> first(follow->getTarget());
  ASSERT_TRUE(first);
  // Five calls of 0.5 s make 2.5 s, enough to pass the two seconds after which a step is planned
  // again.
  for (int i = 0; i < 5; ++i) follow->move(0.5f);
  EXPECT_NE(follow->getTarget(), first.get()) << "planned again";
  EXPECT_EQ(finder->getPaths(kKind, under->getId()).size(), stepsBefore);
  EXPECT_TRUE(finder->hasGraph(kKind));
  EXPECT_TRUE(second->actionStart()) << "the second enemy still finds its way";
}

TEST_F(EnemyPathFindTest, AStepTheEnemyLeftIsSetAsideForItAloneForAWhile) {
  const RefPtr<Enemy> owner = spawnAlert(600.0f);
  const RefPtr<Enemy> other = spawnAlert(700.0f);
  ASSERT_TRUE(owner && other);
  const RefPtr<EnemyActionPathFind> follow = follower(*owner);
  const RefPtr<EnemyActionPathFind> second = follower(*other);
  ASSERT_TRUE(follow && second);
  CollisionShape* under = owner->getNowOnShape(true);
  ASSERT_TRUE(under);
  PathFindService* finder = PathFindService::getInstance();
  const std::size_t stepsBefore = finder->getPaths(kKind, under->getId()).size();

  // A jump between two platforms it stands on neither of: it has left the route.
  auto* info = engine::makeAutoreleased<PathInfo>();
  // Neither id is that of the platform the enemy stands on, which is how the follower can tell
  // that it has left this route.
  info->setLand1Id(under->getId() + 1000);
  info->setLand2Id(under->getId() + 1001);
  info->setPathType(Path::kJump);
  const RefPtr<Path> lost(Path::create(info));
  ASSERT_TRUE(follow->actionStart());
  // Has to follow actionStart, which plans a target of its own and would replace this one.
  follow->setTarget(lost.get());
  follow->move(0.016f);
  EXPECT_NE(follow->getTarget(), lost.get());
  EXPECT_TRUE(follow->isSetAside(*lost));
  EXPECT_FALSE(second->isSetAside(*lost)) << "only the enemy that fell off";
  EXPECT_EQ(finder->getPaths(kKind, under->getId()).size(), stepsBefore);
  EXPECT_TRUE(finder->hasGraph(kKind));

  // AI is what lets the time run out. The two calls add up to 0.1 s more than the limit, so the
  // step is checked just before the end and just after it.
  follow->AI(EnemyActionPathFind::kSetAsideSeconds - 0.1f);
  EXPECT_TRUE(follow->isSetAside(*lost));
  follow->AI(0.2f);
  EXPECT_FALSE(follow->isSetAside(*lost)) << "for a while only";
}

}  // namespace
