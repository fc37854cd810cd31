// What a hit does to a bullet under the sample behaviours: the collision flags (hurt, through,
// bomb, pierce the terrain) against a role, the terrain or an obstacle and the screen edge, and
// the blast that follows, with and without a loop phase, on the enemies and the obstacles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BulletFixture.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/Trigger.h"
#include "Service/Trigger/TriggerAction.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/armature/Armature.h"

namespace {

std::vector<engine::Node*>& explodedBullets() {
  static std::vector<engine::Node*> seen;
  return seen;
}

}  // namespace

// Notes the target of every explosion event.
class BulletExplosionProbe : public TriggerAction {
  DECLARE_CLASS(BulletExplosionProbe)
 public:
  void exec(GameEvent* event) override { explodedBullets().push_back(event->getTarget()); }
};
IMPLEMENT_CLASS(BulletExplosionProbe)

namespace {

using bullet_fixture::addBehaviour;
using bullet_fixture::HitRole;
using bullet_fixture::hitRoleAt;
using bullet_fixture::Kind;
using bullet_fixture::kStep;
using bullet_fixture::whole;
using engine::RefPtr;

// The sample blasts: 1 plays a start, a loop of half a second and an end; 2 only the end.
constexpr int kLoopingBlast = 1;
constexpr int kOneOffBlast = 2;

struct Flags {
  int id;
  int hurt;
  int through;
  int bomb;
  int pierceShape;
};
constexpr Flags kHurts = {9401, 1, 0, 0, 0};
constexpr Flags kThrough = {9402, 1, 1, 0, 0};
constexpr Flags kBombs = {9403, 1, 0, 1, 0};
constexpr Flags kBombsThrough = {9404, 1, 1, 1, 0};
constexpr Flags kPierces = {9405, 1, 0, 0, 1};

// A kind of those flags; one that bombs carries the one-off blast first.
Kind kindOf(const Flags& flags) {
  return flags.bomb
             ? Kind{flags.id, 0, 0, "", "bullet_grenade", 80, "BulletBombAction", kOneOffBlast}
             : Kind{flags.id, 0, 0, "", "bullet_pistol", 40, "BulletCollisionAction", flags.id};
}

void addFlags(const Flags& flags) {
  bullet_fixture::execInfo(
      "INSERT OR REPLACE INTO BulletCollisionInfo (id, hurt, through, bomb, pierceShape) "
      "VALUES (?1, ?2, ?3, ?4, ?5)",
      {whole(flags.id), whole(flags.hurt), whole(flags.through), whole(flags.bomb),
       whole(flags.pierceShape)});
  bullet_fixture::addKind(kindOf(flags));
  if (flags.bomb)
    addBehaviour(flags.id, flags.id * 10 + 1, "BulletCollisionAction", flags.id);
}

// Blasting kinds on the grenade's armature, whose blast bone's bodies reach 45 around the
// bullet: "onCollision" at frame 4 of the start, 0 and 10 of the loop, 2 and 6 of the end.
constexpr Kind kLoopingGrenade = {9411,         0, 0, "", "bullet_grenade", 80, "BulletBombAction",
                                  kLoopingBlast};
constexpr Kind kOneOffGrenade = {9412,        0, 0, "", "bullet_grenade", 80, "BulletBombAction",
                                 kOneOffBlast};

enum class Outcome { kPasses, kEnds, kExplodes };

class BulletHitRulesTest : public bullet_fixture::BulletTest {
 protected:
  void SetUp() override {
    BulletTest::SetUp();
    for (const Flags& flags : {kHurts, kThrough, kBombs, kBombsThrough, kPierces}) addFlags(flags);
    for (const Kind& kind : {kLoopingGrenade, kOneOffGrenade}) {
      bullet_fixture::addKind(kind);
      addBehaviour(kind.id, kind.id * 10 + 1, "BulletCollisionAction", kBombs.id);
    }
    explodedBullets().clear();
    row_ = RefPtr<TriggerInfo>(
        ClassFactory::getInstance()->getClassByName<TriggerInfo>(TriggerInfo::CLAZZ));
    row_->setId(940100);
    row_->setEventType(GameEventTypes::kBulletExploded);
    row_->setActionName(BulletExplosionProbe::CLAZZ);
    row_->setTargetId(-1);
    row_->setConditionLambda("1 = 1");
    TriggerService::getInstance()->registerTrigger(Trigger::create(row_.get()));
  }
  void TearDown() override {
    TriggerService::getInstance()->removeTrigger(row_.get());
    BulletTest::TearDown();
  }

  static Outcome outcomeOf(const BulletBaseSprite& bullet) {
    if (bullet.getBombing())
      return Outcome::kExplodes;
    return bullet.getReached() ? Outcome::kEnds : Outcome::kPasses;
  }
  // A crate of much health standing at (x, y) in the battle's obstacles.
  static RefPtr<ObstaclesBase> crateAt(float x, float y, int hp) {
    const engine::ValueMap properties = {
        {"x", engine::Value(x)}, {"y", engine::Value(y)}, {"hp", engine::Value(hp)}};
    testing_support::LogCapture quiet;
    RefPtr<ObstaclesBase> crate(ObstaclesBase::createById(1, properties));
    EXPECT_TRUE(crate);
    if (crate)
      game()->getObstacles().pushBack(crate.get());
    return crate;
  }
  // Frames of the bullet's armature and flight until it ends, at most `frames`.
  static void playOut(BulletBaseSprite& bullet, int frames) {
    for (int frame = 0; frame < frames && !bullet.getReached(); ++frame) {
      bullet.getMain()->advance(kStep);
      bullet.move(kStep);
    }
  }

  RefPtr<TriggerInfo> row_;
};

TEST_F(BulletHitRulesTest, TheCollisionFlagsDecideWhetherAHitPassesEndsOrExplodesAndShowsASpark) {
  enum class Met { kRole, kTerrain, kScreenEdge };
  struct Case {
    const char* what;
    Flags flags;
    Met met;
    Outcome outcome;
    bool ownSpark;
  };
  const Case cases[] = {
      {"hurt, a role", kHurts, Met::kRole, Outcome::kEnds, false},
      {"hurt, terrain", kHurts, Met::kTerrain, Outcome::kEnds, true},
      {"hurt, the edge", kHurts, Met::kScreenEdge, Outcome::kEnds, true},
      {"through, a role", kThrough, Met::kRole, Outcome::kPasses, false},
      {"through, terrain", kThrough, Met::kTerrain, Outcome::kEnds, false},
      {"through, the edge", kThrough, Met::kScreenEdge, Outcome::kEnds, false},
      {"bomb, a role", kBombs, Met::kRole, Outcome::kExplodes, false},
      {"bomb, terrain", kBombs, Met::kTerrain, Outcome::kExplodes, false},
      {"bomb, the edge", kBombs, Met::kScreenEdge, Outcome::kExplodes, false},
      {"bomb and through, a role", kBombsThrough, Met::kRole, Outcome::kPasses, false},
      {"bomb and through, terrain", kBombsThrough, Met::kTerrain, Outcome::kExplodes, false},
      {"bomb and through, the edge", kBombsThrough, Met::kScreenEdge, Outcome::kExplodes, false},
      {"pierce, a role", kPierces, Met::kRole, Outcome::kEnds, false},
      {"pierce, terrain", kPierces, Met::kTerrain, Outcome::kPasses, false},
      {"pierce, the edge", kPierces, Met::kScreenEdge, Outcome::kEnds, false},
  };
  for (const Case& c : cases) {
    const RefPtr<HitRole> role = hitRoleAt(200, 170);
    const RefPtr<BulletBaseSprite> bullet = fire(kindOf(c.flags), 210, 200, 0, 10);
    ASSERT_TRUE(bullet) << c.what;
    bullet->onCollision(c.met == Met::kRole ? role.get() : nullptr, c.met == Met::kScreenEdge);
    EXPECT_EQ(outcomeOf(*bullet), c.outcome) << c.what;
    EXPECT_EQ(role->taken.size(), c.met == Met::kRole ? 1u : 0u) << c.what;
    EXPECT_EQ(shownSpark(*bullet) != nullptr, c.ownSpark) << c.what;
    EXPECT_EQ(explodedBullets().size(), c.outcome == Outcome::kExplodes ? 1u : 0u) << c.what;
    explodedBullets().clear();
  }
}

TEST_F(BulletHitRulesTest, ALoopingBlastHurtsAtEachOfItsFramesAndAOneOffBlastOnce) {
  struct Case {
    const char* what;
    Kind kind;
  };
  for (const Case& c : {Case{"looping", kLoopingGrenade}, Case{"one-off", kOneOffGrenade}}) {
    const RefPtr<HitRole> enemy = hitRoleAt(190, 170);
    game()->getEnemys().clear();
    game()->getEnemys().pushBack(enemy.get());
    game()->getObstacles().clear();
    constexpr int kHealth = 1000000;
    const RefPtr<ObstaclesBase> crate = crateAt(195, 180, kHealth);
    const RefPtr<BulletBaseSprite> bullet = fire(c.kind, 200, 200, 0, 10);
    ASSERT_TRUE(bullet && crate) << c.what;

    bullet->onCollision(nullptr, false);
    ASSERT_TRUE(bullet->getBombing()) << c.what;
    playOut(*bullet, 300);
    EXPECT_TRUE(bullet->getReached()) << c.what;

    // Every blast frame gives the crate 2000, whatever the shooter's attack.
    const int blastFrames = (kHealth - crate->getHp()) / 2000;
    EXPECT_EQ((kHealth - crate->getHp()) % 2000, 0) << c.what;
    ASSERT_FALSE(enemy->taken.empty()) << c.what;
    if (c.kind.id == kLoopingGrenade.id) {
      // Each frame of the start and the loop hurts; of the end's two frames only the first.
      EXPECT_GE(blastFrames, 5) << c.what;
      EXPECT_EQ(static_cast<int>(enemy->taken.size()), blastFrames - 1) << c.what;
    } else {
      EXPECT_EQ(blastFrames, 2) << c.what;
      EXPECT_EQ(enemy->taken.size(), 1u) << c.what;
    }
    for (const HitRole::Taken& taken : enemy->taken) {
      EXPECT_EQ(taken.weaponType, AttackNature::WEAPON_GRENADE) << c.what;
      EXPECT_EQ(taken.damage, 100 + AttackNature::WEAPON_GRENADE) << c.what;
    }
    EXPECT_EQ(explodedBullets(), std::vector<engine::Node*>{bullet.get()}) << c.what;
    explodedBullets().clear();
  }
}

}  // namespace
