// Reads property lists in the XML form (sprite sheets, particle descriptions) into values:
// dict -> ValueMap, array -> ValueVector, string/data/date -> text, integer -> int, real ->
// double, true/false -> bool. A file that is missing, is not XML or has no dict at its top
// answers an empty map and logs; nesting deeper than `kMaxDepth` is cut off and logged.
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
  static ValueMap readText(const std::string& text);
};

}  // namespace engine
