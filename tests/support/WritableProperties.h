// The writable folder's properties file ("Resources/property.properties" under the writable
// path), which the game reads before the packaged one: the first line with a key wins. Tests and
// benchmarks write it to set a developer switch or a channel's setting before anything reads
// the properties.
//
// Header-only (the benchmark programs do not link the test support).
#pragma once

#include <string>

#include "engine/base/FileUtils.h"

namespace testing_support {

// Writes `text` as the writable folder's properties file; false when it cannot be written.
[[nodiscard]] inline bool writeProperties(const std::string& text) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string folder = files->getWritablePath() + "Resources/";
  return files->createDirectory(folder) &&
         files->writeStringToFile(text, folder + "property.properties");
}

// Writes the properties file as `writeProperties` does and makes the writable folder's
// "Resources/" the first search path, before the package's; false when it cannot be written.
[[nodiscard]] inline bool useProperties(const std::string& text) {
  if (!writeProperties(text))
    return false;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({files->getWritablePath() + "Resources/", "Resources/"});
  return true;
}

}  // namespace testing_support
