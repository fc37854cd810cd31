// The settings and pause dialog read from the package over a running scene: music playing,
// both sound switches on, and the helpers the dialog's tests share (a paused battle with a
// character, the buttons by name, taps).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace set_dialog_test {

using EventType = engine::Control::EventType;

// A node of the tree by its name, at any depth; null when none.
inline engine::Node* findByName(engine::Node* node, const std::string& name) {
  if (node->getName() == name)
    return node;
  for (engine::Node* child : node->getChildren()) {
    if (engine::Node* found = findByName(child, name))
      return found;
  }
  return nullptr;
}

class SetDialogFixture : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    SoundService::mute = true;
    SoundService::effectMute = true;
    sound()->playBackgroundMusic("bj_BOSS", true);
  }
  void TearDown() override {
    if (game()->getGameing())
      game()->destroy(true);
    ScreenFileFixture::TearDown();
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
  // The battle paused behind the dialog, as the pause leaves it, with a character.
  void pausedBattle() {
    game()->startGame(false);
    game()->dataLoaded(1.0f);
    role = engine::RefPtr<UserRole>(UserRole::create());
    game()->setUserRole(role.get());
    game()->setPause(true, true);
    sound()->pauseBackGroundMuisc();
  }
  static engine::ControlButton* button(SetDialog* dialog, const std::string& name) {
    return dynamic_cast<engine::ControlButton*>(findByName(dialog, name));
  }
  static engine::ControlButton* continueButton(SetDialog* dialog) {
    return button(dialog, "continueButton");
  }
  static engine::ControlButton* member(SetDialog* dialog, const char* name) {
    return dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap(name));
  }
  static void press(engine::ControlButton* control) {
    ASSERT_NE(control, nullptr);
    control->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  }
  static int hostCalls(const char* method) {
    return static_cast<int>(engine::jni::JniHelper::getRecordingHost()->countCalls(method));
  }

  static GameService* game() { return GameService::getInstance(); }
  static SoundService* sound() { return SoundService::getInstance(); }

  engine::RefPtr<UserRole> role;
};

}  // namespace set_dialog_test
