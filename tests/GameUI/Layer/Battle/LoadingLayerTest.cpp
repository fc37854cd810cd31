// The loading screen read from the package: the bar that fills in 0.3 s whatever the frames,
// the tip drawn from the tips table, and the pending save migration that abandons the battle
// and starts the game again at the logo screen.
#include "GameUI/Layer/Battle/LoadingLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameUI/Layer/Main/LogoLayer.h"
#include "Model/Config/TipsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

namespace {

class LoadingLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  static DataBaseService* dataBase() { return DataBaseService::getInstance(); }
  static GameService* game() { return GameService::getInstance(); }

  // The save as a start-up leaves it: migrated, nothing pending.
  static void migrateSave() {
    dataBase()->upDateVersion();
    ASSERT_FALSE(dataBase()->checkVersion());
  }

  // The loading screen as the battle start shows it: the running scene replaced by it.
  LoadingLayer* showLoading() {
    LoadingLayer* loading = LoadingLayer::createInstance();
    EXPECT_NE(loading, nullptr);
    if (!loading)
      return nullptr;
    SceneManager::getInstance()->replaceScene(loading);
    frame(0.0f);
    return loading;
  }

  // The layer of the running scene (its first child), or null.
  engine::Node* runningLayer() const {
    engine::Scene* running = director->getRunningScene();
    return running && running->getChildrenCount() > 0 ? running->getChildren().front() : nullptr;
  }

  static std::string shownText(LoadingLayer* loading) {
    auto* label = dynamic_cast<engine::Label*>(loading->getNodeFromMap("wenzikuang"));
    return label ? label->getString() : "<no label>";
  }

  static std::string translated(const std::string& key) {
    return LanguageService::getInstance()->getInternationString(key);
  }

  // Leaves only the tips of the keys in the tips table.
  static void keepTips(const std::vector<std::string>& keys) {
    ASSERT_TRUE(dataBase()->execSql("DELETE FROM TipsInfo", false, true, false));
    int id = 1;
    for (const std::string& key : keys) {
      ASSERT_TRUE(dataBase()->execSql("INSERT INTO TipsInfo (id, tips) VALUES (?1, ?2)",
                                      {SqlValue(std::int64_t{id++}), SqlValue(key)}, true, false));
    }
  }
};

TEST_F(LoadingLayerTest, ReadsItsMembersAndPutsTheBarUnderSpriteNode) {
  migrateSave();
  LoadingLayer* loading = showLoading();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getTag(), 5000);
  for (const char* member : {"bjScale9", "downNode", "spriteNode", "wenzikuang"}) {
    EXPECT_NE(loading->getNodeFromMap(member), nullptr) << member;
  }
  engine::Node* spriteNode = loading->getNodeFromMap("spriteNode");
  ASSERT_EQ(spriteNode->getChildrenCount(), 1u);
  auto* bar = dynamic_cast<engine::ProgressTimer*>(spriteNode->getChildren().front());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
  EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
  EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
  EXPECT_FALSE(bar->getSprite()->isShowingPlaceholder()) << "its picture is in the package";
}

// However the 0.3 s are cut into frames (a long loading step makes a long frame), the bar is
// full at 0.3 s and not before.
struct FillCase {
  const char* name;
  float dt;
  int framesToFull;
};

TEST_F(LoadingLayerTest, TheBarIsFullThreeTenthsOfASecondAfterShowing) {
  migrateSave();
  const std::vector<FillCase> cases = {
      {"steady frames", 1.0f / 60.0f, 18}, {"slow frames", 0.1f, 3}, {"one long frame", 0.5f, 1}};
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadingLayer* loading = showLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getPercentage(), 0.0f);
    frames(c.framesToFull - 1, c.dt);
    if (c.framesToFull > 1) {
      EXPECT_GT(loading->getPercentage(), 0.0f);
      EXPECT_LT(loading->getPercentage(), 100.0f);
    }
    frame(c.dt);
    EXPECT_EQ(loading->getPercentage(), 100.0f);
  }
}

TEST_F(LoadingLayerTest, ATableWithOneTipAlwaysShowsThatTip) {
  migrateSave();
  keepTips({"TIPS_GRENADE"});
  ASSERT_NE(translated("TIPS_GRENADE"), "TIPS_GRENADE") << "the tip has a text";
  for (uint32_t seed : {1u, 2u, 3u, 99u}) {
    GameRandom::seed(seed);
    LoadingLayer* loading = showLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(shownText(loading), translated("TIPS_GRENADE")) << "seed " << seed;
  }
}

TEST_F(LoadingLayerTest, TheTipIsDrawnWithTheSeededRandomSource) {
  migrateSave();
  const std::vector<std::string> keys = {"TIPS_RELOAD", "TIPS_GRENADE", "TIPS_JUMP_DOWN",
                                         "TIPS_HIDDEN_PORTAL", "TIPS_BOSS_WARNING"};
  keepTips(keys);
  std::set<std::string> texts;
  for (const std::string& key : keys) texts.insert(translated(key));
  std::set<std::string> shown;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    GameRandom::seed(seed);
    const engine::RefPtr<LoadingLayer> first(showLoading());  // kept past its replacement
    GameRandom::seed(seed);
    LoadingLayer* second = showLoading();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(shownText(first.get()), shownText(second)) << "seed " << seed << " replays";
    EXPECT_EQ(texts.count(shownText(second)), 1u) << shownText(second);
    shown.insert(shownText(second));
  }
  EXPECT_GT(shown.size(), 1u) << "the draw is not stuck on one row";
}

TEST_F(LoadingLayerTest, WithNoTipTheLabelStaysEmpty) {
  migrateSave();
  keepTips({});
  LoadingLayer* loading = showLoading();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(shownText(loading), "");
}

TEST_F(LoadingLayerTest, APendingMigrationShowsItsTextThenRestartsAtTheLogo) {
  ASSERT_TRUE(dataBase()->checkVersion()) << "the packaged save is not migrated yet";
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  LoadingLayer* loading = showLoading();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(shownText(loading), "Updating your save data, please wait...");

  frames(21);  // 0.35 s
  EXPECT_EQ(runningLayer(), loading);
  EXPECT_TRUE(dataBase()->checkVersion()) << "not before 0.4 s";
  EXPECT_TRUE(game()->getGameing());

  frames(6);  // 0.45 s
  EXPECT_NE(dynamic_cast<LogoLayer*>(runningLayer()), nullptr);
  EXPECT_FALSE(dataBase()->checkVersion());
  EXPECT_FALSE(game()->getGameing()) << "the battle being loaded is abandoned";
  EXPECT_FALSE(dataBase()->writesQueuedBy(DataBaseService::WriteHolder::BATTLE));
}

// The loading may replace the screen before its migration step comes: the step still runs, so
// no battle goes on over a save that is not migrated.
TEST_F(LoadingLayerTest, TheMigrationRunsEvenWhenTheScreenWasAlreadyReplaced) {
  ASSERT_TRUE(dataBase()->checkVersion());
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  ASSERT_NE(showLoading(), nullptr);
  frames(6);
  engine::Scene* battle = engine::Scene::create();
  director->replaceScene(battle);
  frames(2);
  ASSERT_EQ(director->getRunningScene(), battle);

  frames(20);  // past 0.4 s
  EXPECT_NE(dynamic_cast<LogoLayer*>(runningLayer()), nullptr);
  EXPECT_FALSE(dataBase()->checkVersion());
  EXPECT_FALSE(game()->getGameing());
}

}  // namespace
