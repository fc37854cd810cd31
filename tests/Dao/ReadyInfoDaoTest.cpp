// The pre-battle items on the sample items (1 to 5 offered, 10 to 15 the pool; 2, 3 and 4 of
// type 1): one unit of each owned item with an id up to 30 taken per battle start and kept for
// that battle, the owned counts set and added, the lists and the weighted pool draw.
#include "Dao/ReadyInfoDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/ReadyInfo.h"
#include "Model/Data/PlayerReady.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;
using economy_test::runSave;
using economy_test::saveInt;

// The tests set up rows through SQL, act through the shared Dao, then compare its answers with the
// table. A battle runs from setConsumeAllPlayerReady() to cleanUseUpBUFFList(), and the Dao
// remembers its decision on an item between the two.
class ReadyInfoDaoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Sets the saved count before the rules first read the row.
  static void own(int item, int count) {
    // An UPDATE changes nothing when the item has no row, so this suits items that already have
    // one; addItem() makes the row for others.
    runSave("UPDATE PlayerReady SET number = " + std::to_string(count) +
            " WHERE readyinfoId = " + std::to_string(item));
  }
  // Reads the table and not the Dao's record, so a count changed in memory but not saved shows up
  // as a difference.
  static int saved(int item) {
    return saveInt("SELECT number FROM PlayerReady WHERE readyinfoId = " + std::to_string(item));
  }
  // Adds an item of the id with its owned-count row (the sample package has none above 15).
  static void addItem(int item, int count) {
    // The item is written to both tables, configuration and save, and the owned row carries the id
    // in both readyinfoId and readyInfo_id.
    const std::string id = std::to_string(item);
    runConfig(
        "INSERT INTO ReadyInfo (id, name, price, currencyType, chance, coefficient, "
        "c_desc, type) VALUES (" +
        id + ", 'ITEM', 0, 0, 10, 1, '', 0)");
    runSave("INSERT INTO PlayerReady (readyinfoId, number, readyInfo_id) VALUES (" + id + ", " +
            std::to_string(count) + ", " + id + ")");
  }
  // Null becomes 0, which lets a table of cases state "no item" as a plain number.
  static int idOf(const ReadyInfo* item) { return item ? item->getId() : 0; }
  static std::vector<int> idsOf(const ModelArray& items) {
    std::vector<int> ids;
    for (ModelBase* item : items) ids.push_back(static_cast<ReadyInfo*>(item)->getId());
    return ids;
  }

  ReadyInfoDao* dao = ReadyInfoDao::getInstance();
};

TEST_F(ReadyInfoDaoTest, TwoUnitsLastTwoBattlesAndTheThirdHasNone) {
  own(3, 2);
  const struct {
    int savedAfter;
    // From 2 units the first start leaves 1 and the second leaves 0, and both answer item 3. The
    // third start finds nothing to take, so the count stays 0 and the answer is null, written as
    // 0.
    int answered;
  } battles[] = {{1, 3}, {0, 3}, {0, 0}};
  for (const auto& battle : battles) {
    dao->setConsumeAllPlayerReady();
    EXPECT_EQ(saved(3), battle.savedAfter);
    for (int ask = 0; ask < 3; ++ask) {
      EXPECT_EQ(idOf(dao->getPlayerReady(3, true)), battle.answered) << "asked again";
    }
    EXPECT_EQ(saved(3), battle.savedAfter) << "one unit a battle, however often it is asked";
    // Ends the battle. Without it the decision made for this battle would still stand in the next
    // one.
    dao->cleanUseUpBUFFList();
  }
}

TEST_F(ReadyInfoDaoTest, TheConsumedItemCarriesItsConfiguration) {
  own(5, 1);
  dao->setConsumeAllPlayerReady();
  const ReadyInfo* attack = dao->getPlayerReady(5, true);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->getCoefficient(), 10) << "item 5 raises the attack by 10 per cent";
  EXPECT_EQ(dao->getPlayerReady(4, true), nullptr) << "not owned";
}

TEST_F(ReadyInfoDaoTest, BattleStartTakesItemsUpToId30Only) {
  // The two ids sit on either side of the limit: 30 goes from 4 to 3 while 31 keeps its 4.
  addItem(30, 4);
  addItem(31, 4);
  dao->setConsumeAllPlayerReady();
  EXPECT_EQ(saved(30), 3);
  EXPECT_EQ(saved(31), 4) << "never consumed at battle start";
  // Asking without consuming still answers the item, because the battle start has already taken
  // its unit.
  EXPECT_EQ(idOf(dao->getPlayerReady(30, false)), 30);
}

TEST_F(ReadyInfoDaoTest, AFirstQuestionWithoutConsumingMakesTheItemUnavailable) {
  own(2, 2);
  // No battle start comes before this, so the question itself decides. The refusal is remembered,
  // and the later question with consuming allowed gets null too, although 2 units are owned.
  EXPECT_EQ(dao->getPlayerReady(2, false), nullptr);
  EXPECT_EQ(dao->getPlayerReady(2, true), nullptr) << "decided for the rest of the battle";
  EXPECT_EQ(saved(2), 2);
  dao->cleanUseUpBUFFList();
  EXPECT_EQ(idOf(dao->getPlayerReady(2, true)), 2) << "a cleared cache decides again";
  EXPECT_EQ(saved(2), 1);
}

TEST_F(ReadyInfoDaoTest, AnItemWhoseCountCannotBeSavedIsNotUsed) {
  own(3, 2);
  // Refused only after own() has run, since that helper writes the same table.
  write_fixtures::refuseWrites("PlayerReady");
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("the item stays unused");
  dao->setConsumeAllPlayerReady();
  EXPECT_EQ(dao->getPlayerReady(3, true), nullptr);
  // The record in memory is checked as well as the table: a failed save must not leave it one unit
  // lower than the saved count.
  EXPECT_EQ(dao->findPlayerReadyByReadyInfoId(3)->getNumber(), 2) << "the unit is kept";
  EXPECT_EQ(saved(3), 2);
}

TEST_F(ReadyInfoDaoTest, AddBuffSetsTheCountInsteadOfAddingToIt) {
  own(4, 7);
  // The repeated 10 tells setting from adding: adding to the 7 would give 17 and then 27. The
  // closing 0 shows that an item can be set back to none.
  for (int count : {10, 10, 3, 0}) {
    EXPECT_TRUE(dao->addBuff(4, count)) << count;
    EXPECT_EQ(saved(4), count);
    EXPECT_EQ(dao->findPlayerReadyByReadyInfoId(4)->getNumber(), count);
  }
}

TEST_F(ReadyInfoDaoTest, AddBuffOfAnItemWithoutItsRowMakesTheRow) {
  runSave("DELETE FROM PlayerReady WHERE readyinfoId = 5");
  EXPECT_TRUE(dao->addBuff(5, 2));
  // Counting rows that match all three values proves that one row was made, that both id columns
  // are filled and that the number is 2.
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerReady WHERE readyinfoId = 5 AND "
                    "readyInfo_id = 5 AND number = 2"),
            1);
  dao->setConsumeAllPlayerReady();
  EXPECT_EQ(idOf(dao->getPlayerReady(5, true)), 5);
  EXPECT_EQ(saved(5), 1);
}

TEST_F(ReadyInfoDaoTest, SetPlayerReadyNumAddsToTheRowAtItsPosition) {
  own(2, 3);
  ReadyInfo* grenade = dao->getReadyInfoById(2);
  ASSERT_NE(grenade, nullptr);
  // The position counts from 0, so 1 is the second row. The 3 owned plus -5 gives -2, which is
  // saved as it is.
  EXPECT_TRUE(dao->setPlayerReadyNum(1, grenade, -5)) << "row 2, item 2";
  EXPECT_EQ(saved(2), -2) << "no floor";

  const int rows = saveInt("SELECT count(*) FROM PlayerReady");
  // One position before the first row, the first one past the end and one far beyond it.
  for (int index : {-1, rows, rows + 7}) {
    EXPECT_FALSE(dao->setPlayerReadyNum(index, grenade, 4)) << index;
  }
  EXPECT_EQ(saveInt("SELECT sum(number) FROM PlayerReady"), -2) << "nothing else changed";
}

TEST_F(ReadyInfoDaoTest, SetPlayerReadyNumAddsToTheCountAsItIsNow) {
  ReadyInfo* grenade = dao->getReadyInfoById(2);
  ReadyInfo* bloodBag = dao->getReadyInfoById(3);
  // This call makes the Dao hold the row list before addBuff() changes item 2. The next call must
  // then add 1 to the new 5 and not to the count from before.
  ASSERT_TRUE(dao->setPlayerReadyNum(2, bloodBag, 1)) << "keeps the rows as they are now";
  ASSERT_TRUE(dao->addBuff(2, 5));
  EXPECT_TRUE(dao->setPlayerReadyNum(1, grenade, 1));
  EXPECT_EQ(saved(2), 6) << "the count set after the rows were kept is not lost";
  EXPECT_EQ(saved(3), 1);
}

TEST_F(ReadyInfoDaoTest, SetPlayerReadyNumPointsRowOneAtTheItemGiven) {
  own(1, 6);
  ReadyInfo* attack = dao->getReadyInfoById(5);
  ASSERT_NE(attack, nullptr);
  // Row 1 belonged to item 1 with 6 units. Given item 5 it takes over that id in both columns, and
  // its count becomes 2, not 8.
  EXPECT_TRUE(dao->setPlayerReadyNum(0, attack, 2));
  EXPECT_EQ(saveInt("SELECT readyinfoId FROM PlayerReady WHERE id = 1"), 5);
  EXPECT_EQ(saveInt("SELECT readyInfo_id FROM PlayerReady WHERE id = 1"), 5);
  EXPECT_EQ(saveInt("SELECT number FROM PlayerReady WHERE id = 1"), 2) << "counted from 0";
}

TEST_F(ReadyInfoDaoTest, TheListsAndLookups) {
  EXPECT_EQ(idsOf(dao->getReadyInfoList()), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(idsOf(dao->getOtherReadyInfoList()), (std::vector<int>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(idsOf(dao->findReadyByType(1)), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(idOf(dao->getReadyInfoById(13)), 13);
  EXPECT_EQ(dao->getReadyInfoById(99), nullptr);
  // A missing owned row is answered by a record with id -1, whereas a missing item is null.
  // Callers have to test the two differently.
  EXPECT_EQ(dao->findPlayerReadyById(99)->getId(), -1);
  EXPECT_EQ(dao->findPlayerReadyByReadyInfoId(99)->getId(), -1);
  EXPECT_EQ(dao->getAllPlayerReadyList().size(), saveInt("SELECT count(*) FROM PlayerReady"));
}

TEST_F(ReadyInfoDaoTest, ThePoolDrawReplaysAndPassesOverItemsOfChanceZero) {
  runConfig("UPDATE ReadyInfo SET chance = 0 WHERE id = 10");
  std::vector<int> first;
  // The first run records the 200 draws and the second, seeded alike, is compared with them.
  for (int run = 0; run < 2; ++run) {
    GameRandom::seed(11);
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.push_back(idOf(dao->getRandReadyInfo()));
    if (run == 0)
      first = drawn;
    else
      EXPECT_EQ(drawn, first) << "the same seed draws the same items";
  }
  for (int id : first) {
    // The bound also rules out the offered items 1 to 5 and the 0 that idOf() gives for null.
    EXPECT_GT(id, 10) << "chance 0 never wins while another item has a chance";
  }
}

TEST_F(ReadyInfoDaoTest, AnEmptyPoolAnswersItemMinusTwo) {
  // Removes the pool items from 10 up and leaves the offered ones, which must not be drawn in
  // their place.
  runConfig("DELETE FROM ReadyInfo WHERE id > 9");
  EXPECT_EQ(idOf(dao->getRandReadyInfo()), ReadyInfoDao::kEmptyPoolId);
}

}  // namespace
