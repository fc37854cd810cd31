// The server request texts handed to the Java side (`JniService::httpUrl`), as the request
// layer's transport (`RequestTransport`).
//
// One process-wide instance, never destroyed; the start-up registers it. GL thread only.
#pragma once

#include <string>

#include "Service/Net/RequestTransport.h"

class JniRequestTransport : public RequestTransport {
 public:
  [[nodiscard]] static JniRequestTransport* getInstance();

  void send(const std::string& requestText) override;

 private:
  JniRequestTransport() = default;
};
