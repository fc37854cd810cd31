// The weapon rules on the sample weapons: buying by unlock condition and currency, making from
// pieces, the level-up price and test, strengthening, granting with automatic equipping,
// levels and bullet caps, the display order and the weekday try-out.
//
// Sample weapons: pistol 10 (owned, mark 1, 12 x 5 bullets), pistol 11 (5000 gold, unlock
// price 50 diamonds), rifle 110 (200 diamonds, mark 2), knife 210 (owned) and knife 211
// (diamonds, VIP 2); price coefficients 100, 150, 200, 300, 450 hundredths.
#include "Dao/WeaponsDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WeaponBullets.h"
#include "Dao/WeaponRules.h"
#include "Dao/WeaponTerms.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using economy_test::saveInt;

// The tests bring the shared services to a known state with the helpers below, then ask the dao a
// rule. Rows changed through setters live in memory, while grants, levels and try-outs are checked
// by reading the save file with SQL, so a result that never reached the save would fail.
class WeaponsDaoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // An id without configuration gives a row whose own id is -1 rather than null, as id 49 shows
  // further down.
  PlayerWeapons* row(int id) { return dao->findPlayerWeaponsById(id); }
  // The player service takes changes, not totals, so the balance is reached by adding the
  // difference: going from 5000 gold to 4999 adds -1. A failed assertion here leaves only this
  // helper, and the calling test runs on.
  static void setCurrencies(int gold, int diamonds) {
    PlayerService* player = PlayerService::getInstance();
    // A change of 0 must succeed as well, because several cases in a row ask for the same 99999.
    ASSERT_TRUE(player->addMoney(gold - player->getMoney(), true));
    ASSERT_TRUE(player->addDiamond(diamonds - player->getDiamond(), true));
  }
  // Makes chapter c the furthest normal chapter reached.
  static void reachChapter(int c) {
    // Rows are added and none is taken away, so a test can move the furthest chapter forward but
    // not back. The buying cases therefore run chapter 3 before chapter 4, and the later ones with
    // chapter 1 use conditions that do not look at chapters.
    economy_test::runSave(
        "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, "
        "isShare) VALUES (" +
        std::to_string(c) + ", 1, 1, 0, 0)");
  }
  static void ownPieces(int goodsId, int count) {
    // setPlayerProps also takes a change, so the number already held is subtracted first; moving
    // from 25 to 24 passes -1. It serves stones as well as pieces, since both are counted as
    // goods.
    GoodsDao::getInstance()->setPlayerProps(
        goodsId, count - GoodsDao::getInstance()->getPlayerPropsNumById(goodsId), true);
  }

  WeaponsDao* dao = WeaponsDao::getInstance();
};

TEST_F(WeaponsDaoTest, EveryWeaponsPiecesAndStonesAreGoodsOfTheirRanges) {
  // Pieces outside 701-705 would be counted as a plain item: no "update_piece", no red dot.
  std::vector<WeaponTerms> weapons;
  // Guns and knives are different record types behind the same ModelBase pointer. The cast is
  // unchecked, so it has to match the query that made the list.
  for (ModelBase* gun : dao->findAllGunConfig())
    weapons.push_back(WeaponTerms::of(*static_cast<GunInfo*>(gun)));
  for (ModelBase* knife : dao->findAllKnifeConfig())
    weapons.push_back(WeaponTerms::of(*static_cast<WeaponInfo*>(knife)));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(weapons.empty());
  for (const WeaponTerms& weapon : weapons) {
    SCOPED_TRACE("weapon " + std::to_string(weapon.id));
    EXPECT_TRUE(GoodsDao::isPiece(weapon.pieceGoods())) << weapon.pieceGoods();
    EXPECT_TRUE(GoodsDao::isStone(weapon.stoneGoods())) << weapon.stoneGoods();
    // Being in the right range is not enough: a goods id without a record comes back with id -1,
    // and the weapon could then never be paid for.
    EXPECT_NE(GoodsDao::getInstance()->findById(weapon.pieceGoods())->getId(), -1);
    EXPECT_NE(GoodsDao::getInstance()->findById(weapon.stoneGoods())->getId(), -1);
  }
}

TEST_F(WeaponsDaoTest, BuyingFollowsTheUnlockConditionAndTheCurrency) {
  struct Case {
    const char* what;
    // The open condition decides the path: 0 is plainly on sale, 3 waits for chapter 3 to be
    // passed, 500, -1 and -2 are not for sale, and 1002 asks for VIP 2.
    int condition;
    int currency;  // 0 gold, 1 diamonds
    int chapter;
    // Balances sit exactly on the price or one below it, with plenty of the other currency in most
    // failing cases, so paying with the wrong one would show up.
    int gold, diamonds;
    float paid;  // "BuyCount", the VIP total
    bool canBuy;
  };
  // Pistol 11 costs 5000 and unlocks early for 50 diamonds.
  const Case cases[] = {
      {"on sale from the start", 0, 0, 1, 5000, 0, 0, true},
      {"on sale, too little gold", 0, 0, 1, 4999, 9999, 0, false},
      {"priced in diamonds", 0, 1, 1, 0, 5000, 0, true},
      {"priced in diamonds, too few", 0, 1, 1, 99999, 4999, 0, false},
      {"its chapter ahead: early unlock for diamonds", 3, 0, 3, 0, 50, 0, true},
      {"its chapter ahead, too few diamonds", 3, 0, 3, 99999, 49, 0, false},
      {"its chapter passed: its price", 3, 0, 4, 5000, 0, 0, true},
      {"its chapter passed, too little gold", 3, 0, 4, 4999, 99999, 0, false},
      {"not for sale 100-999", 500, 0, 1, 99999, 99999, 0, false},
      {"not for sale -1", -1, 0, 1, 99999, 99999, 0, false},
      {"not for sale -2", -2, 0, 1, 99999, 99999, 0, false},
      {"below -2 on sale", -5, 0, 1, 5000, 0, 0, true},
      {"VIP 2 needed, VIP 0", 1002, 0, 1, 99999, 99999, 0, false},
      {"VIP 2 needed, VIP 2", 1002, 0, 1, 5000, 0, 68, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Chapter, wallet and VIP total are all in place before the question is asked, because the
    // answer depends on each of them.
    reachChapter(c.chapter);
    setCurrencies(c.gold, c.diamonds);
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(c.paid, "BuyCount", true));
    PlayerWeapons* pistol = row(11);
    // These setters change the configuration record behind the row. Both fields are written for
    // each case, so nothing carries over from the case before.
    pistol->getGunInfo()->setOpenCondition(c.condition);
    pistol->getGunInfo()->setCurrencyType(c.currency);
    EXPECT_EQ(dao->isGunCanBuy(pistol), c.canBuy);
  }
  // With both balances far above the prices, the refusal for pistol 10 cannot come from a lack of
  // money.
  setCurrencies(99999, 99999);
  EXPECT_FALSE(dao->isGunCanBuy(row(10))) << "an owned gun cannot be bought";
  EXPECT_TRUE(dao->isGunCanBuy(row(211))) << "a knife row asks the gun test for a price of 0";
}

TEST_F(WeaponsDaoTest, MakingFromPiecesNeedsThePiecesAndTheGold) {
  // Pistol 11: 25 pieces of goods 701 and 2500 gold.
  struct Case {
    int pieces, gold;
    bool canMake;
  };
  // The first case meets both needs exactly. The others miss one need by a single unit and have
  // more than enough of, or close to, the other: 24 pieces with 99999 gold, then 99 pieces with
  // 2499 gold.
  const Case cases[] = {{25, 2500, true}, {24, 99999, false}, {99, 2499, false}};
  for (const Case& c : cases) {
    ownPieces(701, c.pieces);
    setCurrencies(c.gold, 0);
    EXPECT_EQ(dao->isGunCanExchange(row(11)), c.canMake) << c.pieces << " pieces, " << c.gold;
  }
  EXPECT_FALSE(dao->isGunCanExchange(row(10))) << "owned already";
}

TEST_F(WeaponsDaoTest, LevelUpPricesGrowWithTheCoefficients) {
  // The price rule works on the terms alone, so this test needs no wallet, pieces or level on the
  // row.
  const WeaponTerms pistol = WeaponTerms::of(*row(10)->getGunInfo());  // upPrice 500, upDiamond 20
  struct Case {
    int level;
    int amount;
    bool diamonds;
  };
  // The added parts are running sums of the coefficients: 100, 100 + 150 = 250, 250 + 200 = 450.
  // From level 3 the price is in diamonds and the sum starts again: 300, then 300 + 450 = 750.
  const Case cases[] = {
      {0, 500 + 100, false}, {1, 500 + 250, false}, {2, 500 + 450, false},
      {3, 20 + 300, true},   {4, 20 + 750, true},
  };
  for (const Case& c : cases) {
    const WeaponRules::Price price = WeaponRules::levelUpPrice(pistol, c.level);
    EXPECT_EQ(price.amount, c.amount) << "level " << c.level;
    EXPECT_EQ(price.diamonds, c.diamonds) << "level " << c.level;
  }
}

TEST_F(WeaponsDaoTest, LevelUpNeedsPiecesAndTheRightCurrency) {
  // Pistol 10 needs 5, 10, 15, 20, 30 pieces from levels 0 to 4.
  struct Case {
    int level, pieces, gold, diamonds;
    bool canLevelUp;
  };
  // The prices are those of the test above: 950 gold at level 2, 320 diamonds at level 3, 770 at
  // level 4. A pile of the other currency does not help, as 949 gold with 99999 diamonds shows,
  // and level 5 is refused whatever is held.
  const Case cases[] = {
      {2, 15, 950, 0, true},        {2, 14, 99999, 99999, false}, {2, 15, 949, 99999, false},
      {3, 20, 0, 320, true},        {3, 20, 99999, 319, false},   {4, 30, 0, 770, true},
      {5, 99, 99999, 99999, false},
  };
  for (const Case& c : cases) {
    PlayerWeapons* pistol = row(10);
    // The level is set on the same row object that is handed to the rule, so no save is needed in
    // between.
    pistol->setLevel(c.level);
    ownPieces(701, c.pieces);
    setCurrencies(c.gold, c.diamonds);
    EXPECT_EQ(dao->isGunCanLevelUp(pistol), c.canLevelUp) << "level " << c.level;
  }
  EXPECT_FALSE(dao->isKnifeCanLevelUp(row(10))) << "not a knife";
  // The last case left 99 pieces and 99999 of both currencies, and pistol 11 is made from the same
  // goods 701, so ownership is what refuses it.
  EXPECT_FALSE(dao->isGunCanLevelUp(row(11))) << "not owned";
}

TEST_F(WeaponsDaoTest, StrengtheningNeedsTheNextStepsStonesGoldAndDiamonds) {
  // Pistol 10: to level 1 2 stones (goods 502) and 1000 gold, to level 2 3 stones and 2000
  // gold; there is no level 3.
  struct Case {
    int ssLevel, stones, gold;
    bool canStrengthen;
  };
  // The cost is read from the step after the current one: at level 0 the 2 stones and 1000 gold of
  // level 1 apply. At level 2 there is no next step, so even 99 stones do not help.
  const Case cases[] = {
      {0, 2, 1000, true}, {0, 1, 99999, false},  {0, 2, 999, false},
      {1, 3, 2000, true}, {2, 99, 99999, false},
  };
  for (const Case& c : cases) {
    PlayerWeapons* pistol = row(10);
    pistol->setSSLevel(c.ssLevel);
    ownPieces(502, c.stones);
    // Diamonds stay at 0, which shows that the pistol's steps ask for none.
    setCurrencies(c.gold, 0);
    EXPECT_EQ(dao->isGunCanStrengthen(pistol), c.canStrengthen) << "level " << c.ssLevel;
  }
}

TEST_F(WeaponsDaoTest, StrengtheningAlsoNeedsTheStepsDiamonds) {
  // Rifle 110 (mark 2) to level 2: 4 stones of goods 503, 4000 gold and 10 diamonds.
  struct Case {
    int diamonds;
    bool canStrengthen;
  };
  const Case cases[] = {{10, true}, {9, false}};
  PlayerWeapons* rifle = row(110);
  // The rifle starts out not owned. Status 1 makes it count as owned, and strengthening level 1
  // makes level 2 the next step.
  rifle->setStatus(1);
  rifle->setSSLevel(1);
  ownPieces(503, 4);
  for (const Case& c : cases) {
    // Gold and stones are exactly enough in both cases, so the single diamond between 10 and 9
    // decides the answer.
    setCurrencies(4000, c.diamonds);
    EXPECT_EQ(dao->isGunCanStrengthen(rifle), c.canStrengthen) << c.diamonds << " diamonds";
  }
  EXPECT_FALSE(dao->isKnifeCanStrengthen(rifle)) << "not a knife";
}

TEST_F(WeaponsDaoTest, AFirstGunIsEquippedAndTheNextFillsTheOtherEmptySlot) {
  PlayerService* player = PlayerService::getInstance();
  // Id 0 stands for an empty slot. The sample pistol is equipped from the start, so both slots
  // must be cleared to reach the case of a first gun.
  player->setEquipmentWeaponId(PlayerService::kFirstGunSlot, 0);
  player->setEquipmentWeaponId(PlayerService::kSecondGunSlot, 0);
  // With both slots empty the rifle goes to the second one. That leaves the first slot free for
  // pistol 11, which must not push the rifle out.
  ASSERT_TRUE(dao->addWeapon(row(110), 110, 0, true));
  EXPECT_EQ(player->getEquipmentWeaponId(PlayerService::kSecondGunSlot), 110);
  ASSERT_TRUE(dao->addWeapon(row(11), 11, 0, true));
  EXPECT_EQ(player->getEquipmentWeaponId(PlayerService::kFirstGunSlot), 11)
      << "the empty slot, not the place of the gun already equipped";
  EXPECT_EQ(player->getEquipmentWeaponId(PlayerService::kSecondGunSlot), 110);
}

TEST_F(WeaponsDaoTest, AFirstSecondGunIsEquippedAndAThirdReplacesTheWeakerOne) {
  // The recorder collects the named notices from here on, so it has to exist before the first
  // grant. It is given up with release() at the end.
  economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder({"weapon_update"});
  PlayerService* player = PlayerService::getInstance();
  ASSERT_EQ(player->getEquipmentWeaponId(2), 0);
  ASSERT_TRUE(dao->addWeapon(row(110), 110, 0, true));
  EXPECT_EQ(player->getEquipmentWeaponId(2), 110) << "the empty second slot";
  // Comparing the whole list checks number and order too: the notice with 0 comes first, then the
  // one with the new weapon's id.
  EXPECT_EQ(notices->seen(), (std::vector<std::string>{"weapon_update 0", "weapon_update 110"}));
  EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 110"), 1);

  // The slot to be replaced is worked out from the damage figures before the third gun arrives,
  // rather than fixed in the test. Pistol 10 is in slot 1 and rifle 110 in slot 2; on equal
  // figures the second slot is expected.
  const int weaker = row(10)->getWeaponsDps() < row(110)->getWeaponsDps() ? 1 : 2;
  notices->clear();
  ASSERT_TRUE(dao->addWeapon(row(11), 11, 0, true));
  EXPECT_EQ(player->getEquipmentWeaponId(weaker), 11);
  // 3 - weaker is the other gun slot: 2 for 1, and 1 for 2. The stronger gun must still be there.
  EXPECT_EQ(player->getEquipmentWeaponId(3 - weaker), weaker == 1 ? 110 : 10);
  notices->release();
}

TEST_F(WeaponsDaoTest, AWeaponWithoutConfigurationIsNotGranted) {
  PlayerWeapons* missing = row(49);
  ASSERT_EQ(missing->getId(), -1);
  EXPECT_FALSE(dao->addWeapon(missing, 49, 0, false));
  // Both ids are looked for, because a grant could write the id asked for or the -1 carried by the
  // placeholder row.
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerWeapons WHERE id = 49 OR id = -1"), 0);
  EXPECT_TRUE(GoodsDao::getInstance()->addGoods(49, 1, true).empty());
}

TEST_F(WeaponsDaoTest, LevelsStopAtFive) {
  PlayerWeapons* pistol = row(10);
  pistol->setLevel(4);
  // 4 + 3 would be 7 and is held at 5. The 4 was set in memory only, so addLevel has to work on
  // the cached row; starting from the saved 0 it would end at 3.
  dao->addLevel(10, 3);
  EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 10"), 5);
  dao->addLevel(11, 2);
  EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 11"), 0) << "not owned";
}

// Every gun and knife row counts: owned (any status but 0) and at level 5; rows of other
// kinds do not.
TEST_F(WeaponsDaoTest, AllWeaponsAreDoneOnlyWhenEveryGunAndKnifeIsOwnedAtFive) {
  struct Case {
    const char* name;
    // Each case is one SQL statement run on top of the finished state, so a single difference
    // explains the answer. The first case changes nothing.
    const char* change;
    bool done;
  };
  const Case cases[] = {
      {"every one owned at five", "", true},
      {"a gun not owned", "UPDATE PlayerWeapons SET status = 0 WHERE id = 11", false},
      {"a knife at four", "UPDATE PlayerWeapons SET level = 4 WHERE id = 211", false},
      {"a gun without a level", "UPDATE PlayerWeapons SET level = NULL WHERE id = 110", false},
      {"a knife locked after its try-out", "UPDATE PlayerWeapons SET status = 2 WHERE id = 211",
       true},
      {"a row of another kind not owned",
       "INSERT INTO PlayerWeapons (id, status, wType, level) VALUES (900, 0, 4, 0)", true},
  };
  for (const Case& c : cases) {
    // The reset below touches only kinds 1 to 3, so the extra row of kind 4 has to be removed
    // separately before each case.
    economy_test::runSave("DELETE FROM PlayerWeapons WHERE id = 900");
    economy_test::runSave(
        "UPDATE PlayerWeapons SET status = 1, level = 5 WHERE wType IN (1, 2, 3)");
    if (*c.change)
      economy_test::runSave(c.change);
    // The changes were made by SQL, so the answer has to come from the save. A missing level
    // counts as not at five, while status 2 still counts as owned.
    EXPECT_EQ(dao->isAllWeaponLevelUpOver(), c.done) << c.name;
  }
}

TEST_F(WeaponsDaoTest, BulletsStayWithinTheGunsCap) {
  struct Case {
    int before, added, after;
  };
  // Pistol 10 holds 12 x 5 = 60.
  const Case cases[] = {{20, -50, 0}, {20, 30, 50}, {50, 999, 60}};
  // The sum is held between 0 and the cap: 20 - 50 = -30 becomes 0, 20 + 30 = 50 stands, and 50 +
  // 999 becomes 60.
  for (const Case& c : cases) {
    PlayerWeapons* pistol = row(10);
    pistol->setBulletNum(c.before);
    WeaponBullets::addBulletNumber(*pistol, c.added);
    EXPECT_EQ(pistol->getBulletNum(), c.after) << c.before << " + " << c.added;
  }
  // Held by the battle's role with buff 37 (+3 a clip) and 52 (+10 in reserve): 15 x 5 + 10.
  // The role's set-up lists the equipped pistol.
  UserRole* role = UserRole::create();
  BaseGunSprite* gun = role->getGunbyId(10);
  ASSERT_NE(gun, nullptr);
  // Buff 37 lifts the clip from 12 to 15, which makes 75 over 5 clips, and buff 52 adds 10 more,
  // giving the 85 expected below.
  gun->getBuffHelper()->addBuff(37, 3);
  gun->getBuffHelper()->addBuff(52, 10);
  // The role must be registered before the bullets are added, since the raised cap belongs to the
  // gun it holds. Without it the cap would be the plain 60.
  GameService::getInstance()->setUserRole(role);
  dao->addBullet(10, 999);
  EXPECT_EQ(saveInt("SELECT bulletNum FROM PlayerWeapons WHERE id = 10"), 85);
  // The service outlives this test, so the role is taken out again; otherwise its raised cap could
  // leak into later tests.
  GameService::getInstance()->setUserRole(nullptr);
}

TEST_F(WeaponsDaoTest, TheDisplayOrderPutsOwnedFirstThenTheBands) {
  // Guns: 10 owned; 22 VIP-buyable; 11 a chapter weapon (condition 1) already reached once
  // chapter 2 is; 20 (class 2), 110 and 132 chapter weapons (3, 2 and 2) still ahead; then the
  // sign-in gun 21 and the reward guns 23 (-1) and 24 (-2).
  reachChapter(2);
  std::vector<int> order;
  for (ModelBase* record : dao->findAllPlayerGun(true))
    order.push_back(static_cast<PlayerWeapons*>(record)->getId());
  // Gun 20 stands before 110 and 132 although its chapter, 3, comes after theirs, 2, so the
  // chapter number alone does not set the order.
  EXPECT_EQ(order, (std::vector<int>{10, 22, 11, 20, 110, 132, 21, 23, 24}));
  // Owning the rifle moves it from behind gun 20 to right behind pistol 10, while the rest keep
  // their order.
  economy_test::runSave("UPDATE PlayerWeapons SET status = 1 WHERE id = 110");
  order.clear();
  for (ModelBase* record : dao->findAllPlayerGun(true))
    order.push_back(static_cast<PlayerWeapons*>(record)->getId());
  EXPECT_EQ(order, (std::vector<int>{10, 110, 22, 11, 20, 132, 21, 23, 24}))
      << "owned guns first, by class";
}

TEST_F(WeaponsDaoTest, AWonLastStageListsTheWeaponsItsChapterUnlocks) {
  // Pistol 11 unlocks with chapter 1, rifles 110 and 132 with chapter 2.
  UiService* ui = UiService::getInstance();
  struct Case {
    const char* what;
    int chapter, stage;
    bool won;
    std::vector<int> unlocked;
    // Reporting the unlocked weapons uses up the held chapter, which becomes 0. If the stage is
    // not the last one, or not won yet, the chapter stays held for a later check.
    int heldAfter;  // the chapter still held for the check
  };
  const Case cases[] = {
      {"no stage held", 0, 5, true, {}, 0},
      {"a stage before the last", 1, 4, true, {}, 1},
      {"the last stage not won yet", 1, 5, false, {}, 1},
      {"chapter 1 won", 1, 5, true, {11}, 0},
      {"chapter 2 won", 2, 5, true, {110, 132}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A win of stage 5 left by an earlier case would make the "not won yet" case pass as won, so
    // those rows go first.
    economy_test::runSave("DELETE FROM PlayerCross WHERE mcrossId = 5");
    if (c.won) {
      economy_test::runSave(
          "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, isShare) VALUES (" +
          std::to_string(c.chapter) + ", 5, 1, 3, 0)");
    }
    // Chapter and stage are set anew for each case, because a successful check clears the chapter.
    ui->setWOpenBid(c.chapter);
    ui->setWOpenMid(c.stage);
    std::vector<int> unlocked;
    for (ModelBase* record : dao->isOpenWeapon())
      unlocked.push_back(static_cast<PlayerWeapons*>(record)->getId());
    EXPECT_EQ(unlocked, c.unlocked);
    EXPECT_EQ(ui->getWOpenBid(), c.heldAfter);
  }
  economy_test::runSave("UPDATE PlayerWeapons SET status = 1 WHERE id = 11");
  ui->setWOpenBid(1);
  ui->setWOpenMid(5);
  // The loop ended with only chapter 2's last stage won, so chapter 1's win has to be written
  // again. Ownership is then the one thing that keeps pistol 11 off the list.
  economy_test::runSave(
      "INSERT INTO PlayerCross (bcrossId, mcrossId, scrossId, starCount, "
      "isShare) VALUES (1, 5, 1, 3, 0)");
  EXPECT_TRUE(dao->isOpenWeapon().empty()) << "an owned weapon is not news";
}

TEST_F(WeaponsDaoTest, RedDotsNeedTheWeaponsFlagAndAnUpgradeWithinReach) {
  // Pistol 10 (owned, level 0) levels up with 5 pieces and 600 gold.
  ownPieces(701, 5);
  // 600 is the pistol's price at level 0, 500 + 100. The knife needs 4 pieces and 500 gold, so the
  // same wallet covers either of them.
  setCurrencies(600, 0);
  EXPECT_TRUE(dao->isShowGunTipsExceptBuy());
  EXPECT_TRUE(dao->isShowKnifeTipsExceptBuy()) << "knife 210, of the same class: 4 and 500";
  dao->setShowTipsExceptBuy(10, false);
  EXPECT_FALSE(dao->isShowTipsExceptBuy(row(10)));
  EXPECT_FALSE(dao->isShowGunTipsExceptBuy()) << "the pistol's dot was put out";
  EXPECT_TRUE(dao->isShowKnifeTipsExceptBuy()) << "the knife keeps its own dot";
  // The flag goes back on first, so that the missing dots below come from the gold: 499 is under
  // both 600 and 500.
  dao->setShowTipsExceptBuy(10, true);
  setCurrencies(499, 0);
  EXPECT_FALSE(dao->isShowGunTipsExceptBuy()) << "short of gold, and no stones";
  EXPECT_FALSE(dao->isShowKnifeTipsExceptBuy());
  dao->setShowTipsExceptBuy(49, true);
  EXPECT_FALSE(dao->isShowTipsExceptBuy(row(49))) << "an id outside the table stays out";
}

TEST_F(WeaponsDaoTest, TheRefillFillsTheBoughtGunsOfBothSlotsButNotTheStartingPistol) {
  // Pistol 10 in slot 1; rifle 110 (30 x 6 bullets) owned in slot 2.
  economy_test::runSave("UPDATE PlayerWeapons SET status = 1, bulletNum = 5 WHERE id = 110");
  economy_test::runSave("UPDATE PlayerWeapons SET bulletNum = 5 WHERE id = 10");
  PlayerService::getInstance()->setEquipmentWeaponId(PlayerService::kSecondGunSlot, 110);
  // The flag is on before the call and must be off after it, so it pays for one refill.
  GameService::getInstance()->setIsMianFei(true);
  dao->addBulletMax(true);
  EXPECT_EQ(saveInt("SELECT bulletNum FROM PlayerWeapons WHERE id = 110"), 180);
  EXPECT_EQ(saveInt("SELECT bulletNum FROM PlayerWeapons WHERE id = 10"), 5);
  EXPECT_FALSE(GameService::getInstance()->getIsMianFei()) << "the free refill is used";
}

TEST_F(WeaponsDaoTest, TheKnifeOfTheDayIsLentAtLevelFive) {
  // Knife 211 is lent on Saturdays; 2024-03-09 is a Saturday. Off its day it goes back to 0,
  // or to 2 while its chapter is still ahead (the furthest chapter is 1).
  struct Case {
    const char* nextDate;
    int knifeCondition;
    int status;
  };
  const Case cases[] = {{"2024-03-10 10:00:00", 1002, 0}, {"2024-03-11 10:00:00", 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextDate);
    // The condition decides what the knife returns to: 1002 is a VIP condition and gives 0, while
    // 3 is a chapter still ahead and gives 2.
    row(211)->getWeaponInfo()->setOpenCondition(c.knifeCondition);
    ASSERT_TRUE(GameClock::setFixedFromText("2024-03-09 10:00:00"));
    // The time has to be reported as known after the clock is set, because the try-out check does
    // nothing without a game date.
    UiService::getInstance()->setTimeNetSuccess();
    dao->checkTryoneItem();
    EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), 3);
    EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 211"), 5);
    // The lent knife is put in the knife slot so that taking it back also has to replace it, here
    // with the owned knife 210.
    PlayerService::getInstance()->setEquipmentWeaponId(0, 211);

    ASSERT_TRUE(GameClock::setFixedFromText(c.nextDate));
    UiService::getInstance()->setTimeNetSuccess();
    dao->checkTryoneItem();
    EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), c.status);
    EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 211"), 0);
    EXPECT_EQ(PlayerService::getInstance()->getEquipmentWeaponId(0), 210) << "the knife slot";
  }
}

TEST_F(WeaponsDaoTest, WithoutAGameDateTheTryoutWaits) {
  // The knife is lent directly, and this test sets no date. The check must then leave status 3
  // alone; removing the try-out by hand resets status and level to 0.
  dao->addTryonWeapon(211);
  dao->checkTryoneItem();
  EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), 3)
      << "no weekday is known, so no day is taken for another";
  dao->removeTryonWeaponID();
  EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), 0);
  EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 211"), 0);
}

TEST_F(WeaponsDaoTest, ATryoutNeverTouchesAnOwnedKnife) {
  // Status 1 marks the knife as owned. Lending it on its Saturday would overwrite level 2 with 5,
  // and taking it back would then lose both the level and the ownership.
  economy_test::runSave("UPDATE PlayerWeapons SET status = 1, level = 2 WHERE id = 211");
  ASSERT_TRUE(GameClock::setFixedFromText("2024-03-09 10:00:00"));
  UiService::getInstance()->setTimeNetSuccess();
  dao->checkTryoneItem();
  EXPECT_EQ(saveInt("SELECT status FROM PlayerWeapons WHERE id = 211"), 1);
  EXPECT_EQ(saveInt("SELECT level FROM PlayerWeapons WHERE id = 211"), 2);
}

}  // namespace
