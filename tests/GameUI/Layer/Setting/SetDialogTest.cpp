// The settings and pause dialog read from the package: its faces by timeline, the buttons
// and the tap outside the panel that close it and resume a running battle with its music, and
// leaving the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Layer/Setting/AboutDialog.h"
#include "GameUI/Layer/Setting/ExchangeDialog.h"
#include "GameUI/Layer/Setting/SetDialogFixture.h"

namespace {

using set_dialog_test::EventType;
using set_dialog_test::findByName;

class SetDialogTest : public set_dialog_test::SetDialogFixture {};

TEST_F(SetDialogTest, ReadsItsMembersFromTheScreenFile) {
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTag(), 5000);
  for (const char* name : {"closeControl", "musicControl", "soundControl", "manualControl",
                           "goControl", "languageControl"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(member(dialog, name), nullptr);
  }
  EXPECT_NE(dialog->getNodeFromMap("closeNode"), nullptr);
  EXPECT_NE(continueButton(dialog), nullptr);
  EXPECT_NE(button(dialog, "returnButton"), nullptr);
  EXPECT_NE(button(dialog, "aboutButton"), nullptr);
}

struct FaceCase {
  int face;
  const char* timeline;  // the one running right after the dialog is shown
  bool continueShown;    // the pause face's continue and leave
  bool settingsShown;    // the settings face's language, about and redeem buttons
};

TEST_F(SetDialogTest, TheFaceDecidesTheTimelineAndWhichButtonsShow) {
  const std::vector<FaceCase> cases = {{0, "", false, false},
                                       {1, "tlSet", false, true},
                                       {2, "tlSuspend", true, false},
                                       {3, "", false, false}};
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.face);
    SetDialog* dialog = showDialog(static_cast<EM_SETDIALOG_TIMELINE>(c.face));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), c.timeline);
    for (const char* node : {"continueNode", "returnNode"})
      EXPECT_EQ(findByName(dialog, node)->isVisible(), c.continueShown) << node;
    for (const char* node : {"languageNode", "aboutNode", "redeemNode"})
      EXPECT_EQ(findByName(dialog, node)->isVisible(), c.settingsShown) << node;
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

TEST_F(SetDialogTest, TheClosingTimelineRemovesTheDialog) {
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<SetDialog> kept(dialog);  // so that it can be looked at after it went
  dialog->getCCBAnimationManager()->runAnimationsForSequenceNamed(SetDialog::kClosingTimeline);
  frames(30);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(SetDialogTest, TwoQuickPressesOfLeaveEndTheBattleOnce) {
  pausedBattle();
  SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SUSPEND);
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<SetDialog> kept(dialog);  // the leave takes the battle scene away
  engine::ControlButton* leave = button(dialog, "returnButton");
  press(leave);
  EXPECT_FALSE(game()->getGameing());
  // A second battle started behind the dialog shows whether the second press leaves again.
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  press(leave);
  EXPECT_TRUE(game()->getGameing());
}

// Whether a child of the scene is of the type T.
template <typename T>
bool sceneHolds(engine::Scene* scene) {
  for (engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<T*>(child))
      return true;
  }
  return false;
}

TEST_F(SetDialogTest, TheAboutAndRedeemButtonsOpenTheirDialogs) {
  struct Case {
    const char* button;
    bool (*opened)(engine::Scene*);
  };
  for (const Case& c : {Case{"aboutButton", &sceneHolds<AboutDialog>},
                        Case{"redeemButton", &sceneHolds<ExchangeDialog>}}) {
    SCOPED_TRACE(c.button);
    SetDialog* dialog = showDialog(EM_SETDIALOG_TIMELINE_SET);
    ASSERT_NE(dialog, nullptr);
    press(button(dialog, c.button));
    frame();
    EXPECT_TRUE(c.opened(scene));
    EXPECT_EQ(dialog->getParent(), scene) << "the settings stay under it";
    scene->removeAllChildren();
  }
}

}  // namespace
