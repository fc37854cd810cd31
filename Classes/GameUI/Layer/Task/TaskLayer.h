// The stand-in of the daily tasks, pushed as a scene: its title bar's back button pops it, and it
// shows its class name, its arguments and "not built yet" (`UnbuiltPage`).
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

class TaskLayer : public UnbuiltPage {
 public:
  CREATE_FUNC(TaskLayer)
  [[nodiscard]] static TaskLayer* createInstance();

 protected:
  TaskLayer() = default;
};
