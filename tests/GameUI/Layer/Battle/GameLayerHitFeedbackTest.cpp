// The battle screen's feedback of hits on the character: the hit overlay plays its flash for a
// hit and its blink at low health and hides, and the shake moves the world and leaves it where
// it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

// Builds a real battle screen on the test scene and checks what the player sees when the character
// is hit. The fixture gives the battle service a role and map section 110, makes the screen from
// them and steps it frame by frame. One test starts the hit overlay's movements and judges them by
// the bones' transforms; the others start the shake and measure how far the world node strays from
// its starting point.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kEffectsFile =
    "armature/lighteffects/battle_effects/battle_effects.ExportJson";

GameService* game() {
  return GameService::getInstance();
}

class GameLayerHitFeedbackTest : public engine_testing::ScreenFileFixture {
 protected:
  // The role and the section go into the service before createInstance, since the screen is built
  // from them. The leading destroy drops what an earlier test's battle left in the shared service.
  void SetUp() override {
    ScreenFileFixture::SetUp();
    game()->destroy(true);
    role = UserRole::create();
    game()->setUserRole(role.get());
    auto* section = static_cast<CrossmapInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        CrossmapInfo::CLAZZ, "id", 110, nullptr, true));
    ASSERT_NE(section, nullptr);
    game()->setCrossmapInfo(section);
    screen = GameLayer::createInstance();
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    frame(0.0f);
  }
  void TearDown() override {
    scene->removeAllChildren();
    game()->destroy(true);
    game()->setUserRole(nullptr);
    game()->setCrossmapInfo(nullptr);
    ScreenFileFixture::TearDown();
  }

  // The overlay the stage's loading makes, from the battle's effects file as the loading
  // reads it.
  engine::Armature* makeOverlay() {
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kEffectsFile));
    screen->initArmature();
    return dynamic_cast<engine::Armature*>(screen->getChildByTag(GameLayer::kHitOverlayTag));
  }
  // Whether any of the overlay's edge bars shows (off, a bar shrinks to nothing).
  static bool barsShown(engine::Armature* overlay) {
    const auto& bars = overlay->getBones();
    return std::any_of(bars.begin(), bars.end(), [](const engine::RefPtr<engine::Bone>& bar) {
      // The a term carries the horizontal scale and turns negative on a mirrored bar, so its size
      // is compared.
      return std::fabs(bar->getNodeToArmatureTransform().a) > 0.01f;
    });
  }

  engine::RefPtr<UserRole> role;
  GameLayer* screen = nullptr;
};

TEST_F(GameLayerHitFeedbackTest, AHitPlaysTheOverlaysFlashLowHealthItsBlinkAndMinusOneHidesIt) {
  screen->runHitAction(0);  // before the stage's loading: no overlay yet, nothing happens
  engine::Armature* overlay = makeOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isVisible()) << "hidden until a hit";

  screen->runHitAction(0);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->getAnimation()->getCurrentMovementID(), "FKshanhong_hit");
  frames(2);
  EXPECT_TRUE(barsShown(overlay));
  frames(40);
  EXPECT_TRUE(overlay->getAnimation()->isComplete());
  EXPECT_FALSE(barsShown(overlay)) << "the flash ends with the bars off";

  screen->runHitAction(1);
  EXPECT_EQ(overlay->getAnimation()->getCurrentMovementID(), "FKshanhong_blink");
  int shownFrames = 0;
  // 160 frames are about 2.7 s. Counting the frames with bars on tells a blink from a steady
  // light: 0 or 160 would fail, 41 to 119 pass.
  for (int i = 0; i < 160; ++i) {
    frames(1);
    shownFrames += barsShown(overlay);
  }
  EXPECT_GT(shownFrames, 40) << "the blink goes on";
  EXPECT_LT(shownFrames, 120) << "and goes off between";

  screen->runHitAction(-1);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(overlay->getAnimation()->getCurrentMovementID(), "FKshanhong_hit")
      << "set back to the first movement";
}

TEST_F(GameLayerHitFeedbackTest, TheShakeMovesTheWorldAndPutsItBack) {
  engine::Node* world = screen->getFrontLayer()->getParent();
  ASSERT_NE(world, nullptr);
  const engine::Vec2 start = world->getPosition();
  screen->runShakeAction(0);
  frames(3);
  EXPECT_NE(world->getPosition(), start);
  screen->runShakeAction(0);  // a shake already running is not doubled
  // Runs two frames longer than one shake lasts; a second shake stacked on the first would leave
  // the world off its start here.
  frames(static_cast<int>(GameLayer::kShakeSeconds / kFrame) + 2);
  EXPECT_FLOAT_EQ(world->getPosition().x, start.x);
  EXPECT_FLOAT_EQ(world->getPosition().y, start.y);
}

TEST_F(GameLayerHitFeedbackTest, EachShakeLevelLastsItsOwnTimeWithinItsStrength) {
  engine::Node* world = screen->getFrontLayer()->getParent();
  ASSERT_NE(world, nullptr);
  const engine::Vec2 start = world->getPosition();
  struct Case {
    int level;
    float seconds;
    float strength;
  };
  // Level 7 expects the same 1 s and strength 8 as level 2, so a level above 2 still gets the
  // strongest shake.
  for (const Case& c :
       {Case{0, 0.3f, 2.0f}, Case{1, 0.5f, 4.0f}, Case{2, 1.0f, 8.0f}, Case{7, 1.0f, 8.0f}}) {
    SCOPED_TRACE(c.level);
    screen->runShakeAction(c.level);
    float widest = 0.0f;
    // Stops about two frames before the end so that the loop samples a running shake: 0.3 s is 18
    // frames, of which 16 are watched.
    const int during = static_cast<int>(c.seconds / kFrame) - 2;
    for (int i = 0; i < during; ++i) {
      frames(1);
      widest = std::max(widest, std::fabs(world->getPosition().x - start.x));
    }
    EXPECT_LE(widest, c.strength + 1e-3f);
    EXPECT_GT(widest, c.strength / 2.0f) << "it shakes as far as its level";
    // Makes up the frames held back above and passes the shake's end, so the next level starts
    // from a world at rest.
    frames(4);
    EXPECT_EQ(world->getPosition(), start) << "and ends where it began";
  }
}

}  // namespace
