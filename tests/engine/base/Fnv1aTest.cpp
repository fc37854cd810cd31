#include "engine/base/Fnv1a.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The published FNV-1a 64 test vectors, and bytes above 0x7F taken as unsigned.
TEST(Fnv1aTest, HashesLikeThePublishedVectors) {
  const struct {
    std::string bytes;
    std::uint64_t hash;
  } cases[] = {
      {"", 0xcbf29ce484222325ull},
      {"a", 0xaf63dc4c8601ec8cull},
      {"foobar", 0x85944171f73967e8ull},
      {"\xff", 0xaf64724c8602eb6eull},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::fnv1a64(c.bytes), c.hash) << c.bytes;
}

}  // namespace
