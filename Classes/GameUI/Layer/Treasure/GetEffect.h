// The flash the draw screens play over the card or slot they highlight, read from
// "FlashDialog" (root class "FlashDialog"). `highlight` is how a screen uses it: the flash
// child named "GetEffect" of the highlighted node is reused (one is read and added when there
// is none), put at the given point and played from the start.
//
// Owned through reference counting; the highlighted node holds it. GL thread only.
#pragma once

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/Geometry.h"

class GetEffect : public Screen<GetEffect> {
 public:
  static constexpr const char* kFileName = "FlashDialog";
  static constexpr const char* kClassName = "FlashDialog";
  // The node name of the flash under the node it highlights.
  static constexpr const char* kNodeName = "GetEffect";
  static constexpr const char* kTimeline = "Default Timeline";

  CREATE_FUNC(GetEffect)

  // Plays the flash on the parent at the point; answers it (null, logged, when the file
  // cannot be read or for no parent).
  [[nodiscard]] static GetEffect* highlight(engine::Node* parent, const engine::Vec2& position);

  // Runs "Default Timeline" from the start: on the stored animation manager, or on the one
  // the reader left in the node when it was read inside another file.
  void playAnimation();

 protected:
  GetEffect() = default;
};
