// The fighter base: hit and critical chance, the buff table, collision rectangles from the
// armature's "_collisionShape" bones (built once, mirrored, ids counting up, old ones given up)
// and the minimap node.
#include "GameUI/Sprite/OwnerSpriteBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/GameService.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

// A deck whose "deck_collisionShape" bone has two collider bodies, a rail whose collider is
// not a collision shape, and a bone without colliders.
constexpr const char* kPlatformFile = R"({
  "armatures": [{
    "name": "platform",
    "bones": [
      {"name": "base"},
      {"name": "deck_collisionShape", "parent": "base", "x": 10, "y": 20,
       "colliders": [[[0.5, 0], [40, 0], [40, 10], [0.5, 10]],
                     [[60, 0], [80, 0], [80, 5]]]},
      {"name": "rail", "parent": "base", "colliders": [[[0, 0], [5, 0], [5, 5]]]}
    ]
  }]
})";

// Opens parts of the base to the tests and supplies the attack by weapon type. Declaring that
// overload hides the base's getAtt() without arguments, so the using declaration is needed to keep
// it callable.
class Fighter : public OwnerSpriteBase {
 public:
  using OwnerSpriteBase::getAtt;
  using OwnerSpriteBase::getCritChance;
  int getAtt(AttackNature::WeaponType /*type*/) override { return getAtt(); }
  void useArmature(engine::Armature* armature) { setArmature(armature); }
};

class OwnerSpriteBaseTest : public ::testing::Test {
 protected:
  // The order matters: the folder must exist before the file is written, and the file before it is
  // loaded. The relative path of the load is resolved against the search path set first.
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({testing_support::writableDir()});
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "armature"));
    ASSERT_TRUE(files->writeStringToFile(
        kPlatformFile, testing_support::writableDir() + "armature/platform.ExportJson"));
    // From here on Armature::create("platform") works, by the name given inside the file and not
    // by the file's name.
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "armature/platform.ExportJson"));
  }
  void TearDown() override {
    // The rebuild test installs a remover that refers to a vector on its own stack; left in place,
    // it would write to that vector after its end.
    OwnerSpriteBase::setPathShapeRemover(nullptr);
    GameService::getInstance()->getRemoveArray().clear();
    engine::AutoreleasePool::getInstance()->clear();
  }

  // A platform fighter at the logical position (100, 200), 120 wide.
  static engine::RefPtr<Fighter> platform(float scaleX = 1.0f) {
    // Position, width and direction all have to be set before the shapes are first asked for,
    // since they are worked out then and kept.
    engine::RefPtr<Fighter> fighter = engine::makeRef<Fighter>();
    fighter->useArmature(engine::Armature::create("platform"));
    fighter->setX(100);
    fighter->setY(200);
    fighter->setContentSize(engine::Size(120, 50));
    fighter->setScaleX(scaleX);
    return fighter;
  }

  // Besides the rectangle, each shape built from a bone must be of the box type and have boss
  // index 0.
  static void expectRect(const CollisionShape* shape, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(shape->getX(), x);
    EXPECT_FLOAT_EQ(shape->getY(), y);
    EXPECT_FLOAT_EQ(shape->getWidth(), w);
    EXPECT_FLOAT_EQ(shape->getHeight(), h);
    EXPECT_EQ(shape->getType(), CollisionShape::kBox);
    EXPECT_EQ(shape->getBossIndex(), 0);
  }
};

// A new fighter already has a buff table, and a buff that was never added reads as 0. Without an
// armature a bone lookup gives null.
TEST_F(OwnerSpriteBaseTest, StartsWithZeroFiguresAndAnEmptyBuffTable) {
  engine::RefPtr<Fighter> fighter = engine::makeRef<Fighter>();
  EXPECT_EQ(fighter->getAtt(), 0);
  EXPECT_EQ(fighter->getHitRate(), 0);
  EXPECT_EQ(fighter->getDodge(), 0);
  EXPECT_EQ(fighter->getCritChance(), 0.0f);
  EXPECT_EQ(fighter->getCritDamage(), 0.0f);
  EXPECT_EQ(fighter->getAttRep(), 0.0f);
  EXPECT_EQ(fighter->getRigidity(), 0.0f);
  EXPECT_EQ(fighter->getDtype(), 0);
  EXPECT_FALSE(fighter->getInitCollision());
  ASSERT_NE(fighter->getBuffHelper(), nullptr);
  EXPECT_EQ(fighter->getBuffHelper()->getBuffValue(1), 0);
  EXPECT_EQ(fighter->getArmature(), nullptr);
  EXPECT_EQ(fighter->getMainBone("base"), nullptr);
}

// The chance is hitRate / (hitRate + dodge + 0.1). The 0.1 keeps 0 against 0 from dividing by zero
// and gives 0 there, and it holds 100 against 0 just below certainty, at about 0.999.
TEST_F(OwnerSpriteBaseTest, HitChanceIsHitRateOverHitRateAndDodge) {
  struct Case {
    int hitRate;
    int dodge;
    float expected;
  };
  const Case cases[] = {{0, 0, 0.0f}, {100, 0, 100.0f / 100.1f}, {50, 150, 50.0f / 200.1f}};
  engine::RefPtr<Fighter> shooter = engine::makeRef<Fighter>();
  engine::RefPtr<Fighter> target = engine::makeRef<Fighter>();
  for (const Case& c : cases) {
    shooter->setHitRate(c.hitRate);
    target->setDodge(c.dodge);
    // The weapon type must make no difference, so both types are held to the same figure.
    for (auto weapon : {AttackNature::WEAPON_NONE, AttackNature::WEAPON_KNIFE}) {
      EXPECT_FLOAT_EQ(shooter->getHitChance(target.get(), weapon), c.expected)
          << c.hitRate << " against " << c.dodge;
    }
  }
}

TEST_F(OwnerSpriteBaseTest, CritChanceIsTheFightersOwnWhateverTheTarget) {
  engine::RefPtr<Fighter> shooter = engine::makeRef<Fighter>();
  engine::RefPtr<Fighter> target = engine::makeRef<Fighter>();
  shooter->setCritChance(12.5f);
  // A figure far from the shooter's 12.5, so that reading the target's chance by mistake would
  // show.
  target->setCritChance(90.0f);
  EXPECT_EQ(shooter->getCritChance(target.get(), AttackNature::WEAPON_GUN), 12.5f);
}

TEST_F(OwnerSpriteBaseTest, SettingTheSameBuffTableTwiceKeepsItsCount) {
  engine::RefPtr<Fighter> fighter = engine::makeRef<Fighter>();
  engine::RefPtr<BuffHelper> table = BuffHelper::create();
  fighter->setBuffHelper(table.get());
  // Counted after the first set, so it includes the fighter's own reference as well as the test's.
  // Setting the same table again must not add one, and clearing it must give back exactly one.
  const unsigned held = table->getReferenceCount();
  fighter->setBuffHelper(table.get());
  EXPECT_EQ(table->getReferenceCount(), held);
  fighter->setBuffHelper(nullptr);
  EXPECT_EQ(table->getReferenceCount(), held - 1);
}

// The built flag is set even when no shape was found, so an empty list also counts as built and
// the bones are not searched again at each call.
TEST_F(OwnerSpriteBaseTest, WithoutShapeBonesTheListIsEmptyAndBuiltOnce) {
  engine::RefPtr<Fighter> bare = engine::makeRef<Fighter>();
  EXPECT_TRUE(bare->getCollisionShapes().empty());
  EXPECT_TRUE(bare->getInitCollision());
  // Both calls return a reference to the one list the fighter keeps, not a fresh copy.
  EXPECT_EQ(&bare->getCollisionShapes(), &bare->getCollisionShapes());
}

TEST_F(OwnerSpriteBaseTest, ShapesComeFromTheCollisionShapeBonesOnlyAndAreBuiltOnce) {
  engine::RefPtr<Fighter> fighter = platform();
  // Shows that the rail did load, so its absence from the shapes comes from its name and not from
  // a bone that is missing.
  ASSERT_NE(fighter->getMainBone("rail"), nullptr);
  const engine::Vector<CollisionShape*>& shapes = fighter->getCollisionShapes();
  ASSERT_EQ(shapes.size(), 2);
  // Fighter, bone and collider add up: 100 + 10 + 0.5 = 110.5 across and 200 + 20 = 220 up, with
  // the width 40 - 0.5 = 39.5.
  expectRect(shapes.at(0), 110.5f, 220, 39.5f, 10);
  // The second collider is a triangle and its shape is the rectangle around it: 100 + 10 + 60 =
  // 170 across, 20 wide and 5 high.
  expectRect(shapes.at(1), 170, 220, 20, 5);
  EXPECT_EQ(shapes.at(1)->getId(), shapes.at(0)->getId() + 1);
  // A copy of the pointers is needed, because the reference would follow the list and compare
  // equal even after a rebuild.
  const std::vector<CollisionShape*> first(shapes.begin(), shapes.end());
  // Moving the fighter does not rebuild its shapes: they stay the same objects until the built
  // flag is cleared.
  fighter->setX(500);
  const engine::Vector<CollisionShape*>& again = fighter->getCollisionShapes();
  EXPECT_EQ(std::vector<CollisionShape*>(again.begin(), again.end()), first);
  EXPECT_TRUE(GameService::getInstance()->getRemoveArray().empty());
}

TEST_F(OwnerSpriteBaseTest, AFighterFacingLeftMirrorsItsShapesInsideItsContentWidth) {
  engine::RefPtr<Fighter> fighter = platform(-1.0f);
  // Mirroring happens inside the content width of 120, and the position is added afterwards: the
  // first shape starts at 100 + 70 = 170 and is 109 - 70 = 39 wide. The cut costs it half a unit
  // against the 39.5 it has facing right.
  const engine::Vector<CollisionShape*>& shapes = fighter->getCollisionShapes();
  ASSERT_EQ(shapes.size(), 2);
  // Left edge 120 - 50 = 70; right edge 120 - 10.5 = 109.5, cut to 109.
  expectRect(shapes.at(0), 170, 220, 39, 10);
  // Left 120 - 90 = 30, right 120 - 70 = 50.
  expectRect(shapes.at(1), 130, 220, 20, 5);
}

TEST_F(OwnerSpriteBaseTest, ShapeIdsCountUpAcrossFighters) {
  engine::RefPtr<Fighter> first = platform();
  engine::RefPtr<Fighter> second = platform(-1.0f);
  // The ids are given when the shapes are built, not when the fighter is made, so the first
  // fighter has to be asked before the second for the numbers below to follow on.
  const int firstId = first->getCollisionShapes().at(0)->getId();
  // A lower bound and not an exact value, as the count runs on through the fighters of earlier
  // tests.
  EXPECT_GE(firstId, OwnerSpriteBase::kFirstShapeId);
  const engine::Vector<CollisionShape*>& shapes = second->getCollisionShapes();
  EXPECT_EQ(shapes.at(0)->getId(), firstId + 2);
  EXPECT_EQ(shapes.at(1)->getId(), firstId + 3);
}

TEST_F(OwnerSpriteBaseTest, ARebuildGivesTheOldShapesToTheBattleAndThePathFinder) {
  std::vector<int> removedFromPaths;
  OwnerSpriteBase::setPathShapeRemover(
      [&](CollisionShape* shape) { removedFromPaths.push_back(shape->getId()); });
  engine::RefPtr<Fighter> fighter = platform();
  const engine::Vector<CollisionShape*>& shapes = fighter->getCollisionShapes();
  // Read now, because the reference to the list shows the new shapes once it is rebuilt.
  const std::vector<int> oldIds = {shapes.at(0)->getId(), shapes.at(1)->getId()};
  // Holds the old shape, so that its address cannot be taken by a new one and the comparisons
  // below stay meaningful.
  engine::RefPtr<CollisionShape> oldShape = shapes.at(0);

  // Clearing the flag changes no shape yet; the old ones are given up and the new ones built at
  // the next call of getCollisionShapes().
  fighter->setInitCollision(false);
  fighter->setX(0);
  const engine::Vector<CollisionShape*>& rebuilt = fighter->getCollisionShapes();

  // The path finder hears of both old shapes, each once and in list order, and the battle's
  // removal list gets the same two.
  EXPECT_EQ(removedFromPaths, oldIds);
  engine::Vector<engine::Ref*>& removals = GameService::getInstance()->getRemoveArray();
  ASSERT_EQ(removals.size(), 2);
  EXPECT_EQ(removals.at(0), oldShape.get());
  ASSERT_EQ(rebuilt.size(), 2);
  EXPECT_FALSE(rebuilt.contains(oldShape.get()));
  EXPECT_FLOAT_EQ(rebuilt.at(0)->getX(), 10.5f);
  // New shapes take new ids that follow the last old one; the ids of the shapes given up are not
  // used again.
  EXPECT_EQ(rebuilt.at(0)->getId(), oldIds[1] + 1);
}

TEST_F(OwnerSpriteBaseTest, TheMinimapNodeLeavesTheMinimapWhenClearedOrWithTheFighter) {
  engine::RefPtr<engine::Node> minimap = engine::Node::create();
  engine::RefPtr<Fighter> fighter = engine::makeRef<Fighter>();
  // Clearing when no node was ever set must do nothing harmful.
  fighter->setScaleMapNode(nullptr);
  EXPECT_EQ(fighter->getScaleMapNode(), nullptr);

  engine::RefPtr<engine::Node> marker = engine::Node::create();
  minimap->addChild(marker.get());
  fighter->setScaleMapNode(marker.get());
  fighter->setScaleMapNode(nullptr);
  EXPECT_EQ(marker->getParent(), nullptr);

  // The marker lost its parent when it was cleared above, so it has to be put back before the
  // second way out can be tested.
  minimap->addChild(marker.get());
  fighter->setScaleMapNode(marker.get());
  // Drops the reference Node::create left in the pool, which would otherwise still be in the count
  // checked at the end.
  engine::AutoreleasePool::getInstance()->clear();
  // Releases the last reference to the fighter, whose end must take the marker off the minimap and
  // give up its own hold on it, leaving a count of 1.
  fighter = nullptr;
  EXPECT_EQ(marker->getParent(), nullptr);
  EXPECT_EQ(marker->getReferenceCount(), 1u) << "only this test holds it now";
}

}  // namespace
