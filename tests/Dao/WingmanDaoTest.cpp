// The wingman rules on the sample wingmen: the per-kind list order, the owned-row lookups, the
// buy, level-up and quality-up tests, the trait texts and the red dots.
//
// Sample wingmen (id, name, price): kind 30 "WINGMAN_301" with steps 301 (300 diamonds) to 305
// (quality 5; 303 is quality 3 with upPrice 1000, 60 debris and 300 diamonds for its raise);
// 321, 325, 328 (200, 400, 600); 330 (-1) and 331 (500); 341 (-1); 351 (-2); 361 (-150);
// "WINGMAN_SCOUT" 371 (700) and 372, "Wingman_Scout" 381 (800), "wingman_ace" 391 (900).
#include "Dao/WingmanDao.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanRules.h"
#include "Model/Config/NavicatDictionaryInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

// The language number given to the language service, so that trait texts can be compared with
// fixed English strings.
constexpr int kEnglish = 2;

// The wingmen owned live in the save file, and the dao keeps a list built from them together with
// cached configuration. Tests therefore change the save, rebuild the list and then ask a rule; a
// test that changes a configuration record or a flag puts it back, because the dao outlives the
// test.
class WingmanDaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    economy_test::runSave("DELETE FROM Wingman");
    // The rebuild has to follow the delete, or the list would still show wingmen owned in the test
    // before.
    dao->updataAllKindOfWingman();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Owns the step at the level (the save file only; the list is rebuilt).
  void own(int wingmanInfoId, int level) {
    economy_test::runSave("INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (" +
                          std::to_string(wingmanInfoId) + ", " + std::to_string(level) + ")");
    dao->updataAllKindOfWingman();
  }
  // Configuration changes go to the cached records, which every rule reads. Answers the value
  // replaced.
  static std::string setDictionaryValue(const std::string& key, const std::string& value) {
    auto* row =
        static_cast<NavicatDictionaryInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
            NavicatDictionaryInfo::CLAZZ, "key", key, nullptr, true));
    // An unknown key is recognised by an id that is not above 0. EXPECT is used because ASSERT
    // needs a function that returns nothing.
    EXPECT_GT(row->getId(), 0) << key;
    // The old value is copied before it is overwritten, so the caller can put it back.
    const std::string replaced = row->getValue();
    row->setValue(value);
    return replaced;
  }
  static void setWallet(int gold, int diamonds, int debris) {
    PlayerService* player = PlayerService::getInstance();
    // As the services take changes and not totals, each line adds the wanted amount minus the
    // amount held, which may be negative.
    ASSERT_TRUE(player->addMoney(gold - player->getMoney(), true));
    ASSERT_TRUE(player->addDiamond(diamonds - player->getDiamond(), true));
    GoodsDao* goods = GoodsDao::getInstance();
    goods->setPlayerProps(GoodsDao::kWingmanDebris,
                          debris - goods->getPlayerPropsNumById(GoodsDao::kWingmanDebris), true);
  }
  std::vector<int> listIds() const {
    std::vector<int> ids;
    for (ModelBase* info : dao->findAllKindOfWingman())
      ids.push_back(static_cast<WingmanInfo*>(info)->getId());
    return ids;
  }
  // Gives the configuration record that the rules read, so a setter called on it affects later
  // answers until it is put back.
  WingmanInfo* info(int id) { return dao->findWingmanData(id); }

  WingmanDao* dao = WingmanDao::getInstance();
};

TEST_F(WingmanDaoTest, TheListShowsEachKindOnceOwnedFirstThenByBand) {
  struct Case {
    const char* what;
    // Ids are inserted in the order written. The third case gives 372, 325, 302 on purpose, so a
    // list in order of purchase would fail.
    std::vector<int> owned;
    // One entry for each kind: owning 302 takes 301 out of its place on sale and puts 302 in
    // front.
    std::vector<int> list;
  };
  // Names walk in byte order ("WINGMAN_SCOUT" < "Wingman_Scout" < "wingman_ace"); on sale, each
  // of 320 to 329 goes to the front as it is met (328 before 325 before 321); then below -100,
  // -1 and -2.
  const Case cases[] = {
      {"nothing owned",
       {},
       {328, 325, 321, 301, 331, 401, 411, 371, 381, 391, 360, 421, 330, 341, 351}},
      {"a kind owned at step 2 shows once, as step 2, in front",
       {302},
       {302, 328, 325, 321, 331, 401, 411, 371, 381, 391, 360, 421, 330, 341, 351}},
      {"owned kinds keep the byte order of their names",
       {372, 325, 302},
       {302, 325, 372, 328, 321, 331, 401, 411, 381, 391, 360, 421, 330, 341, 351}},
      {"an owned kind leaves its price band",
       {341, 361},
       {341, 361, 328, 325, 321, 301, 331, 401, 411, 371, 381, 391, 421, 330, 351}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    economy_test::runSave("DELETE FROM Wingman");
    for (int id : c.owned) own(id, 0);
    // own() already rebuilds the list, but the first case owns nothing and so never calls it.
    dao->updataAllKindOfWingman();
    EXPECT_EQ(listIds(), c.list);
  }
}

TEST_F(WingmanDaoTest, AnIdFrom320To329LeadsTheOnSaleWingmenWhateverItsPrice) {
  // A price of -1 would normally place 325 near the end, beside 330 and 341. It must still lead
  // because its id lies between 320 and 329.
  info(325)->setPrice(-1);
  dao->updataAllKindOfWingman();
  const std::vector<int> ids = listIds();
  // The ids were copied first, so the price can be restored before the comparison. The list itself
  // is not rebuilt here.
  info(325)->setPrice(400);
  EXPECT_EQ(ids, (std::vector<int>{328, 325, 321, 301, 331, 401, 411, 371, 381, 391, 360, 421, 330,
                                   341, 351}));
}

TEST_F(WingmanDaoTest, OwnedRowLookups) {
  EXPECT_FALSE(dao->isOwnSomeWingman());
  // Each lookup has its own answer for "not owned": -1 for the position in the owned list, 0 for
  // the id of the saved row, and null for the row itself.
  EXPECT_EQ(dao->findWingmanId(302), -1);
  EXPECT_EQ(dao->findWingmanInfo_id(302), 0);
  EXPECT_EQ(dao->findEquieWingman(302), nullptr);

  // 372 is owned before 302, so its saved row comes first. Finding 302 at position 0 shows that
  // positions follow the configuration id and not the order of the inserts.
  own(372, 1);
  own(302, 3);
  const int rowOf302 = economy_test::saveInt("SELECT id FROM Wingman WHERE wingmanInfo_id = 302");
  EXPECT_TRUE(dao->isOwnSomeWingman());
  EXPECT_EQ(dao->findWingmanId(302), 0) << "owned rows are in WingmanInfo id order";
  EXPECT_EQ(dao->findWingmanId(372), 1);
  EXPECT_EQ(dao->findWingmanId(301), -1) << "another step of an owned kind";
  EXPECT_EQ(dao->findWingmanInfo_id(302), rowOf302);
  ASSERT_NE(dao->findEquieWingman(302), nullptr);
  EXPECT_EQ(dao->findEquieWingman(302)->getLevel(), 3);
  EXPECT_EQ(dao->findEquieWingman(301), nullptr);
  // Steps of a kind share the id without its last digit, so 305 asks about kind 30 and gets the
  // owned step, 302.
  ASSERT_NE(dao->isOwnThisKindOfWingman(305), nullptr);
  EXPECT_EQ(dao->isOwnThisKindOfWingman(305)->getWingmanInfo()->getId(), 302);
  EXPECT_EQ(dao->isOwnThisKindOfWingman(391), nullptr);
  // The step is the last digit of the id: 372 gives 2, and 1305 gives 5.
  EXPECT_EQ(WingmanDao::findLevelWingman(372), 2);
  EXPECT_EQ(WingmanDao::findLevelWingman(1305), 5);
}

TEST_F(WingmanDaoTest, BuyingNeedsAPositivePriceTheDiamondsCover) {
  struct Case {
    int id;
    int diamonds;
    bool canBuy;
  };
  // 200 diamonds just cover 321 and 199 do not. The other ids are refused even with 100000, so a
  // negative price must not count as cheap.
  const Case cases[] = {
      {321, 200, true},     {321, 199, false},    {302, 100000, false},
      {330, 100000, false}, {351, 100000, false}, {361, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wingman " + std::to_string(c.id) + " with " + std::to_string(c.diamonds));
    setWallet(0, c.diamonds, 0);
    EXPECT_EQ(dao->isWingmanCanBuy(info(c.id)), c.canBuy);
  }
}

TEST_F(WingmanDaoTest, AnyWingmanCanBeBoughtOnlyWhenNotOwned) {
  own(301, 0);  // the two cheapest on sale (300 and 200); 325 costs 400
  own(321, 0);
  setWallet(0, 399, 0);
  // Null asks whether any wingman can be bought. 399 diamonds would cover both 301 and 321, but
  // they are owned, and the cheapest one left costs 400.
  EXPECT_FALSE(dao->isWingmanCanBuy(nullptr));
  setWallet(0, 400, 0);
  EXPECT_TRUE(dao->isWingmanCanBuy(nullptr));
}

TEST_F(WingmanDaoTest, TheLevelUpPriceIsTheQualityModulusTimesTheLevelPlusTheBase) {
  // 303: quality 3, upPrice 1000; the modulus of quality 3 made 200.
  const std::string sampleModulus = setDictionaryValue("wingmanPriceModulus3", "200");
  EXPECT_EQ(WingmanRules::levelUpPrice(*info(303), 4), 1800);
  EXPECT_EQ(WingmanRules::levelUpPrice(*info(303), 0), 1000);
  struct Case {
    int level;
    int gold;
    bool canLevelUp;
  };
  // One gold under 1800 is refused. Level 5 is the cap, so a million gold does not help there.
  const Case cases[] = {
      {4, 1800, true},
      {4, 1799, false},
      {0, 1000, true},
      {5, 1000000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.gold));
    // Clearing the save leaves 303 as the only wingman owned, which is why the question with null,
    // about any owned wingman, must give the same answer.
    economy_test::runSave("DELETE FROM Wingman");
    own(303, c.level);
    setWallet(c.gold, 0, 0);
    EXPECT_EQ(dao->isWingmanCanLevelUp(info(303)), c.canLevelUp);
    EXPECT_EQ(dao->isWingmanCanLevelUp(nullptr), c.canLevelUp);
  }
  setDictionaryValue("wingmanPriceModulus3", sampleModulus);
}

TEST_F(WingmanDaoTest, AQualityUpNeedsLevelFiveDebrisDiamondsAndAQualityBelowFive) {
  struct Case {
    const char* what;
    int owned;
    int level;
    int debris;
    int diamonds;
    bool canRaise;
  };
  // 303 needs 60 debris and 300 diamonds; 305 is quality 5.
  const Case cases[] = {
      {"all met", 303, 5, 60, 300, true},
      {"a debris short", 303, 5, 59, 300, false},
      {"a diamond short", 303, 5, 60, 299, false},
      {"below level 5", 303, 4, 60, 300, false},
      {"quality 5 is the cap", 305, 5, 1000, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    economy_test::runSave("DELETE FROM Wingman");
    own(c.owned, c.level);
    // Gold is 0 in every case, so the accepted one shows that raising the quality costs only
    // debris and diamonds.
    setWallet(0, c.diamonds, c.debris);
    EXPECT_EQ(dao->isWingmanCanQualityUp(info(c.owned)), c.canRaise);
    EXPECT_EQ(dao->isWingmanCanQualityUp(nullptr), c.canRaise);
  }
}

TEST_F(WingmanDaoTest, AStepNotOwnedCanBeNeitherLevelledNorRaised) {
  own(303, 5);
  setWallet(1000000, 100000, 1000);
  // This proves the wallet and the level are sufficient, so the refusals below come from
  // ownership. 304 is the next step of the owned kind, and 391 is of a kind not owned at all.
  ASSERT_TRUE(dao->isWingmanCanQualityUp(info(303)));
  EXPECT_FALSE(dao->isWingmanCanLevelUp(info(304)));
  EXPECT_FALSE(dao->isWingmanCanQualityUp(info(304)));
  EXPECT_FALSE(dao->isWingmanCanLevelUp(info(391)));
  EXPECT_FALSE(dao->isWingmanCanQualityUp(info(391)));
}

TEST_F(WingmanDaoTest, EveryWingmanLevelledOverNeedsEveryKindAtLevelFiveAndQualityFive) {
  EXPECT_FALSE(dao->isAllWingmanLevelUpOver());
  // The ids are copied before anything is owned, because own() rebuilds the list on each call.
  const std::vector<int> kinds = listIds();
  for (int id : kinds) own(id, 5);
  EXPECT_FALSE(dao->isAllWingmanLevelUpOver()) << "the kinds' qualities are below 5";
  // Qualities are remembered in list order before they are raised to 5 on the shared configuration
  // records.
  std::vector<int> sampleQualities;
  for (ModelBase* entry : dao->findAllKindOfWingman()) {
    sampleQualities.push_back(static_cast<WingmanInfo*>(entry)->getQualityType());
    static_cast<WingmanInfo*>(entry)->setQualityType(5);
  }
  EXPECT_TRUE(dao->isAllWingmanLevelUpOver());
  // No rebuild follows this change, so the answer has to take the level from the save. One wingman
  // at level 4 is enough to make it false.
  economy_test::runSave("UPDATE Wingman SET Level = 4 WHERE wingmanInfo_id = 391");
  EXPECT_FALSE(dao->isAllWingmanLevelUpOver());
  // The old qualities go back by position. This works because the list has not been rebuilt or
  // reordered since they were read.
  for (size_t i = 0; i < sampleQualities.size(); ++i)
    static_cast<WingmanInfo*>(dao->findAllKindOfWingman().at(static_cast<std::ptrdiff_t>(i)))
        ->setQualityType(sampleQualities[i]);
}

TEST_F(WingmanDaoTest, TraitLinesShowTheLevelOnTheFirstLineOnly) {
  // Kind 30: attack 10 + 2.5 x level, health 50 + 10 x level, a hidden trait, a trait without
  // a number. Kind 37's text is a format of its own (no text row).
  struct Case {
    int wingmanId;
    int level;
    std::vector<std::string> lines;
  };
  // Fractions are cut off, not rounded: 10 + 2.5 x 3 = 17.5 shows 17, and 10 + 2.5 x 5 = 22.5
  // shows 22. Health stays at its base of 50 because the level reaches the first line only, and
  // the hidden trait gives no line.
  const Case cases[] = {
      {303, 0, {"earlier", "Attack +10", "Health +50", "Floats over traps"}},
      {303, 3, {"earlier", "Attack +17", "Health +50", "Floats over traps"}},
      {305, 5, {"earlier", "Attack +22", "Health +50", "Floats over traps"}},
      {372, 2, {"earlier", "Pickup range +28"}},
      {391, 5, {"earlier"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wingman " + std::to_string(c.wingmanId) + " level " + std::to_string(c.level));
    // The vector starts with an entry to show that the trait lines are appended and earlier
    // content is kept.
    std::vector<std::string> lines{"earlier"};
    dao->findWingmanDesc(c.wingmanId, lines, c.level);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(WingmanDaoTest, ATraitTextTakesItsValueAtTheLevel) {
  // This overload takes a trait id, not a wingman id, and returns the text. The value grows by 4 a
  // level from 20, so level 2 gives 28.
  EXPECT_EQ(dao->findWingmanDesc(104, 2), "Pickup range +28");
  EXPECT_EQ(dao->findWingmanDesc(104, 0), "Pickup range +20");
  EXPECT_EQ(dao->findWingmanDesc(199, 2), "") << "no such trait";

  // At level 5 the values are about 5e12 and -5e12, far outside a 32-bit int, so they must be
  // clamped before they are turned into one.
  economy_test::runConfig(
      "INSERT INTO BuffUpgradeInfo (id, skinId, buffId, baseValue, growValue) VALUES "
      "(192, 0, 1, 2000000000, 1e12), (193, 0, 1, -2000000000, -1e12)");
  economy_test::runConfig(
      "INSERT INTO ObjCharacterInfo (id, buffUpgradeInfo_id, describe, objId, showId, isShow) "
      "VALUES (192, 192, '+%d', 0, 0, 1), (193, 193, '+%d', 0, 0, 1)");
  EXPECT_EQ(dao->findWingmanDesc(192, 5), "+2147483647") << "clamped, not overflowed";
  // The plus sign belongs to the text's own format, so a negative value shows both signs.
  EXPECT_EQ(dao->findWingmanDesc(193, 5), "+-2147483648");
}

TEST_F(WingmanDaoTest, ATraitFormatThatDoesNotTakeOneNumberIsShownAsItStands) {
  // Base 10 and growth 1 make 13 at level 3, the number expected in the valid text.
  economy_test::runConfig(
      "INSERT INTO BuffUpgradeInfo (id, skinId, buffId, baseValue, growValue) VALUES "
      "(190, 0, 1, 10, 1)");
  economy_test::runConfig(
      "INSERT INTO ObjCharacterInfo (id, buffUpgradeInfo_id, describe, objId, showId, isShow) "
      "VALUES (190, 190, 'Damage %s up %n', 401, 400, 1), (191, 190, 'Speed %d%% up', 401, 400, "
      "1)");
  // The capture has to be in place before the text is asked for, or the logged format would be
  // missed.
  testing_support::LogCapture log;
  // Passing one number to a format with %s and %n would be undefined behaviour, so the text is
  // shown unformatted. In the second text %% is just a percent sign, which leaves a single %d to
  // fill.
  EXPECT_EQ(dao->findWingmanDesc(190, 3), "Damage %s up %n");
  EXPECT_TRUE(log.contains("Damage %s up %n")) << "the wrong format is logged";
  EXPECT_EQ(dao->findWingmanDesc(191, 3), "Speed 13% up");

  std::vector<std::string> lines;
  dao->findWingmanDesc(401, lines, 3);
  // The second line shows 10 and not 13: the level applies to the first line even when that line's
  // format could not take a number.
  EXPECT_EQ(lines, (std::vector<std::string>{"Damage %s up %n", "Speed 10% up"}));
}

TEST_F(WingmanDaoTest, RedDotsNeedTheKindsFlagAndALevelUpOrQualityUpNow) {
  // The record is made by hand and belongs to no configured kind; its id 991 falls in kind 99.
  engine::RefPtr<WingmanInfo> unknownKind = engine::makeRef<WingmanInfo>();
  unknownKind->setId(991);
  EXPECT_TRUE(dao->isShowTipsExceptBuy(info(303))) << "every kind starts flagged";
  EXPECT_TRUE(dao->isShowTipsExceptBuy(info(391)));
  EXPECT_FALSE(dao->isShowTipsExceptBuy(unknownKind.get()));
  EXPECT_FALSE(dao->isShowTipsExceptBuy(nullptr));
  dao->setShowTipsExceptBuy(99, true);
  EXPECT_FALSE(dao->isShowTipsExceptBuy(unknownKind.get())) << "only known kinds are set";

  struct Case {
    const char* what;
    int level;
    int gold;
    int diamonds;
    bool flag;
    bool dot;
  };
  // 303 at level 4 needs 1000 + 4 x 1600 gold; at level 5, 60 debris and 300 diamonds.
  const Case cases[] = {
      {"a level-up is affordable", 4, 7400, 0, true, true},
      {"nothing is affordable", 4, 7399, 1000, true, false},
      {"the kind's flag is off", 4, 7400, 0, false, false},
      {"a quality-up is affordable", 5, 0, 300, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    economy_test::runSave("DELETE FROM Wingman");
    own(303, c.level);
    setWallet(c.gold, c.diamonds, 60);
    dao->setShowTipsExceptBuy(30, c.flag);
    // This answer is the kind's flag alone. The one below also needs a level-up or quality-up that
    // can be paid for, so the two differ when 7399 gold is held.
    EXPECT_EQ(dao->isShowTipsExceptBuy(info(303)), c.flag);
    EXPECT_EQ(dao->isShowWingmanTipsExceptBuy(), c.dot);
  }
  // The flags belong to the shared dao, so kind 30 is switched on again for the tests that follow.
  dao->setShowTipsExceptBuy(30, true);
}

TEST_F(WingmanDaoTest, TheBuyTipStartsShownAndKeepsItsSetting) {
  EXPECT_TRUE(dao->getIsBuyWingmanTipsShow());
  dao->setIsBuyWingmanTipsShow(false);
  EXPECT_FALSE(dao->getIsBuyWingmanTipsShow());
  // The setting is kept in the shared dao too, and other runs of this test rely on finding it on.
  dao->setIsBuyWingmanTipsShow(true);
}

}  // namespace
