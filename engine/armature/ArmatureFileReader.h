// Reads the text of an armature file (JSON, see FORMAT.md) into armature descriptions and the
// sprite sheets the file names. A file is taken whole or not at all: the first fault (bad
// JSON, a missing or mistyped key, an unknown parent or bone, a number out of range, a count
// over its cap) fails the read with a message and hands back nothing.
//
// Caps keep a damaged or hostile file from costing unbounded memory or time: the text, the
// armatures, bones, displays, colliders, vertices, movements, key frames, names and the
// numbers all have an upper bound (the constants below). JSON is parsed iteratively and the
// reader walks a fixed shape, so nesting cannot overflow the stack.
//
// Stateless; any thread (the data manager runs it on the frame thread).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

struct ArmatureFile {
  std::vector<std::shared_ptr<const ArmatureData>> armatures;
  // Sprite sheets (".plist") beside the file, as paths the file loader finds.
  std::vector<std::string> sheets;
};

class ArmatureFileReader {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr std::size_t kMaxArmatures = 64;
  static constexpr std::size_t kMaxSheets = 16;
  static constexpr std::size_t kMaxBones = 256;
  static constexpr std::size_t kMaxDisplays = 32;
  static constexpr std::size_t kMaxColliders = 16;
  static constexpr std::size_t kMaxVertices = 64;
  static constexpr std::size_t kMaxMovements = 256;
  static constexpr std::size_t kMaxFrames = 1024;
  static constexpr std::size_t kMaxNameBytes = 256;
  static constexpr int kMaxDuration = 100000;
  static constexpr double kMaxGeometry = 1e6;

  // `folder` is the file's own folder (ending in '/'): sheets and pictures are found there.
  // False with the reason in `error` when the text is not a sound armature file.
  [[nodiscard]] static bool read(const std::string& text, const std::string& folder,
                                 ArmatureFile& file, std::string& error);
};

}  // namespace engine
