// The news banner's keeper: which line each 15 s check takes (player news first, simulated news
// by chance or forced, a refill that shows nothing), the player's lines of the goods and kinds,
// the simulated news on short tables, the property that turns the banner off, and the banner
// view kept across scene switches.
#include "Service/Game/WorldMessageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/NewsBanner.h"
#include "Service/Game/SimulatedNews.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameRandom.h"
#include "Util/UtilMath.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

// Drives the banner's manager on a running scene, with a recording banner in place of a drawn one.
// The fixture registers a maker; when the manager needs a banner it asks that maker, and the
// recorder notes the lines it is handed, marked by the call they came through. Time passes either
// by calling checkMessage with the elapsed seconds or by running frames. The manager and the maker
// registration outlive a test, so both are reset afterwards. Texts are compared in English, the
// language this constant selects.
constexpr int kEnglish = 2;

// A banner that records the lines it is given; its line is over unless told otherwise.
class RecordingBanner : public engine::Node, public NewsBanner {
 public:
  // The new banner is autoreleased, so it lives on only while the manager or the scene holds it.
  static RecordingBanner* create() {
    auto* banner = new RecordingBanner();
    banner->autorelease();
    return banner;
  }
  // The prefix records which of the two calls brought the line, which the text alone would not
  // tell.
  void insertPlayerMessage(const std::string& line) override { lines.push_back("player " + line); }
  void insertNPCMessage(const std::string& line) override { lines.push_back("npc " + line); }
  void continueAction() override { ++continued; }
  bool isActionOver() const override { return over; }

  std::vector<std::string> lines;
  int continued = 0;
  bool over = true;
};

class RecordingMaker : public NewsBannerMaker {
 public:
  Made makeBanner() override {
    made = RecordingBanner::create();
    // The same object fills both parts of the answer, since it is a Node and a NewsBanner at once.
    return {made, made};
  }
  // A plain pointer that owns nothing; it stays null until the manager asks for a banner, and then
  // names the latest one made.
  RecordingBanner* made = nullptr;
};

class WorldMessageManagerTest : public engine_testing::RunningScene {
 protected:
  // The base class comes first because it sets up the scene. The current maker is remembered
  // before it is replaced, and the fixed seed makes the chances repeat from run to run.
  void SetUp() override {
    RunningScene::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(std::string("Mara"), "myName", true));
    previousMaker_ = NewsBannerMaker::registered();
    NewsBannerMaker::registerPresenter(&maker);
    GameRandom::seed(7);
  }
  // The maker is a member of the fixture and dies with it, so the manager is closed and the
  // previous maker put back before that.
  void TearDown() override {
    manager->closeWorldMessage();
    NewsBannerMaker::registerPresenter(previousMaker_);
  }

  // The lines the banner was given so far ("player ..." or "npc ...").
  std::vector<std::string> shown() const {
    // No banner made yet counts as no lines shown.
    return maker.made ? maker.made->lines : std::vector<std::string>{};
  }
  // Reseeds so that the next `count` half chances decline, and answers the seed.
  static void declineNextChances(int count) {
    // Tries seeds from 1 upwards until `count` draws in a row are over 49. The draw must match the
    // one the manager makes at a check, in range and in number; if either changes there, the seed
    // found here no longer predicts the checks.
    for (uint32_t seed = 1;; ++seed) {
      GameRandom::seed(seed);
      int declined = 0;
      while (declined < count && UtilMath::getRandNumber(100, 0) > 49) ++declined;
      if (declined == count) {
        // The trial has used up the draws, so the same seed is set again to let the manager meet
        // them from the start.
        GameRandom::seed(seed);
        return;
      }
    }
  }

  WorldMessageManager* manager = WorldMessageManager::getInstance();
  RecordingMaker maker;

 private:
  NewsBannerMaker* previousMaker_ = nullptr;
};

TEST_F(WorldMessageManagerTest, APlayerLineGoesBeforeEverySimulatedLine) {
  manager->initMessage();
  // The count of waiting simulated lines is kept to show at the end that the player lines used
  // none of them.
  const std::size_t simulated = manager->getGeneratedMessages().size();
  ASSERT_GT(simulated, 0u);
  manager->checkItemAndShowMSG(EM_MESSAGE_TYPE_PVP_PLACE, 12);
  EXPECT_EQ(shown(), std::vector<std::string>{
                         "player Congratulations Mara: in the arena, climbed to place 12!"});
  manager->addPlayerMessage(EM_MESSAGE_TYPE_WEAPON_LEVEL, "GOODS_STONE_3", 4, false);
  manager->addPlayerMessage(EM_MESSAGE_TYPE_PVP_WIN, "", 0, false);
  ASSERT_EQ(shown().size(), 3u) << "each player line goes to the banner at once";
  EXPECT_EQ(shown()[1], "player Congratulations Mara: Strengthening stone III reached level 4!");
  EXPECT_EQ(shown()[2], "player Congratulations Mara: in the arena, won a fight!");
  EXPECT_EQ(manager->getGeneratedMessages().size(), simulated) << "no simulated line was taken";
  EXPECT_EQ(maker.made->getParent(), scene) << "the banner shows on the running scene";
}

// Seven declined chances show nothing, and the eighth check gives a line without depending on
// chance. At 15 s a check, that is at most 120 s between simulated lines.
TEST_F(WorldMessageManagerTest, ASimulatedLineShowsAtLeastEveryEighthCheck) {
  manager->initMessage();
  declineNextChances(7);
  for (int check = 1; check <= 7; ++check) {
    manager->checkMessage(WorldMessageManager::kCheckInterval);
    EXPECT_TRUE(shown().empty()) << "check " << check;
  }
  manager->checkMessage(WorldMessageManager::kCheckInterval);
  ASSERT_EQ(shown().size(), 1u) << "the eighth check forces a line";
  // rfind with position 0 only matches at the start, so this asks whether the line begins with
  // "npc ".
  EXPECT_EQ(shown()[0].rfind("npc ", 0), 0u);

  // Seven more declines must again stay silent. Had the count not restarted, the very next check
  // would force a second line.
  declineNextChances(7);
  for (int check = 1; check <= 7; ++check)
    manager->checkMessage(WorldMessageManager::kCheckInterval);
  EXPECT_EQ(shown().size(), 1u) << "the forced line started the count again";
}

// Passing kForcedLineAfter as the elapsed time makes a line due at once, so each check in the loop
// takes one and no chance is involved.
TEST_F(WorldMessageManagerTest, TheCheckAfterTheLastSimulatedLineRefillsAndShowsNothing) {
  manager->initMessage();
  const std::size_t lines = manager->getGeneratedMessages().size();
  ASSERT_GT(lines, 0u);
  while (!manager->getGeneratedMessages().empty())
    manager->checkMessage(WorldMessageManager::kForcedLineAfter);
  EXPECT_EQ(shown().size(), lines);
  // The list is empty now, so this check only fills it; a line would come with the next one.
  manager->checkMessage(WorldMessageManager::kForcedLineAfter);
  EXPECT_EQ(shown().size(), lines) << "the refilling check shows nothing";
  EXPECT_GT(manager->getGeneratedMessages().size(), 0u);
}

// The map goes from goods id to count, and lines follow the order of the ids. The level line uses
// the count as the level, so {303, 3} reads "level 3"; the roulette line leaves the count out and
// names a wingman's grade instead.
TEST_F(WorldMessageManagerTest, GoodsGiveLinesByTheirType) {
  // 1 gold and 502 a stone (items: no line), 10 the rifle (a gun, goods type 4) and 303 a wingman
  // of goods type 5 (level 4: grade "A").
  const std::map<int, int> goods = {{1, 500}, {10, 1}, {303, 3}, {502, 2}};
  struct Case {
    EM_MESSAGE_TYPE type;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {EM_MESSAGE_TYPE_ROULETTE,
       {"player Congratulations Mara: the roulette brought Desert hawk!",
        "player Congratulations Mara: the roulette brought a grade A Sky buddy!"}},
      {EM_MESSAGE_TYPE_WEAPON_LEVEL,
       {"player Congratulations Mara: Desert hawk reached level 1!",
        "player Congratulations Mara: Sky buddy reached level 3!"}},
  };
  for (const Case& c : cases) {
    // Closing makes the next case ask for a new banner, and the pointer is cleared so that a case
    // without lines cannot read the previous banner.
    manager->closeWorldMessage();
    maker.made = nullptr;
    manager->checkItemAndShowMSG(c.type, goods);
    EXPECT_EQ(shown(), c.expected) << c.type;
  }
}

// Calls the text builder directly, without a banner. What the value means depends on the kind: a
// grade (2 is C, 5 is S), a strengthening level, a choice of endless reward or the minutes until
// the boss. A reward that does not exist, such as 0 or 99, and an unknown kind both give an empty
// line.
TEST_F(WorldMessageManagerTest, PlayerLinesOfEachKind) {
  struct Case {
    EM_MESSAGE_TYPE type;
    const char* goods;
    int value;
    bool wingman;
    const char* expected;  // "" for no line
  };
  const Case cases[] = {
      {EM_MESSAGE_TYPE_CARD_DRAW, "GOODS_STONE_3", 0, false,
       "Congratulations Mara: a stage card draw brought Strengthening stone III!"},
      {EM_MESSAGE_TYPE_WINGMAN_DRAW, "BOX_4", 5, true,
       "Congratulations Mara: the wingman draw brought a grade S BOX_4!"},
      {EM_MESSAGE_TYPE_WEAPON_STRENGTHEN, "GOODS_STONE_3", 9, false,
       "Congratulations Mara: Strengthening stone III was strengthened to +9!"},
      {EM_MESSAGE_TYPE_SKIN_QUALITY, "SKIN_1110", 2, false,
       "Congratulations Mara: Commando reached grade C!"},
      {EM_MESSAGE_TYPE_ENDLESS_REWARD, "", 2, false,
       "Congratulations Mara: in the endless mode, Endless score 5000!"},
      {EM_MESSAGE_TYPE_ENDLESS_REWARD, "", 99, false, ""},
      {EM_MESSAGE_TYPE_ENDLESS_REWARD, "", 0, false, ""},
      {EM_MESSAGE_TYPE_WORLD_BOSS, "", 5, false, "The world boss arrives in 5 minutes!"},
      {static_cast<EM_MESSAGE_TYPE>(42), "", 1, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorldMessageTexts::playerMessage(c.type, c.goods, c.value, c.wingman), c.expected)
        << c.type << " " << c.value;
  }
}

TEST_F(WorldMessageManagerTest, TheRulesAnnouncementsBecomePlayerLines) {
  // The registered presenter is shared by the whole program, so the former one is kept and put
  // back before the result is checked.
  NewsPresenter* previous = NewsPresenter::registered();
  NewsPresenter::registerPresenter(manager);
  NewsPresenter::announce(NewsPresenter::kWorldBossStarts, 3);
  NewsPresenter::registerPresenter(previous);
  EXPECT_EQ(shown(), std::vector<std::string>{"player The world boss arrives in 3 minutes!"});
}

// The stored text asks for a string and a %n where a number is supplied. Handed to printf as it
// is, %s would take the 4 for a pointer and %n would write to memory, so such a text has to appear
// literally.
TEST_F(WorldMessageManagerTest, ATextWhoseConversionsDoNotFitShowsUnformatted) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(
      "UPDATE LanguageStringInfo SET EN = 'level %s%n' WHERE key = 'gongxi_2_2'", {}, true, false));
  const std::string line =
      WorldMessageTexts::playerMessage(EM_MESSAGE_TYPE_WEAPON_LEVEL, "GOODS_STONE_3", 4, false);
  EXPECT_EQ(line, "Congratulations Mara: Strengthening stone III level %s%n!");
}

// The tables the simulated kinds draw from, emptied or cut short.
TEST_F(WorldMessageManagerTest, SimulatedNewsOnShortTablesNeverPicksFromAnEmptyList) {
  // The statements are kept in two lists because the config tables and Rank are run with different
  // execSql flags. The batch is random, so the line count is given as bounds.
  struct Case {
    const char* name;
    std::vector<const char*> configSql;
    std::vector<const char*> rankSql;
    std::size_t atMost;  // lines of a batch of 100
    std::size_t atLeast;
  };
  // Each case cuts further (the reward tables are cut before anything reads them).
  const Case cases[] = {
      {"no reward tables, goods or endless rewards",
       {"DELETE FROM RouletteInfo", "DELETE FROM LuckDrawInfo", "DELETE FROM CrossDrawInfo",
        "DELETE FROM LoginRewordsInfo", "DELETE FROM GoodsInfo", "DELETE FROM EndlessRewardInfo"},
       {},
       100,
       1},
      {"three opponents", {}, {"DELETE FROM Rank WHERE id > 4"}, 8, 1},
      {"no opponents", {}, {"DELETE FROM Rank"}, 0, 0},
  };
  for (const Case& c : cases) {
    for (const char* sql : c.configSql)
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, {}, true, false)) << sql;
    for (const char* sql : c.rankSql)
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, {}, false, true)) << sql;
    // The cuts add up from case to case, so the later batches also run without the reward tables
    // and goods removed by the first.
    const std::vector<std::string> lines = SimulatedNews::generate(SimulatedNews::kBatch);
    EXPECT_LE(lines.size(), c.atMost) << c.name;
    EXPECT_GE(lines.size(), c.atLeast) << c.name;
    // A kind that finds nothing to draw from has to be left out, not added as a blank line.
    for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << c.name;
  }
}

// Walks the score across the limit: 19999 misses the third reward's 20000 and gives no line, 25000
// reaches it. A fourth reward at 50000 then shows that the line names the highest reward reached,
// not the last in the table.
TEST_F(WorldMessageManagerTest, EndlessLinesNeedThreeEndlessRewardsAndAScoreOfTheThird) {
  DataBaseService* database = DataBaseService::getInstance();
  // Makes a fresh batch at each call and keeps only the endless lines, found by their wording.
  const auto endlessLines = [] {
    std::vector<std::string> endless;
    for (const std::string& line : SimulatedNews::generate(SimulatedNews::kBatch)) {
      if (line.find("the endless mode") != std::string::npos)
        endless.push_back(line);
    }
    return endless;
  };
  ASSERT_TRUE(
      database->execSql("UPDATE Rank SET endlessScore = 19999 WHERE id > 1", {}, false, true));
  EXPECT_TRUE(endlessLines().empty()) << "no opponent reaches the third reward's 20000";

  ASSERT_TRUE(
      database->execSql("UPDATE Rank SET endlessScore = 25000 WHERE id > 1", {}, false, true));
  ASSERT_TRUE(
      database->execSql("INSERT INTO EndlessRewardInfo (id, score, trigger_id, desc) "
                        "VALUES (4, 50000, 0, 'Endless score 50000')",
                        {}, true, false));
  // The reward rows were already read for the first batch and are cached; without dropping them
  // the new row would go unnoticed.
  DataBaseCache::getInstance()->delCache(EndlessRewardInfo::CLAZZ);
  const std::vector<std::string> lines = endlessLines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines)
    EXPECT_NE(line.find("reached Endless score 20000!"), std::string::npos)
        << "the highest reward the score reaches: " << line;

  // Two rewards remain. The opponents still have 25000, so the missing third reward is the only
  // reason for the silence.
  ASSERT_TRUE(database->execSql("DELETE FROM EndlessRewardInfo WHERE id >= 3", {}, true, false));
  DataBaseCache::getInstance()->delCache(EndlessRewardInfo::CLAZZ);
  EXPECT_TRUE(endlessLines().empty()) << "under three endless rewards there are no candidates";
}

TEST_F(WorldMessageManagerTest, NoOpponentIsNamedTwiceInABatch) {
  const std::vector<std::string> lines = SimulatedNews::generate(SimulatedNews::kBatch);
  EXPECT_GE(lines.size(), 90u) << "the sample's tables feed nearly every kind";
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    const std::string prefix = "Congratulations ";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    // The name is what stands between the prefix and the first colon.
    names.push_back(line.substr(prefix.size(), line.find(':') - prefix.size()));
  }
  // The ladder-win kind names a ladder row of its own, which may be anyone.
  std::sort(names.begin(), names.end());
  // std::unique only drops neighbours, hence the sort before it. The 20 leaves room for the
  // ladder-win lines: a batch of 100 needs at least 80 different names.
  const std::size_t distinct = std::unique(names.begin(), names.end()) - names.begin();
  EXPECT_GE(distinct + 20, lines.size());
}

// The properties file is read once, so it is written, in the writable folder searched first,
// before anything reads it.
class WorldMessageManagerOffTest : public WorldMessageManagerTest {
 protected:
  // The changed copy has to be in place before the base SetUp, which starts using the services and
  // could have the file read.
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text =
        files->getStringFromFile(testing_support::sourceDir() + "/Resources/property.properties");
    const std::size_t at = text.find("banhao=0");
    // Stops here if the entry is not found, since replace would throw at npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "banhao=1");
    ASSERT_TRUE(
        files->writeStringToFile(text, testing_support::writableDir() + "property.properties"));
    // The writable folder comes first so that its copy wins; Resources/ stays behind it for the
    // other files.
    files->setSearchPaths({testing_support::writableDir(), "Resources/"});
    WorldMessageManagerTest::SetUp();
  }
};

// With the switch on, opening schedules no check, and a player line is dropped altogether: it is
// neither shown nor kept for later.
TEST_F(WorldMessageManagerOffTest, TheAlternateContentSwitchTurnsTheBannerOff) {
  manager->openWorldMessage();
  EXPECT_FALSE(manager->isScheduled(WorldMessageManager::kCheckKey));
  manager->checkItemAndShowMSG(EM_MESSAGE_TYPE_PVP_WIN, 0);
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(manager->getPlayerMessages().empty());
}

TEST_F(WorldMessageManagerTest, OpenChecksEvery15Seconds) {
  manager->openWorldMessage();
  // Opening twice must not double the checks; the limit of seven lines below counts on a single
  // one every 15 s.
  manager->openWorldMessage();
  EXPECT_TRUE(manager->getGeneratedMessages().empty()) << "opening reads nothing";
  // Frames run at 60 a second; the two extra ones carry the time safely past the 15 s mark.
  frames(15 * 60 + 2);
  EXPECT_TRUE(shown().empty()) << "the first check makes the simulated news";
  EXPECT_GT(manager->getGeneratedMessages().size(), 0u);
  // 105 s hold seven more checks, eight with the first. Chance may give a line at any of them,
  // hence up to seven, and the last one forces a line if none came before.
  frames(105 * 60);
  EXPECT_GE(shown().size(), 1u) << "the eighth check forces a line";
  EXPECT_LE(shown().size(), 7u);
}

// With no banner to bring back, a scene switch must add nothing to the scene.
TEST_F(WorldMessageManagerTest, WithoutABannerTheMessagesAreOver) {
  EXPECT_TRUE(manager->isMessageOver());
  manager->resetMessageLayer();
  frames(10);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// At 60 frames a second, 5 frames are 0.083 s, short of the 0.1 s wait, and 7 are 0.117 s, just
// past it. The test takes no reference of its own, so it is the manager that keeps the banner
// alive while it is off the scene.
TEST_F(WorldMessageManagerTest, ABannerTakenOffComesBackAfter0Point1Seconds) {
  engine::Layer* banner = engine::Layer::create();
  manager->setMessageLayer(banner);
  show(banner);
  manager->resetMessageLayer();
  EXPECT_EQ(banner->getParent(), nullptr);
  frames(5);
  EXPECT_EQ(banner->getParent(), nullptr);
  frames(2);
  EXPECT_EQ(banner->getParent(), scene);
  EXPECT_EQ(banner->getName(), "");  // the node keeps its own name
}

TEST_F(WorldMessageManagerTest, ABannerBetweenLinesStaysOffAtASceneSwitch) {
  manager->checkItemAndShowMSG(EM_MESSAGE_TYPE_PVP_WIN, 0);
  RecordingBanner* banner = maker.made;
  ASSERT_NE(banner, nullptr);
  // Stands for a line still running, the case in which the banner has to return after the switch.
  banner->over = false;
  manager->resetMessageLayer();
  frames(7);
  EXPECT_EQ(banner->getParent(), scene);
  EXPECT_EQ(banner->continued, 1) << "its line goes on where it stood";

  // With its line over there is nothing to continue, so the same wait passes and the banner stays
  // off.
  banner->over = true;
  manager->resetMessageLayer();
  frames(7);
  EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(WorldMessageManagerTest, ClosingWhileTheBannerWaitsKeepsItOff) {
  engine::Layer* banner = engine::Layer::create();
  manager->setMessageLayer(banner);
  show(banner);
  // Closing may drop the manager's hold on the banner, so the test keeps its own until the parent
  // has been read.
  banner->retain();
  manager->resetMessageLayer();
  // Closed within the 0.1 s wait, so the return that is already pending must not take place.
  manager->closeWorldMessage();
  EXPECT_TRUE(manager->isMessageOver());
  // 12 frames are 0.2 s, twice the wait, so a return that was not cancelled would show by now.
  frames(12);
  EXPECT_EQ(banner->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  banner->release();
}

}  // namespace
