// The endless mode's hub, as the end of an endless battle returns to it: the user interface
// implements it and registers it at start-up; `GameService::exitWar` reaches the hub only
// through it. With none registered the battle ends on the screen it was fought on.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class EndlessHubPresenter : public RegisteredPresenter<EndlessHubPresenter> {
 public:
  virtual ~EndlessHubPresenter() = default;

  // Replaces the running scene by a new endless hub whose back button returns to the lobby.
  virtual void returnToEndlessHub() = 0;
};
