// The debris an enemy's hits and kill throw into the battle: pieces of its body type for a hit
// it lives through (more for a harder hit), and for the kill of an ordinary flesh enemy its
// body parts and blood, unless it burns or is cut across.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Data/AttackNature.h"

namespace {

using engine::RefPtr;

class EnemyDebrisTest : public debris_testing::DebrisFixture {
 protected:
  void TearDown() override {
    game()->getAddEnemys().clear();
    DebrisFixture::TearDown();
  }
  static RefPtr<Enemy> spawn(int kind) {
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(400.0f);
    placement->setY(200.0f);
    testing_support::LogCapture quiet;
    return RefPtr<Enemy>(Enemy::create(placement.get()));
  }
  // How many of the debris list's pieces have a class name starting so.
  static int piecesNamed(const std::string& start) {
    int count = 0;
    for (engine::Node* node : game()->getElementMoveSprites()) {
      auto* piece = dynamic_cast<DropElementSprite*>(node);
      if (piece && piece->getClassName().rfind(start, 0) == 0)
        ++count;
    }
    return count;
  }
};

TEST_F(EnemyDebrisTest, AHitItLivesThroughThrowsAPieceAndOneMorePerFivePercentTaken) {
  struct Case {
    int kind;
    int percent;  // of the maximum health, before the damage spreads
    const char* debris;
  };
  const Case cases[] = {
      {1001, 0, "ElementBloodSprite_beiji_xue_"},  {1001, 4, "ElementBloodSprite_beiji_xue_"},
      {1001, 30, "ElementBloodSprite_beiji_xue_"}, {1002, 50, "ElementBodySprite_beiji_jinshu"},
      {1501, 10, "ElementBodySprite_beiji_muxue"},
  };
  for (const Case& c : cases) {
    game()->getElementMoveSprites().clear();
    const RefPtr<Enemy> enemy = spawn(c.kind);
    ASSERT_TRUE(enemy) << c.kind;
    AttackNature nature;
    nature.setHitPoint(engine::Vec2(410.0f, 230.0f));
    enemy->underAttack(enemy->getMaxHp() * c.percent / 100, nullptr, nature, 0, 0, 0.0f);
    ASSERT_FALSE(enemy->isDead());
    // The pieces follow the share of health the spread hit really took.
    const int taken = (enemy->getMaxHp() - enemy->getHp()) * 100 / enemy->getMaxHp();
    const std::ptrdiff_t pieces = taken / 5 + 1;
    EXPECT_EQ(game()->getElementMoveSprites().size(), pieces) << c.kind << " " << c.percent;
    EXPECT_EQ(piecesNamed(c.debris), pieces) << c.kind << " " << c.percent;
  }
}

TEST_F(EnemyDebrisTest, TheKillOfAnOrdinaryFleshEnemyThrowsItsBodyAndBloodUnlessBurntOrCut) {
  struct Case {
    const char* what;
    int kind;
    AttackNature::NatureType nature;
    bool acrossCutting;
    int bodyParts;
    int ownPieces;
    int blood;
  };
  const Case cases[] = {
      {"shot", 1001, AttackNature::NATURE_NONE, false, 7, 3, 3},
      {"frozen", 2002, AttackNature::NATURE_ICE, false, 7, 2, 3},
      {"burnt", 1001, AttackNature::NATURE_FIRE, false, 0, 0, 0},
      {"cut across", 1001, AttackNature::NATURE_NONE, true, 0, 0, 0},
      {"of metal", 1002, AttackNature::NATURE_NONE, false, 0, 0, 0},
      {"flying", 1003, AttackNature::NATURE_NONE, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    game()->getElementMoveSprites().clear();
    const RefPtr<Enemy> enemy = spawn(c.kind);
    ASSERT_TRUE(enemy) << c.what;
    AttackNature nature;
    nature.setNatureType(c.nature);
    nature.setIsAcrossCutting(c.acrossCutting);
    // Twice the health: a kill whatever the spread.
    enemy->underAttack(enemy->getMaxHp() * 2, nullptr, nature, 1, 3, 180.0f);
    ASSERT_TRUE(enemy->isDead()) << c.what;
    EXPECT_EQ(piecesNamed("ElementBodySprite_Element_Body"), c.bodyParts) << c.what;
    EXPECT_EQ(piecesNamed("ElementBodySprite_enemy_"), c.ownPieces) << c.what;
    EXPECT_EQ(piecesNamed("ElementBloodSprite_"), c.blood) << c.what;
  }
}

TEST_F(EnemyDebrisTest, AWholeHealthBlowThrowsTheBodyTwoLevelsHarderAndBack) {
  const RefPtr<Enemy> enemy = spawn(1001);
  ASSERT_TRUE(enemy);
  enemy->underAttack(enemy->getMaxHp() * 2, nullptr, AttackNature(), 3, 6, 180.0f);
  // Strength 3 + 2 = 5 throws body parts at 9.2 to 15.1; from behind on the left, backwards.
  for (engine::Node* node : game()->getElementMoveSprites()) {
    auto* piece = static_cast<ElementMoveSprite*>(node);
    if (piece->getClassName() != "ElementBodySprite_Element_Body")
      continue;
    EXPECT_GE(piece->getSpeed(), 9.2f);
    EXPECT_FLOAT_EQ(piece->getVx(), -6.0f);
  }
}

}  // namespace
