// The stand-in of the hero skins, pushed as a scene: its title bar's back button pops it, and it
// shows its class name, its arguments and "not built yet" (`UnbuiltPage`).
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

class SkinLayer : public UnbuiltPage {
 public:
  CREATE_FUNC(SkinLayer)
  [[nodiscard]] static SkinLayer* createInstance();

 protected:
  SkinLayer() = default;
};
