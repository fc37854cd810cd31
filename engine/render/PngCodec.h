// Reading and writing PNG pictures with libpng. Every picture comes out as, and goes in as,
// 8-bit RGBA whatever the file's own colour type. Failures log a line and answer false or an
// empty result. Stateless; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class PngCodec {
 public:
  // Pictures wider or taller than this are refused, so a damaged header cannot ask for an
  // allocation of gigabytes.
  static constexpr int kMaxSide = 4096;

  [[nodiscard]] static bool decode(const std::vector<unsigned char>& fileData, Image* out);
  // The picture's size read from its header alone, without decoding the pixels; false (noted)
  // for data that is not a PNG or a size `decode` refuses.
  [[nodiscard]] static bool readSize(const std::vector<unsigned char>& fileData, int* width,
                                     int* height);
  [[nodiscard]] static std::vector<unsigned char> encode(const Image& image);
  // Writes the picture to a full path; false when it could not be encoded or written.
  [[nodiscard]] static bool writeFile(const Image& image, const std::string& fullPath);
};

}  // namespace engine
