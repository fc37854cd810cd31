// The level scripts' new obstacle: one obstacle of the row's kind, with no map properties, at
// the row's (x, y); an x of -1 stands for the middle of the event's target's box and a y of -1
// for the target's y, or -1 itself when the event has no target. It joins the battle's map
// layer and obstacle list.
//
// Row: `AddObstaclesInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Preloads the kind. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"
#include "Model/Config/AddObstaclesInfo.h"

class AddObstacles : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "AddObstacles";
  // The coordinate that stands for the target's.
  static constexpr float kAtTarget = -1.0f;

  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;

 private:
  static void preload(AddObstaclesInfo* row);
};
