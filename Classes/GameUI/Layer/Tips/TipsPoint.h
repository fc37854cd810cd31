// The red dot that flags a button or cell with something to claim or do: the screen file
// "TipDialog" (root class "TipDialog"), which other screen files embed after registering this
// loader under "TipDialog" (`TipsPoint::ownLoader()`); the screen that embeds it shows or hides
// it by its visibility. Each time it enters a scene it plays its file's "Default Timeline"
// from the start, so a screen that comes back after a pushed screen is popped shows the dot
// animated again. Binds no members and no handlers.
//
// Ownership: reference counted; the embedding screen holds it as a child. GL thread only.
#pragma once

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Screen.h"

class TipsPoint : public Screen<TipsPoint> {
 public:
  static constexpr const char* kFileName = "TipDialog";
  static constexpr const char* kClassName = "TipDialog";
  static constexpr const char* kTimeline = "Default Timeline";

  CREATE_FUNC(TipsPoint)

  void onEnter() override;

 protected:
  TipsPoint() = default;
};
