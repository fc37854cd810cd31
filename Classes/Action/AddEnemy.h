// The level scripts' reinforcements: `count` enemies of the row's kind beside the event's
// target. The first stands at the row's (x, y) from the target's position, x mirrored with the
// target's facing (its horizontal scale); each next one stands one enemy width further along
// the same side, so a wave stands evenly spaced in a line and no two share a spot. The row's
// hp, att, end, wave, move, warnRep, moveRep, appear, nature and type replace the placement's
// and the kind's own when they are not 0 (the kind's through the placement's properties, as a
// map object's). Each enemy joins the battle's map layer and raises its creation event.
//
// Row: `AddEnemyInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Preloads the kind (also when `count` is 0). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"
#include "Model/Config/AddEnemyInfo.h"

class EnemyMapInfo;

class AddEnemy : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "AddEnemy";

  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;

 private:
  // The placement of one enemy at the point, with the row's non-zero overrides (autoreleased).
  [[nodiscard]] static EnemyMapInfo* placementOf(const AddEnemyInfo& row, float x, float y);
  static void preload(AddEnemyInfo* row);
};
