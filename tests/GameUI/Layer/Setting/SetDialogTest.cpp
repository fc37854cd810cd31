// The settings and pause dialog read from the package: its faces by timeline, and the buttons
// and the tap outside the panel that close it and resume a running battle with its music.
#include "GameUI/Layer/Setting/SetDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace {

using EventType = engine::Control::EventType;

// A node of the tree by its name, at any depth; null when none.
engine::Node* findByName(engine::Node* node, const std::string& name) {
  if (node->getName() == name)
    return node;
  for (engine::Node* child : node->getChildren()) {
    if (engine::Node* found = findByName(child, name))
      return found;
  }
  return nullptr;
}

class SetDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    sound()->playBackgroundMusic("bj_BOSS", true);
  }

  SetDialog* showDialog(EM_SETDIALOG_TIMELINE face) {
    SetDialog* dialog = SetDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
      return nullptr;
    dialog->playTimeLine(face);
    show(dialog);
    frame();
    return dialog;
  }
  // The battle paused behind the dialog, as the pause leaves it.
  static void pausedBattle() {
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    game()->setPause(true, true);
    sound()->pauseBackGroundMuisc();
  }
  static engine::ControlButton* continueButton(SetDialog* dialog) {
    return dynamic_cast<engine::ControlButton*>(findByName(dialog, "continueButton"));
  }
  void touch(const engine::Vec2& began, const engine::Vec2& ended) {
    director->getEventDispatcher()->dispatchTouchBegan(1, began);
    director->getEventDispatcher()->dispatchTouchEnded(1, ended);
    frame();
  }

  static GameService* game() { return GameService::getInstance(); }
  static SoundService* sound() { return SoundService::getInstance(); }
};

TEST_F(SetDialogTest, ReadsItsMembersFromTheScreenFile) {
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTag(), 5000);
  EXPECT_NE(dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("closeControl")), nullptr);
  EXPECT_NE(dialog->getNodeFromMap("closeNode"), nullptr);
  EXPECT_NE(continueButton(dialog), nullptr);
}

struct FaceCase {
  int face;
  const char* timeline;  // the one running right after the dialog is shown
  bool continueShown;
};

TEST_F(SetDialogTest, TheFaceDecidesTheTimelineAndWhetherContinueShows) {
  const std::vector<FaceCase> cases = {
      {0, "", false}, {1, "tlSet", false}, {2, "tlSuspend", true}, {3, "", false}};
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.face);
    SetDialog* dialog = showDialog(static_cast<EM_SETDIALOG_TIMELINE>(c.face));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), c.timeline);
    EXPECT_EQ(findByName(dialog, "continueNode")->isVisible(), c.continueShown);
    scene->removeAllChildren();
  }
}

TEST_F(SetDialogTest, ContinueClosesAndResumesTheBattleAndItsMusic) {
  pausedBattle();
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SUSPEND);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(continueButton(dialog), nullptr);
  continueButton(dialog)->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_TRUE(game()->getGameing());
  EXPECT_FALSE(game()->getPause());
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_BOSS");
  frame();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SetDialogTest, WithoutABattleTheButtonsOnlyClose) {
  sound()->pauseBackGroundMuisc();
  for (const char* button : {"continue", "close"}) {
    SCOPED_TRACE(button);
    SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SUSPEND);
    ASSERT_NE(dialog, nullptr);
    auto* control =
        std::string(button) == "continue"
            ? continueButton(dialog)
            : dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("closeControl"));
    ASSERT_NE(control, nullptr);
    control->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(game()->getGameing());
    EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
    frame();
  }
}

TEST_F(SetDialogTest, ATapThatBeganAndEndedOutsideThePanelClosesAndResumes) {
  pausedBattle();
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SUSPEND);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<SetDialog> kept(dialog);  // so that it can be looked at after it closed
  const engine::Vec2 inside(400, 240);
  const engine::Vec2 outside(20, 20);
  touch(inside, outside);
  EXPECT_EQ(dialog->getParent(), scene);
  EXPECT_TRUE(game()->getPause());
  touch(outside, outside);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_FALSE(game()->getPause());
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
}

}  // namespace
