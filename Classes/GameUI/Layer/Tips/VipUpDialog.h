// The VIP-up popup ("UpvipLayer", root class "UpvipLayer"): the celebration of a rise of the
// VIP level, over the running scene as the overlay "VipUpDialog". Its screen file plays its
// timeline as it is read; at the end of any timeline the popup takes itself away.
//
// When loaded it plays "gq_rewards". The first VIP popup of a save also opens the endless mode:
// while the save key "isEndlessOpen" reads 0 it stores 1 at once, shows the toast
// "OPEN_ENDLESS_SUCCESS" and posts "check_function"; a key that cannot be written opens
// nothing (logged), so a later popup tries again.
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"

class VipUpDialog : public Screen<VipUpDialog, DialogLayer>,
                    public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "UpvipLayer";
  static constexpr const char* kClassName = "UpvipLayer";
  static constexpr const char* kOverlayName = "VipUpDialog";
  static constexpr const char* kEndlessKey = "isEndlessOpen";

  CREATE_FUNC(VipUpDialog)

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

 protected:
  VipUpDialog() = default;

 private:
  // Opens the endless mode the first time.
  static void openEndlessOnce();
};
