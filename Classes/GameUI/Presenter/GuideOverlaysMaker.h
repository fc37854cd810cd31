// The tutorial's overlays as the screens make them: the hand is a new `GuideDialog`, the talk
// line a new `TalkDialog`, each read from its screen file.
//
// One process-wide instance, never destroyed; the start-up registers it as the overlays'
// maker. GL thread only.
#pragma once

#include "Service/Game/GuideOverlays.h"

class GuideOverlaysMaker : public GuideOverlays {
 public:
  [[nodiscard]] static GuideOverlaysMaker* getInstance();

  [[nodiscard]] engine::Node* makeHand() override;
  [[nodiscard]] engine::Node* makeTalk() override;

 private:
  GuideOverlaysMaker() = default;
};
