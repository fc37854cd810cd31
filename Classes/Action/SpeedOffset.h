// The level scripts' change of a character's pace (ice, mud, a conveyor underfoot): the event's
// "triggerRole" walks with the speed offset speedOffset / 100 (-30 gives -0.3), and a character
// that carries the script property "slide" takes the row's slide. An event without a character
// changes nothing (logged).
//
// Row: `SpeedOffsetInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class SpeedOffset : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "SpeedOffset";

  void exec(GameEvent* event) override;
};
