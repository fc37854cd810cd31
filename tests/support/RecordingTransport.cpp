/*
 * Swaps itself in as transport and wait presenter, and turns the calls it then receives into
 * entries of two lists.
 */
#include "support/RecordingTransport.h"

#include <cmath>

namespace testing_support {

RecordingTransport::RecordingTransport()
    : previousTransport_(RequestTransport::registered()),
      previousWait_(NetWaitPresenter::registered()) {
  // The replaced pointers are already saved by the initialisers; registering first would save this
  // object instead.
  RequestTransport::registerPresenter(this);
  NetWaitPresenter::registerPresenter(this);
}

RecordingTransport::~RecordingTransport() {
  RequestTransport::registerPresenter(previousTransport_);
  NetWaitPresenter::registerPresenter(previousWait_);
}

void RecordingTransport::clear() {
  sent_.clear();
  shown_.clear();
}

void RecordingTransport::send(const std::string& requestText) {
  sent_.push_back(requestText);
}

void RecordingTransport::showWait(float seconds) {
  // Rounded to the nearest whole number, halves away from zero: 7.5 gives "wait 8".
  shown_.push_back("wait " + std::to_string(std::lround(seconds)));
}

void RecordingTransport::hideWait() {
  shown_.push_back("hide");
}

void RecordingTransport::showError(const std::string& text) {
  shown_.push_back("error " + text);
}

}  // namespace testing_support
