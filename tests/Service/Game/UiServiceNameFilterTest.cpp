// The name filter: line breaks and spaces are refused outright, then every word of the package
// word list as a substring; the list reads the same with either line ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Service/Game/UiService.h"
#include "Util/FilterWords.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

// A package folder of the test's own, searched before the sample package.
void installWordList(const std::string& text) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string folder = testing_support::writableDir() + "Resources/";
  ASSERT_TRUE(files->createDirectory(folder));
  ASSERT_TRUE(files->writeStringToFile(text, folder + "filterword.txt"));
  files->setSearchPaths({folder, "Resources/"});
}

struct EndingCase {
  const char* name;
  const char* list;
};

class WordListEndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(WordListEndingTest, EveryLineIsAWordWhicheverTheEnding) {
  EXPECT_EQ(FilterWords::parse(GetParam().list), (std::vector<std::string>{"boss", "cheat"}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WordListEndingTest,
    testing::Values(EndingCase{"CarriageReturn", "boss\rcheat\r"},
                    EndingCase{"CarriageReturnLineFeed", "boss\r\ncheat\r\n"},
                    EndingCase{"LineFeed", "boss\ncheat\n"},
                    EndingCase{"BlankLinesAndTrailingText", "\n\nboss\r\n\r\ncheat\nunended"}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  bool passes;
};

class NameFilterTest : public testing::TestWithParam<const char*> {};

TEST_P(NameFilterTest, RefusesBreaksAndListedWordsAnywhereInTheName) {
  installWordList(GetParam());
  const NameCase cases[] = {
      {"Hunter", true},      {"Big Hunter", false}, {"Hunter\n", false}, {"Hun\rter", false},
      {"bossHunter", false}, {"Hunterboss", false}, {"xcheatx", false},  {"Bos", true},
      {"unended", true},  // text after the last line end is no word
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UiService::checkWord(c.name), c.passes);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, NameFilterTest,
                         testing::Values("boss\r\ncheat\r\nunended", "boss\ncheat\nunended"));

TEST(UiServiceNameFilterTest, WithoutAListOnlySpacesAndBreaksAreRefused) {
  engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir() + "none/"});
  EXPECT_TRUE(UiService::checkWord("admin"));
  EXPECT_FALSE(UiService::checkWord("ad min"));
}

TEST(UiServiceNameFilterTest, ThePackageListIsRead) {
  engine::FileUtils::getInstance()->setSearchPaths({"Resources/"});
  EXPECT_FALSE(UiService::checkWord("thegamemaster"));
  EXPECT_FALSE(UiService::checkWord("xadminx"));
  EXPECT_TRUE(UiService::checkWord("Hunter"));
}

}  // namespace
