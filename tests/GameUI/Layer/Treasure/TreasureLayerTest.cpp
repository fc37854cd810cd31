// The treasure hub's stand-in holds the wingman lottery page on its first tab, and only there.
#include "GameUI/Layer/Treasure/TreasureLayer.h"

#include <gtest/gtest.h>

#include "GameUI/Layer/Treasure/WingmanGetLayer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

class TreasureLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
  }
};

TEST_F(TreasureLayerTest, TheFirstTabShowsTheLotteryPage) {
  struct Case {
    int tab;
    int pages;
  };
  const Case cases[] = {{TreasureLayer::kWingmanTab, 1}, {2, 0}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    engine::RefPtr<TreasureLayer> hub(TreasureLayer::createInstance(c.tab));
    ASSERT_NE(hub, nullptr);
    int pages = 0;
    for (engine::Node* child : hub->getChildren())
      pages += dynamic_cast<WingmanGetLayer*>(child) ? 1 : 0;
    EXPECT_EQ(pages, c.pages);
  }
}

}  // namespace
