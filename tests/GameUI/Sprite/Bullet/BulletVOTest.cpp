// The shot descriptor: its start at the owner's box, the owner's facing for angle -1, the
// owner kept by the handle of its life, the standard templates, shots without an owner and the
// count lines.
#include "GameUI/Sprite/Bullet/BulletVO.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// Checks what a shot descriptor takes from its shooter and what it still knows of that shooter
// later. The fixture builds one sprite with a fixed box, and shot() makes descriptors for it in
// which just the angle varies, so a test can change the shooter first and then read the result
// back. Shooter gives the tests a public way to set the facing.
class Shooter : public RoleBaseSprite {
 public:
  void face(float degrees) { setAttDirection(degrees); }
};

class BulletVOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shooter = engine::makeRef<Shooter>();
    shooter->setPosition(100, 40);
    shooter->setContentSize(engine::Size(60, 80));
    // With the anchor ignored, the position is the lower left corner: the box spans x 100 to 160
    // and y 40 to 120, so its centre is (130, 80).
    shooter->ignoreAnchorPointForPosition(true);
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  engine::RefPtr<BulletVO> shot(float angle) {
    return BulletVO::create(shooter.get(), angle, 8, 65, 65, 3, 1, 2, 900, 1.5f);
  }

  engine::RefPtr<Shooter> shooter;
};

TEST_F(BulletVOTest, AShotStartsAboveTheCentreOfItsOwnersBox) {
  engine::RefPtr<BulletVO> vo = shot(30);
  ASSERT_TRUE(vo);
  EXPECT_EQ(vo->getOwner(), shooter.get());
  EXPECT_FLOAT_EQ(vo->getStartX(), 130);
  // The centre's y of 80 plus a fixed 30. The offsets of 65 are not added to the start; they are
  // read back as given.
  EXPECT_FLOAT_EQ(vo->getStartY(), 80 + 30);
  EXPECT_FLOAT_EQ(vo->getAngle(), 30);
  EXPECT_FLOAT_EQ(vo->getSpeed(), 8);
  EXPECT_FLOAT_EQ(vo->getOffsetX(), 65);
  EXPECT_FLOAT_EQ(vo->getOffsetY(), 65);
  EXPECT_EQ(vo->getBulletId(), 3);
  EXPECT_EQ(vo->getBombBodyLevel(), 1);
  EXPECT_EQ(vo->getFlyBodyLevel(), 2);
  EXPECT_FLOAT_EQ(vo->getRange(), 900);
  EXPECT_FLOAT_EQ(vo->getScale(), 1.5f);
  EXPECT_EQ(vo->getDamagePercent(), 100);
  EXPECT_TRUE(vo->getBulletClass().empty());
}

TEST_F(BulletVOTest, OnlyAnAngleOfExactlyMinusOneTakesTheOwnersFacing) {
  struct Case {
    float facing;
    float angle;
    float expected;
  };
  // -1.5 stays -1.5, so a negative angle alone does not call for the facing, and 0 stays 0
  // although the owner faces 180.
  const Case cases[] = {{180, -1, 180}, {0, -1, 0}, {180, -1.5f, -1.5f}, {180, 0, 0}};
  for (const Case& c : cases) {
    shooter->face(c.facing);
    EXPECT_FLOAT_EQ(shot(c.angle)->getAngle(), c.expected) << c.facing << ", " << c.angle;
  }
}

TEST_F(BulletVOTest, TheOwnerIsKeptByTheHandleOfItsLifeNotByAReference) {
  // Taken before the descriptor exists, so the equal count afterwards shows that making it adds no
  // reference.
  const unsigned alone = shooter->getReferenceCount();
  engine::RefPtr<BulletVO> vo = shot(0);
  EXPECT_EQ(shooter->getReferenceCount(), alone);
  EXPECT_EQ(vo->getOwner(), shooter.get());
  vo->setOwner(nullptr);
  EXPECT_EQ(vo->getOwner(), nullptr);
  vo->setOwner(shooter.get());
  EXPECT_EQ(vo->getOwner(), shooter.get());

  shooter->renewLife();  // a new life of the sprite is another fighter
  EXPECT_EQ(vo->getOwner(), nullptr);
  // Set again, the owner is known by its new life, so the null after the next step comes from its
  // destruction and not from the renewal.
  vo->setOwner(shooter.get());
  shooter = nullptr;
  EXPECT_EQ(vo->getOwner(), nullptr) << "a destroyed owner is nobody";
}

TEST_F(BulletVOTest, TheStandardTemplatesFaceWithTheirOwnFigures) {
  // A facing other than 0 shows that the templates really read it; an angle merely left at 0 would
  // fail.
  shooter->face(180);
  struct Case {
    const char* what;
    engine::RefPtr<BulletVO> vo;
    float speed, offsetX, offsetY;
    int bulletId;
  };
  // The gun takes its speed from the caller, here 12, while the laser and the flame bring their
  // own.
  const Case cases[] = {
      {"gun", BulletVO::createGunTemplate(shooter.get(), 12), 12, 65, 65, 1},
      {"laser", BulletVO::createLaserTemplate(shooter.get()), 20, 60, -60, 1},
      {"flame", BulletVO::createFlameTemplate(shooter.get()), 0, 0, 0, 122},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.vo) << c.what;
    EXPECT_FLOAT_EQ(c.vo->getAngle(), 180) << c.what;
    EXPECT_FLOAT_EQ(c.vo->getSpeed(), c.speed) << c.what;
    EXPECT_FLOAT_EQ(c.vo->getOffsetX(), c.offsetX) << c.what;
    EXPECT_FLOAT_EQ(c.vo->getOffsetY(), c.offsetY) << c.what;
    EXPECT_EQ(c.vo->getBulletId(), c.bulletId) << c.what;
    EXPECT_FLOAT_EQ(c.vo->getRange(), 1200) << c.what;
    EXPECT_FLOAT_EQ(c.vo->getScale(), 1) << c.what;
    EXPECT_EQ(c.vo->getBombBodyLevel(), 0) << c.what;
    EXPECT_EQ(c.vo->getFlyBodyLevel(), 0) << c.what;
  }
}

TEST_F(BulletVOTest, AShotWithoutAnOwnerIsSkippedAndLogged) {
  testing_support::LogCapture log;
  EXPECT_FALSE(BulletVO::create(nullptr, -1, 8, 65, 65, 7, 0, 0, 900, 1));
  EXPECT_FALSE(BulletVO::createGunTemplate(nullptr, 8));
  EXPECT_TRUE(log.contains("without an owner is skipped"));

  // Made directly, it does not reach for the missing owner either.
  engine::RefPtr<BulletVO> direct =
      engine::makeRef<BulletVO>(nullptr, -1, 8, 65, 65, 7, 0, 0, 900, 1);
  // Without an owner, -1 finds no facing to take and the angle becomes 0.
  EXPECT_EQ(direct->getStartX(), 0.0f);
  EXPECT_EQ(direct->getAngle(), 0.0f);
}

TEST_F(BulletVOTest, ConstructionsAndDestructionsAreCountedInTheLog) {
  testing_support::LogCapture log;
  // The returned reference is dropped at the end of this statement, so the descriptor is made and
  // destroyed before the lines are counted.
  shot(0);
  const auto& lines = log.lines();
  int made = 0;
  int gone = 0;
  for (const std::string& line : lines) {
    // The destruction has to be looked for first: its text also contains "BulletVO " and would
    // otherwise count as a construction.
    if (line.find("~BulletVO ") != std::string::npos)
      ++gone;
    else if (line.find("BulletVO ") != std::string::npos)
      ++made;
  }
  EXPECT_EQ(made, 1);
  EXPECT_EQ(gone, 1);
  engine::RefPtr<BulletVO> filler = engine::makeRef<BulletVO>();
  EXPECT_EQ(filler->getOwner(), nullptr);
  EXPECT_EQ(filler->getDamagePercent(), 100);
}

}  // namespace
