// The server request layer as the rules see it: `httpCommand` takes a request and keeps it.
// Nothing is sent from here; the requests handed over stay in the order they came until the
// layer that delivers them takes them (`takeRequests`), and a reply reaches a rule through the
// request's own callbacks (`HttpData::succeed`, `HttpData::fail`).
//
// Holds one reference on each request it keeps. Singleton made on first use, never released.
// GL thread only.
#pragma once

#include <vector>

#include "engine/base/RefPtr.h"

class HttpData;

class CommandService {
 public:
  [[nodiscard]] static CommandService* getInstance();

  // Keeps the request; a null request is ignored.
  void httpCommand(HttpData* request);
  // The requests kept, oldest first.
  const std::vector<engine::RefPtr<HttpData>>& getRequests() const { return requests_; }
  // Answers the requests kept and keeps none from now on.
  std::vector<engine::RefPtr<HttpData>> takeRequests();

 private:
  CommandService() = default;

  std::vector<engine::RefPtr<HttpData>> requests_;
};
