// A recording stand-in for the request layer's transport and network wait: while it lives it
// is the registered `RequestTransport` and `NetWaitPresenter`, and it keeps every request text
// sent and every wait and error shown, in order ("wait 8", "hide", "error NETERROR"); its end
// registers again the ones it replaced. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Service/Net/NetWaitPresenter.h"
#include "Service/Net/RequestTransport.h"

namespace testing_support {

class RecordingTransport : private RequestTransport, private NetWaitPresenter {
 public:
  RecordingTransport();
  ~RecordingTransport() override;
  RecordingTransport(const RecordingTransport&) = delete;
  RecordingTransport& operator=(const RecordingTransport&) = delete;

  // The request texts sent so far, in order.
  const std::vector<std::string>& sent() const { return sent_; }
  // The waits and errors shown so far, in order.
  const std::vector<std::string>& shown() const { return shown_; }
  // Forgets both.
  void clear();

 private:
  void send(const std::string& requestText) override;
  void showWait(float seconds) override;
  void hideWait() override;
  void showError(const std::string& text) override;

  RequestTransport* previousTransport_;
  NetWaitPresenter* previousWait_;
  std::vector<std::string> sent_;
  std::vector<std::string> shown_;
};

}  // namespace testing_support
