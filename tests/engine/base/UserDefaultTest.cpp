/*
 * Checks the key-value store through its public calls and through the XML file behind it. A test
 * that needs earlier contents writes the file first and only then asks for the store, because the
 * file is read at first use. Values then go in through the setters, flush writes them out, and the
 * file's text is read back to see what reached the disk. Failures show in the returned value and
 * in the captured log.
 */
#include "engine/base/UserDefault.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

using engine::FileUtils;

// The store's file; each test runs in a fresh process, so a file written here before the
// store's first use is what it loads.
std::string storeFile() {
  return testing_support::writableDir() + "UserDefault.xml";
}

// A fatal assertion needs a function that returns void, and its failure leaves only this helper,
// so the calling test runs on.
void writeStoreFile(const std::string& text) {
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, storeFile()));
}

TEST(UserDefaultTest, ValuesPersistThroughFlush) {
  auto* store = engine::UserDefault::getInstance();
  EXPECT_EQ(store->getIntegerForKey("missing", 7), 7);
  store->setIntegerForKey("count", 42);
  store->setStringForKey("name", "a <b> & c");
  ASSERT_TRUE(store->flush());
  EXPECT_EQ(store->getFilePath(), testing_support::writableDir() + "UserDefault.xml");
  std::string text = FileUtils::getInstance()->getStringFromFile(store->getFilePath());
  EXPECT_NE(text.find("count"), std::string::npos);
  EXPECT_EQ(store->getStringForKey("name"), "a <b> & c");
}

TEST(UserDefaultTest, AStoreFlushedBeforeIsLoadedAtFirstUse) {
  writeStoreFile(
      "<userDefaultRoot>"
      "<entry key=\"c_v\">1.0.3</entry>"
      "<entry key=\"marks\">a &lt;b&gt; &amp; c</entry>"
      "<entry key=\"count\">12</entry>"
      "<entry key=\"padded\"> 5 apples</entry>"
      "<entry key=\"huge\">99999999999</entry>"
      "<entry key=\"tiny\">-99999999999</entry>"
      "<entry key=\"word\">none</entry>"
      "<entry key=\"empty\"></entry>"
      "</userDefaultRoot>");
  auto* store = engine::UserDefault::getInstance();
  EXPECT_EQ(store->getStringForKey("c_v"), "1.0.3");
  EXPECT_EQ(store->getStringForKey("marks"), "a <b> & c");
  EXPECT_EQ(store->getStringForKey("empty", "default"), "");
  // The default passed below is -1, which tells the sources apart: word is present without a
  // number and reads as 0, while missing gives -1. 99999999999 lies beyond INT_MAX and stops
  // there, and the padded text skips its blank and drops its tail to give 5.
  const struct {
    const char* key;
    int expected;
  } integers[] = {{"count", 12},     {"padded", 5}, {"huge", INT_MAX},
                  {"tiny", INT_MIN}, {"word", 0},   {"missing", -1}};
  for (const auto& integer : integers) {
    EXPECT_EQ(store->getIntegerForKey(integer.key, -1), integer.expected) << integer.key;
  }
}

TEST(UserDefaultTest, AnUnreadableFileGivesAnEmptyStoreAndIsReported) {
  // The text breaks off inside an entry, so the 1.0 already read must not turn up in the store.
  writeStoreFile("<userDefaultRoot><entry key=\"c_v\">1.0");
  testing_support::LogCapture log;
  auto* store = engine::UserDefault::getInstance();
  EXPECT_EQ(store->getStringForKey("c_v", "none"), "none");
  EXPECT_TRUE(log.contains("is not a key-value store"));
  store->setStringForKey("c_v", "2.0");
  ASSERT_TRUE(store->flush());
  EXPECT_NE(FileUtils::getInstance()->getStringFromFile(storeFile()).find("2.0"),
            std::string::npos);
}

TEST(UserDefaultTest, FlushPutsTheNewFileInPlaceAndLeavesNothingBeside) {
  writeStoreFile("<userDefaultRoot><entry key=\"old\">1</entry></userDefaultRoot>");
  auto* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("new", 2);
  ASSERT_TRUE(store->flush());
  const std::string text = FileUtils::getInstance()->getStringFromFile(storeFile());
  EXPECT_NE(text.find("\"old\""), std::string::npos);
  EXPECT_NE(text.find("\"new\""), std::string::npos);
  // Once flush has answered true, no file with the .new suffix may remain beside the store's own.
  EXPECT_FALSE(std::filesystem::exists(storeFile() + ".new"));
}

TEST(UserDefaultTest, AFlushThatCannotWriteAnswersFalseAndIsReported) {
  // A directory at the store's own path keeps the file from being written there, which forces
  // flush to fail.
  ASSERT_TRUE(FileUtils::getInstance()->createDirectory(storeFile()));
  auto* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("count", 1);
  testing_support::LogCapture log;
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(log.contains("cannot write"));
}

}  // namespace
