// PNG pictures survive a write and a read pixel for pixel; data that is not a PNG is
// refused with a log line.
#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::PngCodec;

// A small picture, and noise that does not compress (the largest a PNG of its size gets).
TEST(PngCodecTest, PictureSurvivesEncodingAndDecoding) {
  Image small(3, 2);
  small.setPixel(0, 0, Color4B(255, 0, 0, 255));
  small.setPixel(2, 1, Color4B(10, 20, 30, 40));
  Image noise(97, 61);
  std::uint32_t seed = 12345;
  for (unsigned char& byte : noise.getData()) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<unsigned char>(seed >> 24);
  }
  for (const Image* picture : {&small, &noise}) {
    std::vector<unsigned char> encoded = PngCodec::encode(*picture);
    Image read;
    ASSERT_TRUE(PngCodec::decode(encoded, &read));
    ASSERT_EQ(read.getWidth(), picture->getWidth());
    ASSERT_EQ(read.getHeight(), picture->getHeight());
    EXPECT_EQ(read.getData(), picture->getData());
  }
}

TEST(PngCodecTest, DataThatIsNotAPngIsRefused) {
  testing_support::LogCapture log;
  Image read(1, 1, Color4B(1, 2, 3, 4));
  const std::vector<std::vector<unsigned char>> inputs = {
      {}, {'n', 'o', 't', ' ', 'p', 'n', 'g'}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}};
  for (const auto& data : inputs) {
    EXPECT_FALSE(PngCodec::decode(data, &read));
  }
  EXPECT_EQ(read.getPixel(0, 0), Color4B(1, 2, 3, 4));
  EXPECT_TRUE(log.contains("not a readable PNG"));
}

TEST(PngCodecTest, HeaderAskingForAHugePictureIsRefusedBeforeDecoding) {
  std::vector<unsigned char> data = PngCodec::encode(Image(1, 1));
  ASSERT_GT(data.size(), 33u);
  // The header chunk: length (8..11), "IHDR" (12..15), width (16..19), height, ..., CRC (29..32).
  const unsigned char width[4] = {0x00, 0x00, 0x4E, 0x20};  // 20000
  std::copy(width, width + 4, data.begin() + 16);
  uLong crc = crc32(0L, data.data() + 12, 17);
  for (int i = 0; i < 4; ++i) data[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  testing_support::LogCapture log;
  Image read;
  EXPECT_FALSE(PngCodec::decode(data, &read));
  EXPECT_TRUE(log.contains("PNG of 20000 x 1 refused"));
  EXPECT_TRUE(read.isEmpty());
}

TEST(PngCodecTest, EmptyPictureIsNotWritten) {
  testing_support::LogCapture log;
  EXPECT_FALSE(PngCodec::writeFile(Image(), testing_support::writableDir() + "empty.png"));
  EXPECT_TRUE(log.contains("an empty picture cannot be written as PNG"));
}

}  // namespace
