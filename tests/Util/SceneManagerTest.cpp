// Scene switching: the overlay z-order by name, the way back to the lobby, null layers, and
// the news banner carried from the scene left to the next one.
#include "Util/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/Layer/Main/MainLayer.h"
#include "Service/Game/WorldMessageManager.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

class SceneManagerTest : public engine_testing::ScreenFileFixture {
 protected:
  SceneManager* manager = SceneManager::getInstance();

  // The place of the node among the running scene's children in drawing order.
  std::size_t drawingIndex(const engine::Node* node) const {
    const auto& children = scene->getChildren();
    // A node that is not a child of the running scene gives the number of children, since find
    // then answers end().
    return std::find(children.begin(), children.end(), node) - children.begin();
  }
  // The node is created with no z-order of its own, so its place comes from the name alone.
  engine::Node* overlay(const std::string& name) {
    engine::Node* node = engine::Node::create();
    manager->addNodeToScene(name, node, engine::Vec2(0, 0));
    return node;
  }
};

struct OverlayCase {
  const char* first;
  const char* second;
  // The expected place of the node added second. Equal z-orders give true, because the later node
  // is drawn above the earlier one.
  bool secondOnTop;
};

TEST_F(SceneManagerTest, OverlaysLieByTheZOrderOfTheirNames) {
  const std::vector<OverlayCase> cases = {
      {"GetDialog", "PopUpDialog", true},          // 91 below 100, added before
      {"PopUpDialog", "GetDialog", false},         // and added after
      {"GuideDialog", "TalkDialog", true},         // 1 below 80
      {"GetWeaponsDialog", "TalkDialog", false},   // 90 above 80
      {"ItemDetails", "WorldMessageLayer", true},  // both 92: the later on top
      {"WorldMessageLayer", "ItemDetails", true},
      {"LoadingNetDialog", "PopUpDialog", true},       // both 100
      {"VipUpDialog", "TryPlayLayer", false},          // 102 above 101
      {"ShareUpPowerLayer", "UpZhanLiDialog", false},  // 50 above 40
  };
  for (const OverlayCase& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    engine::Node* first = overlay(c.first);
    engine::Node* second = overlay(c.second);
    EXPECT_EQ(drawingIndex(second) > drawingIndex(first), c.secondOnTop);
    // Both nodes leave the scene before the next row, so that drawingIndex compares just the pair
    // at hand.
    first->removeFromParent();
    second->removeFromParent();
  }
}

TEST_F(SceneManagerTest, ANameWithoutAnEntryKeepsTheNodesOwnZOrderAndTakesThePosition) {
  engine::Node* node = engine::Node::create();
  // SomeDialog has no z-order under its name, so the 7 set here must survive the adding, while the
  // named popup below gets 100.
  node->setLocalZOrder(7);
  manager->addNodeToScene("SomeDialog", node, engine::Vec2(12, 34));
  EXPECT_EQ(node->getParent(), scene);
  EXPECT_EQ(node->getLocalZOrder(), 7);
  EXPECT_EQ(node->getPosition(), engine::Vec2(12, 34));
  engine::Node* popup = overlay("PopUpDialog");
  EXPECT_EQ(popup->getLocalZOrder(), 100);
}

TEST_F(SceneManagerTest, ReturnToMainSceneFromThreePushedScreensLeavesOneScene) {
  for (int i = 0; i < 3; ++i) {
    manager->pushScene(engine::Layer::create());
    // A pushed scene becomes the running one at the next frame, so each push gets a frame of its
    // own.
    frame();
  }
  // Four is the fixture's scene plus the three pushed ones. Without this check a push that failed
  // could make the return look right.
  ASSERT_EQ(director->getSceneCount(), 4u);
  manager->returnToMainScene();
  frame();
  EXPECT_EQ(director->getSceneCount(), 1u);
  engine::Scene* running = director->getRunningScene();
  ASSERT_NE(running, nullptr);
  ASSERT_EQ(running->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<MainLayer*>(running->getChildren().front()), nullptr);
}

TEST_F(SceneManagerTest, WithoutTheLobbysFileTheScenesStayAsTheyAre) {
  // With the writable folder as the sole search path the lobby's screen file cannot be found, so
  // making the lobby fails.
  engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir()});
  manager->pushScene(engine::Layer::create());
  frame();
  engine::Scene* pushed = director->getRunningScene();
  testing_support::LogCapture log;
  testing_support::expectErrorLog("HomePageLayer.ccbi could not be read");
  testing_support::expectErrorLog("the lobby could not be made");
  manager->returnToMainScene();
  frame();
  EXPECT_TRUE(log.contains("the lobby could not be made"));
  // The fixture's scene and the pushed one both survive: a lobby that cannot be made must not cost
  // the player the screen that is showing.
  EXPECT_EQ(director->getSceneCount(), 2u);
  EXPECT_EQ(director->getRunningScene(), pushed);
}

TEST_F(SceneManagerTest, PushAndPopChangeTheStack) {
  engine::Layer* screen = engine::Layer::create();
  manager->pushScene(screen);
  frame();
  EXPECT_EQ(director->getSceneCount(), 2u);
  EXPECT_EQ(screen->getParent(), director->getRunningScene());
  manager->popScene();
  frame();
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_EQ(director->getRunningScene(), scene);
  manager->replaceScene(engine::Layer::create());
  frame();
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_NE(director->getRunningScene(), scene);
}

TEST_F(SceneManagerTest, NullScenesAndLayersChangeNothingAndRunNoRefresh) {
  engine::Layer* banner = engine::Layer::create();
  WorldMessageManager::getInstance()->setMessageLayer(banner);
  scene->addChild(banner);
  manager->pushScene(nullptr);
  // The casts pick the overload, since a bare nullptr would fit the Layer and the Scene form
  // alike.
  manager->replaceScene(static_cast<engine::Layer*>(nullptr));
  manager->replaceScene(static_cast<engine::Scene*>(nullptr));
  // Ten frames last longer than the 0.1 seconds after which a banner is moved, so a refresh
  // started by a null call would show.
  frames(10);
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_EQ(director->getRunningScene(), scene);
  EXPECT_EQ(banner->getParent(), scene);  // the banner was not taken off
}

TEST_F(SceneManagerTest, TheNewsBannerMovesToTheNextScene0Point1SecondsAfterASwitch) {
  engine::Layer* banner = engine::Layer::create();
  WorldMessageManager::getInstance()->setMessageLayer(banner);
  scene->addChild(banner);
  manager->pushScene(engine::Layer::create());
  EXPECT_EQ(banner->getParent(), nullptr);  // taken off the scene being left at once
  frame();
  engine::Scene* next = director->getRunningScene();
  ASSERT_NE(next, scene);
  EXPECT_EQ(banner->getParent(), nullptr);
  // Six frames make 0.1 seconds at a sixtieth of a second each; the single frame before them ran
  // the switch itself.
  frames(6);  // 0.1 s has passed
  EXPECT_EQ(banner->getParent(), next);
  // 92 is also the z-order of WorldMessageLayer in the overlay table, so the carried banner lies
  // below a popup at 100.
  EXPECT_EQ(banner->getLocalZOrder(), 92);
}

TEST_F(SceneManagerTest, WithoutABannerNothingIsCarriedOver) {
  manager->pushScene(engine::Layer::create());
  frames(10);
  // The single child is the pushed layer. The count holds as long as no message layer is left in
  // WorldMessageManager.
  EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 1u);
}

TEST(SceneManagerWithoutScene, AddingAnOverlayIsLoggedAndIgnored) {
  testing_support::LogCapture log;
  testing_support::expectErrorLog("PopUpDialog not added");
  engine::Node* node = engine::Node::create();
  SceneManager::getInstance()->addNodeToScene("PopUpDialog", node, engine::Vec2(0, 0));
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_TRUE(log.contains("no scene runs"));
  // With neither a node nor a scene, the log names the missing node.
  SceneManager::getInstance()->addNodeToScene("PopUpDialog", nullptr, engine::Vec2(0, 0));
  EXPECT_TRUE(log.contains("no node"));
}

}  // namespace
