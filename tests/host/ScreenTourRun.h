// Plays one of the host's screen tours (host/scripts/<name>.txt) the way `scripts/play.sh --tour`
// does: a new save in a writable folder of its own, the tutorial skipped by the game's developer
// switch, a fixed clock and seed, pictures in the folder's "snapshots".
#pragma once

#include <string>

namespace host_tests {

struct ScreenTourRun {
  int status = -1;
  std::string log;        // the host's standard output; its writable folder reads "WRITABLE"
  std::string folder;     // the run's writable folder
  std::string snapshots;  // where its pictures are
};

// `tour` names the script, `run` the writable folder (two runs of one tour use two names).
[[nodiscard]] ScreenTourRun playScreenTour(const std::string& tour, const std::string& run);

}  // namespace host_tests
