/*
 * Converts between PNG bytes and RGBA pictures through libpng's simplified API, in which a
 * `png_image` struct is begun, given a format and finished. `readSize` and `decode` share
 * `beginRead` as their first step; after its success the struct still holds libpng's read state,
 * which the caller has to finish or free. `writeFile` builds on `encode` and takes an empty result
 * as failure.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Reads the header into `image`; false (noted, `image` freed) for data that is not a PNG or a
// size the codec refuses.
[[nodiscard]] bool beginRead(const std::vector<unsigned char>& fileData, png_image& image) {
  // libpng expects a zeroed struct with the version set. The zeroing also serves empty data, where
  // libpng is never called: the message stays blank, so "empty data" is logged, and the free finds
  // nothing to release.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (fileData.empty() ||
      !png_image_begin_read_from_memory(&image, fileData.data(), fileData.size())) {
    LOG_NOTE("not a readable PNG (%zu bytes): %s", fileData.size(),
             image.message[0] ? image.message : "empty data");
    png_image_free(&image);
    return false;
  }
  // Checked before any pixel buffer exists. A side of exactly 4096 passes, so the largest picture
  // takes 4096 x 4096 x 4 bytes, or 64 MiB.
  if (image.width == 0 || image.height == 0 || image.width > PngCodec::kMaxSide ||
      image.height > PngCodec::kMaxSide) {
    LOG_NOTE("PNG of %u x %u refused", image.width, image.height);
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

bool PngCodec::readSize(const std::vector<unsigned char>& fileData, int* width, int* height) {
  png_image image;
  if (!width || !height || !beginRead(fileData, image))
    return false;
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  png_image_free(&image);
  return true;
}

bool PngCodec::decode(const std::vector<unsigned char>& fileData, Image* out) {
  if (!out)
    return false;
  png_image image;
  if (!beginRead(fileData, image))
    return false;
  // Set after the header is read, because that step fills in the file's own format; libpng then
  // converts to the one named here.
  image.format = PNG_FORMAT_RGBA;
  // Decoding goes to a local picture, so `*out` keeps its old content when the pixels turn out to
  // be bad.
  Image decoded(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 means tightly packed rows. This call releases the read state itself, so the
  // success path needs no `png_image_free`.
  if (!png_image_finish_read(&image, nullptr, decoded.getData().data(), 0, nullptr)) {
    LOG_NOTE("PNG could not be decoded: %s", image.message);
    png_image_free(&image);
    return false;
  }
  *out = std::move(decoded);
  return true;
}

std::vector<unsigned char> PngCodec::encode(const Image& picture) {
  std::vector<unsigned char> encoded;
  if (picture.isEmpty()) {
    LOG_NOTE("an empty picture cannot be written as PNG");
    return encoded;
  }
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.getWidth());
  image.height = static_cast<png_uint_32>(picture.getHeight());
  image.format = PNG_FORMAT_RGBA;
  // One pass into a buffer of libpng's upper bound for the picture, trimmed afterwards.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  encoded.resize(size);
  // `size` goes in as the buffer's capacity and comes back as the number of bytes written, which
  // the later `resize` cuts to.
  if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, picture.getData().data(), 0,
                                 nullptr)) {
    LOG_NOTE("PNG could not be encoded: %s", image.message);
    encoded.clear();
    return encoded;
  }
  encoded.resize(size);
  encoded.shrink_to_fit();
  return encoded;
}

bool PngCodec::writeFile(const Image& image, const std::string& fullPath) {
  std::vector<unsigned char> encoded = encode(image);
  if (encoded.empty())
    return false;
  if (!FileUtils::getInstance()->writeDataToFile(encoded, fullPath)) {
    LOG_NOTE("PNG could not be written to %s", fullPath.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
