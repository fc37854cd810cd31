// The desktop host: runs the game headless on a package (see `grimwarden --help`).
#include <cstdio>
#include <exception>
#include <string>

#include "HostOptions.h"
#include "HostRunner.h"
#include "InputScript.h"

namespace {

const std::string kProgram = "grimwarden";

int runHost(int argc, char** argv) {
  HostOptions options;
  std::string error;
  if (!options.parse(argc, argv, error)) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kProgram.c_str(), error.c_str(),
                 kProgram.c_str());
    return HostRunner::kCannotStart;
  }
  if (options.helpAsked()) {
    std::printf("%s", HostOptions::usage(kProgram).c_str());
    return HostRunner::kCleanRun;
  }
  InputScript script;
  if (!options.scriptPath().empty() && !script.load(options.scriptPath(), error)) {
    std::fprintf(stderr, "%s: %s\n", kProgram.c_str(), error.c_str());
    return HostRunner::kCannotStart;
  }
  HostRunner runner(options, script);
  return runner.run();
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing of the host or the game is meant to throw; should something still do, the run
  // ends with a message and the failed run's status instead of an abort.
  try {
    return runHost(argc, argv);
  } catch (const std::exception& exception) {
    std::fprintf(stderr, "%s: the run stopped on an unexpected error: %s\n", kProgram.c_str(),
                 exception.what());
  }
  return HostRunner::kRunFailed;
}
