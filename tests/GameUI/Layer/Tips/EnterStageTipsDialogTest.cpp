// The entry banner read from the package: it pauses the battle once read, plays the timeline of
// its kind and resumes the battle when that ends; a kind without a timeline resumes at once.
#include "GameUI/Layer/Tips/EnterStageTipsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/EnterStageType.h"
#include "Service/Game/GameService.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

class EnterStageTipsDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  static GameService* game() { return GameService::getInstance(); }

  // The banner as the battle shows it: read, then added at z-order 2000 with its tag, with a
  // close callback that counts its runs.
  EnterStageTipsDialog* showBanner(EM_ENTERSTAGE_TYPE type) {
    if (!game()->getGameing()) {
      game()->startGame(false);
      game()->dataLoaded(1.0f);
    }
    EnterStageTipsDialog* banner = EnterStageTipsDialog::createInstance(type);
    EXPECT_NE(banner, nullptr);
    if (!banner)
      return nullptr;
    pausedOnceRead = game()->getPause();
    banner->setCloseCallback([this] { ++closed; });
    scene->addChild(banner, 2000, EnterStageTipsDialog::kBannerTag);
    return banner;
  }

  void runSeconds(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  bool pausedOnceRead = false;
  int closed = 0;
};

TEST_F(EnterStageTipsDialogTest, EachKindPausesUntilItsTimelineEnds) {
  for (int kind = ENTERSTAGE_ENDLESS; kind <= ENTERSTAGE_PORTAL_1; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    closed = 0;
    EnterStageTipsDialog* banner = showBanner(static_cast<EM_ENTERSTAGE_TYPE>(kind));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(pausedOnceRead) << "paused right after loading";
    EXPECT_EQ(banner->getType(), kind);
    engine::CCBAnimationManager* timelines = banner->getCCBAnimationManager();
    const std::string timeline = "tlInto_" + std::to_string(kind);
    EXPECT_EQ(timelines->getRunningSequenceName(), timeline);
    const float length = timelines->getSequenceDuration(timeline);
    ASSERT_GT(length, 0.0f);

    runSeconds(length - 0.1f);
    EXPECT_TRUE(game()->getPause());
    EXPECT_EQ(banner->getParent(), scene);

    runSeconds(0.2f);
    EXPECT_FALSE(game()->getPause());
    EXPECT_EQ(scene->getChildByTag(EnterStageTipsDialog::kBannerTag), nullptr);
    EXPECT_EQ(closed, 1) << "destroyed once it left";
  }
}

// A banner of no kind plays nothing; it must still give the battle back, or the battle would
// stay paused for ever.
TEST_F(EnterStageTipsDialogTest, AKindWithoutATimelineResumesTheBattleAtOnce) {
  for (int kind : {int{ENTERSTAGE_NONE}, 5, -1}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    closed = 0;
    EnterStageTipsDialog* banner = showBanner(static_cast<EM_ENTERSTAGE_TYPE>(kind));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(pausedOnceRead);
    EXPECT_EQ(banner->getCCBAnimationManager()->getRunningSequenceName(), "");
    frames(2);
    EXPECT_FALSE(game()->getPause());
    EXPECT_EQ(scene->getChildByTag(EnterStageTipsDialog::kBannerTag), nullptr);
    EXPECT_EQ(closed, 1) << "the close callback (the trial-gun offer) still runs";
  }
}

// The pause dialog opened while the banner plays (the battle's back key) stops the battle
// fully: the banner's end leaves that stop to the dialog.
TEST_F(EnterStageTipsDialogTest, TheEndLeavesAFullStopMadeMeanwhile) {
  EnterStageTipsDialog* banner = showBanner(ENTERSTAGE_ENDLESS);
  ASSERT_NE(banner, nullptr);
  const float length = banner->getCCBAnimationManager()->getSequenceDuration("tlInto_1");
  game()->setPause(false, true);  // a revival ends the banner's soft stop early
  game()->setPause(true, true);   // the pause dialog
  runSeconds(length + 0.1f);
  EXPECT_EQ(scene->getChildByTag(EnterStageTipsDialog::kBannerTag), nullptr);
  EXPECT_TRUE(game()->getPause());
  EXPECT_TRUE(game()->getFullStop());
  game()->setPause(false, true);
}

TEST(EnterStageTypeTest, APortalMapsValueChoosesItsBannerKind) {
  struct Case {
    int mapValue;
    EM_ENTERSTAGE_TYPE type;
  };
  const std::vector<Case> cases = {{100, ENTERSTAGE_PORTAL_1}, {199, ENTERSTAGE_PORTAL_1},
                                   {250, ENTERSTAGE_PORTAL_2}, {301, ENTERSTAGE_PORTAL_3},
                                   {99, ENTERSTAGE_NONE},      {400, ENTERSTAGE_NONE},
                                   {0, ENTERSTAGE_NONE},       {-150, ENTERSTAGE_NONE}};
  for (const Case& c : cases) {
    EXPECT_EQ(enterStageTypeOfPortalMap(c.mapValue), c.type) << "map " << c.mapValue;
  }
}

}  // namespace
