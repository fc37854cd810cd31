// The world map read from the sample package on a running scene: the map pushed as a scene in a
// mode, frames until its entry timeline has ended, taps on its buttons by their handlers, and a
// battle presenter that counts the battles started. Save and stage fixtures go through SQL of
// the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/QuietBattleScreens.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"

namespace map_test {

// Counts the loading screens the battle controller asks for: one per battle started.
class CountingBattleScreens : public QuietBattleScreens {
 public:
  void showLoadingScreen() override { ++battles; }
  void showStoryMap() override { ++storyMaps; }
  int battles = 0;
  int storyMaps = 0;
};

class MapFixture : public engine_testing::RunningScene {
 protected:
  static constexpr int kEnglish = 2;
  // Frames until "TL_1" (0.3 s) has ended and the guard it leaves has cleared 0.1 s later.
  static constexpr int kEntryFrames = 40;

  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    BattleScenePresenter::registerPresenter(&screens);
  }
  void TearDown() override {
    map.reset();
    BattleScenePresenter::registerPresenter(nullptr);
  }

  // A new map in the mode, pushed as the running scene, its entry timeline ended.
  MapLayer* open(EM_MAPLAYER_TIMELINE mode = EM_MAPLAYER_TIMELINE_MAP, int cost = 0) {
    map = MapLayer::createInstance();
    EXPECT_NE(map, nullptr);
    if (!map)
      return nullptr;
    map->setMode(mode, cost);
    SceneManager::getInstance()->pushScene(map.get());
    frames(kEntryFrames);
    return map.get();
  }
  engine::Node* member(const char* name) const { return map->getNodeFromMap(name); }
  std::string text(const char* name) const {
    auto* label = dynamic_cast<engine::Label*>(member(name));
    return label ? label->getString() : "<none>";
  }
  void tapBattle() { map->onBattle(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  void tapStart() { map->onStart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
  void tapBack() { map->backCallback(); }

  // The stage's recommended power set to the player's power plus `above`.
  static void recommend(int stageId, int above) {
    const int power = PlayerService::getInstance()->getPower(false);
    economy_test::runConfig("UPDATE CrossInfo SET tuiJianZDL = " + std::to_string(power + above) +
                            " WHERE id = " + std::to_string(stageId));
  }
  // Opens the stage for the player with that many stars.
  static void won(int chapterKey, int stage, int stars) {
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
        std::to_string(chapterKey) + ", " + std::to_string(stage) + ", 1, " +
        std::to_string(stars) + ", 0)");
  }
  // The text of the last short message ("" before any).
  static std::string toast() {
    PopUpDialog* dialog = PopUpDialog::getInstance();
    return dialog ? dialog->getText() : "<no toast>";
  }

  CountingBattleScreens screens;
  engine::RefPtr<MapLayer> map;
};

}  // namespace map_test
