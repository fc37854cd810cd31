/*
 * Checks file lookup, reading and writing on real folders below the writable test folder. The
 * fixture makes two folders and installs them as the search paths of the FileUtils instance. Tests
 * then mostly write by full path and read back by bare name, so lookup and content are checked
 * together. Failed reads must give empty content, with the reason returned by readFile or written
 * to the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_ = FileUtils::getInstance();
    first_ = testing_support::writableDir() + "first/";
    second_ = testing_support::writableDir() + "second/";
    // The tests write straight into these folders, so both must exist first. A failed ASSERT in
    // SetUp keeps the test body from running.
    ASSERT_TRUE(files_->createDirectory(first_));
    ASSERT_TRUE(files_->createDirectory(second_));
    // Set anew for each test, because one test replaces the search paths with a relative folder.
    files_->setSearchPaths({first_, second_});
  }

  FileUtils* files_ = nullptr;
  std::string first_;
  std::string second_;
};

TEST_F(FileUtilsTest, SearchPathsAreSearchedInOrder) {
  // The file goes into the later folder first, so lookup has to pass over the earlier one. Once
  // the earlier folder has its own a.txt, that one must win, even though the name was already
  // resolved to the other folder.
  ASSERT_TRUE(files_->writeStringToFile("second", second_ + "a.txt"));
  EXPECT_EQ(files_->getStringFromFile("a.txt"), "second");
  ASSERT_TRUE(files_->writeStringToFile("first", first_ + "a.txt"));
  EXPECT_EQ(files_->getStringFromFile("a.txt"), "first");
  EXPECT_EQ(files_->fullPathForFilename("a.txt"), first_ + "a.txt");
}

TEST_F(FileUtilsTest, MissingFilesReadEmpty) {
  EXPECT_FALSE(files_->isFileExist("none.txt"));
  EXPECT_EQ(files_->fullPathForFilename("none.txt"), "");
  EXPECT_TRUE(files_->getStringFromFile("none.txt").empty());
  EXPECT_TRUE(files_->getDataFromFile("none.txt").empty());
}

TEST_F(FileUtilsTest, BytesSurviveARoundTrip) {
  // The zero bytes would show a stop at a terminator, and the line break pair a text-mode
  // translation.
  const std::vector<unsigned char> bytes = {0, 1, 255, '\r', '\n', 0};
  ASSERT_TRUE(files_->writeDataToFile(bytes, second_ + "b.bin"));
  EXPECT_EQ(files_->getDataFromFile("b.bin"), bytes);
}

// Files that exist but cannot be read: a folder, and a file whose every read fails (the
// process's own memory file answers an input/output error at offset 0).
TEST_F(FileUtilsTest, UnreadableFilesAnswerAReasonAndNeverThrow) {
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {{first_, "is a folder"},
                        {"/proc/self/mem", "Input/output error"},
                        {first_ + "none.txt", "No such file"}};
  for (const Case& c : cases) {
    // Starts with old text to prove that a failed read clears the caller's string.
    std::string content = "old";
    std::string error;
    EXPECT_FALSE(FileUtils::readFile(c.path, content, error)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    EXPECT_TRUE(content.empty()) << c.path;
  }
}

TEST_F(FileUtilsTest, AReadErrorReadsEmptyWithAWarning) {
  testing_support::LogCapture log;
  EXPECT_TRUE(files_->getStringFromFile("/proc/self/mem").empty());
  EXPECT_TRUE(files_->getDataFromFile("/proc/self/mem").empty());
  EXPECT_TRUE(log.contains("cannot read /proc/self/mem: Input/output error"));
}

TEST_F(FileUtilsTest, ReadFileAnswersTheWholeContent) {
  const std::string text(200000, 'x');
  ASSERT_TRUE(files_->writeStringToFile(text + "end", first_ + "big.txt"));
  std::string content;
  std::string error;
  ASSERT_TRUE(FileUtils::readFile(first_ + "big.txt", content, error)) << error;
  EXPECT_EQ(content, text + "end");
}

TEST_F(FileUtilsTest, RelativeSearchPathsStartAtThePackageRoot) {
  files_->setSearchPaths({"Resources"});
  // The stored path gains a closing slash, so a file name can be appended directly.
  EXPECT_EQ(files_->getSearchPaths().front(), "Resources/");
  EXPECT_EQ(files_->fullPathForFilename("property.properties"),
            testing_support::packageDir() + "/Resources/property.properties");
}

}  // namespace
