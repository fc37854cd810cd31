// What the bullet tests share: stage 11's battle running (the character base's fixture, whose
// armature "role_fixture" the targets wear) with a map layer for the bullets, a shooter of the
// player's side whose attack for a weapon type is 100 + the type, targets that record the hits
// they take, and bullet kinds of the tests' own, each with its behaviour rows.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Bullet/EndedBullets.h"
#include "GameUI/Sprite/Role/RoleFixture.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace bullet_fixture {

using engine::Rect;
using engine::RefPtr;
using engine::Vec2;

constexpr float kStep = 1.0f / 60.0f;

// A kind of the tests: its flight figures, armature and first behaviour.
struct Kind {
  int id;
  float gravity;
  float acceleration;
  const char* placement;
  const char* res;
  int outScene;
  const char* behaviour;
  int actionId;
};

inline SqlValue whole(int value) {
  return SqlValue(std::int64_t{value});
}

inline void execInfo(const std::string& sql, const std::vector<SqlValue>& values) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, values, true, false)) << sql;
}

// One more behaviour of a kind, in row order by `row`.
inline void addBehaviour(int kindId, int row, const std::string& name, int actionId) {
  execInfo(
      "INSERT OR REPLACE INTO BulletHaveActionInfo (id, bulletId, bulletActionName, actionId) "
      "VALUES (?1, ?2, ?3, ?4)",
      {whole(row), whole(kindId), SqlValue(name), whole(actionId)});
}

// The kind's row and its first behaviour (row id kind id x 10).
inline void addKind(const Kind& kind) {
  execInfo(
      "INSERT OR REPLACE INTO BulletInfo (id, gravity, acceleration, weaponType, natureType, "
      "placementAnm, res, c_desc, streakImg, outScene, pubRes, flipY) "
      "VALUES (?1, ?2, ?3, 1, 0, ?4, ?5, '', '', ?6, '', 0)",
      {whole(kind.id), SqlValue(static_cast<double>(kind.gravity)),
       SqlValue(static_cast<double>(kind.acceleration)), SqlValue(std::string(kind.placement)),
       SqlValue(std::string(kind.res)), whole(kind.outScene)});
  addBehaviour(kind.id, kind.id * 10, kind.behaviour, kind.actionId);
}

// A shooter whose attack for a weapon type is 100 + the type.
class Shooter : public OwnerSpriteBase {
 public:
  using OwnerSpriteBase::getAtt;
  int getAtt(AttackNature::WeaponType type) override { return 100 + type; }
};

// A character of the fixture armature that records the hits and knock-backs it takes.
class HitRole : public role_fixture::TestRole {
 public:
  struct Taken {
    int damage;
    OwnerSpriteBase* attacker;
    int weaponType;
    Vec2 point;
  };
  void underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                   int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) override {
    taken.push_back({damage, attacker, nature.getWeaponType(), nature.getHitPoint()});
  }
  bool repulsed(float force, float /*rigidity*/) override {
    forces.push_back(force);
    return true;
  }
  std::vector<Taken> taken;
  std::vector<float> forces;
};

inline RefPtr<HitRole> hitRoleAt(float x, float y) {
  auto role = engine::makeRef<HitRole>();
  EXPECT_TRUE(role->init(role_fixture::kArmature));
  role->setX(x);
  role->setY(y);
  role->setPosition(x, y);
  return role;
}

class BulletTest : public role_fixture::RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    screen_ = engine::Node::create();
    map_ = engine::Node::create();
    game()->setBattleLayers(screen_.get(), map_.get());
    shooter_ = engine::makeRef<Shooter>();
    shooter_->setDtype(BulletBaseSprite::kPlayerSide);
    shooter_->setAttRep(4);
    shooter_->setHitRate(7);
  }
  void TearDown() override {
    EndedBullets::getInstance().destroyAll();
    game()->getAddMoves().clear();
    game()->getMoves().clear();
    game()->getEnemys().clear();
    game()->getObstacles().clear();
    game()->getRemoveArray().clear();
    game()->setBattleLayers(nullptr, nullptr);
    RoleTest::TearDown();
  }

  // A descriptor of the kind by the shooter from (x, y), range 1200 unless given.
  RefPtr<BulletVO> shot(const Kind& kind, float x, float y, float angle, float speed,
                        float range = 1200) {
    RefPtr<BulletVO> descriptor =
        BulletVO::create(shooter_.get(), angle, speed, 0, 0, kind.id, 0, 0, range, 1);
    descriptor->setStartX(x);
    descriptor->setStartY(y);
    return descriptor;
  }
  // The bullet `att` fires for the descriptor.
  RefPtr<BulletBaseSprite> fire(const Kind& kind, float x, float y, float angle, float speed,
                                float range = 1200) {
    return RefPtr<BulletBaseSprite>(BulletBaseSprite::att(*shot(kind, x, y, angle, speed, range)));
  }
  // The bullet's own spark while it shows, else null.
  static const engine::ParticleSystemQuad* shownSpark(const BulletBaseSprite& bullet) {
    for (engine::Node* child : bullet.getChildren()) {
      auto* spark = dynamic_cast<const engine::ParticleSystemQuad*>(child);
      if (spark && spark->isVisible())
        return spark;
    }
    return nullptr;
  }

  RefPtr<engine::Node> screen_;
  RefPtr<engine::Node> map_;
  RefPtr<Shooter> shooter_;
};

}  // namespace bullet_fixture
