// The entry banner of an endless level or a portal map, read from "EndlessDialog.ccbi" (root
// class "EndlessDialog"; no members, no handlers). It pauses the battle softly once read (the
// world keeps moving and colliding); on entering the scene it plays the timeline
// "tlInto_<kind>" of its kind (`EM_ENTERSTAGE_TYPE`, 1 to 4). At the end of any of its timelines
// the battle resumes (unless another stopped it fully meanwhile, as the pause dialog does) and
// the banner leaves its parent. A kind without a timeline (none, or any
// value outside 1 to 4) resumes the battle and leaves in the next frame, so that the battle
// never stays paused behind a banner that plays nothing. A close callback the caller set runs
// when the banner is destroyed, after it left.
//
// Shown, it takes every touch (the dialog's barrier) and is its timelines' delegate until it
// leaves. Owned through reference counting (autoreleased by `createInstance`; its parent
// retains it). GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Service/Game/EnterStageType.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"

class EnterStageTipsDialog : public Screen<EnterStageTipsDialog, DialogLayer>,
                             public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "EndlessDialog";
  static constexpr const char* kClassName = "EndlessDialog";
  // The node tag the battle gives the banner.
  static constexpr int kBannerTag = 10000;

  CREATE_FUNC(EnterStageTipsDialog)

  // The banner read from its file with its kind set; null (logged) when it cannot be read.
  [[nodiscard]] static EnterStageTipsDialog* createInstance(EM_ENTERSTAGE_TYPE type);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

  virtual EM_ENTERSTAGE_TYPE getType() const { return type_; }
  virtual void setType(EM_ENTERSTAGE_TYPE type) { type_ = type; }

 protected:
  EnterStageTipsDialog() = default;

 private:
  // Resumes the battle and leaves the parent.
  void finish();

  EM_ENTERSTAGE_TYPE type_ = ENTERSTAGE_NONE;
};
