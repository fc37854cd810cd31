// Where the server request texts leave the game: the platform bridge hands them to the Java
// side, which carries them to the server and delivers the replies through the native
// `httpResponseMsg`. The bridge implements it and the start-up registers it; without one a
// request text goes nowhere (and its request times out).
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"

class RequestTransport : public RegisteredPresenter<RequestTransport> {
 public:
  virtual ~RequestTransport() = default;

  virtual void send(const std::string& requestText) = 0;
};
