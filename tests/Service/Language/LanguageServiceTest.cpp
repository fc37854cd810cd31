// Texts by key and by id in the player's language, hidden prices, the image-name rule, the
// country suffixes, and the screen-file localisation through the two notices the loader posts.
// The fixture adds its own text rows to the test's copy of the configuration file.
#include "Service/Language/LanguageService.h"

#include <gtest/gtest.h>

#include <string>

#include "Model/Config/LanguageStringInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

// The tests drive the shared LanguageService instance against text rows that SetUp inserts, and
// compare what comes back for several language numbers. They reach it by direct calls, by notices
// whose node carries a pointer to a string that the handlers rewrite in place, and once by loading
// a real screen file. The chosen language is state of that shared instance, so a test that depends
// on a language sets it first and TearDown puts the initial one back.
class LanguageServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 25 has a different text in every column, so a lookup that reads the wrong column is
    // noticed. The other rows fill only CN and EN, the two columns the tests expect to be read.
    const char* const rows[] = {
        "(25, 'START_BUTTON', '开始', 'Basla', 'Start', 'Start JP', 'Empezar')",
        "(26, 'rmb', '￥6', '', '$0.99', '', '')",
        "(27, 'need_rmb', '需要￥6', '', 'Needs $0.99', '', '')",
        "(28, 'rmb_2f', '￥6.00', '', '$0.99', '', '')",
        "(29, 'rmb_total', '总计', '', 'Total', '', '')",
    };
    for (const char* row : rows) {
      const std::string sql =
          std::string("INSERT INTO LanguageStringInfo (id, key, CN, TR, EN, JP, SP) VALUES ") + row;
      // A fatal failure in SetUp makes gtest skip the test body, so no test runs with only some of
      // the rows. The failing statement is printed.
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
    }
  }
  void TearDown() override {
    // The service outlives the test, and StartsInChineseAndNeedsNoCurrencySymbol expects the
    // initial language without setting it.
    language()->setLanguage(LanguageService::kInitialLanguage);
    engine::AutoreleasePool::getInstance()->clear();
  }

  static LanguageService* language() { return LanguageService::getInstance(); }

  // Posts a notice as the screen-file loader does and answers the text as the handlers left it.
  static std::string postAsTheLoader(const char* notice, std::string text) {
    engine::Node* node = engine::Node::create();
    // The node holds the address of the by-value parameter, so the handlers edit this function's
    // own copy. They must have finished when postNotification returns, because the string is gone
    // once this function ends.
    node->setUserData(&text);
    engine::NotificationCenter::getInstance()->postNotification(notice, node);
    return text;
  }
};

TEST_F(LanguageServiceTest, TextsComeFromTheChineseColumnForLanguageOneOnly) {
  struct Case {
    int language;
    const char* text;
  };
  // Languages 5 and 9 have their own texts in row 25, 'Empezar' and 'Start JP', yet 'Start' is
  // expected: for texts, each tested number other than 1 falls back to the EN column. Image names
  // do tell 5 and 9 apart.
  const Case cases[] = {{1, "开始"}, {0, "Start"}, {5, "Start"}, {9, "Start"}, {3, "Start"}};
  for (const Case& c : cases) {
    language()->setLanguage(c.language);
    EXPECT_EQ(language()->getInternationString("START_BUTTON"), c.text) << c.language;
    EXPECT_EQ(language()->getInternationString(25), c.text) << c.language;
  }
}

TEST_F(LanguageServiceTest, MissingKeysShowThemselvesAndMissingIdsNothing) {
  EXPECT_EQ(language()->getInternationString("NO_SUCH_TEXT"), "NO_SUCH_TEXT");
  EXPECT_EQ(language()->getInternationString(""), "");
  EXPECT_EQ(language()->getInternationString(424242), "");
  // The variable gives the null a type, so the call picks the overload that takes a record and not
  // the one that takes a key.
  const LanguageStringInfo* noRow = nullptr;
  EXPECT_EQ(language()->getInternationString(noRow), "");
}

TEST_F(LanguageServiceTest, PriceKeysAreEmptyWhilePricesAreHidden) {
  ASSERT_TRUE(testing_support::useProperties("show_price=0\n"));
  // Hiding goes by key and not by language: language 1 would otherwise show '￥6' for rmb, and 0
  // would show '$0.99'.
  for (int lang : {1, 0, 5}) {
    language()->setLanguage(lang);
    for (const char* key : {"rmb", "need_rmb", "rmb_2f"})
      EXPECT_EQ(language()->getInternationString(key), "") << key << " " << lang;
  }
  // The loop ended with language 5, which reads the EN column, hence 'Total'. The key begins with
  // rmb too, so price keys must be matched whole and not by that prefix.
  EXPECT_EQ(language()->getInternationString("rmb_total"), "Total") << "not a price key";
}

TEST_F(LanguageServiceTest, PriceKeysShowWhilePricesAreShown) {
  language()->setLanguage(0);  // the sample package shows prices
  EXPECT_EQ(language()->getInternationString("rmb"), "$0.99");
  EXPECT_EQ(language()->getInternationString(27), "Needs $0.99");
}

TEST_F(LanguageServiceTest, ImageNamesSwitchTheirLastChineseMarker) {
  struct Case {
    int language;
    const char* name;
    const char* image;
  };
  // Only the last _CH is exchanged, so the folder shop_CH keeps its name while btn_CH.png becomes
  // btn_SP.png for language 5. Language 2 has no marker of its own here and gets _EN, as 0 does.
  // Names without the marker, shorter than it or empty come back unchanged.
  const Case cases[] = {
      {1, "ui/shop_CH/btn_CH.png", "ui/shop_CH/btn_CH.png"},
      {5, "ui/shop_CH/btn_CH.png", "ui/shop_CH/btn_SP.png"},
      {9, "ui/shop_CH/btn_CH.png", "ui/shop_CH/btn_JP.png"},
      {0, "ui/shop_CH/btn_CH.png", "ui/shop_CH/btn_EN.png"},
      {2, "title_CH", "title_EN"},
      {0, "ui/plain.png", "ui/plain.png"},
      {0, "_C", "_C"},
      {0, "", ""},
  };
  for (const Case& c : cases) {
    language()->setLanguage(c.language);
    EXPECT_EQ(language()->returnLanguageImage(c.name), c.image) << c.language << " " << c.name;
    // The returned copy, the edit in place and the notice are three ways to the same rule and have
    // to agree for every case.
    std::string inPlace = c.name;
    language()->checkLanguageImage(inPlace);
    EXPECT_EQ(inPlace, c.image);
    EXPECT_EQ(postAsTheLoader(LanguageService::kImageNotice, c.name), c.image);
  }
}

TEST_F(LanguageServiceTest, ScreenTextsWithARowIdBetweenMarkersTakeThatRowsText) {
  language()->setLanguage(0);
  struct Case {
    const char* written;
    const char* shown;
  };
  const Case cases[] = {
      {"Start/*25*/", "Start"},
      {"/*25*/", "Start"},
      {"old/*3*/ then /* 25 */", "Start"},  // the last pair of markers counts
      {"/*26abc*/", "$0.99"},               // read as atoi reads
      {"No row/*424242*/", ""},
      {"/**/", ""},  // no number: row 0, which does not exist
      {"Plain text", "Plain text"},
      {"Only an opening /*25", "Only an opening /*25"},
      {"Only a closing 25*/", "Only a closing 25*/"},
      {"Reversed */25/*", "Reversed */25/*"},
      {"Overlapping /*/", "Overlapping /*/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(postAsTheLoader(LanguageService::kTextNotice, c.written), c.shown) << c.written;
  }
  language()->setLanguage(1);
  EXPECT_EQ(postAsTheLoader(LanguageService::kTextNotice, "Start/*25*/"), "开始");
}

TEST_F(LanguageServiceTest, AScreenFileLoadsItsLabelsInTheCurrentLanguage) {
  const std::string folder = testing_support::writableDir();
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
      R"({"root": {"kind": "Layer", "children": [)"
      R"({"kind": "Label", "name": "start", "text": "Start/*25*/"},)"
      R"({"kind": "Label", "name": "plain", "text": "As written"}]}})",
      folder + "Localised.ccbi"));
  // The reader is given a bare file name, so the folder just written must be on the search path.
  engine::FileUtils::getInstance()->setSearchPaths({folder});
  // The language has to be set before the file is read, because the labels get their texts while
  // it loads.
  LanguageService::getInstance()->setLanguage(1);

  engine::CCBReader* reader = engine::CCBReader::create(nullptr);
  engine::Node* root = reader->readNodeGraphFromFile("Localised.ccbi");
  ASSERT_NE(root, nullptr);
  auto* start = dynamic_cast<engine::Label*>(root->getChildByName("start"));
  auto* plain = dynamic_cast<engine::Label*>(root->getChildByName("plain"));
  ASSERT_TRUE(start && plain);
  EXPECT_EQ(start->getString(), "开始");
  EXPECT_EQ(plain->getString(), "As written");
}

TEST_F(LanguageServiceTest, NoticesWithoutATextAreLoggedAndIgnored) {
  // The result is dropped: the call only makes sure that the service exists before the notices are
  // posted. It stands before the log capture, so the capture holds just what follows.
  language();
  testing_support::LogCapture log;
  // The first notice comes without a node, the second with a node that has no user data. Neither
  // may be followed as a pointer to a string.
  engine::NotificationCenter::getInstance()->postNotification(LanguageService::kTextNotice);
  engine::NotificationCenter::getInstance()->postNotification(LanguageService::kImageNotice,
                                                              engine::Node::create());
  EXPECT_TRUE(log.contains("no node with a text to check"));
}

TEST_F(LanguageServiceTest, TheNationIsTheFirstSuffixFoundInTheCountryText) {
  EXPECT_EQ(language()->getNation(), LanguageService::kInitialNation);
  struct Case {
    const char* country;
    int nation;
  };
  // The order of the cases matters, since the nation persists between calls: 'fr' and the empty
  // text keep the 0 that en_CA set. 'en_US_CN' holds two suffixes and gives 1, while _CN alone
  // gives 30.
  const Case cases[] = {
      {"zh_CN", 30}, {"en_US_CN", 1}, {"de_DE", 16},
      {"ar_BH", 48}, {"en_CA", 0},    {"fr", 0},  // no suffix: the nation stays as it was
      {"", 0},       {"pt_BR", 18},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    language()->setNation(c.country);
    EXPECT_EQ(language()->getNation(), c.nation) << c.country;
    EXPECT_TRUE(log.contains("nation index = " + std::to_string(c.nation))) << c.country;
  }
  // A nation is an index into this table: ar_BH gave 48 above, and entry 48 is _BH. Moving an
  // entry changes the numbers that setNation yields.
  EXPECT_STREQ(LanguageService::nationSign[10], "_CH");
  EXPECT_STREQ(LanguageService::nationSign[48], "_BH");
}

TEST_F(LanguageServiceTest, StartsInChineseAndNeedsNoCurrencySymbol) {
  EXPECT_EQ(language()->getLanguage(), 1);
  EXPECT_EQ(language()->getSymbol(), "");
}

}  // namespace
