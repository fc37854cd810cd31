// The level scripts' arming of a character: the event's target (a role, most often an enemy
// whose map object or trigger row names the gun) takes the gun gunId at the level and skin of
// the row, shown on its bone boneName, and holds it as the gun it fires.
//
// A role that already holds a gun lets the old one go with its look: every bone display that
// showed the old gun becomes empty, so no stale look stays drawn on another bone and the old
// gun is released. A row whose bone the role lacks still arms it (the gun is held, not shown).
//
// Row: `EquipGunInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Preloading: the gun's bullets and the gun's look. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class EquipGunInfo;
class RoleBaseSprite;

class EquipGun : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "EquipGun";

  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;

 private:
  static void preload(const EquipGunInfo* row);
  // Empties every bone display of the role that shows the gun it holds.
  static void clearHeldGunLook(RoleBaseSprite& role);
};
