// The healer and the second armature: the healer's scan stops at the first hurt ally, its
// particles heal a cure share of the ally's maximum health on arrival unless the ally died on
// the way; the second armature stands beside its owner, mirrors its movements and goes with
// its death.
#include "GameUI/Sprite/Enemy/Support/EnemyActionCure.h"

#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Enemy/EnemyFixture.h"
#include "GameUI/Sprite/Enemy/Support/EnemyActionAddArmature.h"
#include "Model/Config/AddParticleInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SqlStatement.h"
#include "support/TestEnemyActions.h"
#include "support/TestEnvironment.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

constexpr int kSoldier = 1001;
constexpr int kHealerKind = 9501;
constexpr int kShadowedKind = 9502;
// The parameter rows the test kinds' behaviour rows read (their actionId is 0).
constexpr int kRecordId = 0;
// In percent of the ally's maximum health: of 1000 it heals 250.
constexpr int kCureShare = 25;

class EnemyActionCureTest : public EnemyFixture {
 protected:
  // The rows must exist before a test spawns the kinds that read them. INSERT OR REPLACE lets
  // every test run this again over the rows left by the one before.
  void SetUp() override {
    EnemyFixture::SetUp();
    DataBaseService* database = DataBaseService::getInstance();
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"EnemyCureInfo\" (\"id\", \"range\", \"curePercentage\", "
        "\"addParticleInfo_id\", \"animationName\", \"sound\") VALUES (?1, 300, ?2, 1, 'shoot', "
        "'')",
        {SqlValue{std::int64_t{kRecordId}}, SqlValue{std::int64_t{kCureShare}}}, true, false));
    ASSERT_TRUE(database->execSql(
        "INSERT OR REPLACE INTO \"EnemyAddArmatureInfo\" (\"id\", \"resName\", \"offsetZOrder\") "
        "VALUES (?1, 'boss_tank_smoke', 2)",
        {SqlValue{std::int64_t{kRecordId}}}, true, false));
    ASSERT_TRUE(enemy_testing::addTestEnemyKind(kHealerKind,
                                                {{EnemyActionCure::CLAZZ.c_str(), 0, 0, 0.0}}));
    ASSERT_TRUE(enemy_testing::addTestEnemyKind(
        kShadowedKind, {{EnemyActionAddArmature::CLAZZ.c_str(), 0, 0, 0.0}}));
    // Has to follow the adding of the kind, since an UPDATE on a row that does not exist yet
    // changes nothing.
    ASSERT_TRUE(
        database->execSql("UPDATE \"EnemyInfo\" SET \"gunDeadAnm\" = 'dead_gun' WHERE \"id\" = ?1",
                          {SqlValue{std::int64_t{kShadowedKind}}}, true, false));
  }

  // Gives the enemy's first behaviour of the class, or null if it has none, so callers assert on
  // it before use.
  template <class Action>
  static Action* actionOf(const Enemy& enemy) {
    for (EnemyAction* action : enemy.getActions()) {
      if (auto* found = dynamic_cast<Action*>(action))
        return found;
    }
    return nullptr;
  }
  // An ally of the healer at x with health 500 of 1000.
  RefPtr<Enemy> hurtAllyAt(float x) {
    // Gives null when the spawn fails. The round maximum makes a cure exactly 250, from 500 to
    // 750.
    RefPtr<Enemy> ally = spawn(kSoldier, x);
    if (ally) {
      ally->setMaxHp(1000);
      ally->setHp(500);
    }
    return ally;
  }
};

// The healer stands at 300 with a range of 300, so an ally at 700 is out of reach and one at 400
// within it. The first hurt ally alone decides: in the first case the nearer second one does not
// make the healer want to cure.
TEST_F(EnemyActionCureTest, TheScanStopsAtTheFirstHurtAllyNearOrFar) {
  const struct {
    const char* what;
    float firstX;
    float secondX;
    bool wants;
  } cases[] = {
      {"the first 400 away, the second 100", 700.0f, 400.0f, false},
      {"the first 100 away, the second 400", 400.0f, 700.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> healer = spawn(kHealerKind, 300.0f);
    const RefPtr<Enemy> first = hurtAllyAt(c.firstX);
    const RefPtr<Enemy> second = hurtAllyAt(c.secondX);
    ASSERT_TRUE(healer && first && second);
    run(0.02f);  // the queued enemies join the live list
    EnemyActionCure* cure = actionOf<EnemyActionCure>(*healer);
    ASSERT_TRUE(cure);
    healer->setBattling(true);
    // A value that no successful scan gives, so that an untouched value can be told from a new
    // one.
    cure->setActionValue(-10);
    cure->AI(0.1f);
    // The first hurt ally becomes the target even when it is too far away to be cured.
    EXPECT_EQ(healer->getAttTarget(), first.get());
    if (c.wants) {
      // The wish is a number from 30 to 59 plus the cure share, here 55 to 84.
      EXPECT_GE(cure->getActionValue(), 30 + kCureShare);
      EXPECT_LE(cure->getActionValue(), 59 + kCureShare);
    } else {
      EXPECT_EQ(cure->getActionValue(), -10);
    }
    // The enemies leave and a frame runs before the next case. Hurt allies left in the list would
    // come first in its scan and decide it.
    for (const RefPtr<Enemy>& enemy : {healer, first, second}) enemy->leaveBattle();
    run(0.02f);
  }
}

// The allies at 400 and 200 are each 100 away from the healer, and the one at 700 is 400 away,
// beyond the range of 300.
TEST_F(EnemyActionCureTest, AParticleHealsItsShareOnArrivalUnlessTheAllyDiedOnTheWay) {
  const RefPtr<Enemy> healer = spawn(kHealerKind, 300.0f);
  const RefPtr<Enemy> living = hurtAllyAt(400.0f);
  const RefPtr<Enemy> dying = hurtAllyAt(200.0f);
  const RefPtr<Enemy> farAway = hurtAllyAt(700.0f);
  ASSERT_TRUE(healer && living && dying && farAway);
  run(0.02f);
  EnemyActionCure* cure = actionOf<EnemyActionCure>(*healer);
  ASSERT_TRUE(cure);
  EXPECT_EQ(cure->cureAmount(*living), 250);

  cure->onFrameEvent(nullptr, "cure_1", 0, 0);
  ASSERT_EQ(cure->getFlights().size(), 2u);  // not to the one out of range
  // Holding a reference keeps the particle alive after its flight is dropped, so its parent can
  // still be checked at the end.
  const RefPtr<engine::ParticleSystemQuad> particle = cure->getFlights().front();
  EXPECT_EQ(particle->getParent(), healer->getParent());
  EXPECT_EQ(living->getHp(), 500);  // nothing before the particle arrives
  {
    testing_support::LogCapture quiet;
    // Kills the ally while its particle is in flight, as 5000 is far above its 500 health.
    dying->underAttack(5000, nullptr, AttackNature(), 0, 0, 0.0f);
  }
  ASSERT_TRUE(dying->isDead());
  // Noted after the death, so the later check shows that the arriving particle added nothing to
  // it.
  const int dyingHp = dying->getHp();
  run(1.0f);
  // 500 plus a quarter of 1000.
  EXPECT_EQ(living->getHp(), 750);
  EXPECT_EQ(dying->getHp(), dyingHp);
  EXPECT_EQ(farAway->getHp(), 500);
  EXPECT_TRUE(cure->getFlights().empty());
  EXPECT_EQ(particle->getParent(), nullptr);
}

TEST_F(EnemyActionCureTest, AParticleThatDoesNotLoadIsLeftOutAndTheAllyHealedAtOnce) {
  const RefPtr<Enemy> healer = spawn(kHealerKind, 300.0f);
  const RefPtr<Enemy> ally = hurtAllyAt(400.0f);
  ASSERT_TRUE(healer && ally);
  run(0.02f);
  EnemyActionCure* cure = actionOf<EnemyActionCure>(*healer);
  ASSERT_TRUE(cure);
  // The path is changed before the frame event, because the event is what loads the particle.
  cure->getCureInfo()->getAddParticleInfo()->setResPath("particle/no_such_cure.plist");
  testing_support::LogCapture log;
  cure->onFrameEvent(nullptr, "cure", 0, 0);
  EXPECT_TRUE(cure->getFlights().empty());
  // No frame runs between the event and this check, so the cure was given within the event itself.
  EXPECT_EQ(ally->getHp(), 750);
  EXPECT_TRUE(log.contains("no_such_cure.plist\" does not load"));
}

TEST_F(EnemyActionCureTest, TheSecondArmatureFollowsItsOwnerUntilItsDeathEnds) {
  const RefPtr<Enemy> owner = spawn(kShadowedKind, 300.0f);
  ASSERT_TRUE(owner);
  run(0.05f);
  auto* shadow = actionOf<EnemyActionAddArmature>(*owner);
  ASSERT_TRUE(shadow);
  EXPECT_TRUE(shadow->getIsStatic());
  // It cannot be started like other behaviours; it accompanies its owner without being the current
  // action.
  EXPECT_FALSE(shadow->actionStart());
  // The reference keeps the container valid for the checks after it has been taken off the map.
  const RefPtr<engine::Node> container = shadow->getExtraContainer();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->getParent(), owner->getParent());
  // The 2 is the offsetZOrder of the row written in SetUp, counted from the player's character and
  // not from the owner.
  EXPECT_EQ(container->getLocalZOrder(), battle->getUserRoleNode()->getLocalZOrder() + 2);
  EXPECT_EQ(container->getPosition(), owner->getPosition());
  EXPECT_FLOAT_EQ(container->getScaleX(), owner->getScaleX());

  // Only the owner is told to play; the second armature must pick up the movement by itself.
  ASSERT_TRUE(owner->playAnimation("walk", 0, 0));
  EXPECT_EQ(shadow->getExtraArmature()->getAnimation()->getCurrentMovementID(), "walk");

  {
    testing_support::LogCapture quiet;
    owner->underAttack(owner->getMaxHp() * 3, nullptr, AttackNature(), 0, 0, 0.0f);
  }
  ASSERT_TRUE(owner->isDead());
  EXPECT_EQ(container->getParent(), owner->getParent());  // until the death movement ends
  // Gives the death movement time to end, which is when the container is removed and hidden.
  run(1.0f);
  EXPECT_EQ(container->getParent(), nullptr);
  EXPECT_FALSE(container->isVisible());
}

}  // namespace
