// The screens the UI service opens after a gift pack: the armory, the skins and the treasure
// boxes pushed as scenes, and a pack that could not be opened, whose screen no later close of
// another dialog opens.
#include "GameUI/Presenter/AfterGiftScreens.h"

#include <gtest/gtest.h>

#include <string>

#include "Service/Game/UiService.h"
#include "engine/base/FileUtils.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

class AfterGiftScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    ui->setGiftDialogPresenter(AfterGiftScreens::getInstance());
  }
  void TearDown() override {
    ui->setGiftDialogPresenter(nullptr);
    director->popToRootScene();
    frame();
  }
  // The name of the screen pushed over the first scene, or "" when none was.
  std::string pushedScreen() const {
    if (director->getSceneCount() < 2)
      return "";
    const engine::Scene* top = director->getRunningScene();
    return top->getChildrenCount() > 0 ? top->getChildren().front()->getName() : "<empty>";
  }

  UiService* ui = UiService::getInstance();
};

TEST_F(AfterGiftScreensTest, TheScreenChosenToFollowAPackIsPushed) {
  const std::pair<EM_AFTER_GOTO_LAYER, const char*> cases[] = {
      {AFTER_GOTO_WEAPON, "WeaponLayer"},
      {AFTER_GOTO_SKIN, "SkinLayer"},
      {AFTER_GOTO_TREASURE, "TreasureLayer"}};
  for (const auto& [after, screen] : cases) {
    SCOPED_TRACE(screen);
    ui->setCloseAndGotoLayer(after);
    ui->showAfterLayer();
    frame();
    EXPECT_EQ(pushedScreen(), screen);
    director->popToRootScene();
    frame();
  }
}

TEST_F(AfterGiftScreensTest, APackThatDidNotOpenLeavesNoScreenForALaterClose) {
  // Pay type 9 has no offer on sale: no pack opens.
  EXPECT_EQ(ui->showGiftBag(9, 0, nullptr, AFTER_GOTO_WEAPON, 100104, false), nullptr);
  // The goods-received dialog's close asks for the screen after a pack.
  ui->showAfterLayer();
  frame();
  EXPECT_EQ(pushedScreen(), "");
}

}  // namespace
