// The rows a new player's save and leaderboard files start with, read through the game's own
// database layer, checked against the configuration they stand for: every weapon, skin family,
// activity chest, pre-battle item and tutorial of the configuration has its row, and the
// starting equipment is owned. A configuration row added without its save row fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Config/GuideInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/ReadyInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/DataBase.h"
#include "Model/Data/Guide.h"
#include "Model/Data/MonthCard.h"
#include "Model/Data/Player.h"
#include "Model/Data/PlayerActive.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerReady.h"
#include "Model/Data/PlayerTreasure.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Model/Data/TryonWeapon.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// The value of both a weapon's status and a skin's state once the player has it.
constexpr int kOwned = 1;

// The helpers read through the game's database service, so the nested configuration records of a
// save row are checked along with the row itself.
class NewPlayerSaveTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Answers null when the lookup finds nothing or when the record is of another class, so callers
  // assert on the result before reading it.
  template <typename Record>
  static Record* byId(int id) {
    return dynamic_cast<Record*>(DataBaseService::getInstance()->findUniqueByProperty(
        Record::CLAZZ, "id", id, nullptr, false));
  }
  // Calls each for every row of the record's table. A failed ASSERT leaves only the function it
  // stands in: inside a caller's lambda it ends the check of that row, and the walk goes on with
  // the next one.
  template <typename Record, typename Each>
  static void forAll(Each each) {
    for (ModelBase* row : DataBaseService::getInstance()->findAll(Record::CLAZZ)) {
      auto* record = dynamic_cast<Record*>(row);
      ASSERT_NE(record, nullptr);
      each(record);
    }
  }
};

TEST_F(NewPlayerSaveTest, PlayerStartsWithItsCurrenciesAndTheVersionRows) {
  Player* player = byId<Player>(1);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getId(), 1);
  EXPECT_EQ(player->getMoney(), 1000);
  EXPECT_EQ(player->getMedal(), 1000);
  // The starting amounts are stored twice, in the player's row and in the dictionary, and the two
  // must agree.
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("money"), 1000);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("medal"), 1000);
  for (int id : {0, 1, 2}) {
    DataBase* version = byId<DataBase>(id);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getId(), id) << "version row " << id;
  }
  Rank* own = byId<Rank>(1);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getId(), 1) << "the player's leaderboard row";
}

TEST_F(NewPlayerSaveTest, EveryWeaponHasItsRowAndTheStartingOnesAreEquippedAndOwned) {
  // The big skill's trial gun is handed by the skill alone: never owned, listed or offered, it
  // has no save row.
  constexpr int kBigSkillTrialGun = 170;
  WeaponsDao* weapons = WeaponsDao::getInstance();
  // The walk goes over the configuration and looks up the save row, so a gun added without its
  // save row is found. The nested GunInfo must also lead back to the same gun, which catches a row
  // linked to the wrong configuration.
  forAll<GunInfo>([&](GunInfo* gun) {
    if (gun->getId() == kBigSkillTrialGun)
      return;
    PlayerWeapons* row = weapons->findPlayerWeaponsById(gun->getId());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getId(), gun->getId());
    EXPECT_EQ(row->getWType(), gun->getType()) << gun->getId();
    EXPECT_EQ(row->getGunInfo()->getId(), gun->getId());
  });
  forAll<WeaponInfo>([&](WeaponInfo* knife) {
    PlayerWeapons* row = weapons->findPlayerWeaponsById(knife->getId());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getId(), knife->getId());
    // Knives share the save table with the guns and are told apart by weapon type 3; a gun's type
    // comes from its configuration row.
    EXPECT_EQ(row->getWType(), 3) << knife->getId();
    EXPECT_EQ(row->getWeaponInfo()->getId(), knife->getId());
  });

  // The dictionary names the equipped pair, the knife under the first key and the gun under the
  // second.
  const int knife = DictionaryDao::getInstance()->findIntValue("weaponIdKey1");
  const int gun = DictionaryDao::getInstance()->findIntValue("weaponIdKey2");
  for (int id : {knife, gun}) {
    PlayerWeapons* row = weapons->findPlayerWeaponsById(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getStatus(), kOwned) << id;
    // The damage is computed from the configuration, so a value above 0 shows that the starting
    // weapon's configuration and coefficients are usable.
    EXPECT_GT(row->getWeaponsDps(), 0) << id;
  }
  // Knife ids start at 200 and gun ids lie below, so swapped keys would fail here.
  EXPECT_GE(knife, 200);
  EXPECT_LT(gun, 200);
}

TEST_F(NewPlayerSaveTest, ChestsItemsTutorialsAndSkinFamiliesHaveTheirRows) {
  // The saved ids are gathered first and the configuration is walked afterwards, so a reward
  // without a chest row is reported by its id.
  std::set<int> chests;
  forAll<PlayerActive>([&](PlayerActive* chest) {
    chests.insert(chest->getActivityRewardInfo()->getId());
    EXPECT_EQ(chest->getState(), 0);
  });
  forAll<ActivityRewardInfo>([&](ActivityRewardInfo* reward) {
    EXPECT_EQ(chests.count(reward->getId()), 1u) << "chest " << reward->getId();
  });

  std::set<int> items;
  forAll<PlayerReady>([&](PlayerReady* ready) {
    // The id is held both as a plain column and through the nested record, and the two must name
    // the same item.
    EXPECT_EQ(ready->getReadyinfoid(), ready->getReadyInfo()->getId());
    items.insert(ready->getReadyinfoid());
  });
  forAll<ReadyInfo>([&](ReadyInfo* item) {
    EXPECT_EQ(items.count(item->getId()), 1u) << "item " << item->getId();
  });

  forAll<GuideInfo>([&](GuideInfo* step) {
    // Progress is kept per tutorial, so the row is looked up by the step's guide_id and not by the
    // step's own id. Steps of one tutorial meet the same row.
    Guide* progress = byId<Guide>(step->getGuide_id());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getId(), step->getGuide_id()) << "tutorial " << step->getGuide_id();
    EXPECT_EQ(progress->getGuideindex(), 0);
  });

  std::set<int> families;
  forAll<UserSkin>([&](UserSkin* skin) {
    // Dividing and multiplying by 10 clears the last digit, so 1113 would count as family 1110.
    // The insert answers false for a family seen before, which is how a second row of one family
    // fails.
    EXPECT_TRUE(families.insert(skin->getUserSkinId() / 10 * 10).second) << "one row per family";
    EXPECT_EQ(skin->getState(), skin->getUserSkinId() == 1110 ? kOwned : 0);
  });
  // The loop can only judge rows that exist, so the presence of the starting family is checked
  // separately.
  EXPECT_EQ(families.count(1110), 1u);
}

TEST_F(NewPlayerSaveTest, MonthCardsStageTryOutsAndBoxSlotsAreReady) {
  // Both month cards have a row from the start, with status 0, so the game can update them without
  // creating them first.
  for (int id : {1, 2}) {
    MonthCard* card = byId<MonthCard>(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getID(), id);
    EXPECT_EQ(card->getStatus(), 0);
  }

  int firstStages = 0;
  forAll<PlayerCross>([&](PlayerCross* stage) {
    // Each comparison adds 1 or 0. Exactly one row may stand at 1-1-1 without stars: 0 would leave
    // no first stage, 2 would be a duplicate.
    firstStages += stage->getBcrossId() == 1 && stage->getMcrossId() == 1 &&
                   stage->getScrossId() == 1 && stage->getStarCount() == 0;
  });
  EXPECT_EQ(firstStages, 1);

  forAll<TryonWeapon>([&](TryonWeapon* tryOut) {
    // Each try-out belongs to a day from 1 to 7, and its weapon must be found in WeaponInfo, the
    // knives' table.
    EXPECT_GE(tryOut->getdayId(), 1);
    EXPECT_LE(tryOut->getdayId(), 7);
    EXPECT_EQ(byId<WeaponInfo>(tryOut->gettryonId())->getId(), tryOut->gettryonId());
  });

  // Every slot starts empty with no opening time. At least one must ask for VIP level 0, or a new
  // player could not use any.
  int usableAtStart = 0;
  forAll<PlayerTreasure>([&](PlayerTreasure* slot) {
    EXPECT_EQ(slot->getTreasureId(), 0);
    EXPECT_EQ(slot->getOpenTime(), 0);
    usableAtStart += slot->getVipLevel() == 0;
  });
  EXPECT_GT(usableAtStart, 0);
}

}  // namespace
