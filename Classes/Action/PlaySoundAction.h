// The level scripts' sound: plays the sound effect `resName`, looping when `loop` is not 0
// (SoundService::playEffect).
//
// Row: `PlaySoundInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class PlaySoundAction : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "PlaySoundAction";

  void exec(GameEvent* event) override;
};
