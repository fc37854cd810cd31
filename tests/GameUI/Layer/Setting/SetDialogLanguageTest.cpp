// The settings dialog's language button: the language it chooses, what it saves and closes,
// and the new logo screen that restarts the game in that language (after tearing a running
// battle down).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/LogoLayer.h"
#include "GameUI/Layer/Setting/SetDialogFixture.h"
#include "Model/Data/Guide.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"

namespace {

// Checks that pressing the language button swaps the language, saves it and restarts the game at a
// new logo scene, from the settings face and from a paused battle. The tests show the dialog
// through the shared fixture, press its button and let one frame pass, then look at the singletons
// and at the director's running scene. After the press that scene is no longer the fixture's own,
// so the dialog is held by a RefPtr to stay readable.
constexpr int kEnglish = 0;
constexpr int kChinese = LanguageService::kChinese;

class SetDialogLanguageTest : public set_dialog_test::SetDialogFixture {
 protected:
  void TearDown() override {
    // The language lives in a singleton that outlasts the test, so it goes back to Chinese here
    // whatever the test chose.
    LanguageService::getInstance()->setLanguage(kChinese);
    SetDialogFixture::TearDown();
  }
  // The logo screen of the scene that runs now, or null.
  LogoLayer* runningLogo() const {
    // Asks the director rather than the fixture's scene member, which still points at the scene
    // that the press replaced.
    engine::Scene* running = director->getRunningScene();
    if (!running)
      return nullptr;
    for (engine::Node* child : running->getChildren()) {
      if (auto* logo = dynamic_cast<LogoLayer*>(child))
        return logo;
    }
    return nullptr;
  }
  // Presses the language button of the dialog and runs the frame that replaces the scene.
  void pressLanguage(SetDialog* dialog) {
    press(member(dialog, "languageControl"));
    frame();
  }
  static bool tagShown(SetDialog* dialog, int tag) {
    return member(dialog, "languageControl")->getChildByTag(tag)->isVisible();
  }
};

TEST_F(SetDialogLanguageTest, OneBecomesZeroAndEveryOtherCodeBecomesOne) {
  const struct {
    int current;
    int next;
  } cases[] = {{1, 0}, {0, 1}, {5, 1}, {9, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(SetDialog::nextLanguage(c.current), c.next);
  }
}

TEST_F(SetDialogLanguageTest, APressSavesClosesTheNewsEndsTheTutorialAndRestartsAtTheLogo) {
  LanguageService::getInstance()->setLanguage(kChinese);
  WorldMessageManager* news = WorldMessageManager::getInstance();
  // A news layer and a guide are put in place first, so that finding null after the press proves
  // they were cleared.
  news->setMessageLayer(engine::Node::create());
  auto guide = engine::makeRef<Guide>();
  guide->setId(2);
  GuideService::getInstance()->setGuide(guide.get());
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<SetDialog> kept(dialog);  // it goes with the replaced scene
  EXPECT_TRUE(tagShown(dialog, SetDialog::kChineseTag));
  EXPECT_FALSE(tagShown(dialog, SetDialog::kEnglishTag));
  // Kept from before the press, to show later that the same key gives another text.
  const std::string chineseText = LanguageService::getInstance()->getInternationString("rename");

  pressLanguage(dialog);
  EXPECT_EQ(LanguageService::getInstance()->getLanguage(), kEnglish);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("language"), kEnglish);
  EXPECT_FALSE(tagShown(dialog, SetDialog::kChineseTag));
  EXPECT_TRUE(tagShown(dialog, SetDialog::kEnglishTag));
  EXPECT_EQ(news->getMessageLayer(), nullptr);
  EXPECT_TRUE(news->getPlayerMessages().empty());
  EXPECT_EQ(GuideService::getInstance()->getGuide(), nullptr);
  LogoLayer* logo = runningLogo();
  ASSERT_NE(logo, nullptr);
  EXPECT_NE(director->getRunningScene(), scene);
  EXPECT_NE(LanguageService::getInstance()->getInternationString("rename"), chineseText)
      << "the restarted game reads the other language";

  // The old dialog has left the running scene but is alive through kept. If this press counted,
  // nextLanguage would turn 0 back into 1 and the language check below would fail.
  pressLanguage(dialog);
  EXPECT_EQ(runningLogo(), logo) << "a second press is ignored";
  EXPECT_EQ(LanguageService::getInstance()->getLanguage(), kEnglish);
}

TEST_F(SetDialogLanguageTest, InsideABattleTheBattleIsTornDownBeforeTheLogo) {
  pausedBattle();
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SUSPEND);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<SetDialog> kept(dialog);
  pressLanguage(dialog);
  // Has to be checked inside the test, because the fixture's TearDown destroys a battle that is
  // still running.
  EXPECT_FALSE(game()->getGameing());
  EXPECT_EQ(game()->getUserRole(), nullptr);
  EXPECT_NE(runningLogo(), nullptr);
}

}  // namespace
