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
    ASSERT_TRUE(files_->createDirectory(first_));
    ASSERT_TRUE(files_->createDirectory(second_));
    files_->setSearchPaths({first_, second_});
  }

  FileUtils* files_ = nullptr;
  std::string first_;
  std::string second_;
};

TEST_F(FileUtilsTest, SearchPathsAreSearchedInOrder) {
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
  const std::vector<unsigned char> bytes = {0, 1, 255, '\r', '\n', 0};
  ASSERT_TRUE(files_->writeDataToFile(bytes, second_ + "b.bin"));
  EXPECT_EQ(files_->getDataFromFile("b.bin"), bytes);
}

TEST_F(FileUtilsTest, RelativeSearchPathsStartAtThePackageRoot) {
  files_->setSearchPaths({"Resources"});
  EXPECT_EQ(files_->getSearchPaths().front(), "Resources/");
  EXPECT_EQ(files_->fullPathForFilename("property.properties"),
            testing_support::packageDir() + "/Resources/property.properties");
}

}  // namespace
