// What the request layer shows while a request that blocks the screen waits, and when one
// fails: the network wait (`LoadingNetDialog`) and the toast. The screens implement it and the
// start-up registers it; without one nothing is shown (tests, tools).
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"

class NetWaitPresenter : public RegisteredPresenter<NetWaitPresenter> {
 public:
  virtual ~NetWaitPresenter() = default;

  // Closes any wait and opens it again for that many seconds.
  virtual void showWait(float seconds) = 0;
  virtual void hideWait() = 0;
  // The toast with the (localised) text.
  virtual void showError(const std::string& text) = 0;
};
