// Armatures as nodes: bones posed from the data and from code, display switches by index and by
// the movement data, added bones, world skews, child armatures and the pictures they draw.
#include "engine/armature/Armature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/armature/ArmatureFixture.h"
#include "engine/render/NodeRenderer.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Armature;
using engine::Bone;
using engine::Node;
using engine::Vec2;

constexpr float kDegrees = 3.14159265f / 180.0f;

class ArmatureTest : public engine_testing::ArmatureFixture {
 protected:
  static const engine::Sprite* shownSprite(const Armature* armature, const char* bone) {
    return dynamic_cast<const engine::Sprite*>(armature->getBone(bone)->getDisplayRenderNode());
  }
};

TEST_F(ArmatureTest, BonesFollowTheirParentsFromTheRestPose) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  ASSERT_EQ(soldier->getBones().size(), 3u);
  EXPECT_EQ(soldier->getBone("gun")->getParentBone(), soldier->getBone("arm"));
  EXPECT_EQ(soldier->getBone("missing"), nullptr);
  const Bone::WorldInfo& gun = soldier->getBone("gun")->getWorldInfo();
  EXPECT_FLOAT_EQ(gun.x, 30.0f);
  EXPECT_FLOAT_EQ(gun.y, 60.0f);
  // The content box holds the drawing, with the armature's origin at its anchor point.
  const engine::Rect box = soldier->getBoundingBox();
  EXPECT_LE(box.getMinX(), 30.0f);
  EXPECT_GE(box.getMaxX(), 30.0f);
  EXPECT_LE(box.getMinY(), 60.0f);
}

TEST_F(ArmatureTest, DisplaysSwitchByIndexAndByTheMovementUnlessCodeFixedThem) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  Bone* gun = soldier->getBone("gun");
  ASSERT_EQ(gun->getDisplayCount(), 2u);
  EXPECT_EQ(gun->getDisplayIndex(), 0);
  EXPECT_EQ(shownSprite(soldier, "gun")->getResourceName(), "armature/gun_a.png");

  gun->changeDisplayWithIndex(1, false);
  EXPECT_EQ(shownSprite(soldier, "gun")->getResourceName(), "armature/gun_b.png");
  EXPECT_EQ(gun->getDisplay(0)->getParent(), nullptr);  // only the shown one is drawn
  gun->changeDisplayWithIndex(-1, false);
  EXPECT_EQ(gun->getDisplayRenderNode(), nullptr);
  gun->changeDisplayWithIndex(5, false);  // out of range: ignored
  EXPECT_EQ(gun->getDisplayIndex(), -1);

  // "attack" switches the gun to display 1 at frame 15.
  gun->changeDisplayWithIndex(0, false);
  soldier->getAnimation()->play("attack");
  frames(16);
  EXPECT_EQ(gun->getDisplayIndex(), 1);
  // Fixed by code, the display holds against the movement.
  gun->changeDisplayWithIndex(0, true);
  soldier->getAnimation()->play("attack");
  frames(16);
  EXPECT_EQ(gun->getDisplayIndex(), 0);
}

TEST_F(ArmatureTest, ARemovedDisplayLeavesTheListAndTheSlot) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  Bone* gun = soldier->getBone("gun");
  Node* first = gun->getDisplay(0);
  Node* second = gun->getDisplay(1);
  gun->changeDisplayWithIndex(1, false);
  gun->removeDisplay(0);  // before the shown one: the shown one moves down and stays shown
  EXPECT_EQ(gun->getDisplayCount(), 1u);
  EXPECT_EQ(gun->getDisplayIndex(), 0);
  EXPECT_EQ(gun->getDisplayRenderNode(), second);
  EXPECT_EQ(first->getParent(), nullptr);
  gun->removeDisplay(0);  // the shown one: the bone shows nothing
  EXPECT_EQ(gun->getDisplayCount(), 0u);
  EXPECT_EQ(gun->getDisplayIndex(), -1);
  EXPECT_EQ(second->getParent(), nullptr);
  gun->removeDisplay(0);  // out of range: ignored
  EXPECT_EQ(gun->getDisplayCount(), 0u);
}

TEST_F(ArmatureTest, ARotationSetFromCodeHoldsAgainstTheMovement) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  Bone* arm = soldier->getBone("arm");
  arm->setRotation(30.0f);
  soldier->getAnimation()->play("attack");
  frames(12);  // the movement holds the arm at 90
  EXPECT_NEAR(arm->getWorldInfo().skewX, 120.0f * kDegrees, 1e-4);
  EXPECT_NEAR(arm->getWorldInfo().skewY, 120.0f * kDegrees, 1e-4);
  soldier->getAnimation()->play("run");
  frames(2);
  EXPECT_NEAR(arm->getWorldInfo().skewX, 30.0f * kDegrees, 1e-4);
  // Children turn with it: the gun sits 20 along the turned arm.
  const Bone::WorldInfo& gun = soldier->getBone("gun")->getWorldInfo();
  EXPECT_NEAR(gun.x, 10.0f + 20.0f * std::cos(30.0f * kDegrees), 1e-3);
  EXPECT_NEAR(gun.y, 60.0f - 20.0f * std::sin(30.0f * kDegrees), 1e-3);
}

TEST_F(ArmatureTest, ACodeRotationReachesTheCollidersWhenNothingPlays) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->getAnimation()->play("attack");
  frames(30);
  ASSERT_TRUE(soldier->getAnimation()->isComplete());
  soldier->getBone("arm")->setRotation(-90.0f);  // with the movement's 90: straight again
  frame();
  const engine::Rect collider =
      soldier->getBone("arm")->getColliderDetector()->getColliderBodyList()[0].getBoundingBox();
  EXPECT_NEAR(collider.getMaxX(), 30.0f, 1e-3);
  EXPECT_NEAR(collider.getMinY(), 57.0f, 1e-3);
  // The extremes kept with the pose are the box's edges.
  const engine::ColliderBody::Extremes& extremes =
      soldier->getBone("arm")->getColliderDetector()->getColliderBodyList()[0].getExtremes();
  EXPECT_EQ(extremes.left, collider.getMinX());
  EXPECT_EQ(extremes.bottom, collider.getMinY());
  EXPECT_NEAR(extremes.right, 30.0f, 1e-3);
  EXPECT_NEAR(extremes.top, 63.0f, 1e-3);
}

TEST_F(ArmatureTest, WorldSkewCarriesTheTurnsOfEveryParent) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->getBone("body")->setRotation(20.0f);
  soldier->getBone("gun")->setRotation(-5.0f);
  soldier->getAnimation()->play("wait");
  frame();
  EXPECT_NEAR(soldier->getBone("gun")->getWorldInfo().skewX, 15.0f * kDegrees, 1e-4);
  // A mirrored bone keeps the turn of its y axis and turns its x axis half round.
  soldier->getBone("gun")->setScaleX(-1.0f);
  frame();
  EXPECT_NEAR(soldier->getBone("gun")->getWorldInfo().skewX, 15.0f * kDegrees, 1e-4);
  EXPECT_NEAR(std::abs(soldier->getBone("gun")->getWorldInfo().skewY), 165.0f * kDegrees, 1e-4);
}

TEST_F(ArmatureTest, AnAddedBoneFollowsItsParentAndShowsItsDisplay) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  Bone* child = Bone::create("arm_child");
  engine::Sprite* spark = engine::Sprite::create("spark.png");
  child->addDisplay(spark, 0);
  child->changeDisplayWithIndex(0, true);
  child->setScale(0.5f);
  ASSERT_TRUE(soldier->addBone(child, "arm"));
  EXPECT_FALSE(soldier->addBone(Bone::create("arm_child"), "arm"));  // the name is taken
  EXPECT_FALSE(soldier->addBone(Bone::create("other"), "no_such_bone"));
  EXPECT_EQ(soldier->getBone("arm_child"), child);
  soldier->getAnimation()->play("attack");
  frames(12);
  EXPECT_NEAR(child->getWorldInfo().x, 10.0f, 1e-3);
  EXPECT_NEAR(child->getWorldInfo().y, 60.0f, 1e-3);
  EXPECT_NEAR(child->getWorldInfo().scaleX, 0.5f, 1e-5);
  EXPECT_NE(spark->getParent(), nullptr);
  EXPECT_TRUE(spark->isRunning());
}

TEST_F(ArmatureTest, TheColliderBonesAreTheBonesWithBodiesInBoneOrder) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  Bone* body = soldier->getBone("body");
  Bone* arm = soldier->getBone("arm");
  EXPECT_EQ(soldier->getColliderBones(), std::vector<Bone*>{arm});
  // A bone added without bodies is not among them.
  ASSERT_TRUE(soldier->addBone(Bone::create("arm_child"), "arm"));
  EXPECT_EQ(soldier->getColliderBones(), std::vector<Bone*>{arm});
  // Bodies given to a bone of the armature put it in its place; bodies taken away take it out.
  body->setColliders({{Vec2(0, 0), Vec2(4, 0), Vec2(4, 4)}});
  EXPECT_EQ(soldier->getColliderBones(), (std::vector<Bone*>{body, arm}));
  arm->setColliders({});
  EXPECT_EQ(soldier->getColliderBones(), std::vector<Bone*>{body});
}

// A body armature carrying a child armature as the display of a bone: the child runs its own
// movements and raises its own events.
TEST_F(ArmatureTest, AChildArmatureDisplayPlaysOnItsOwn) {
  writeFile("armature/holder.ExportJson", R"({"armatures": [{"name": "holder", "bones": [
      {"name": "hand", "x": 5, "displays": [{"type": "armature", "name": "soldier"}]}]}]})");
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/soldier.ExportJson"));
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/holder.ExportJson"));
  Armature* holder = show(Armature::create("holder"));
  ASSERT_NE(holder, nullptr);
  Armature* child = holder->getBone("hand")->getChildArmature();
  ASSERT_NE(child, nullptr);
  record(child);
  child->getAnimation()->play("run");
  frames(4);
  ASSERT_EQ(frameEvents.size(), 1u);
  EXPECT_EQ(frameEvents[0].event, "step");
}

// A description that shows itself as a child armature stops at the nesting cap instead of
// making armatures until the stack runs out.
TEST_F(ArmatureTest, AnArmatureShowingItselfStopsAtTheNestingCap) {
  writeFile("armature/mirror.ExportJson", R"({"armatures": [{"name": "mirror", "bones": [
      {"name": "glass", "displays": [{"type": "armature", "name": "mirror"}]}]}]})");
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/mirror.ExportJson"));
  testing_support::expectErrorLog("nests child armatures deeper than 8");
  Armature* mirror = show(Armature::create("mirror"));
  ASSERT_NE(mirror, nullptr);
  int depth = 0;
  for (Armature* level = mirror; level; level = level->getBone("glass")->getChildArmature())
    ++depth;
  EXPECT_EQ(depth, Armature::kMaxNesting);
  frame();
}

TEST_F(ArmatureTest, AParticleDisplayIsTheParticleSystemOfItsFile) {
  writeFile("armature/sparks.plist",
            "<plist><dict><key>maxParticles</key><integer>12</integer></dict></plist>");
  writeFile("armature/torch.ExportJson", R"({"armatures": [{"name": "torch", "bones": [
      {"name": "flame", "y": 30,
       "displays": [{"type": "particle", "name": "armature/sparks.plist"}]}]}]})");
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/torch.ExportJson"));
  Armature* torch = show(Armature::create("torch"));
  ASSERT_NE(torch, nullptr);
  auto* flame =
      dynamic_cast<engine::ParticleSystemQuad*>(torch->getBone("flame")->getDisplayRenderNode());
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->getTotalParticles(), 12);
  EXPECT_TRUE(flame->isRunning());
}

TEST_F(ArmatureTest, OpacityAndTintReachTheDisplays) {
  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->setOpacity(128);
  soldier->setColor(engine::Color3B(255, 0, 0));
  const engine::Sprite* gun = shownSprite(soldier, "gun");
  EXPECT_EQ(gun->getDisplayedOpacity(), 128);
  EXPECT_EQ(gun->getDisplayedColor(), engine::Color3B(255, 0, 0));
  // A display shown later takes them as well.
  soldier->getBone("gun")->changeDisplayWithIndex(1, false);
  EXPECT_EQ(shownSprite(soldier, "gun")->getDisplayedOpacity(), 128);
}

TEST_F(ArmatureTest, DrawsItsDisplaysOrALabelledBox) {
  writeFile("armature/bare.ExportJson",
            R"({"armatures": [{"name": "bare", "bones": [{"name": "root"}]}]})");
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/bare.ExportJson"));
  Armature* bare = show(Armature::create("bare"));
  ASSERT_NE(bare, nullptr);
  bare->setPosition(50, 50);
  engine::NodeRenderer renderer(engine::Size(100, 100), 1.0f);
  engine::Image picture = renderer.render(bare);
  // A 32 x 32 box around the origin: framed, filled.
  EXPECT_EQ(picture.getPixel(50 - 16, 99 - 50), engine::Color4B(200, 200, 210, 255));
  EXPECT_EQ(picture.getPixel(50 + 10, 99 - 40), engine::Color4B(96, 96, 104, 255));

  Armature* soldier = showSoldier();
  ASSERT_NE(soldier, nullptr);
  soldier->setPosition(20, 0);
  engine::Image drawn = renderer.render(soldier);
  // The gun's missing picture shows as a labelled box at the gun bone, (50, 60).
  EXPECT_NE(drawn.getPixel(50, 99 - 60), engine::Color4B(0, 0, 0, 255));
  EXPECT_EQ(drawn.getPixel(5, 99 - 5), engine::Color4B(0, 0, 0, 255));
}

}  // namespace
