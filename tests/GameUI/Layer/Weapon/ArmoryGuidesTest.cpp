// The armoury's later guides on the sample package: the wingmen guide leads from the lobby's
// armoury button to the wingmen tab and its first cell, each hand on a button of the screen that
// plays the step, and ends saved; the wingman purchase hint and the strengthening hint each show
// their line and end.
#include <gtest/gtest.h>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Presenter/GuideOverlaysMaker.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/Finders/GuideFinder.h"
#include "Service/Game/GuideService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kEnglish = 2;
constexpr int kEntryFrames = 30;
constexpr int kWingmenGuide = 3;
// A step whose hand names a node its screen lacks says so with this.
constexpr const char* kNoNode = "names no node";
constexpr const char* kNoStep = "has no step";

class ArmoryGuidesTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
    GuideOverlays::registerPresenter(GuideOverlaysMaker::getInstance());
  }
  void TearDown() override {
    GuideService::getInstance()->endGuide();
    GuideOverlays::registerPresenter(nullptr);
    ScreenFileFixture::TearDown();
  }
  static GuideService* guides() { return GuideService::getInstance(); }
  // The step the running guide has shown last (its saved index), or -1 when none runs.
  static int shownStep(int guideId) {
    const Guide* guide = guides()->getGuide();
    return guide && guide->getId() == guideId ? guide->getGuideindex() : -1;
  }
  template <typename Screen>
  Screen* push(engine::RefPtr<Screen>& held, Screen* screen) {
    held = screen;
    EXPECT_NE(screen, nullptr);
    if (screen) {
      SceneManager::getInstance()->pushScene(screen);
      frames(kEntryFrames);
    }
    return screen;
  }

  engine::RefPtr<MainLayer> lobby;
  engine::RefPtr<WeaponLayer> armory;
};

TEST_F(ArmoryGuidesTest, TheWingmenGuideLeadsFromTheLobbyToTheFirstWingmanAndEndsSaved) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isWingmanOpen", true));
  testing_support::LogCapture log;
  ASSERT_NE(push(lobby, MainLayer::createInstance()), nullptr);
  ASSERT_TRUE(guides()->checkNeedGuide(lobby.get(), kWingmenGuide, true));
  frames(1);
  EXPECT_EQ(shownStep(kWingmenGuide), 1) << "the armoury button";

  ASSERT_NE(push(armory, WeaponLayer::createInstance(WeaponLayer::kGunTab, 0)), nullptr);
  EXPECT_EQ(shownStep(kWingmenGuide), 2) << "the armoury's entry shows the wingmen tab";

  armory->onDrone(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(armory->getTab(), WeaponLayer::kDroneTab);
  EXPECT_EQ(shownStep(kWingmenGuide), 3) << "the tab shows its first cell";

  guides()->nextGuide(0.0f);  // what a tap on the first cell's button does first
  EXPECT_FALSE(guides()->isGuiding(-1, -1));
  const Guide* saved = GuideFinder::byId(kWingmenGuide, Cache::kSkip).record();
  ASSERT_NE(saved, nullptr);
  EXPECT_NE(saved->getGuideindex(), 0) << "an ended guide never starts again";
  EXPECT_FALSE(guides()->checkNeedGuide(lobby.get(), kWingmenGuide, false));

  EXPECT_FALSE(log.contains(kNoNode));
  EXPECT_FALSE(log.contains(kNoStep));
}

// The weapons guide and the wingmen guide both open on the lobby's armoury button.
TEST_F(ArmoryGuidesTest, TheLobbyGuidesPointAtTheArmouryButton) {
  ASSERT_NE(push(lobby, MainLayer::createInstance()), nullptr);
  for (int guideId : {2, kWingmenGuide}) {
    SCOPED_TRACE(guideId);
    testing_support::LogCapture log;
    ASSERT_TRUE(guides()->checkNeedGuide(lobby.get(), guideId, true));
    frames(1);
    EXPECT_EQ(shownStep(guideId), 1);
    EXPECT_FALSE(log.contains(kNoNode));
    guides()->endGuide();
  }
}

// Both start on the armoury (the strengthening hint on its weapon panel, the purchase hint on
// its top bar); each shows a line that a tap moves past, and ends.
TEST_F(ArmoryGuidesTest, TheHintGuidesShowTheirLineAndEnd) {
  ASSERT_NE(push(armory, WeaponLayer::createInstance(WeaponLayer::kGunTab, 0)), nullptr);
  for (int guideId : {202, 302}) {
    SCOPED_TRACE(guideId);
    testing_support::LogCapture log;
    ASSERT_TRUE(guides()->checkNeedGuide(armory.get(), guideId, true));
    frames(1);
    EXPECT_EQ(shownStep(guideId), 1);
    guides()->nextGuide(0.0f);  // the tap on the line
    EXPECT_FALSE(guides()->isGuiding(-1, -1));
    EXPECT_FALSE(guides()->checkNeedGuide(armory.get(), guideId, false));
    EXPECT_FALSE(log.contains(kNoStep));
  }
}

}  // namespace
