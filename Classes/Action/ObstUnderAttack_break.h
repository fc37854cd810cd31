// The level scripts' breaking obstacle: `count` pieces of the row's body debris burst from 20
// above the middle of the event's target's box, piece i playing "wait_" (i mod maxIndex) + 1
// (DebrisBurst::breakObstacle).
//
// Row: `DebrisInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Preloads the debris armature. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"
#include "Model/Config/DebrisInfo.h"

class ObstUnderAttack_break : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ObstUnderAttack_break";

  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;

 private:
  static void preload(DebrisInfo* row);
};
