// The news banner read from the package: each line scrolls across the text window in 10 s,
// player lines before the simulated ones, a line moved to a new scene halfway finishes in the
// time it had left, and the banner leaves the scene after its last line and comes back with
// the next one.
#include "GameUI/Layer/Tips/WorldMessageLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

// Plays banner lines against a frame clock: SetUp builds one banner, hands it to the manager and
// shows it, then each test queues lines and steps time with run(). Lines go in through the banner
// directly, except in the last test, which goes through the manager. The expectations depend on
// the seconds run so far in the test, so changing one run() shifts the checks after it.
constexpr int kEnglish = 2;

class WorldMessageLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // The last test looks for English words in the line, so the language is fixed here.
    LanguageService::getInstance()->setLanguage(kEnglish);
    banner = WorldMessageLayer::createInstance();
    ASSERT_NE(banner, nullptr);
    // The last test sends its line through the manager, which therefore has to know this banner.
    manager->setMessageLayer(banner, banner);
    show(banner);
  }
  void TearDown() override {
    // The manager is a singleton shared by the tests, so its message is closed here, before the
    // base class tears down.
    manager->closeWorldMessage();
    ScreenFileFixture::TearDown();
  }

  // Frames of 1/60 s adding up to about the given seconds.
  void run(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  std::string line() const { return banner->getLineText(); }
  float labelX() const { return banner->getLabel()->getPosition().x; }
  float windowWidth() const { return banner->getNodeFromMap("textNode")->getContentSize().width; }

  WorldMessageManager* manager = WorldMessageManager::getInstance();
  WorldMessageLayer* banner = nullptr;
};

TEST_F(WorldMessageLayerTest, EachLineCrossesTheWindowInTenSeconds) {
  banner->insertNPCMessage("first");
  banner->insertNPCMessage("second");
  EXPECT_EQ(line(), "first");
  EXPECT_FALSE(banner->isActionOver());
  EXPECT_FLOAT_EQ(labelX(), windowWidth()) << "a line starts at the window's right edge";
  run(5.0f);
  // The label travels from the window's width to minus its own width, so halfway is the mean of
  // the two: a 400 wide window and a 100 wide label give (400 - 100) / 2 = 150.
  EXPECT_NEAR(labelX(), (windowWidth() - banner->getLabel()->getContentSize().width) / 2, 1.0f);
  EXPECT_NEAR(banner->getTimeLeft(), 5.0f, 0.05f);
  run(4.9f);
  EXPECT_EQ(line(), "first");
  // 5.0 + 4.9 = 9.9 s still shows the first line; 0.2 s more makes 10.1 s, just past the change.
  run(0.2f);
  EXPECT_EQ(line(), "second");
  EXPECT_NEAR(banner->getTimeLeft(), 10.0f, 0.2f);
}

TEST_F(WorldMessageLayerTest, APlayerLineWaitsForTheCurrentLineThenGoesFirst) {
  banner->insertNPCMessage("npc 1");
  banner->insertNPCMessage("npc 2");
  run(3.0f);
  banner->insertPlayerMessage("player");
  EXPECT_EQ(line(), "npc 1");
  // 3.0 + 7.1 = 10.1 s: the first line has had its full 10 s before the player line appears.
  run(7.1f);
  EXPECT_EQ(line(), "player");
  run(10.0f);
  EXPECT_EQ(line(), "npc 2");
}

TEST_F(WorldMessageLayerTest, ALineMovedToANewSceneHalfwayFinishesInTheTimeItHadLeft) {
  banner->insertNPCMessage("first");
  banner->insertNPCMessage("second");
  run(5.0f);
  const float halfway = labelX();
  engine::Layer* next = engine::Layer::create();
  SceneManager::getInstance()->replaceScene(next);
  // Only three frames, short enough to catch the banner between the two scenes.
  run(0.05f);
  EXPECT_EQ(banner->getParent(), nullptr) << "off the scene left";
  EXPECT_FLOAT_EQ(labelX(), halfway) << "its line stands still meanwhile";
  run(0.1f);
  EXPECT_EQ(banner->getParent(), director->getRunningScene());
  // Without this check, two null pointers would pass the comparison above.
  EXPECT_NE(banner->getParent(), nullptr);
  // About 5 s were left at the move. This stops just short of them, and the next 0.3 s goes past
  // them.
  run(4.7f);
  EXPECT_EQ(line(), "first");
  run(0.3f);
  EXPECT_EQ(line(), "second") << "about 5 s after the move, not 10";
}

TEST_F(WorldMessageLayerTest, TheBannerLeavesAfterItsLastLineAndComesBackWithTheNext) {
  banner->insertNPCMessage("only");
  run(10.1f);
  EXPECT_EQ(banner->getParent(), nullptr);
  EXPECT_TRUE(banner->isActionOver());
  EXPECT_TRUE(manager->isMessageOver());

  SceneManager::getInstance()->replaceScene(engine::Layer::create());
  run(0.5f);
  EXPECT_EQ(banner->getParent(), nullptr) << "a finished banner is not carried along";

  manager->checkItemAndShowMSG(EM_MESSAGE_TYPE_PVP_WIN, 0);
  EXPECT_EQ(banner->getParent(), director->getRunningScene());
  EXPECT_NE(line().find("won a fight"), std::string::npos) << line();
  EXPECT_FLOAT_EQ(labelX(), windowWidth());
}

}  // namespace
