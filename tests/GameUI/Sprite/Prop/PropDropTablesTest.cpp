// The drop tables props are rolled from: which rows a table offers (the weapon-bound rows only
// for the weapons in slots 1 and 2, the notice-bound rows only with the notice of type 7), the
// draw by weight, the sideways throw of each draw, and the caches that read each table and each
// goods type from the database once, a lookup that found nothing included.
#include "GameUI/Sprite/Prop/PropDropTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Config/GoodsDropInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"

namespace {

class PropDropTablesTest : public ::testing::Test {
 protected:
  // Table 90 offers the goods types 91 and 2 (bound to weapons); table 93 offers type 94, whose
  // rows weigh nothing.
  void SetUp() override {
    exec("DELETE FROM DropConfigInfo");
    exec("DELETE FROM GoodsDropInfo");
    exec("DELETE FROM NoticeInfo WHERE noticeType = 7");
    for (const char* row : {"(901, 90, 91)", "(902, 90, 2)", "(903, 93, 94)"})
      exec(std::string("INSERT INTO DropConfigInfo (id, configType, goodsDropType) VALUES ") + row);
    // id, type, goods id, weight
    for (const char* row :
         {"(9101, 91, 1, 10)", "(9102, 91, 4, 10)", "(80002, 91, 701, 5)", "(9201, 2, 110, 7)",
          "(9202, 2, 120, 7)", "(9401, 94, 1, 0)", "(9402, 94, 4, 0)"})
      exec(std::string("INSERT INTO GoodsDropInfo (id, type, goosId, weight) VALUES ") + row);
    PropDropTables::weaponSet().clear();
  }

  static void exec(const std::string& sql) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
  }
  static void openExchangeNotice() {
    exec("INSERT INTO NoticeInfo (id, noticeType) VALUES (970, 7)");
  }
  static std::vector<int> candidateIds(int configType) {
    std::vector<int> ids;
    for (const GoodsDropInfo* row : PropDropTables::candidates(configType))
      ids.push_back(row->getId());
    return ids;
  }
};

TEST_F(PropDropTablesTest, BoundRowsDropOnlyForCarriedWeaponsAndWithTheNotice) {
  struct Case {
    const char* name;
    std::vector<int> weapons;
    bool notice;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"no weapon, no notice", {}, false, {9101, 9102}},
      {"the gun 110 carried", {110}, false, {9101, 9102, 9201}},
      {"both guns carried", {110, 120}, false, {9101, 9102, 9201, 9202}},
      {"the notice open", {}, true, {9101, 9102, 80002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PropDropTables::weaponSet() = {c.weapons.begin(), c.weapons.end()};
    if (c.notice)
      openExchangeNotice();
    EXPECT_EQ(candidateIds(90), c.ids);
  }
}

TEST_F(PropDropTablesTest, TheWeaponsComeFromSlotsOneAndTwoOnly) {
  PlayerService* player = PlayerService::getInstance();
  player->setEquipmentWeaponId(1, 110);
  player->setEquipmentWeaponId(2, 0);
  player->setEquipmentWeaponId(3, 210);
  PropDropTables::weaponSet() = {999};
  PropDropTables::loadParameters();
  EXPECT_EQ(PropDropTables::weaponSet(), std::set<int>({110}));
  player->setEquipmentWeaponId(2, 120);
  PropDropTables::loadParameters();
  EXPECT_EQ(PropDropTables::weaponSet(), std::set<int>({110, 120}));
}

TEST_F(PropDropTablesTest, EachCandidateWinsAsManyDrawsAsItWeighs) {
  const std::vector<GoodsDropInfo*> evenPair = PropDropTables::candidates(90);
  ASSERT_EQ(evenPair.size(), 2u);
  for (int draw = 0; draw < 20; ++draw) {
    SCOPED_TRACE(draw);
    EXPECT_EQ(PropDropTables::candidateFor(evenPair, draw), evenPair[draw < 10 ? 0 : 1]);
  }
  EXPECT_EQ(PropDropTables::candidateFor(evenPair, 20), nullptr);

  const std::vector<GoodsDropInfo*> weightless = PropDropTables::candidates(93);
  ASSERT_EQ(weightless.size(), 2u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PropDropTables::draw(weightless), weightless[0]);
  EXPECT_EQ(PropDropTables::draw({}), nullptr);
}

TEST_F(PropDropTablesTest, DrawsThrowToAlternateSidesFurtherOutInRoundsOfEight) {
  const float expected[] = {0.0f, -0.8f, 1.6f, -2.4f, 3.2f, -4.0f, 4.8f, -5.6f, 0.0f, -0.8f};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(PropDropTables::throwVx(i), expected[i]);
  }
}

TEST_F(PropDropTablesTest, ATableAndItsGoodsAreReadOnceAndEmptyAnswersAreKept) {
  ASSERT_EQ(candidateIds(90), std::vector<int>({9101, 9102}));
  ASSERT_TRUE(candidateIds(95).empty());
  // The file changes and the record cache is emptied: the rolls still see what was read.
  exec("DELETE FROM GoodsDropInfo WHERE id = 9102");
  exec("INSERT INTO DropConfigInfo (id, configType, goodsDropType) VALUES (904, 95, 91)");
  DataBaseCache::getInstance()->delAllCache();
  EXPECT_EQ(candidateIds(90), std::vector<int>({9101, 9102}));
  EXPECT_TRUE(candidateIds(95).empty());
  EXPECT_EQ(PropDropTables::dropConfigTypeCache().count(95), 1u);
  EXPECT_EQ(PropDropTables::goodsDropTypeCache().count(91), 1u);
}

}  // namespace
