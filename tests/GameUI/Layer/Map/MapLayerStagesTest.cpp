// The world map's chapters, stages, difficulty and back button on the sample package: the focus
// row it opens on, a chapter tap's stage, the hell lock and the switch, the list's offset, the
// gaps of the sample's stage table, the modes' back targets, and the map a story battle returns
// to.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dao/CrossInfoDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Map/MapFixture.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/UiService.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kHellChapter1 = 2001;

class MapLayerStagesTest : public map_test::MapFixture {
 protected:
  // The stage record the map handed to the battle controller.
  static int handedStage() {
    const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
    return stage ? stage->getId() : 0;
  }
  int selectedStage() const {
    const MapCheckPointCell* cell = map->getSelectedCheckPoint();
    return cell && cell->getCrossInfo() ? cell->getCrossInfo()->getId() : 0;
  }
  void tapMode2() { map->onMode2(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  void tapMode1() { map->onMode1(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  // The layer the running scene shows.
  engine::Node* runningLayer() const {
    const auto& children = director->getRunningScene()->getChildren();
    return children.empty() ? nullptr : children.front();
  }
};

TEST_F(MapLayerStagesTest, ANewSaveOpensOnStageOneOfChapterOneInNormalDifficulty) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(map->getCrossMode(), MapLayer::kNormal);
  EXPECT_EQ(map->getBcrossId(), 1);
  EXPECT_EQ(selectedStage(), 11);
  EXPECT_EQ(handedStage(), 11);
  EXPECT_EQ(GameService::getInstance()->getCrossmapInfo()->getId(), 110);
  EXPECT_EQ(map->getSelectedMapCell(), map->chapterCell(1));
  EXPECT_EQ(text("powerLabel1"), "100");
  EXPECT_FALSE(text("targetLabel").empty());
}

// Stage 1-1 counts its kills; stage 1-2 only asks to reach the end, so no count is put in.
TEST_F(MapLayerStagesTest, AStageGoalTakesTheTargetCountOnlyWhenItCountsSomething) {
  won(1, 1, 1);
  won(1, 2, 0);
  ASSERT_NE(open(), nullptr);
  struct Case {
    int stage;
    const char* goal;
  };
  const Case cases[] = {{1, "Defeat 10 enemies"}, {2, "Reach the end of the map"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    map->setStageInfo(1, c.stage);
    EXPECT_EQ(text("targetLabel"), c.goal);
  }
}

TEST_F(MapLayerStagesTest, AChapterTapSelectsItsHighestOpenStageOrStageOne) {
  won(1, 2, 1);
  won(1, 3, 0);
  won(2, 1, 0);
  ASSERT_NE(open(), nullptr);
  struct Case {
    int chapter;
    int stage;
  };
  // Chapter 3 has no row: stage 1, which the sample's table lacks, so nothing is selected.
  const Case cases[] = {{1, 13}, {2, 21}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    map->mapClickCallback(c.chapter, 0);
    EXPECT_EQ(map->getBcrossId(), c.chapter);
    EXPECT_EQ(selectedStage(), c.stage);
  }
  EXPECT_EQ(handedStage(), 21) << "a gap hands nothing over";
}

TEST_F(MapLayerStagesTest, AGapInTheStageTableEmptiesAndLocksItsCells) {
  won(2, 1, 0);
  ASSERT_NE(open(), nullptr);
  map->mapClickCallback(2, 0);
  for (int stage = 1; stage <= MapLayer::kStages; ++stage) {
    SCOPED_TRACE(stage);
    MapCheckPointCell* cell = map->checkPointCell(stage);
    ASSERT_NE(cell, nullptr);
    const bool gap = stage > 1;
    EXPECT_EQ(cell->getCrossInfo() == nullptr, gap);
    EXPECT_EQ(cell->getNodeFromMap("lockSprite")->isVisible(), gap);
    EXPECT_EQ(dynamic_cast<engine::ControlButton*>(cell->getNodeFromMap("checkPointControl"))
                  ->isEnabled(),
              false)
        << "a gap is shut, and so is the selected stage";
    cell->onCheckPoint(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  EXPECT_EQ(selectedStage(), 21) << "a tap on a gap changes nothing";
}

TEST_F(MapLayerStagesTest, AClosedHellChapterShowsTheLockAndRefusesTheSwitch) {
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(member("lockSprite")->isVisible());
  tapMode2();
  EXPECT_EQ(map->getCrossMode(), MapLayer::kNormal);
  EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue("OPEN_INFERNAL_TIP"));
  EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member("modeControl1"))->isEnabled());
  EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(member("modeControl2"))->isEnabled());
}

TEST_F(MapLayerStagesTest, AnOpenHellChapterSwitchesToItsHellStagesAndBack) {
  won(kHellChapter1, 1, 0);
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(member("lockSprite")->isVisible());
  tapMode2();
  EXPECT_EQ(map->getCrossMode(), MapLayer::kHell);
  EXPECT_EQ(GameService::getInstance()->getGameModel(), 1);
  EXPECT_EQ(selectedStage(), 511);
  EXPECT_EQ(handedStage(), 511);
  tapMode1();
  EXPECT_EQ(map->getCrossMode(), MapLayer::kNormal);
  EXPECT_EQ(GameService::getInstance()->getGameModel(), 0);
  EXPECT_EQ(selectedStage(), 11);
}

TEST_F(MapLayerStagesTest, ASwitchOnAChapterWithoutRowsGoesToTheFurthestChapterStageOne) {
  // Chapter 3 has a hell row but no normal one; the furthest normal chapter is 2.
  won(2, 1, 0);
  won(3 + PlayCrossDao::kHellOffset, 1, 0);
  ASSERT_NE(open(), nullptr);
  map->mapClickCallback(3, 0);
  tapMode2();
  ASSERT_EQ(map->getCrossMode(), MapLayer::kHell);
  tapMode1();
  EXPECT_EQ(map->getCrossMode(), MapLayer::kNormal);
  EXPECT_EQ(map->getBcrossId(), 2);
  EXPECT_EQ(selectedStage(), 21);
  EXPECT_EQ(handedStage(), 21);
}

TEST_F(MapLayerStagesTest, TheListOpensWithTheChapterAtTheBottomClampedAtTheTop) {
  struct Case {
    int chapter;
    bool clamped;
  };
  // The sample files: ten cells of 90 and gaps of 12 in a view of 544, so the first five
  // chapters' offsets would scroll past the list's top.
  const Case cases[] = {{1, true}, {5, true}, {6, false}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    economy_test::runSave("DELETE FROM PlayerCross");
    won(c.chapter, 1, 0);
    ASSERT_NE(open(), nullptr);
    engine::ScrollView* list = map->getScrollView();
    const float height = list->getContainer()->getContentSize().height;
    const float cell = map->chapterCell(1)->getContentSize().height + MapLayer::kChapterGap;
    const float top = -(height - list->getViewSize().height);
    const float atBottom = -(height - static_cast<float>(c.chapter) * cell);
    EXPECT_EQ(atBottom < top, c.clamped);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, c.clamped ? top : atBottom);
    SceneManager::getInstance()->popScene();
    frames(2);
  }
}

TEST_F(MapLayerStagesTest, BackLeavesThePanelForTheMapAndLeavesTheScreenByMode) {
  struct Case {
    EM_MAPLAYER_TIMELINE mode;
    bool returnToMain;
    const char* after;  // "map" (stays, mode 2), "pop", "lobby"
  };
  const Case cases[] = {
      {EM_MAPLAYER_TIMELINE_READY, true, "map"}, {EM_MAPLAYER_TIMELINE_MAP, false, "pop"},
      {EM_MAPLAYER_TIMELINE_PVP, true, "pop"},   {EM_MAPLAYER_TIMELINE_ENDLESS, false, "pop"},
      {EM_MAPLAYER_TIMELINE_MAP, true, "lobby"}, {EM_MAPLAYER_TIMELINE_VIP_BOSS, true, "lobby"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.after);
    ASSERT_NE(open(c.mode == EM_MAPLAYER_TIMELINE_READY ? EM_MAPLAYER_TIMELINE_MAP : c.mode),
              nullptr);
    if (c.mode == EM_MAPLAYER_TIMELINE_READY)
      tapBattle();
    map->setIsReturnToMain(c.returnToMain);
    tapBack();
    frames(2);
    const std::string after = c.after;
    if (after == "map") {
      EXPECT_EQ(runningLayer(), map.get());
      EXPECT_EQ(map->getMode(), EM_MAPLAYER_TIMELINE_MAP_BACK);
      SceneManager::getInstance()->popScene();
    } else if (after == "pop") {
      EXPECT_NE(runningLayer(), map.get());
      EXPECT_EQ(dynamic_cast<MainLayer*>(runningLayer()), nullptr);
    } else {
      EXPECT_NE(dynamic_cast<MainLayer*>(runningLayer()), nullptr);
    }
    frames(2);
  }
}

TEST_F(MapLayerStagesTest, AStoryBattleReturnsToANewMapOnTheNewestRowThatLeadsToTheLobby) {
  BattleScenePresenter::registerPresenter(BattleScreensPresenter::getInstance());
  won(1, 2, 0);  // as the stage win opens it
  GameService::getInstance()->setCrossInfo(nullptr);
  economy_test::runConfig("UPDATE CrossInfo SET crossType = 1 WHERE id = 11");
  GameService::getInstance()->setCrossInfo(CrossInfoDao::getInstance()->findByb_m_sCross(1, 1, 1));
  GameService::getInstance()->exitWar();
  frames(kEntryFrames);
  auto* shown = dynamic_cast<MapLayer*>(runningLayer());
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->getIsReturnToMain());
  ASSERT_NE(shown->checkPointCell(2), nullptr);
  EXPECT_FALSE(shown->checkPointCell(2)->getNodeFromMap("lockSprite")->isVisible())
      << "the stage the win opened shows open";
  shown->backCallback();
  frames(2);
  EXPECT_NE(dynamic_cast<MainLayer*>(runningLayer()), nullptr);
}

// A map opened after the last stage of a chapter was won names the weapons that chapter unlocks
// (pistol 11 with chapter 1), once; without a won last stage it names none.
TEST_F(MapLayerStagesTest, AMapAfterAChaptersLastStageNamesTheWeaponsItUnlockedOnce) {
  const std::string unlocked = DictionaryDao::getInstance()->findInfoStringValue("UNLOCKSUCCESS");
  ASSERT_FALSE(unlocked.empty());
  UiService* ui = UiService::getInstance();
  ui->setWOpenBid(1);
  ui->setWOpenMid(4);  // a stage before the last
  ASSERT_NE(open(), nullptr);
  frames(60);
  EXPECT_EQ(toast().find(unlocked), std::string::npos) << toast();
  won(1, 5, 3);
  ui->setWOpenMid(5);
  ASSERT_NE(open(), nullptr);
  frames(60);
  EXPECT_EQ(toast().rfind(unlocked, 0), 0u) << toast();
  EXPECT_GT(toast().size(), unlocked.size()) << "the pistol's name follows";
  EXPECT_EQ(ui->getWOpenBid(), 0) << "the news is told once";
}

// The end of the entry timeline points the tutorial hand at the panel button until chapter 3 is
// reached, and takes it away from then on.
TEST_F(MapLayerStagesTest, TheEntryTimelinePointsAtThePanelUntilChapterThreeIsReached) {
  const auto hands = [](const engine::Node* node) {
    int count = 0;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* at) {
      count += dynamic_cast<const GuideDialog*>(at) != nullptr;
      for (const engine::Node* child : at->getChildren()) walk(child);
    };
    walk(node);
    return count;
  };
  ASSERT_NE(open(), nullptr);
  map->completedAnimationSequenceNamed("TL_1");
  EXPECT_EQ(hands(map.get()), 1);
  map->completedAnimationSequenceNamed("TL_1");
  EXPECT_EQ(hands(map.get()), 1) << "one hand, however often the timeline ends";
  won(3, 1, 0);
  map->completedAnimationSequenceNamed("TL_1");
  EXPECT_EQ(hands(map.get()), 0);
}

}  // namespace
