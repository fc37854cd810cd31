// Reads property lists in the XML form (sprite sheets, particle descriptions) into values:
// dict -> ValueMap, array -> ValueVector, string/data/date -> text, integer -> int, real ->
// double, true/false -> bool. A file that is missing answers an empty map and logs a note; a
// damaged one (not XML, or no dict at its top) answers an empty map and logs a warning naming
// it; nesting deeper than `kMaxDepth` is cut off with a warning naming the file.
// Stateless; GL thread only (it reads through FileUtils).
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

class PlistReader {
 public:
  static constexpr int kMaxDepth = 32;

  // The top dict of the file found through the search paths.
  static ValueMap readFile(const std::string& path);
  // Reads property-list text; `fileName` names it in log lines.
  static ValueMap readText(const std::string& text, const std::string& fileName);
};

}  // namespace engine
