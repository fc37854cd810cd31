// The sound action under its other name: it plays as PlaySoundAction does, but the start-up
// registration leaves this name out, so a trigger row naming "PlaySound" gets no action.
// GL thread only.
#pragma once

#include "Action/PlaySoundAction.h"

class PlaySound : public PlaySoundAction {
 public:
  static constexpr const char* CLAZZ = "PlaySound";
};
