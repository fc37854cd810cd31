// Reads a tiled map file (TMX, the XML form; see FORMAT.md) into a `TMXMapInfo`.
//
// Objects become property maps: the attributes "x", "y", "width", "height" (floats, always
// present, 0 when absent), "name" and "type" (when present), then the object's custom
// properties, which win over an attribute of the same name. Texts that are numbers read as
// numbers (TMXValueText.h). Object positions are turned into lower-left map coordinates.
//
// Failures: a file that is missing, larger than `kMaxFileBytes`, not XML, without a <map>, with
// a grid or tile size that is not positive, beyond one of the count caps below, or with tile
// data that cannot be read (an encoding other than csv or XML tiles, a wrong number of cells)
// answers false with one error line naming the file; nothing of it is kept. A tileset kept in
// a file of its own is not read, and a tileset whose tiles lie 0 points or less apart in its
// picture (a spacing of minus the tile width or below) is read without its picture: the map
// loads, and the tileset's tiles draw as boxes (one warning naming the file).
// Stateless; GL thread only (it reads through FileUtils).
#pragma once

#include <cstddef>
#include <string>

#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class TMXMapReader {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxGridSide = 4096;
  static constexpr long long kMaxGridCells = 1 << 20;
  static constexpr std::size_t kMaxLayers = 64;
  static constexpr std::size_t kMaxTilesets = 32;
  static constexpr std::size_t kMaxObjectGroups = 64;
  static constexpr std::size_t kMaxObjectsPerGroup = 4096;
  static constexpr std::size_t kMaxProperties = 256;

  // Reads the file found through the search paths.
  [[nodiscard]] static bool readFile(const std::string& fileName, TMXMapInfo* info);
  // Reads map text; `fileName` names it in log lines and locates the tileset pictures.
  [[nodiscard]] static bool readText(const std::string& text, const std::string& fileName,
                                     TMXMapInfo* info);
};

}  // namespace engine
