// Checking a tour's pictures in tests: the picture of each mark ("mark-<frame>.png" in the
// run's pictures folder) exists, and with `expectMarkPictures` is not empty either.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace host_tests {

// The path of the picture taken at the mark of the frame.
inline std::string markPicture(const std::string& snapshots, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
  return snapshots + name;
}

inline void expectMarkPicturesExist(const std::string& snapshots,
                                    std::initializer_list<int> frames) {
  for (int frame : frames) {
    const std::string picture = markPicture(snapshots, frame);
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
  }
}

inline void expectMarkPictures(const std::string& snapshots, std::initializer_list<int> frames) {
  for (int frame : frames) {
    const std::string picture = markPicture(snapshots, frame);
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace host_tests
