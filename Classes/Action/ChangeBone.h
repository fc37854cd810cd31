// The level scripts' change of a part of a fighter: the armature resName, playing its first
// movement, becomes what the target's bone boneName shows (a broken turret on a boss, a new
// arm). The new part's frame and movement events reach the target's own handlers, so a part
// that fires or ends a movement drives the target as its own armature does.
//
// A target without that bone, or a part the package lacks, changes nothing (logged).
//
// Row: `ChangeBoneInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Preloading: the armature "armature/bone/<resName>/<resName>.ExportJson". Registered at
// start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class ChangeBoneInfo;

class ChangeBone : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ChangeBone";
  // The package folder of the parts (under "armature/").
  static constexpr const char* kFolder = "bone";

  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;

 private:
  static void preload(const ChangeBoneInfo* row);
};
