// A running scene for the battle controller's tests: the game clock stands still, the test's
// battle presenter is registered and a first-chapter stage is chosen (`setUpBattle`); after
// each test the battle is ended and the presenter and the clock are let go.
#pragma once

#include <cstdint>

#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleScenePresenter.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"

class BattleFixture : public engine_testing::RunningScene {
 protected:
  // The game clock's milliseconds while a test runs.
  static constexpr int64_t kFixedMillis = 1000000;

  // Registers the presenter and chooses the first-chapter stage of that id, held in `cross`.
  void setUpBattle(BattleScenePresenter* screens, int stageId) {
    GameClock::setFixedMillis(kFixedMillis);
    BattleScenePresenter::registerPresenter(screens);
    cross = firstChapterStage(stageId);
    GameService::getInstance()->setCrossInfo(cross.get());
  }
  void TearDown() override {
    GameService::getInstance()->destroy(true);
    BattleScenePresenter::registerPresenter(nullptr);
    GameClock::useSystemClock();
  }

  engine::RefPtr<CrossInfo> cross;
};
