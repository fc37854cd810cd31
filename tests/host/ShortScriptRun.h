// Runs the built host for a few frames on a short script of a test's own, in the test's writable
// folder ("data"), the way the host's step tests do; answers its exit status and its log.
#pragma once

#include <string>

namespace host_tests {

struct ShortScriptRun {
  int status = -1;
  std::string log;
};

// `file` names the script's file in the writable folder; the run plays 12 frames.
[[nodiscard]] ShortScriptRun runShortScript(const std::string& text, const std::string& file);

}  // namespace host_tests
