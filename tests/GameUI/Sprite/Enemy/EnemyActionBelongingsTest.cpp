// What a behaviour hangs on its enemy goes with it: when its enemy is destroyed, turns into
// another enemy or is taken from the pool for a new life, the turret leaves the bone, the second
// armature's container leaves the scene and the cure particles in flight stop; nothing they play
// later calls into the behaviours that are gone (the sanitizer build checks that no freed behaviour
// is reached).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameUI/Sprite/Enemy/Attack/EnemyActionAimGun.h"
#include "GameUI/Sprite/Enemy/EnemyFixture.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionAddArmature.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionCure.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnemyActions.h"
#include "support/TestEnvironment.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

constexpr int kSoldier = 1001;
// A kind made up for these tests, carrying all three behaviours that hang something on their
// enemy.
constexpr int kArmedKind = 9601;
// One id serves all three parameter records, since each lives in its own table.
constexpr int kRecordId = 0;
// Has to match the boneName in the aim gun's record below, as the tests look for the turret on
// this bone.
constexpr const char* kTurretBone = "hand";

// Sets up an enemy kind with a turret, a second armature and a cure, so that one enemy's end can
// be checked against all three kinds of belongings.
class EnemyActionBelongingsTest : public EnemyFixture {
 protected:
  // The parameter records are written before the kind that uses them, and both before any test
  // spawns an enemy of it.
  void SetUp() override {
    EnemyFixture::SetUp();
    DataBaseService* database = DataBaseService::getInstance();
    const char* records[] = {
        "INSERT OR REPLACE INTO \"EnemyAimGunInfo\" (\"id\", \"armatureName\", \"boneName\", "
        "\"waitAnm\", \"attackAnm\", \"offsetX\", \"firedBulletsInfo_id\", \"direction\") "
        "VALUES (?1, 'enemy_gun', 'hand', 'gun_wait', 'gun_attack', 20, 5, 2)",
        "INSERT OR REPLACE INTO \"EnemyAddArmatureInfo\" (\"id\", \"resName\", \"offsetZOrder\") "
        "VALUES (?1, 'boss_tank_smoke', 1)",
        "INSERT OR REPLACE INTO \"EnemyCureInfo\" (\"id\", \"range\", \"curePercentage\", "
        "\"addParticleInfo_id\", \"animationName\", \"sound\") "
        "VALUES (?1, 300, 25, 1, 'shoot', '')",
    };
    for (const char* sql : records)
      ASSERT_TRUE(database->execSql(sql, {SqlValue{std::int64_t{kRecordId}}}, true, false));
    ASSERT_TRUE(enemy_testing::addTestEnemyKind(kArmedKind,
                                                {{EnemyActionAimGun::CLAZZ.c_str(), 0, 0, 0.0},
                                                 {EnemyActionAddArmature::CLAZZ.c_str(), 0, 0, 0.0},
                                                 {EnemyActionCure::CLAZZ.c_str(), 0, 0, 0.0}}));
  }

  // Returns the first behaviour of that class, or null if the enemy has none. The enemy still owns
  // it, so the pointer must not be used after the enemy is destroyed or transformed.
  template <class Action>
  static Action* actionOf(const Enemy& enemy) {
    for (EnemyAction* action : enemy.getActions()) {
      if (auto* found = dynamic_cast<Action*>(action))
        return found;
    }
    return nullptr;
  }
};

// What the armed enemy's behaviours put into the scene, held past their behaviours.
struct Belongings {
  // Counted references keep these pieces alive after their behaviours are gone, so the tests can
  // still ask for their parents and play their movements.
  RefPtr<engine::Bone> bone;
  RefPtr<engine::Armature> turret;
  RefPtr<engine::Node> container;
  RefPtr<engine::Armature> extra;
  RefPtr<engine::ParticleSystemQuad> particle;
};

// Each case takes the same path: spawn, gather the pieces, prove they are in place, end the
// behaviours, then check that the pieces are detached and let them play on.
TEST_F(EnemyActionBelongingsTest, ABehavioursBelongingsLeaveWithItAndNeverCallBack) {
  const struct {
    const char* what;
    std::function<void(Enemy&)> end;
  } cases[] = {
      {"destroyed", [](Enemy& enemy) { Enemy::destroy(&enemy); }},
      {"turned into another enemy", [](Enemy& enemy) { enemy.transform(kSoldier); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Enemy> owner = spawn(kArmedKind, 300.0f);
    const RefPtr<Enemy> ally = spawn(kSoldier, 400.0f);
    ASSERT_TRUE(owner && ally);
    // Hurt and only 100 from the owner, within the cure's range of 300, so a particle that still
    // healed would move its health off 500.
    ally->setMaxHp(1000);
    ally->setHp(500);
    run(0.05f);  // joined the battle; the container stands beside its owner
    Belongings belongings;
    belongings.bone = owner->getArmature()->getBone(kTurretBone);
    belongings.turret = actionOf<EnemyActionAimGun>(*owner)->getGunArmature();
    belongings.container = actionOf<EnemyActionAddArmature>(*owner)->getExtraContainer();
    belongings.extra = actionOf<EnemyActionAddArmature>(*owner)->getExtraArmature();
    EnemyActionCure* cure = actionOf<EnemyActionCure>(*owner);
    // Calls the cure's frame event directly, which puts one particle in flight towards the ally
    // without waiting for the behaviour to run.
    cure->onFrameEvent(nullptr, "cure", 0, 0);
    ASSERT_EQ(cure->getFlights().size(), 1u);
    belongings.particle = cure->getFlights().front();
    ASSERT_TRUE(belongings.bone && belongings.turret && belongings.container &&
                belongings.particle);
    // Shows that the turret is on the bone and the container in the scene beforehand; without this
    // the checks for their absence could pass on pieces that were never there.
    ASSERT_EQ(belongings.bone->getDisplayRenderNode(), belongings.turret.get());
    ASSERT_TRUE(belongings.container->getParent());

    {
      testing_support::LogCapture quiet;
      // Destroys or transforms the enemy. From here on, the cure pointer and anything else
      // borrowed from the old behaviours must not be touched.
      c.end(*owner);
    }
    // Lets go of objects whose release was put off to the pool, so that a behaviour held only
    // there is really freed before its pieces play on. A late call into it would otherwise land on
    // a living object and go unnoticed.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(owner->getActions().empty());
    // Compared with the turret and not with null, since the bone may go back to showing a piece of
    // its own.
    EXPECT_NE(belongings.bone->getDisplayRenderNode(), belongings.turret.get());
    EXPECT_EQ(belongings.turret->getParent(), nullptr);
    EXPECT_EQ(belongings.container->getParent(), nullptr);
    EXPECT_EQ(belongings.particle->getParent(), nullptr);

    // The pieces play on by themselves: no event of theirs reaches a behaviour that is gone,
    // and no particle heals.
    belongings.turret->getAnimation()->play("gun_attack");
    belongings.extra->getAnimation()->play("dead");
    // The detached pieces no longer get frames from the scene, so they are advanced by hand for 40
    // frames, about two thirds of a second.
    for (int frame = 0; frame < 40; ++frame) {
      belongings.turret->advance(1.0f / 60.0f);
      belongings.extra->advance(1.0f / 60.0f);
    }
    // Gives the battle another second, in which a particle still in flight could arrive and heal
    // the ally.
    run(1.0f);
    EXPECT_EQ(ally->getHp(), 500);
    // Both leave, and a short run follows, so that the next case does not find them still in the
    // battle.
    ally->leaveBattle();
    owner->leaveBattle();
    run(0.02f);
  }
}

TEST_F(EnemyActionBelongingsTest, ANewLifeFromThePoolCarriesOnlyItsOwnTurret) {
  RefPtr<Enemy> first = spawn(kArmedKind, 300.0f);
  ASSERT_TRUE(first);
  run(0.05f);
  // Holding the old turret also keeps its address from being used again, so the later comparison
  // with the new turret is a true one.
  const RefPtr<engine::Armature> oldTurret = actionOf<EnemyActionAimGun>(*first)->getGunArmature();
  const RefPtr<engine::Node> oldContainer =
      actionOf<EnemyActionAddArmature>(*first)->getExtraContainer();
  // Ends the first life; the short run after it lets the battle go on a little before the second
  // enemy of the kind is spawned.
  Enemy::destroy(first.get());
  run(0.02f);
  const RefPtr<Enemy> again = spawn(kArmedKind, 500.0f);
  ASSERT_TRUE(again);
  run(0.05f);
  auto* gun = actionOf<EnemyActionAimGun>(*again);
  ASSERT_TRUE(gun);
  engine::Bone* bone = again->getArmature()->getBone(kTurretBone);
  // The bone must show the turret of the new life's own behaviour, and the next check makes sure
  // that this is not the old one under a new owner.
  EXPECT_EQ(bone->getDisplayRenderNode(), gun->getGunArmature());
  EXPECT_NE(gun->getGunArmature(), oldTurret.get());
  EXPECT_EQ(oldTurret->getParent(), nullptr);
  EXPECT_EQ(oldContainer->getParent(), nullptr);
  // Counts how often the new container stands among its owner's siblings: once, not missing and
  // not added twice. The old container is ruled out by its null parent above.
  int containers = 0;
  for (engine::Node* child : again->getParent()->getChildren())
    containers += child == actionOf<EnemyActionAddArmature>(*again)->getExtraContainer() ? 1 : 0;
  EXPECT_EQ(containers, 1);
}

}  // namespace
