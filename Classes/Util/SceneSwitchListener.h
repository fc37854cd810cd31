// What outlives a scene and is looked after at every switch of `SceneManager`, in the layers
// above Util: the news banner taken off the scene being left (and carried on in the next one)
// and the world-boss announcement timer started or stopped by the time of day. SceneManager
// tells the registered listener synchronously at each switch, at the point of the switch its
// header names; with none registered a switch looks after nothing.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class SceneSwitchListener : public RegisteredPresenter<SceneSwitchListener> {
 public:
  virtual ~SceneSwitchListener() = default;

  // Notifies the registered listener, if any.
  static void notifySwitch();

  // A scene switch is under way.
  virtual void sceneSwitching() = 0;
};
