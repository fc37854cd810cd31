// The character base's aim and bone hit tests: the arm, head and second-gun bones turned to an
// aim, the shoulder point, and bullets, rectangles and other characters' bones met body by body
// (unhittable bones passed over, a shield sending a bullet back), mirrored while facing left.
#include <gtest/gtest.h>

#include <vector>

#include "GameUI/Sprite/Role/RoleFixture.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleBullet.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

using engine::Rect;
using engine::Vec2;
using role_fixture::makeRole;
using role_fixture::RoleTest;
using role_fixture::TestRole;

// A bullet that only counts the times it is sent back.
class ReversingBullet : public engine::Node, public BattleBullet {
 public:
  void move(float /*dt*/) override {}
  float getMoveSpeed() const override { return 0.0f; }
  int getType() const override { return 0; }
  bool isPlayerSide() const override { return false; }
  void onCollision(engine::Node* /*target*/, bool /*once*/) override {}
  void reverseType() override { ++reversals; }
  bool checkAttOb(int /*obstacleIndex*/) const override { return false; }
  int reversals = 0;
};

// Whether a bullet of that box meets the character, and the times it was sent back.
struct BulletResult {
  bool hit;
  int reversals;
};
BulletResult shoot(TestRole& role, const Rect& bulletBox, bool visible = true) {
  ReversingBullet bullet;
  bullet.setVisible(visible);
  const Rect fighterBox = role.getBoundingBox();
  const bool hit = role.collisionCheck(BulletContact{bullet, bullet, bulletBox, fighterBox});
  return {hit, bullet.reversals};
}

TEST_F(RoleTest, TheAimTurnsTheArmTheHeadPartOfTheWayAndASecondGunOnlyWithOne) {
  struct Case {
    float aim;
    float head;
  };
  const Case cases[] = {{45, 27.81f},   {90, 55.62f},  {135, 152.19f}, {200, 303.6f},
                        {300, 322.92f}, {360, 360.0f}, {0, 0.0f},      {-10, 0.0f}};
  engine::RefPtr<TestRole> role = makeRole();
  role->setcurArmRotation(-1);
  for (const Case& c : cases) {
    role->setArmRotation(c.aim);
    EXPECT_FLOAT_EQ(role->getcurArmRotation(), c.aim);
    EXPECT_FLOAT_EQ(role->getMainBone("G2")->getRotation(), c.aim) << c.aim;
    EXPECT_NEAR(role->getMainBone("tou")->getRotation(), c.head, 1e-3) << c.aim;
    // Without a second gun its bones stay as they are.
    EXPECT_FLOAT_EQ(role->getMainBone("sc_shou")->getRotation(), 0) << c.aim;
  }
  // The same aim again changes nothing, even a bone turned meanwhile.
  role->getMainBone("G2")->setRotation(5);
  role->setArmRotation(-10);
  EXPECT_FLOAT_EQ(role->getMainBone("G2")->getRotation(), 5);
}

TEST_F(RoleTest, TheShoulderIsTheCentreOfItsColliderPlacedAndMirroredLikeTheHitBoxes) {
  engine::RefPtr<TestRole> role = makeRole(100, 200);
  EXPECT_EQ(role->getArmAnchorPoint(false), Vec2(115, 245));
  EXPECT_EQ(role->getArmAnchorPoint(true), Vec2(115, 245));
  role->setScaleX(-1);
  // Mirrored inside the 90 wide box: 10..20 becomes 70..80.
  EXPECT_EQ(role->getArmAnchorPoint(false), Vec2(175, 245));

  engine::RefPtr<TestRole> bare = engine::makeRef<TestRole>();
  EXPECT_EQ(bare->getArmAnchorPoint(false), Vec2(0, -1000));
}

TEST_F(RoleTest, ABulletMeetsTheBodiesItTouchesAndAShieldSendsItBackUnhurt) {
  struct Case {
    const char* what;
    Rect bullet;
    float scaleX;
    bool visible;
    bool hit;
    int reversals;
  };
  // The character stands at (100, 100): body 100..130, unhittable arm 130..160, shield 160..190.
  const Case cases[] = {
      {"on the body", Rect(110, 120, 4, 4), 1, true, true, 0},
      {"on the unhittable arm only", Rect(140, 120, 4, 4), 1, true, false, 0},
      {"on the shield", Rect(170, 120, 4, 4), 1, true, false, 1},
      {"invisible, on the body", Rect(110, 120, 4, 4), 1, false, false, 0},
      {"beside the character", Rect(300, 120, 4, 4), 1, true, false, 0},
      // Facing left the shield is at 100..130 and the body at 160..190.
      {"facing left, where the body was", Rect(110, 120, 4, 4), -1, true, false, 1},
      {"facing left, where the shield was", Rect(170, 120, 4, 4), -1, true, true, 0},
  };
  for (const Case& c : cases) {
    engine::RefPtr<TestRole> role = makeRole();
    role->setScaleX(c.scaleX);
    const BulletResult result = shoot(*role, c.bullet, c.visible);
    EXPECT_EQ(result.hit, c.hit) << c.what;
    EXPECT_EQ(result.reversals, c.reversals) << c.what;
  }
}

TEST_F(RoleTest, EveryDeflectionCallsTheCallbackWithTheRunningCount) {
  engine::RefPtr<TestRole> role = makeRole();
  std::vector<int> counts;
  role->setDeflectCallback([&counts](int count) { counts.push_back(count); });
  for (int shot = 0; shot < 3; ++shot) EXPECT_FALSE(shoot(*role, Rect(170, 120, 4, 4)).hit);
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[1], counts[0] + 1);
  EXPECT_EQ(counts[2], counts[0] + 2);
}

TEST_F(RoleTest, ATurnedRectangleMeetsAHittableBodyWhileTheBattleRuns) {
  struct Case {
    const char* what;
    Rect rect;
    float angle;
    bool hit;
  };
  const Case cases[] = {
      {"on the body", Rect(110, 120, 4, 4), 0, true},
      {"on the unhittable arm", Rect(140, 120, 4, 4), 0, false},
      // A shield does not turn a rectangle back: it is a body like the others.
      {"on the shield", Rect(170, 120, 4, 4), 0, true},
      // A thin bar above the body, upright when turned about its middle.
      {"above, flat", Rect(70, 170, 100, 2), 0, false},
      {"above, turned upright", Rect(65, 170, 100, 2), 90, true},
  };
  engine::RefPtr<TestRole> role = makeRole();
  for (const Case& c : cases)
    EXPECT_EQ(role->collisionCheck(c.rect, c.angle, Vec2(0.5f, 0.5f)), c.hit) << c.what;
  game()->destroy(true);
  EXPECT_FALSE(role->collisionCheck(Rect(110, 120, 4, 4), 0, Vec2(0.5f, 0.5f)));
}

TEST_F(RoleTest, ABoneOfOneCharacterMeetsTheBodiesOfAnother) {
  engine::RefPtr<TestRole> striker = makeRole(100, 100);
  engine::RefPtr<TestRole> target = makeRole(105, 100);
  engine::Bone* shoulder = striker->getMainBone("jianbang1");  // 110..120 x 140..150
  EXPECT_TRUE(striker->collisionCheckWithBoneAndRole(shoulder, target.get()));
  target->setX(300);
  target->setPosition(300, 100);
  EXPECT_FALSE(striker->collisionCheckWithBoneAndRole(shoulder, target.get()));
  EXPECT_FALSE(striker->collisionCheckWithBoneAndRole(striker->getMainBone("tou"), target.get()));
  EXPECT_FALSE(striker->collisionCheckWithBoneAndRole(nullptr, target.get()));
}

}  // namespace
