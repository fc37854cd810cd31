// The flight of debris: gravity, the bounce on the ground, settling (on the ground at rest, or
// fallen out of the level) with its fade and return to the pool, and the throws the kinds set
// up (casings by kind, blood and body parts by throw strength and hit angle).
#include "GameUI/Sprite/Element/ElementMoveSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Element/ElementShellSprite.h"

namespace {

using debris_testing::kInTheAirY;
using debris_testing::kOnGroundY;

constexpr float kStep = 1.0f / 60.0f;

class ElementMoveSpriteTest : public debris_testing::DebrisFixture {};

TEST_F(ElementMoveSpriteTest, AStepFallsBouncesOnTheGroundAndSettlesWhenAtRestOrFallenOut) {
  struct Case {
    const char* what;
    float y;
    float vy;
    float vyAfter;
    bool settles;
  };
  const Case cases[] = {
      {"thrown at 0.3 onto the ground", kOnGroundY, 0.3f, 0.1f, true},
      {"landing at -6 a frame", kOnGroundY, -5.5f, 3.0f, false},
      {"in the air", kInTheAirY, 0.3f, -0.2f, false},
      {"fallen out of the level", -5000.0f, -1000.0f, -1000.5f, true},
  };
  for (const Case& c : cases) {
    ElementMoveSprite* piece = thrown(body(400.0f, c.y));
    ASSERT_NE(piece, nullptr) << c.what;
    piece->setThrow(0.0f, 0.0f, 0.0f, c.vy);
    piece->move(kStep);
    EXPECT_FLOAT_EQ(piece->getVy(), c.vyAfter) << c.what;
    EXPECT_EQ(piece->isSettling(), c.settles) << c.what;
    EXPECT_EQ(game()->getRemoveArray().contains(piece), c.settles) << c.what;
    game()->getElementMoveSprites().eraseObject(piece);
    game()->getRemoveArray().clear();
  }
}

TEST_F(ElementMoveSpriteTest, ASettledPieceLeavesTheListFadesInHalfASecondAndGoesBackToThePool) {
  ElementMoveSprite* piece = thrown(body(400.0f, kOnGroundY));
  ASSERT_NE(piece, nullptr);
  piece->setThrow(0.0f, 0.0f, 0.0f, 0.3f);
  piece->move(kStep);
  ASSERT_TRUE(piece->isSettling());
  game()->gameLogic(kStep);  // the frame's flush takes it out of the debris list
  EXPECT_FALSE(game()->getElementMoveSprites().contains(piece));

  const float lastY = piece->getY();
  frames(15);
  EXPECT_GT(piece->getDisplay()->getOpacity(), 0);
  EXPECT_LT(piece->getDisplay()->getOpacity(), 255);
  EXPECT_EQ(piece->getParent(), mapLayer.get());
  piece->move(kStep);  // a settling piece moves no more
  EXPECT_FLOAT_EQ(piece->getY(), lastY);

  frames(16);
  EXPECT_EQ(piece->getParent(), nullptr);
  EXPECT_FALSE(piece->isVisible());
  EXPECT_GE(DropElementSprite::_objecPool->getIdleCount("ElementBodySprite_Element_Body"), 1);

  // Taken out again (the last one put back) it starts afresh: visible, opaque, in the air.
  ElementMoveSprite* again = thrown(body(400.0f, kInTheAirY));
  EXPECT_EQ(again, piece);
  EXPECT_TRUE(again->isVisible());
  EXPECT_FALSE(again->isSettling());
  EXPECT_EQ(again->getDisplay()->getOpacity(), 255);
}

TEST_F(ElementMoveSpriteTest, APieceLeftSettlingWhenTheBattleEndsStillGoesBackToThePool) {
  ElementMoveSprite* piece = thrown(body(400.0f, kOnGroundY));
  ASSERT_NE(piece, nullptr);
  piece->setThrow(0.0f, 0.0f, 0.0f, 0.3f);
  piece->move(kStep);
  ASSERT_TRUE(piece->isSettling());
  mapLayer->removeFromParent();  // the battle's layers leave before the fade ends
  EXPECT_EQ(DropElementSprite::_objecPool->getIdleCount("ElementBodySprite_Element_Body"), 1);
}

// The same piece settling again and again, one of its fades cut short by the battle's layers
// leaving: each settling fades it out and puts it back, the one put back coming out next.
TEST_F(ElementMoveSpriteTest, APieceFadesAndGoesBackEachTimeItSettles) {
  struct Round {
    const char* what;
    bool layersLeave;
  };
  const Round rounds[] = {{"the first settling", false},
                          {"a fade cut short", true},
                          {"a settling after the cut", false}};
  ElementMoveSprite* first = nullptr;
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.what);
    ElementMoveSprite* piece = thrown(body(400.0f, kOnGroundY));
    ASSERT_NE(piece, nullptr);
    if (!first)
      first = piece;
    EXPECT_EQ(piece, first);
    piece->setThrow(0.0f, 0.0f, 0.0f, 0.3f);
    piece->move(kStep);
    ASSERT_TRUE(piece->isSettling());
    game()->gameLogic(kStep);
    if (round.layersLeave) {
      frames(10);
      mapLayer->removeFromParent();
      // The layer is let go with what it held; the next battle's layer enters.
      piece->removeFromParent();
      director->getRunningScene()->addChild(mapLayer.get());
    } else {
      frames(31);
      EXPECT_EQ(piece->getDisplay()->getOpacity(), 0);
      EXPECT_EQ(piece->getParent(), nullptr);
    }
    EXPECT_FALSE(piece->isSettling());
    EXPECT_EQ(DropElementSprite::_objecPool->getIdleCount("ElementBodySprite_Element_Body"), 1);
  }
}

TEST_F(ElementMoveSpriteTest, InTheAirAPieceMovesAlongItsThrowAndTurns) {
  ElementMoveSprite* piece = thrown(body(400.0f, kInTheAirY));
  ASSERT_NE(piece, nullptr);
  // The speed along the direction moves it sideways only; the vertical speed carries it up.
  piece->setThrow(4.0f, 0.0f, 1.5f, 2.0f);
  piece->move(2.0f * kStep);  // two frames' worth
  EXPECT_NEAR(piece->getX(), 400.0f + 2.0f * 4.0f + 2.0f * 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(piece->getVy(), 1.0f);
  EXPECT_NEAR(piece->getY(), kInTheAirY + 2.0f * 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(piece->getPositionY(), piece->getY());
  EXPECT_FLOAT_EQ(piece->getDisplay()->getRotation(), ElementMoveSprite::kTurnDegrees);
}

TEST_F(ElementMoveSpriteTest, ACasingFliesUpAndToTheSideItsKindGives) {
  struct Case {
    int kind;
    float direction;
    bool left;
  };
  const Case cases[] = {{1, 120.0f, true}, {0, 60.0f, false}, {2, 60.0f, false}};
  for (const Case& c : cases) {
    for (int throwNumber = 0; throwNumber < 20; ++throwNumber) {
      auto* shell = thrown<ElementShellSprite>(DropElementVO(
          ElementShellSprite::CLAZZ, 400.0f, kInTheAirY, c.kind, 0, 0, 0, 0, 0.0f, ""));
      ASSERT_NE(shell, nullptr);
      EXPECT_EQ(shell->getDirection(), c.direction) << c.kind;
      EXPECT_GE(shell->getSpeed(), 4.0f);
      EXPECT_LE(shell->getSpeed(), 7.9f + 1e-5f);
      EXPECT_GE(shell->getVy(), 3.0f);
      EXPECT_LE(shell->getVy(), 5.9f + 1e-5f);
      shell->move(kStep);
      EXPECT_EQ(shell->getX() < 400.0f, c.left) << c.kind;
      EXPECT_GT(shell->getY(), kInTheAirY) << c.kind;
      game()->getElementMoveSprites().eraseObject(shell);
      shell->removeFromParent();
      DropElementSprite::putDropToPool(shell);
    }
  }
}

TEST_F(ElementMoveSpriteTest, BloodAndBodyPartsAreThrownAtTheSpeedsOfTheirStrength) {
  struct Case {
    const char* name;
    int deathLevel;
    float lowest;
    float highest;
  };
  const Case cases[] = {
      {"ElementBloodSprite_beiji_xue_1", 0, 2.5f, 6.4f},
      {"ElementBloodSprite_beiji_xue_1", 5, 10.0f, 13.9f},
      {"ElementBodySprite_Element_Body", 0, 5.2f, 11.1f},
      {"ElementBodySprite_Element_Body", 5, 9.2f, 15.1f},
  };
  for (const Case& c : cases) {
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int throwNumber = 0; throwNumber < 600; ++throwNumber) {
      ElementMoveSprite* piece =
          thrown(DropElementVO(c.name, 400.0f, kInTheAirY, 0, 0, 20, c.deathLevel, 0, 0.0f, ""));
      ASSERT_NE(piece, nullptr) << c.name;
      lowest = std::min(lowest, piece->getSpeed());
      highest = std::max(highest, piece->getSpeed());
      const float lift = std::sin(piece->getDirection() * 3.14159265f / 180.0f) * piece->getSpeed();
      EXPECT_NEAR(piece->getVy(), lift + ElementMoveSprite::kThrowLift, 1e-4f);
      EXPECT_TRUE(piece->getDisplay()->getAnimation()->isPause()) << c.name;
      game()->getElementMoveSprites().eraseObject(piece);
      piece->removeFromParent();
      DropElementSprite::putDropToPool(piece);
    }
    EXPECT_FLOAT_EQ(lowest, c.lowest) << c.name << " at " << c.deathLevel;
    EXPECT_FLOAT_EQ(highest, c.highest) << c.name << " at " << c.deathLevel;
  }
}

TEST_F(ElementMoveSpriteTest, AHitFromBehindOnTheLeftPushesThePieceBackAndMostlyToItsSide) {
  struct Case {
    const char* name;
    float angle;
    float vx;
    float lowestDirection;
    float highestDirection;
  };
  // Fly-body level 10. The angles of the hit side's half: 90 to 269, or -90 to 89 (kept in 0
  // to 360, so 0 to 89 and 270 to 359).
  const Case cases[] = {
      {"ElementBloodSprite_beiji_xue_2", 180.0f, -9.0f, 90.0f, 269.0f},
      {"ElementBloodSprite_beiji_xue_2", -180.0f, -9.0f, 90.0f, 269.0f},
      {"ElementBloodSprite_beiji_xue_2", 0.0f, 18.0f, 270.0f, 449.0f},
      {"ElementBloodSprite_beiji_xue_2", 90.0f, 18.0f, 270.0f, 449.0f},
      {"ElementBodySprite_Element_Body", 200.0f, -10.0f, 90.0f, 269.0f},
      {"ElementBodySprite_Element_Body", 630.0f, 10.0f, 270.0f, 449.0f},
  };
  for (const Case& c : cases) {
    int onTheHitSide = 0;
    const int throws = 400;
    for (int throwNumber = 0; throwNumber < throws; ++throwNumber) {
      ElementMoveSprite* piece =
          thrown(DropElementVO(c.name, 400.0f, kInTheAirY, 0, 0, 20, 0, 10, c.angle, ""));
      ASSERT_NE(piece, nullptr);
      EXPECT_FLOAT_EQ(piece->getVx(), c.vx) << c.name << " " << c.angle;
      EXPECT_GE(piece->getDirection(), 0.0f);
      EXPECT_LT(piece->getDirection(), 360.0f);
      // Directions below 90 count as past 360 for the half ahead.
      const float direction = piece->getDirection() < 90.0f && c.lowestDirection > 90.0f
                                  ? piece->getDirection() + 360.0f
                                  : piece->getDirection();
      if (direction >= c.lowestDirection && direction <= c.highestDirection)
        ++onTheHitSide;
      game()->getElementMoveSprites().eraseObject(piece);
      piece->removeFromParent();
      DropElementSprite::putDropToPool(piece);
    }
    // Half the throws go anywhere (so half of those land on the side as well): about 75 %.
    EXPECT_GT(onTheHitSide, throws * 65 / 100) << c.name << " " << c.angle;
    EXPECT_LT(onTheHitSide, throws * 85 / 100) << c.name << " " << c.angle;
  }
}

}  // namespace
