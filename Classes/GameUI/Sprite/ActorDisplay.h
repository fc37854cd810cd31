// What a battle actor shows: its kind's armature, read from the package the first time a kind
// needs it and playing a standing movement, or, when the package has no such armature, a
// labelled box. Either display fills the actor: the actor takes the display's size and the
// display is placed so that its drawing covers the actor's box, which every hit test uses.
//
// An armature "<name>" is read from "armature/<folder>/<name>/<name>.ExportJson".
// GL thread only.
#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class ActorDisplay {
 public:
  // The package path of the armature's file (see above).
  static std::string armaturePath(const std::string& folder, const std::string& name);
  // Reads the armature's file unless it is loaded; false (noted) when the name is empty or the
  // package has no such armature.
  [[nodiscard]] static bool loadArmature(const std::string& folder, const std::string& name);
  // The armature of that name playing `movement` (none when empty), loaded first; null when
  // `loadArmature` fails.
  [[nodiscard]] static engine::Armature* createArmature(const std::string& folder,
                                                        const std::string& name,
                                                        const std::string& movement);
  // A box of that size showing the label, autoreleased.
  [[nodiscard]] static engine::Node* createLabelledBox(const std::string& label,
                                                       const engine::Size& size);
  // Adds the display to the actor, sizes the actor to it and places it inside the actor's box.
  static void fill(engine::Node* actor, engine::Node* display);
};
