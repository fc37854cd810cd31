// The desktop host: runs the game headless on a package (see `grimwarden --help`).
#include <cstdio>
#include <string>

#include "HostOptions.h"
#include "HostRunner.h"
#include "InputScript.h"

int main(int argc, char** argv) {
  const std::string program = "grimwarden";
  HostOptions options;
  std::string error;
  if (!options.parse(argc, argv, error)) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), error.c_str(),
                 program.c_str());
    return HostRunner::kCannotStart;
  }
  if (options.helpAsked()) {
    std::printf("%s", HostOptions::usage(program).c_str());
    return HostRunner::kCleanRun;
  }
  InputScript script;
  if (!options.scriptPath().empty() && !script.load(options.scriptPath(), error)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return HostRunner::kCannotStart;
  }
  HostRunner runner(options, script);
  return runner.run();
}
