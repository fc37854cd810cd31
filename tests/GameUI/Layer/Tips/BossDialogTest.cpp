// The boss warning read from the package: its warning sound, and at the end of its timeline the
// battle resumed, the warning gone and the boss's entry sound of the chapter on a boss map.
#include "GameUI/Layer/Tips/BossDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

class BossDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // The sample package holds no boss sounds; the writable folder is searched first.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "soundeffect"));
    for (const char* name : {"cx_boss", "BOSS_1_app", "BOSS_2_app", "BOSS_4_app"}) {
      ASSERT_TRUE(files->writeStringToFile(
          "OggS", testing_support::writableDir() + "soundeffect/" + name + ".ogg"));
    }
    GameClock::setFixedMillis(1800000000000);
    engine::AudioEngine::getInstance()->setListener([this](const engine::AudioEvent& event) {
      if (event.kind == engine::AudioEventKind::Started)
        started.push_back(event.path);
    });
  }
  void TearDown() override {
    engine::AudioEngine::getInstance()->setListener(nullptr);
    GameClock::useSystemClock();
    ScreenFileFixture::TearDown();
  }

  // Frames that move the game's clock on with them.
  void runSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      GameClock::advanceMillis(17);
      frame();
    }
  }

  // A running battle of a stage of the chapter and map, fully stopped for the warning as the
  // battle controller stops it.
  static void battleAtBossPoint(int chapter, int map) {
    engine::RefPtr<CrossInfo> stage(engine::makeRef<CrossInfo>());
    stage->setBcrossId(chapter);
    stage->setMcrossId(map);
    GameService* game = GameService::getInstance();
    game->setCrossInfo(stage.get());
    if (!game->getGameing()) {
      game->startGame(false);
      game->dataLoaded(1.0f);
    }
    game->setPause(true, true);
  }

  std::vector<std::string> started;
};

TEST_F(BossDialogTest, ReadingTheWarningPlaysItsSound) {
  BossDialog* warning = BossDialog::createInstance();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->getTag(), 5000);
  EXPECT_EQ(started, (std::vector<std::string>{"soundeffect/cx_boss.ogg"}));
}

// The chapter chooses the entry sound, on the chapter's boss map only.
struct BossCase {
  int chapter;
  int map;
  const char* sound;  // null: none
};

TEST_F(BossDialogTest, AtTheEndTheBattleResumesAndTheBossMapPlaysTheChaptersSound) {
  const std::vector<BossCase> cases = {
      {1, 5, "BOSS_1_app"}, {2, 5, "BOSS_2_app"}, {6, 5, "BOSS_2_app"}, {4, 5, "BOSS_4_app"},
      {7, 5, "BOSS_4_app"}, {6, 4, nullptr},      {3, 5, nullptr},      {5, 5, nullptr},
      {0, 5, nullptr},      {3, 4, nullptr},      {1, 1, nullptr}};
  for (const BossCase& c : cases) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", map " + std::to_string(c.map));
    battleAtBossPoint(c.chapter, c.map);
    BossDialog* warning = BossDialog::createInstance();
    ASSERT_NE(warning, nullptr);
    const engine::RefPtr<BossDialog> kept(warning);  // looked at after it left
    scene->addChild(warning, 2000);
    frame();
    const float length = warning->getCCBAnimationManager()->getSequenceDuration("tlWarning");
    ASSERT_GT(length, 0.0f);
    started.clear();

    runSeconds(length - 0.1f);
    EXPECT_TRUE(GameService::getInstance()->getPause()) << "paused while the warning plays";
    EXPECT_EQ(warning->getParent(), scene);
    EXPECT_TRUE(started.empty());

    runSeconds(0.2f);
    EXPECT_FALSE(GameService::getInstance()->getPause());
    EXPECT_EQ(warning->getParent(), nullptr);
    const std::vector<std::string> expected =
        c.sound ? std::vector<std::string>{std::string("soundeffect/") + c.sound + ".ogg"}
                : std::vector<std::string>{};
    EXPECT_EQ(started, expected);
  }
}

}  // namespace
