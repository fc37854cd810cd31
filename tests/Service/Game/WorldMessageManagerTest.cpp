// The news banner kept across scene switches: detached at a switch, shown again on the scene
// then running, and never brought back once the banner was closed.
#include "Service/Game/WorldMessageManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/support/RunningScene.h"

namespace {

class WorldMessageManagerTest : public engine_testing::RunningScene {
 protected:
  WorldMessageManager* manager = WorldMessageManager::getInstance();
};

TEST_F(WorldMessageManagerTest, WithoutABannerTheMessagesAreOver) {
  EXPECT_TRUE(manager->isMessageOver());
  manager->resetMessageLayer();
  frames(10);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WorldMessageManagerTest, ABannerTakenOffComesBackAfter0Point1Seconds) {
  engine::Layer* banner = engine::Layer::create();
  manager->setMessageLayer(banner);
  show(banner);
  manager->resetMessageLayer();
  EXPECT_EQ(banner->getParent(), nullptr);
  frames(5);
  EXPECT_EQ(banner->getParent(), nullptr);
  frames(2);
  EXPECT_EQ(banner->getParent(), scene);
  EXPECT_EQ(banner->getName(), "");  // the node keeps its own name
}

TEST_F(WorldMessageManagerTest, ClosingWhileTheBannerWaitsKeepsItOff) {
  engine::Layer* banner = engine::Layer::create();
  manager->setMessageLayer(banner);
  show(banner);
  banner->retain();
  manager->resetMessageLayer();
  manager->closeWorldMessage();
  EXPECT_TRUE(manager->isMessageOver());
  frames(12);
  EXPECT_EQ(banner->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  banner->release();
}

}  // namespace
