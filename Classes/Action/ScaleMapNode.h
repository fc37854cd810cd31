// The level scripts' minimap pin: the trigger row's actionId is the pin's picture number. With
// 0 the event's target (a fighter or obstacle) loses its pin; otherwise it gets a new one in
// place of any it had (the old one leaves the minimap), the picture "ui/ditu/map_small<N>.png",
// at its place scaled down to the minimap: x the middle of its box x kMapScaleX, y the bottom
// of its box x kMapScaleY plus half the pin's height. Without such a target nothing changes
// (logged). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class ScaleMapNode : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ScaleMapNode";
  // The pin picture of a number: the prefix, the number, the suffix.
  static constexpr const char* kPicturePrefix = "ui/ditu/map_small";
  static constexpr const char* kPictureSuffix = ".png";
  static constexpr float kMapScaleX = 0.08333f;
  static constexpr float kMapScaleY = 0.09375f;

  void exec(GameEvent* event) override;
};
