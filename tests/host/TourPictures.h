// Checking a tour's pictures in tests: the picture of each mark ("mark-<frame>.png" in the
// run's pictures folder) exists and is not empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace host_tests {

inline void expectMarkPictures(const std::string& snapshots, std::initializer_list<int> frames) {
  for (int frame : frames) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace host_tests
