// The VIP-up popup read from the package: the first one of a save opens the endless mode (saved
// at once, told by a toast and by "check_function"), later ones do not; every one leaves at the
// end of its timeline; the VIP-up presenter puts it over the running scene.
#include "GameUI/Layer/Tips/VipUpDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Presenter/VipUpDialogPresenter.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

int endlessOpen() {
  return economy_test::saveInt("SELECT value FROM NavicatDictionary WHERE key = 'isEndlessOpen'");
}

std::string toastText() {
  PopUpDialog* toast = PopUpDialog::getInstance();
  return toast ? toast->getText() : "";
}

class VipUpDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({"Resources"});
  }
  // Shows one popup over the scene and plays frames until it has left (at most 10 s).
  void celebrate() {
    VipUpDialogPresenter::getInstance()->presentVipUp();
    engine::RefPtr<VipUpDialog> popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    int zOrder = 0;
    ASSERT_TRUE(SceneManager::getInstance()->findZOrder(VipUpDialog::kOverlayName, zOrder));
    EXPECT_EQ(popup->getLocalZOrder(), zOrder);
    for (int frameCount = 0; frameCount < 600 && popup->getParent(); ++frameCount) frame();
    EXPECT_EQ(popup->getParent(), nullptr) << "gone at its timeline's end";
  }

  // The VIP-up popup among the scene's children; null without one.
  VipUpDialog* shownPopup() const {
    for (engine::Node* child : scene->getChildren()) {
      if (auto* popup = dynamic_cast<VipUpDialog*>(child))
        return popup;
    }
    return nullptr;
  }

  economy_test::NoticeRecorder notices_{{"check_function"}};
};

TEST_F(VipUpDialogTest, TheFirstPopupOpensTheEndlessModeAndLaterOnesDoNot) {
  ASSERT_EQ(endlessOpen(), 0);
  const std::string opened =
      LanguageService::getInstance()->getInternationString("OPEN_ENDLESS_SUCCESS");

  celebrate();
  EXPECT_EQ(endlessOpen(), 1);
  EXPECT_EQ(toastText(), opened);
  EXPECT_EQ(notices_.seen(), std::vector<std::string>{"check_function"});

  PopUpDialog::getInstance()->destroy();
  notices_.clear();
  celebrate();
  EXPECT_EQ(endlessOpen(), 1);
  EXPECT_TRUE(notices_.seen().empty());
  EXPECT_NE(PopUpDialog::getInstance()->getParent(), scene) << "no toast the second time";
}

TEST_F(VipUpDialogTest, AnEndlessModeThatCannotBeSavedIsNotAnnounced) {
  write_fixtures::refuseWrites("NavicatDictionary");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("the endless mode is not opened");

  engine::RefPtr<VipUpDialog> popup = VipUpDialog::createInstance();
  ASSERT_NE(popup, nullptr);
  write_fixtures::allowWrites("NavicatDictionary");

  EXPECT_EQ(endlessOpen(), 0);
  EXPECT_TRUE(notices_.seen().empty());
}

}  // namespace
