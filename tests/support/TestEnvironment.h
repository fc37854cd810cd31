// What every test process gets from the shared main: a fresh temporary writable folder (removed
// at exit unless GRIMWARDEN_KEEP_TEST_DIR is set), the built sample package as package root, and
// a way to capture log lines.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The temporary writable folder of this test process, ending in '/'.
const std::string& writableDir();
// The built sample package (the folder holding "Resources/").
std::string packageDir();
// The source tree's root.
std::string sourceDir();

// Captures every log line while it lives.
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
};

}  // namespace testing_support
