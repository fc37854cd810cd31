/*
 * Checks the key=value property file from its text to the game's lookups. The parse cases feed
 * text straight to the parser and compare whole maps, and the conversion cases do the same for
 * numbers. The service tests then set the search paths, in some cases write a copy into the
 * writable folder, and ask the service for its keys. The copy and the paths must be in place
 * before the first getInstance() call, because the file is read then.
 */
#include "Service/DataBase/PropertiesService.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

using Properties = PropertiesService::Properties;
constexpr std::size_t kLimit = PropertiesService::kMaxFileBytes;

// A file of exactly `size` bytes: the head, a comment line that fills the middle (it defines
// the empty key), the tail.
std::string sizedFile(const std::string& head, std::size_t size, const std::string& tail) {
  // The hash and the newline take two bytes of the fill. For size 20 with "a=1\n" and "z=9" the
  // fill is 20 - 4 - 3 = 13, so 11 x's are written. The size must exceed head and tail by at least
  // 2, or the unsigned subtraction wraps around.
  const std::size_t fill = size - head.size() - tail.size();
  return head + "#" + std::string(fill - 2, 'x') + "\n" + tail;
}

struct ParseCase {
  const char* name;
  // A std::string rather than a C string, so that a text can carry a zero byte and the generated
  // long texts.
  std::string text;
  Properties expected;
};

std::vector<ParseCase> parseCases() {
  // Each expected map is complete, so an extra key fails a case as well as a missing one. The zero
  // byte case passes its length of 12, or the literal would already end at "b=2" and test nothing.
  // In the cut line case the limit falls inside "z=99": the remaining "z=9" looks like a whole
  // entry but must be dropped. When the byte after the limit is a line ending, "z=9" was complete
  // and stays, while the "y=2" behind it is lost.
  return {
      {"LfEndings", "a=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
      {"CrLfEndings", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"CrEndings", "a=1\rb=2\r", {{"a", "1"}, {"b", "2"}}},
      {"MixedEndings", "a=1\r\nb=2\rc=3\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
      {"EmptyLinesSkipped", "\n\r\n\r\ra=1\n\n\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"NoFinalNewline", "a=1\nb=22", {{"a", "1"}, {"b", "22"}}},
      {"LaterEqualsBelongToValue", "a=b=c\n", {{"a", "b=c"}}},
      {"HashEndsValue", "a=1 # note\n", {{"a", "1 "}}},
      {"HashEndsKey", "ab#c=1\n", {{"ab", ""}}},
      {"HashRightAfterEquals", "a=#1\n", {{"a", ""}}},
      {"LineStartingWithHashIsEmptyKey", "# a comment\n=7\n", {{"", ""}}},
      {"NothingTrimmed", " code_type = 3 \n", {{" code_type ", " 3 "}}},
      {"LineWithoutEquals", "flag\n", {{"flag", ""}}},
      {"EmptyValue", "a=\n", {{"a", ""}}},
      {"FirstLineWins", "a=1\na=2\n", {{"a", "1"}}},
      {"FirstLineWinsEvenWhenEmpty", "a\na=2\n", {{"a", ""}}},
      {"KeysAreCaseSensitive", "A=1\na=2\n", {{"A", "1"}, {"a", "2"}}},
      {"ZeroByteEndsText", std::string("a=1\nb=2\0c=3\n", 12), {{"a", "1"}, {"b", "2"}}},
      {"EmptyText", "", {}},
      {"FileAtTheLimit", sizedFile("a=1\n", kLimit, "z=9"), {{"", ""}, {"a", "1"}, {"z", "9"}}},
      {"LineCutByTheLimitIsDropped",
       sizedFile("a=1\n", kLimit + 1, "z=99"),
       {{"", ""}, {"a", "1"}}},
      {"LineEndingAtTheLimitIsKept",
       sizedFile("a=1\n", kLimit, "z=9") + "\ny=2\n",
       {{"", ""}, {"a", "1"}, {"z", "9"}}},
      {"OneLongLineOverTheLimit", "a=" + std::string(kLimit, '1'), {}},
  };
}

// GoogleTest finds this overload by the argument's type and prints the case name on a failure, not
// a text that can be thousands of bytes long.
void PrintTo(const ParseCase& parseCase, std::ostream* out) {
  *out << parseCase.name;
}

class PropertiesParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PropertiesParseTest, BuildsTheExpectedMap) {
  const ParseCase& parseCase = GetParam();
  EXPECT_EQ(PropertiesService::parse(parseCase.text), parseCase.expected);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rules, PropertiesParseTest, ::testing::ValuesIn(parseCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterized suite is registered under the prefix "Rules/", so plain tests can share its
// name without a clash of fixtures.
TEST(PropertiesParseTest, CrLfAndLfGiveTheSameMap) {
  const std::string lf = "code_type=1\nlogos=a.png,2;b.png,3\n#c\nshow_price=1 #x\n";
  std::string crlf;
  // Puts a carriage return before each newline and copies the other characters as they are.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(PropertiesService::parse(crlf), PropertiesService::parse(lf));
}

TEST(PropertiesParseTest, AnOversizedFileIsReported) {
  testing_support::LogCapture log;
  // One byte over the limit is enough for the report. The capture has to exist before this call to
  // see the line.
  PropertiesService::parse(sizedFile("a=1\n", kLimit + 1, "z=99"));
  EXPECT_TRUE(log.contains("more than 10239"));
}

struct IntCase {
  const char* value;
  int expected;
};

void PrintTo(const IntCase& intCase, std::ostream* out) {
  *out << '"' << intCase.value << '"';
}

class PropertiesIntTest : public ::testing::TestWithParam<IntCase> {};

// Leading blanks and a sign are accepted and reading stops at the first character that is no
// digit, so "12abc" gives 12 and "0x10" gives 0. A blank after the sign leaves no number at all.
// Values out of range stop at INT_MAX or INT_MIN instead of wrapping.
TEST_P(PropertiesIntTest, ConvertsLikeCDecimalConversion) {
  EXPECT_EQ(PropertiesService::toInt(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PropertiesIntTest,
                         ::testing::Values(IntCase{"1", 1}, IntCase{" 1", 1}, IntCase{"\t 12", 12},
                                           IntCase{"1 ", 1}, IntCase{"-3", -3}, IntCase{"+4", 4},
                                           IntCase{"12abc", 12}, IntCase{"abc", 0}, IntCase{"", 0},
                                           IntCase{"- 1", 0}, IntCase{"0x10", 0},
                                           IntCase{"99999999999", INT_MAX},
                                           IntCase{"-99999999999", INT_MIN}));

// The service reads the file found through the search paths at its first use.
class PropertiesServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_ = engine::FileUtils::getInstance();
    writableResources_ = files_->getWritablePath() + "Resources";
    // The order is the point: the writable folder is searched before the package, so a copy there
    // hides the packaged file.
    files_->setSearchPaths({writableResources_, "Resources"});
  }

  // Creates the folder first, because the file is written into it. A second call replaces the text
  // of the first.
  void writeWritableCopy(const std::string& text) {
    ASSERT_TRUE(files_->createDirectory(writableResources_));
    ASSERT_TRUE(files_->writeStringToFile(text, writableResources_ + "/property.properties"));
  }

  engine::FileUtils* files_ = nullptr;
  std::string writableResources_;
};

TEST_F(PropertiesServiceTest, WritableCopyIsReadBeforeThePackagedOne) {
  writeWritableCopy("code_type=6\nlogos=x.png,1\n");
  PropertiesService* service = PropertiesService::getInstance();
  EXPECT_EQ(service->getIntDataForKey("code_type"), 6);
  EXPECT_EQ(service->getDataForKey("logos"), "x.png,1");
  // Two keys and no more: the writable copy replaces the packaged file as a whole, and the
  // packaged keys are not merged in.
  EXPECT_EQ(service->getProperties().size(), 2u);
}

TEST_F(PropertiesServiceTest, PackagedFileIsReadWithoutAWritableCopy) {
  const std::string packaged = files_->getStringFromFile("property.properties");
  // Without this check, an unreadable file would compare one empty map with another and pass.
  ASSERT_FALSE(packaged.empty());
  EXPECT_EQ(PropertiesService::getInstance()->getProperties(), PropertiesService::parse(packaged));
}

TEST_F(PropertiesServiceTest, PackagedFileDefinesEveryKeyTheGameReads) {
  const Properties& properties = PropertiesService::getInstance()->getProperties();
  for (const char* key :
       {"code_type",         "logos",          "useEncImage",    "useEncMap",
        "open_language",     "show_price",     "show_share",     "show_mail",
        "show_num",          "playVedio",      "banhao",         "banzhu",
        "bigPackage",        "giftbag0.1",     "grenade_20",     "grenade_repetition",
        "buy_ios_jailbreak", "debug_addEnemy", "debug_cheat",    "debug_closeGuide",
        "debug_drawPath",    "debug_gun",      "debug_openMap",  "debug_overloadMap",
        "debug_pvp",         "debug_wujin",    "debug_wujin_num"}) {
    // Asks for the key's presence alone, so a key with an empty value passes.
    EXPECT_EQ(properties.count(key), 1u) << key;
  }
}

TEST_F(PropertiesServiceTest, PackagedLogosAreImagesOfThePackage) {
  const std::string logos = PropertiesService::getInstance()->getDataForKey("logos");
  ASSERT_FALSE(logos.empty());
  std::istringstream entries(logos);
  // Entries are split at semicolons and each one at its first comma. In "a.png,2;b.png,3" the
  // first entry has its comma at index 5, giving the image "a.png" and the seconds "2".
  for (std::string entry; std::getline(entries, entry, ';');) {
    const std::size_t comma = entry.find(',');
    ASSERT_NE(comma, std::string::npos) << "entry \"" << entry << "\" has no seconds";
    EXPECT_TRUE(files_->isFileExist(entry.substr(0, comma))) << entry;
    EXPECT_GT(PropertiesService::toInt(entry.substr(comma + 1)), 0) << entry;
  }
}

TEST_F(PropertiesServiceTest, FileIsReadOnceAtFirstUse) {
  writeWritableCopy("code_type=3\n");
  PropertiesService* service = PropertiesService::getInstance();
  // Written after the service has read its file, so the value must stay 3 and not become 5.
  writeWritableCopy("code_type=5\n");
  EXPECT_EQ(PropertiesService::getInstance(), service);
  EXPECT_EQ(service->getIntDataForKey("code_type"), 3);
}

TEST_F(PropertiesServiceTest, MissingFileGivesNoKeys) {
  // Takes the package out of the search, and no writable copy is written, so no file is found. The
  // lookups then answer as they do for a missing key.
  files_->setSearchPaths({writableResources_});
  PropertiesService* service = PropertiesService::getInstance();
  EXPECT_TRUE(service->getProperties().empty());
  EXPECT_EQ(service->getIntDataForKey("code_type"), 0);
  EXPECT_EQ(service->getDataForKey("logos"), "");
}

TEST_F(PropertiesServiceTest, MissingKeyAnswersZeroAndEmptyAndIsLoggedOnce) {
  // The blank before the equals sign belongs to the key, which makes it "code_type " and leaves
  // "code_type" undefined.
  writeWritableCopy("code_type =3\n");
  PropertiesService* service = PropertiesService::getInstance();
  testing_support::LogCapture log;
  EXPECT_EQ(service->getIntDataForKey("code_type"), 0);
  EXPECT_EQ(service->getDataForKey("code_type"), "");
  EXPECT_EQ(service->getIntDataForKey("code_type "), 3);
  EXPECT_EQ(service->getIntDataForKey(nullptr), 0);
  EXPECT_EQ(service->getDataForKey(nullptr), "");
  int reports = 0;
  for (const std::string& line : log.lines()) {
    // The closing quote is part of the search, so a line about "code_type " would not be counted.
    // The number and the text lookup both miss the same key but may leave one line between them.
    if (line.find("no key \"code_type\"") != std::string::npos)
      ++reports;
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
