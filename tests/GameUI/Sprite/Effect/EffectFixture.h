// A running battle for the effect sprites: an 800 x 480 running scene, the package searched
// after the writable folder, a fixed clock and seed, a battle marked running with its player
// character, and a per-frame step that stands in for the battle controller's AI phase.
#pragma once

#include <functional>
#include <string>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace effects_testing {

class EffectFixture : public engine_testing::RunningScene {
 protected:
  static constexpr int64_t kStart = 1800000000000;  // a date in 2027

  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir(), "Resources/"});
    GameClock::setFixedMillis(kStart);
    GameRandom::seed(20261227);
    role = UserRole::create();
    battle->setUserRole(role.get());
    battle->startGame(false);
    battle->dataLoaded(1.0f);
  }
  void TearDown() override {
    director->getScheduler()->unscheduleUpdate(this);
    battle->destroy(true);
    battle->setUserRole(nullptr);
    GameClock::useSystemClock();
  }

  // Runs the step in every frame from the next one on, after the clock moved by the frame.
  void everyFrame(std::function<void()> step) {
    director->getScheduler()->scheduleUpdate(this, 0, false, [step](float dt) {
      GameClock::advanceMillis(static_cast<int64_t>(dt * 1000.0f + 0.5f));
      step();
    });
  }
  // Frames adding up to about the given seconds.
  void run(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Writes the package's properties with one line changed, into the writable folder, which
  // is searched first. Called before SetUp: the properties are read on their first use.
  static void changeProperty(const std::string& from, const std::string& to) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text =
        files->getStringFromFile(testing_support::sourceDir() + "/Resources/property.properties");
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    ASSERT_TRUE(
        files->writeStringToFile(text, testing_support::writableDir() + "property.properties"));
  }

  GameService* battle = GameService::getInstance();
  engine::RefPtr<UserRole> role;
};

}  // namespace effects_testing
