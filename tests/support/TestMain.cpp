/*
 * Holds the test program's main and the shared support behind it. main points the file layer at
 * the sample package and a temporary folder, hands GoogleTest the folder's removal and the
 * per-test reset of declared errors, installs the log sink, registers the layer seams and runs the
 * tests. expectErrorLog and the sink meet in one static list, which the sink searches to decide
 * whether an error line fails the running test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "AppDelegate.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "support/TestEnvironment.h"

namespace testing_support {
namespace {

std::string makeTemporaryFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "grimwarden-test-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
  // buffer.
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

std::vector<std::string>& expectedErrors() {
  static std::vector<std::string> texts;
  return texts;
}

bool isExpectedError(const std::string& line) {
  for (const std::string& text : expectedErrors()) {
    if (line.find(text) != std::string::npos)
      return true;
  }
  return false;
}

// The sink under every test: writes each line to standard error (shown when a test fails) and
// fails the running test on an error line it did not declare.
void watchLine(engine::LogLevel level, const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  if (level == engine::LogLevel::Error && !isExpectedError(line))
    ADD_FAILURE() << "unexpected error log line: " << line;
}

class ExpectedErrorsReset : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { expectedErrors().clear(); }
  void OnTestEnd(const ::testing::TestInfo&) override { expectedErrors().clear(); }
};

}  // namespace

void expectErrorLog(const std::string& text) {
  expectedErrors().push_back(text);
}

const std::string& writableDir() {
  // The folder is made on the first call, and later calls answer the same one.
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
  previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
    lines_.push_back(line);
    // Empty until setLogSink has returned the replaced sink, hence the test before the call.
    if (previous_)
      previous_(level, line);
  });
}

LogCapture::~LogCapture() {
  // Puts back the sink found at construction, so nested captures must end in reverse order of
  // their creation.
  engine::setLogSink(std::move(previous_));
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
  // Listing returns before writableDir is called, so it leaves no temporary folder behind.
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  engine::FileUtils::getInstance()->setPackageRoot(testing_support::packageDir());
  engine::FileUtils::getInstance()->setWritablePath(testing_support::writableDir());
  ::testing::AddGlobalTestEnvironment(new testing_support::TemporaryFolderEnvironment());
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new testing_support::ExpectedErrorsReset());
  engine::setLogSink(testing_support::watchLine);
  AppDelegate::registerLayerSeams();
  return RUN_ALL_TESTS();
}
