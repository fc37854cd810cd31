// What every test process gets from the shared main: a fresh temporary writable folder (removed
// at exit unless GRIMWARDEN_KEEP_TEST_DIR is set), the built sample package as package root, the
// seams through which the lower layers reach the higher ones registered as the launch registers
// them (`AppDelegate::registerLayerSeams`; the presenters of the rules are not), and a way to
// capture log lines. An error line fails the running test unless the test declared it with
// `expectErrorLog` first.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

// The temporary writable folder of this test process, ending in '/'.
const std::string& writableDir();
// The built sample package (the folder holding "Resources/").
std::string packageDir();
// The source tree's root.
std::string sourceDir();

// Declares that the running test expects error lines containing `text` (for example a damaged
// file it made on purpose). Any other error line fails the test where it is written; the
// declarations end with the test.
void expectErrorLog(const std::string& text);

// Captures every log line while it lives, and hands each on to the sink it replaced, so that an
// unexpected error still fails the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // True when some captured line contains the text.
  bool contains(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
  engine::LogSink previous_;
};

}  // namespace testing_support
