// The bursts of debris out of enemies and obstacles: which debris each body type throws, from
// where, with which movements and throw; the body parts of a kill; an obstacle's break; a
// gun's casing; and the property that turns the enemies' blood off.
#include "GameUI/Sprite/Element/DebrisBurst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "Model/Config/DebrisInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/FileUtils.h"

namespace {

using engine::Rect;
using engine::Vec2;

// An enemy's box, 40 x 60 standing at (500, 100): its middle is (520, 130).
const Rect kBody(500, 100, 40, 60);

// Reads each throw back from the battle's list of moving pieces. The list keeps its pieces between
// calls, so a test that throws more than once clears it first.
class DebrisBurstTest : public debris_testing::DebrisFixture {
 protected:
  void SetUp() override {
    DebrisFixture::SetUp();
    // The one map layer serves as both battle layers, so the pieces have a parent whichever of the
    // two they are put on.
    game()->setBattleLayers(mapLayer.get(), mapLayer.get());
  }

  struct Piece {
    std::string name;
    Vec2 from;
    std::string movement;
  };
  // The debris list's pieces in order, with where each started and what it plays.
  static std::vector<Piece> thrownPieces() {
    std::vector<Piece> pieces;
    for (engine::Node* node : game()->getElementMoveSprites()) {
      // A wrong type is recorded as a failure and skipped, so the remaining pieces are still read.
      // ASSERT_NE cannot be used here, because it needs a function that returns void.
      auto* piece = dynamic_cast<ElementMoveSprite*>(node);
      EXPECT_NE(piece, nullptr);
      if (!piece)
        continue;
      EXPECT_TRUE(piece->isVisible());
      EXPECT_NE(piece->getParent(), nullptr);
      // The position is copied at once. The tests run no frame between the throw and this call, so
      // it is still the starting point.
      pieces.push_back({piece->getClassName(), piece->getPosition(),
                        piece->getDisplay()->getAnimation()->getCurrentMovementID()});
    }
    return pieces;
  }
};

TEST_F(DebrisBurstTest, AHitKnocksTheDebrisOfItsBodyTypeOut) {
  struct Case {
    int bodyType;
    const char* nameStart;
    const char* movementStart;
    Vec2 from;
  };
  // Flesh and metal start at the point of the hit. Wood ignores it and starts 20 below the middle
  // of the box: (500 + 40 / 2, 130 - 20) = (520, 110).
  const Vec2 hit(505.0f, 150.0f);
  const Case cases[] = {
      {DebrisBurst::FLESH, "ElementBloodSprite_beiji_xue_", "blood_", hit},
      {DebrisBurst::METAL, "ElementBodySprite_beiji_jinshu", "wait_", hit},
      {DebrisBurst::WOOD, "ElementBodySprite_beiji_muxue", "wait_", Vec2(520.0f, 110.0f)},
  };
  for (const Case& c : cases) {
    game()->getElementMoveSprites().clear();
    DebrisBurst::showBloodCell(c.bodyType, 6, hit, kBody, 2);
    const std::vector<Piece> pieces = thrownPieces();
    ASSERT_EQ(pieces.size(), 6u) << c.bodyType;
    for (const Piece& piece : pieces) {
      // rfind() with position 0 finds the text only at the very start, so this checks the prefix
      // and leaves the number at the end open.
      EXPECT_EQ(piece.name.rfind(c.nameStart, 0), 0u) << piece.name;
      EXPECT_EQ(piece.movement.rfind(c.movementStart, 0), 0u) << piece.movement;
      EXPECT_EQ(piece.from, c.from) << c.bodyType;
    }
  }
  game()->getElementMoveSprites().clear();
  // Body type 2 is not one of the three above: nothing is thrown, even with a count of 6.
  DebrisBurst::showBloodCell(2, 6, hit, kBody, 2);
  EXPECT_TRUE(game()->getElementMoveSprites().empty()) << "a body type without debris";
}

TEST_F(DebrisBurstTest, FleshThrowsBothBloodsWithEveryBloodMovement) {
  // The pieces are picked at random. A throw of 200 under the fixture's fixed seed is large enough
  // for both names and all four movements to turn up.
  DebrisBurst::showBloodCell(DebrisBurst::FLESH, 200, Vec2(505.0f, 150.0f), kBody, 0);
  std::vector<std::string> seen;
  for (const Piece& piece : thrownPieces()) {
    for (const std::string& what : {piece.name, piece.movement}) {
      if (std::find(seen.begin(), seen.end(), what) == seen.end())
        seen.push_back(what);
    }
  }
  // Sorting makes the comparison independent of the order in which the random picks first
  // appeared.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"ElementBloodSprite_beiji_xue_1",
                                            "ElementBloodSprite_beiji_xue_2", "blood_1", "blood_2",
                                            "blood_3", "blood_4"}));
}

TEST_F(DebrisBurstTest, AKillThrowsTheSevenBodyPartsFromBelowTheMiddleOfItsBox) {
  // The 0 asks for none of the kind's own pieces, which leaves just the seven shared body parts.
  DebrisBurst::showElementMove(kBody, kBody, 1001, 0, 3, 4, 180.0f);
  const std::vector<Piece> pieces = thrownPieces();
  ASSERT_EQ(pieces.size(), 7u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].name, "ElementBodySprite_Element_Body");
    EXPECT_EQ(pieces[i].movement, "pub_" + std::to_string(i + 1));
    EXPECT_EQ(pieces[i].from, Vec2(520.0f, 110.0f));
  }
  // Thrown from behind on the left: pushed back.
  auto* first = static_cast<ElementMoveSprite*>(game()->getElementMoveSprites().front());
  EXPECT_FLOAT_EQ(first->getVx(), -4.0f);
}

TEST_F(DebrisBurstTest, AKillThrowsTheKindsOwnPiecesFromItsStandingBoxUnlessThePackageLacksThem) {
  const Rect standing(505, 100, 30, 50);
  DebrisBurst::showElementMove(kBody, standing, 1001, 3, 0, 0, 0.0f);
  const std::vector<Piece> pieces = thrownPieces();
  // Seven shared parts come first and the kind's three follow, so piece i is found at index 6 + i.
  ASSERT_EQ(pieces.size(), 10u);
  for (int i = 1; i <= 3; ++i) {
    const Piece& piece = pieces[static_cast<std::size_t>(6 + i)];
    EXPECT_EQ(piece.name, "ElementBodySprite_enemy_1001_" + std::to_string(i));
    // The own pieces start 20 below the middle of the standing box: its middle is (505 + 15, 100 +
    // 25) = (520, 125), which gives y = 105. Measured from kBody it would be 110, so this tells
    // the two boxes apart.
    EXPECT_EQ(piece.from, Vec2(520.0f, 105.0f));
  }

  // The sample package has no pieces of kind 1003: they are left out, logged.
  game()->getElementMoveSprites().clear();
  testing_support::LogCapture log;
  testing_support::expectErrorLog("getClassByName error ElementBodySprite_enemy_1003_1");
  testing_support::expectErrorLog("getClassByName error ElementBodySprite_enemy_1003_2");
  DebrisBurst::showElementMove(kBody, standing, 1003, 2, 0, 0, 0.0f);
  // The two missing pieces do not stop the throw: the seven shared parts still come out.
  EXPECT_EQ(thrownPieces().size(), 7u);
  EXPECT_TRUE(log.contains("getClassByName error ElementBodySprite_enemy_1003_2"));
}

TEST_F(DebrisBurstTest, AnObstacleBreaksIntoItsPiecesPlayingTheirMovementsInTurn) {
  const Rect crate(300, 64, 30, 30);
  DebrisBurst::breakObstacle(crate, "beiji_muxue", 5, 2);
  const std::vector<Piece> pieces = thrownPieces();
  ASSERT_EQ(pieces.size(), 5u);
  const char* const movements[] = {"wait_1", "wait_2", "wait_1", "wait_2", "wait_1"};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].name, "ElementBodySprite_beiji_muxue");
    EXPECT_EQ(pieces[i].movement, movements[i]);
    // An obstacle's pieces start above its middle, unlike those of a kill: the crate's middle is
    // (315, 79), and 20 more gives y = 99.
    EXPECT_EQ(pieces[i].from, Vec2(315.0f, 99.0f));
  }
  // The strongest throw: body parts at strength 5 fly at 9.2 to 15.1.
  auto* first = static_cast<ElementMoveSprite*>(game()->getElementMoveSprites().front());
  EXPECT_GE(first->getSpeed(), 9.2f);

  game()->getElementMoveSprites().clear();
  testing_support::LogCapture log;
  // With 0 movements there is nothing to take turns through, so no piece is thrown at all,
  // although five are asked for, and the log says why.
  DebrisBurst::breakObstacle(crate, "beiji_muxue", 5, 0);
  EXPECT_TRUE(game()->getElementMoveSprites().empty());
  EXPECT_TRUE(log.contains("names no movement"));
}

TEST_F(DebrisBurstTest, EveryObstacleDebrisOfThePackageBreaksWithTheMovementsItPlays) {
  const ModelArray rows = DataBaseService::getInstance()->findAll("DebrisInfo");
  // Without this check an empty table would skip the loop and the test would pass without testing
  // anything.
  ASSERT_FALSE(rows.empty());
  for (ModelBase* record : rows) {
    auto* row = static_cast<DebrisInfo*>(record);
    game()->getElementMoveSprites().clear();
    DebrisBurst::breakObstacle(Rect(300, 64, 30, 30), row->getResName(), row->getCount(),
                               row->getmaxIndex());
    const std::vector<Piece> pieces = thrownPieces();
    // Stopping here on a wrong count also protects the remainder below: a row with pieces but no
    // movements throws nothing and fails before it could divide by 0.
    ASSERT_EQ(static_cast<int>(pieces.size()), row->getCount()) << row->getResName();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // Movements count from 1 and start over after the last: with a highest index of 2, pieces 0,
      // 1 and 2 play wait_1, wait_2 and wait_1.
      const int movement = static_cast<int>(i) % row->getmaxIndex() + 1;
      EXPECT_EQ(pieces[i].movement, "wait_" + std::to_string(movement)) << row->getResName();
    }
  }
}

TEST_F(DebrisBurstTest, ACasingFliesBackOverTheShootersShoulderJustAboveIt) {
  struct Case {
    bool facesRight;
    int shooterZOrder;
    float direction;
  };
  // At 120 degrees the casing flies up and to the left, behind a shooter facing right; 60 is the
  // mirror image. The case at -3 shows that the casing lies one above the shooter for a negative
  // order too, at -2.
  const Case cases[] = {{true, 5, 120.0f}, {false, 5, 60.0f}, {true, -3, 120.0f}};
  for (const Case& c : cases) {
    game()->getElementMoveSprites().clear();
    DebrisBurst::throwShell(Vec2(200.0f, 150.0f), c.facesRight, c.shooterZOrder);
    ASSERT_EQ(game()->getElementMoveSprites().size(), 1);
    auto* shell = static_cast<ElementMoveSprite*>(game()->getElementMoveSprites().front());
    EXPECT_EQ(shell->getClassName(), "ElementShellSprite");
    EXPECT_EQ(shell->getDirection(), c.direction) << c.facesRight;
    EXPECT_EQ(shell->getLocalZOrder(), c.shooterZOrder + 1);
    EXPECT_EQ(shell->getPosition(), Vec2(200.0f, 150.0f));
    // The casing leaves the layer before it goes back to the pool, because the pool may hand the
    // same one out in the next turn, when it is given a parent again.
    shell->removeFromParent();
    DropElementSprite::putDropToPool(shell);
  }
}

// With "banhao" set to 1 enemies throw no debris; obstacles still break into pieces.
class DebrisBurstWithoutBloodTest : public DebrisBurstTest {
 protected:
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The packaged text is kept behind the new line, so the other properties still have their
    // usual values.
    const std::string packaged =
        files->getStringFromFile(testing_support::sourceDir() + "/Resources/property.properties");
    // The first line with a key wins.
    ASSERT_TRUE(files->writeStringToFile("banhao=1\n" + packaged,
                                         testing_support::writableDir() + "property.properties"));
    // This has to come after the write. The base SetUp searches the writable folder before
    // "Resources/" and starts the battle, so the changed file must already be there to be found in
    // place of the packaged one.
    DebrisBurstTest::SetUp();
  }
};

TEST_F(DebrisBurstWithoutBloodTest, EnemiesThrowNothingAndObstaclesStillBreak) {
  DebrisBurst::showBloodCell(DebrisBurst::FLESH, 3, Vec2(505.0f, 150.0f), kBody, 0);
  DebrisBurst::showElementMove(kBody, kBody, 1001, 0, 0, 0, 0.0f);
  EXPECT_TRUE(game()->getElementMoveSprites().empty());
  // The same box and battle now give two pieces, so the empty list above is due to the property
  // and not to a battle unable to throw.
  DebrisBurst::breakObstacle(kBody, "beiji_jinshu", 2, 1);
  EXPECT_EQ(game()->getElementMoveSprites().size(), 2);
}

}  // namespace
