// The arena after a PVP battle, as the battle's screen presenter makes it: back from a pushed
// arena pops, back from the arena that replaced the battle leads to the lobby, and a won
// challenge shows the new place.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "Model/Data/Rank.h"
#include "engine/ui/Label.h"
#include "tests/GameUI/Layer/PVP/ArenaFixture.h"

namespace {

using BattleChallengeReturnTest = arena_test::ArenaFixture;

// The arena the presenter put in place of the running scene.
BattleChallengeLayer* replacingArena() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  return running && running->getChildrenCount() > 0
             ? dynamic_cast<BattleChallengeLayer*>(running->getChildren().front())
             : nullptr;
}

TEST_F(BattleChallengeReturnTest, BackPopsAPushedArenaAndLeavesForTheLobbyAfterABattle) {
  BattleChallengeLayer* pushed = BattleChallengeLayer::createInstance();
  ASSERT_NE(pushed, nullptr);
  SceneManager::getInstance()->pushScene(pushed);
  frame();
  pushed->backCallback();
  frame();
  EXPECT_EQ(director->getRunningScene(), scene) << "a pushed arena pops back";

  BattleScreensPresenter::getInstance()->showPvpArena();
  frame();
  BattleChallengeLayer* after = replacingArena();
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->getIsReturnToMain());
  after->backCallback();
  frame();
  ASSERT_NE(director->getRunningScene(), nullptr);
  bool lobby = false;
  for (engine::Node* child : director->getRunningScene()->getChildren())
    lobby = lobby || dynamic_cast<MainLayer*>(child) != nullptr;
  EXPECT_TRUE(lobby);
}

TEST_F(BattleChallengeReturnTest, AWonChallengeShowsTheNewPlaceInTheNewArena) {
  ladderWithPlayerAt(100);
  BattleChallengeLayer* arena = BattleChallengeLayer::createInstance();
  ASSERT_NE(arena, nullptr);
  show(arena);
  frame();
  Rank* beaten = arena->getCell(0)->getRank();
  const int beatenPlace = beaten->getRank();
  ASSERT_TRUE(PVPDao::getInstance()->PVPWin(beaten));
  BattleScreensPresenter::getInstance()->showPvpArena();
  frame();
  BattleChallengeLayer* after = replacingArena();
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->getListPlace(), beatenPlace);
  EXPECT_EQ(static_cast<engine::Label*>(after->getNodeFromMap("myRankLabel"))->getString(),
            std::to_string(beatenPlace));
}

}  // namespace
