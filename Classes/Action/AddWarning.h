// The level scripts' warning: the armature `resName` (the file "armature/ui/<resName>.ExportJson",
// read when the battle preloads or, failing that, at once) plays its first movement on the
// battle screen above the battle for `time` seconds, then leaves it. It stands `x` from the
// right edge of the 800-wide screen (x + 800) at the height of the middle of the event's
// target's box on the screen (the map's scale and vertical offset applied). Without a target,
// or without the armature, nothing shows (logged).
//
// Row: `AddWarningInfo` of the trigger's actionId as stored (no map override); the preload of
// a map object reads it with the object's properties laid over it. Registered at start-up.
// GL thread only.
#pragma once

#include <string>

#include "Action/SpriteAction.h"

class AddWarningInfo;

class AddWarning : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "AddWarning";
  static constexpr const char* kFolder = "armature/ui/";
  static constexpr float kScreenWidth = 800.0f;
  // Over the battle and its overlays, under the dialogs.
  static constexpr int kZOrder = 1001;

  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;

  // The armature file of a resource name.
  static std::string filePath(const std::string& resName);

 private:
  [[nodiscard]] static bool preload(const AddWarningInfo* row);
  // The height of the middle of the box on the battle screen.
  static float screenHeightOf(const engine::Rect& box);
};
