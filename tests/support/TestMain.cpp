#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "support/TestEnvironment.h"

namespace testing_support {
namespace {

std::string makeTemporaryFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "grimwarden-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (!made) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  return std::string(made) + "/";
}

class TemporaryFolderEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    if (std::getenv("GRIMWARDEN_KEEP_TEST_DIR"))
      return;
    std::error_code error;
    std::filesystem::remove_all(writableDir(), error);
  }
};

}  // namespace

const std::string& writableDir() {
  static const std::string folder = makeTemporaryFolder();
  return folder;
}

std::string packageDir() {
  return GRIMWARDEN_PACKAGE_DIR;
}
std::string sourceDir() {
  return GRIMWARDEN_SOURCE_DIR;
}

LogCapture::LogCapture() {
  engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  engine::setLogSink(nullptr);
}

bool LogCapture::contains(const std::string& text) const {
  for (const std::string& line : lines_) {
    if (line.find(text) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace testing_support

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  engine::FileUtils::getInstance()->setPackageRoot(testing_support::packageDir());
  engine::FileUtils::getInstance()->setWritablePath(testing_support::writableDir());
  ::testing::AddGlobalTestEnvironment(new testing_support::TemporaryFolderEnvironment());
  return RUN_ALL_TESTS();
}
