/*
 * Writes the script to a file, runs the host on it through the shell and reads its standard output
 * back from "log.txt". The "data" folder is not cleared here between calls.
 */
#include "ShortScriptRun.h"

#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace host_tests {

ShortScriptRun runShortScript(const std::string& text, const std::string& file) {
  const std::string folder = testing_support::writableDir() + "data";
  const std::string script = testing_support::writableDir() + file;
  const std::string log = testing_support::writableDir() + "log.txt";
  ShortScriptRun run;
  // Without a script the host is not started, and the caller sees status -1 and an empty log.
  if (!engine::FileUtils::getInstance()->writeStringToFile(text, script))
    return run;
  run.status = testing_support::runProgram(
      {"/bin/sh", "-c",
       "exec '" + std::string(GRIMWARDEN_HOST_BINARY) + "' --package '" +
           testing_support::packageDir() + "' --writable '" + folder + "' --script '" + script +
           "' --frames 12 > '" + log + "'"},
      testing_support::writableDir() + "errors.txt");
  run.log = engine::FileUtils::getInstance()->getStringFromFile(log);
  return run;
}

}  // namespace host_tests
