/*
 * Prepares a writable folder with its properties, runs the host on the tour through the shell and
 * reads back the log that the shell wrote beside the folder. If the properties cannot be written,
 * the host is not started and the result keeps status -1 and an empty log.
 */
#include "ScreenTourRun.h"

#include <filesystem>

#include "engine/base/FileUtils.h"
#include "support/ProgramRun.h"
#include "support/TestEnvironment.h"

namespace host_tests {

namespace {

// The clock and seed play.sh gives a screen tour.
constexpr const char* kClock = "2026-01-09 10:00:00";
constexpr const char* kSeed = "7";

// The packaged properties behind the switch that skips the tutorial, as play.sh writes them.
bool writeProperties(const std::string& folder) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string packaged =
      files->getStringFromFile(testing_support::packageDir() + "/Resources/property.properties");
  // Makes the run's own folder too, as the parent of "Resources".
  std::filesystem::create_directories(folder + "/Resources");
  // The switch ends with its own line break, so the packaged text after it stays unchanged from
  // its first line.
  return files->writeStringToFile("debug_closeGuide=1\n" + packaged,
                                  folder + "/Resources/property.properties");
}

}  // namespace

ScreenTourRun playScreenTour(const std::string& tour, const std::string& run) {
  ScreenTourRun result;
  result.folder = testing_support::writableDir() + run;
  result.snapshots = result.folder + "/snapshots";
  if (!writeProperties(result.folder))
    return result;
  const std::string logFile = result.folder + ".log";
  // With exec the host takes the shell's place, so the status is the host's own. The paths stand
  // between single quotes as they are, so none may contain one.
  const std::string command = "exec '" + std::string(GRIMWARDEN_HOST_BINARY) + "' --package '" +
                              testing_support::packageDir() + "' --writable '" + result.folder +
                              "' --script '" + testing_support::sourceDir() + "/host/scripts/" +
                              tour + ".txt' --snapshot '" + result.snapshots + "' --clock '" +
                              kClock + "' --seed " + kSeed + " > '" + logFile + "'";
  result.status =
      testing_support::runProgram({"/bin/sh", "-c", command}, result.folder + ".errors.txt");
  result.log = engine::FileUtils::getInstance()->getStringFromFile(logFile);
  // Replaces every occurrence, so a picture's path reads "WRITABLE/snapshots/..." in both runs of
  // a tour.
  for (std::size_t at; (at = result.log.find(result.folder)) != std::string::npos;)
    result.log.replace(at, result.folder.size(), "WRITABLE");
  return result;
}

}  // namespace host_tests
