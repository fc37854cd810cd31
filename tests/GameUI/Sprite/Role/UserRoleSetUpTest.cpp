// The character's set-up: the pre-battle and skin buffs it takes, its maximum health (the PVP
// power formula, which never divides by 0, or the skin's), the health and armour carried from
// the previous section, the attack of the gun in hand with the pre-battle items and
// strengthening of its type, the first gun in hand, and the knife of the equipment, which an
// empty or unknown slot leaves out; the fields the level scripts reach by name, and what the
// battle's loading reads for it.
#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/ReadyBuffInfoDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/ReadyBuffInfo.h"
#include "Model/Data/Guide.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

// Sets up the shared services, the save and the configuration tables, then creates a character and
// checks what it took from them. The order matters: a character reads the stage, guide, equipment
// and skin values while it is being created, so a test prepares these first and calls `makeRole`
// last. The services are singletons, so what one case sets is still there for the next unless it
// is set again. Buffs and strengthening given to a finished character act on that character alone.
class UserRoleSetUpTest : public ::testing::Test {
 protected:
  // Takes the stage and guide of the last case out of the singletons, so the next test does not
  // start on a PVP stage or in the first tutorial. The pool is emptied last, which releases the
  // autoreleased objects left by the test.
  void TearDown() override {
    GameService::getInstance()->setCrossInfo(nullptr);
    GuideService::getInstance()->setGuide(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // Call it before `makeRole`: the maximum health is settled at creation from the stage kind set
  // here.
  static void setCrossType(int crossType) {
    const auto cross = engine::makeRef<CrossInfo>();
    cross->setCrossType(crossType);
    GameService::getInstance()->setCrossInfo(cross.get());
  }

  static engine::RefPtr<UserRole> makeRole() {
    return engine::RefPtr<UserRole>(UserRole::create());
  }

  // Equips only that gun, in slot 1, as the gun first in hand.
  static void equipOnly(int gunId) {
    PlayerService* player = PlayerService::getInstance();
    player->setEquipmentWeaponId(UserRole::kFirstGunSlot, gunId);
    // Id 0 empties the other slot, so the gun under test is the only one the character can take.
    player->setEquipmentWeaponId(UserRole::kLastGunSlot, 0);
    player->setCurrnetWeapon(gunId);
  }

  // A gun configuration copied from another under a new id and type, with no save row, so its
  // weapon damage is its configured power.
  static void addGun(int from, int id, int type, int power) {
    // The row has to be copied first, because the update below finds it by its new id. The
    // fight-off of 7 and rigidity of 3 are the values the attack test later expects back from the
    // character.
    copyConfigRow("GunInfo", from, id);
    economy_test::runConfig("UPDATE GunInfo SET type = " + std::to_string(type) +
                            ", power = " + std::to_string(power) +
                            ", fightOff = 7, rigidity = 3 WHERE id = " + std::to_string(id));
    // A gun is made only with a look for the worn skin: the pistol's.
    economy_test::runConfig("INSERT INTO UserSkinGunInfo (id, gunId, skinImageId, res) VALUES (" +
                            std::to_string(1000 + id) + ", " + std::to_string(id) +
                            ", 1110, 'gun_10')");
  }

  // The player brings one of that pre-battle item to the battle.
  static void bring(int item) {
    // The delete clears any row the save already has for this item, so exactly one row with a
    // number of 1 remains. Row ids are offset by 100: item 5 gets row 105.
    const std::string id = std::to_string(item);
    economy_test::runSave("DELETE FROM PlayerReady WHERE readyinfoId = " + id);
    economy_test::runSave(
        "INSERT INTO PlayerReady (id, readyinfoId, number, readyInfo_id) VALUES (" +
        std::to_string(100 + item) + ", " + id + ", 1, " + id + ")");
  }

  // A pre-battle item configuration with that coefficient, copied from another row.
  static void addItem(int from, int id, int coefficient) {
    // The coefficient is a percentage: 10 raises the attack by 10 %.
    copyConfigRow("ReadyInfo", from, id);
    economy_test::runConfig("UPDATE ReadyInfo SET coefficient = " + std::to_string(coefficient) +
                            " WHERE id = " + std::to_string(id));
  }

  // Duplicates a row without naming its columns, by way of a temporary table whose id is changed
  // before the row goes back. A temporary table belongs to one connection, so the four statements
  // must share it. If `from` matches no row, nothing is inserted and no statement fails.
  static void copyConfigRow(const std::string& table, int from, int to) {
    economy_test::runConfig("CREATE TEMP TABLE copied AS SELECT * FROM " + table +
                            " WHERE id = " + std::to_string(from));
    economy_test::runConfig("UPDATE copied SET id = " + std::to_string(to));
    economy_test::runConfig("INSERT INTO " + table + " SELECT * FROM copied");
    // The name is reused by every call, so the next CREATE would fail if the table were still
    // there.
    economy_test::runConfig("DROP TABLE copied");
  }
};

TEST_F(UserRoleSetUpTest, ThePvpFormulaIsAWholeNumberEvenWithoutPowerOrDamage) {
  // 1003 shows where rounding enters: 1003 div 5 is 200, 200^2 / 200 is 200, and 200 x (200 / 1003
  // x 100) is 3988.03, cut to 3988. A damage of 7 needs the quotient kept as a fraction: 40000 / 7
  // cut to 5714 would end at 3999 instead of 4000. Powers of 0 and 4 both give 0, as their
  // division by 5 leaves nothing.
  struct Case {
    int power, maxDps, maxHp;
  };
  // ((P div 5)^2 / D) x (D / P x 100) is 4 x P with P a multiple of 5; a P or D of 0 counts as
  // 1 instead of dividing by 0.
  const Case cases[] = {
      {1000, 200, 4000}, {1000, 7, 4000}, {1003, 200, 3988}, {1000, 0, 4000},
      {0, 200, 0},       {0, 0, 0},       {4, 10, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UserRole::pvpMaxHp(c.power, c.maxDps), c.maxHp) << c.power << ", " << c.maxDps;
}

TEST_F(UserRoleSetUpTest, APvpStageTakesTheFormulaAndEveryOtherStageTheSkinsMaximum) {
  UserSkinService::getInstance()->setMaxHp(480);
  PlayerService* player = PlayerService::getInstance();
  const int pvpHp = UserRole::pvpMaxHp(player->getPower(false), player->getMaxDps());
  // If the formula happened to give 480 too, the cases below could not tell which source was used.
  ASSERT_NE(pvpHp, 480);
  const std::pair<int, int> cases[] = {
      {CROSS_TYPE_STORY, 480}, {CROSS_TYPE_ENDLESS, 480}, {CROSS_TYPE_PVP, pvpHp}};
  for (const auto& [crossType, maxHp] : cases) {
    setCrossType(crossType);
    const engine::RefPtr<UserRole> role = makeRole();
    EXPECT_EQ(role->getMaxHp(), maxHp) << "stage kind " << crossType;
    EXPECT_EQ(role->getHp(), maxHp) << "no health carried: full health";
  }
}

TEST_F(UserRoleSetUpTest, HealthAndArmourCarriedFromTheLastSectionWinUnlessNoneWasCarried) {
  UserSkinService* skins = UserSkinService::getInstance();
  skins->setMaxHp(480);
  skins->setMaxArmor(300);
  struct Case {
    const char* what;
    bool firstTutorial;
    int carriedHp, carriedArmour;
    int hp, armour;
  };
  // The two "nothing carried" marks differ: health uses 0 and armour uses -1, because an armour of
  // 0 is a real result, armour used up in the last section. The first tutorial keeps the carried
  // health but starts with no armour, whatever was carried.
  const Case cases[] = {
      {"nothing carried", false, 0, -1, 480, 300},
      {"both carried", false, 75, 40, 75, 40},
      {"armour used up", false, 75, 0, 75, 0},
      {"first tutorial", true, 75, 40, 75, 0},
  };
  GameService* game = GameService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared outside the `if` so that the reference outlives the character's creation below.
    engine::RefPtr<Guide> guide;
    if (c.firstTutorial) {
      guide = engine::makeRef<Guide>();
      guide->setId(1);
    }
    // Outside the tutorial case this passes null, which also removes a guide set by an earlier
    // case.
    GuideService::getInstance()->setGuide(guide.get());
    game->setUserRoleHp(c.carriedHp);
    game->setUserArmor(c.carriedArmour);
    const engine::RefPtr<UserRole> role = makeRole();
    EXPECT_EQ(role->getMaxHp(), 480);
    EXPECT_EQ(role->getHp(), c.hp);
    EXPECT_EQ(role->getArmor(), c.armour);
  }
}

TEST_F(UserRoleSetUpTest, ThePreBattleBuffIsTakenOnceAndTheSkinsBuffsAreCopied) {
  const auto readyBuff = engine::makeRef<ReadyBuffInfo>();
  readyBuff->setBuffId(21);
  readyBuff->setBuffValue(7);
  ReadyBuffInfoDao::getInstance()->setReadyBuffInfo(readyBuff.get());
  BuffHelper* skinBuffs = UserSkinService::getInstance()->getBuffHelper();
  ASSERT_NE(skinBuffs, nullptr);
  // Buff 21 comes from both sources, so a sum of 7 + 3 = 10 proves neither replaces the other.
  // Buff 40 comes from the skin alone and must arrive unchanged.
  skinBuffs->addBuff(21, 3);
  skinBuffs->addBuff(40, 12);

  const engine::RefPtr<UserRole> first = makeRole();
  EXPECT_EQ(first->getBuffHelper()->getBuffValue(21), 10) << "the pre-battle buff and the skin's";
  EXPECT_EQ(first->getBuffHelper()->getBuffValue(40), 12);
  EXPECT_EQ(ReadyBuffInfoDao::getInstance()->getReadyBuffInfo(), nullptr);
  // Were the character using the skin's table itself, the pre-battle 7 would have been added here
  // and this would read 10.
  EXPECT_EQ(skinBuffs->getBuffValue(21), 3) << "the skin's own table is left as it is";

  const engine::RefPtr<UserRole> next = makeRole();
  EXPECT_EQ(next->getBuffHelper()->getBuffValue(21), 3) << "the pre-battle buff is used up";
}

TEST_F(UserRoleSetUpTest, AGunsAttackCountsTheItemsAndStrengthOfItsTypeOnly) {
  // One gun for each kind: type 1 is a pistol, 2 a rifle and 3 neither. With a power of 10000 one
  // per cent is worth 100 points, so a missing or extra item stands far outside the tolerance of
  // 1.
  addGun(10, 901, 1, 10000);
  addGun(110, 902, 2, 10000);
  addGun(10, 903, 3, 10000);
  // The package's items: 5 raises every gun by 10 %; 10, 11 and 12 pistols by 15, 25 and 40 %;
  // 13, 14 and 15 rifles by 20, 30 and 50 %.
  for (int item : {5, 10, 11, 12, 13, 14, 15}) bring(item);
  struct Case {
    const char* what;
    int gunId;
    int ownBuff9;
    double factor;
  };
  // The percentages are added together, not multiplied in turn. The pistol gets 1 + 0.9 from items
  // + 0.5 from strengthening = 2.4, so 24000; the rifle 2.35, so 23500; the other type only the
  // general item, so 11000. Buff 9 at 30 joins the same sum: 2.7, so 27000.
  const Case cases[] = {
      {"pistol", 901, 0, 1 + 0.10 + 0.15 + 0.25 + 0.40 + 0.5},
      {"rifle", 902, 0, 1 + 0.10 + 0.20 + 0.30 + 0.50 + 0.25},
      {"other type", 903, 0, 1 + 0.10},
      {"pistol, own buff 9", 901, 30, 1 + 0.10 + 0.15 + 0.25 + 0.40 + 0.5 + 0.30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    equipOnly(c.gunId);
    const engine::RefPtr<UserRole> role = makeRole();
    ASSERT_NE(role->getGun(), nullptr);
    ASSERT_EQ(role->getGun()->getGunId(), c.gunId);
    role->getBuffHelper()->addBuff(UserRole::kGunBuff, c.ownBuff9);
    // Both strengthenings are set for every gun, so a wrong one being counted would show in the
    // attack.
    role->setStrengthenPistol(0.5f);
    role->setStrengthenGun(0.25f);
    // The buff and strengthenings arrived after creation, so the attack is worked out again before
    // it is read.
    role->resetHurt();
    // Single-precision sums may land a unit below the exact product.
    EXPECT_NEAR(role->getAtt(), 10000 * c.factor, 1.0);
    EXPECT_EQ(role->getAtt(AttackNature::WEAPON_GUN),
              role->getAtt() * (1 + role->getBuffHelper()->getBuffValue(1) / 100));
    EXPECT_EQ(role->getAttRep(), 7.0f) << "the gun's fight-off";
    EXPECT_EQ(role->getRigidity(), 3.0f);
  }
}

TEST_F(UserRoleSetUpTest, TheFirstGunInHandIsTheCurrentWeaponOrElseTheFirstListed) {
  PlayerService* player = PlayerService::getInstance();
  player->setEquipmentWeaponId(UserRole::kFirstGunSlot, 10);
  player->setEquipmentWeaponId(UserRole::kLastGunSlot, 110);
  struct Case {
    int current, inHand, index;
  };
  // 0 and 999 match neither slot, so the gun of the first slot is taken at index 0, and its id 10
  // replaces the unmatched current weapon in the player's record.
  const Case cases[] = {{110, 110, 1}, {10, 10, 0}, {0, 10, 0}, {999, 10, 0}};
  for (const Case& c : cases) {
    player->setCurrnetWeapon(c.current);
    const engine::RefPtr<UserRole> role = makeRole();
    ASSERT_NE(role->getGun(), nullptr) << "current " << c.current;
    EXPECT_EQ(role->getGun()->getGunId(), c.inHand) << "current " << c.current;
    EXPECT_EQ(role->getGunIndex(), c.index);
    EXPECT_EQ(player->getCurrnetWeapon(), c.inHand) << "the gun in hand is recorded";
    EXPECT_EQ(role->getCritDamage(), 2.0f);
    ASSERT_NE(role->getGunBone(), nullptr);
    // The bone's displays follow the order of the slots, so its index must equal the gun index for
    // the right gun to be shown.
    EXPECT_EQ(role->getGunBone()->getDisplayIndex(), c.index);
  }
}

TEST_F(UserRoleSetUpTest, AnEmptyOrUnknownKnifeSlotMakesNoKnife) {
  struct Case {
    int knifeId;
    bool knife;
  };
  // 210 is a configured knife, 0 an empty slot and 211 an id with no knife behind it.
  const Case cases[] = {{210, true}, {0, false}, {211, false}};
  for (const Case& c : cases) {
    PlayerService::getInstance()->setEquipmentWeaponId(UserRole::kKnifeSlot, c.knifeId);
    const engine::RefPtr<UserRole> role = makeRole();
    EXPECT_EQ(role->getKnife() != nullptr, c.knife) << "knife " << c.knifeId;
    EXPECT_EQ(role->getJinzhanGx() != nullptr, c.knife) << "knife " << c.knifeId;
    // The knife bone exists even without a knife; it just has no display to show.
    engine::Bone* knifeBone = role->getMainBone(UserRole::kKnifeBone);
    ASSERT_NE(knifeBone, nullptr);
    EXPECT_EQ(knifeBone->getDisplayCount(), c.knife ? 1u : 0u);
  }
}

TEST_F(UserRoleSetUpTest, TheKnifeAttackIsItsDamageRaisedByTheItemsAndKnifeBuffs) {
  // Both items are copied from item 10, then given 10 % and 20 %. They add up to 1.3 times the
  // damage, where multiplying in turn would give 1.32.
  addItem(10, 16, 10);
  addItem(10, 17, 20);
  bring(16);
  bring(17);
  PlayerService::getInstance()->setEquipmentWeaponId(UserRole::kKnifeSlot, 210);
  const int hurt = PlayerService::getInstance()->getWeaponsHurt(210);
  ASSERT_GT(hurt, 0);
  const engine::RefPtr<UserRole> role = makeRole();
  EXPECT_NEAR(role->getKnifeAtt(), hurt * 1.3, 1.0) << "items 16 and 17 bring 10 % and 20 %";
  role->getBuffHelper()->addBuff(UserRole::kKnifeBuff, 50);
  role->getBuffHelper()->addBuff(RoleBaseSprite::kAttackBuff, 50);
  // The knife buff and the general attack buff share one sum: 1 + 0.5 + 0.5 = 2, not 1.5 x 1.5 =
  // 2.25.
  EXPECT_EQ(role->getAtt(AttackNature::WEAPON_KNIFE), role->getKnifeAtt() * 2);
}

TEST_F(UserRoleSetUpTest, AGrenadeOnAPvpStageIsThreeTimesTheBestDamageWhateverBuffFour) {
  UserSkinService::getInstance()->setMaxGrenadeDamage(200);
  const int pvp = 3 * PlayerService::getInstance()->getMaxDps();
  // Both stages carry the same buff of 50. On the story stage it turns the skin's 200 into 300; on
  // the PVP stage neither the 200 nor the buff counts.
  const std::pair<int, int> cases[] = {{CROSS_TYPE_STORY, 300}, {CROSS_TYPE_PVP, pvp}};
  for (const auto& [crossType, att] : cases) {
    setCrossType(crossType);
    const engine::RefPtr<UserRole> role = makeRole();
    role->getBuffHelper()->addBuff(UserRole::kGrenadeBuff, 50);
    EXPECT_EQ(role->getAtt(AttackNature::WEAPON_GRENADE), att) << "stage kind " << crossType;
  }
}

TEST_F(UserRoleSetUpTest, TheLevelScriptsReadAndWriteItsFieldsByName) {
  const engine::RefPtr<UserRole> role = makeRole();
  const std::pair<const char*, DataType> fields[] = {{"hp", DataType::INT},
                                                     {"maxHp", DataType::INT},
                                                     {"changeGunID", DataType::INT},
                                                     {"jumping", DataType::BOOL},
                                                     {"skilling", DataType::BOOL}};
  for (const auto& [name, type] : fields) {
    Condition* field = role->getCondition(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->getType(), type) << name;
  }
  role->setMaxHp(500);
  role->setHp(120);
  EXPECT_EQ(role->getCondition("hp")->getValue<int>(), 120);
  EXPECT_EQ(role->getCondition("maxHp")->getValue<int>(), 500);
  EXPECT_EQ(role->getCondition("changeGunID")->getValue<int>(), 0) << "no gun change waits";
  // A script's write lands in the character itself.
  role->getCondition("hp")->getValue<int>() = 75;
  // `getValue` returns a reference to the field, so an assignment through it changes the character
  // without going through a setter.
  role->getCondition("maxHp")->getValue<int>() = 900;
  role->getCondition("jumping")->getValue<bool>() = true;
  role->getCondition("skilling")->getValue<bool>() = true;
  EXPECT_EQ(role->getHp(), 75);
  EXPECT_EQ(role->getMaxHp(), 900);
  EXPECT_TRUE(role->getJumping());
  EXPECT_TRUE(role->getSkilling());
}

TEST_F(UserRoleSetUpTest, LoadingReadsItsEffectsPropsAndTheTallySheetOfTheLanguage) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  LanguageService* language = LanguageService::getInstance();
  // The language is shared by the whole process, so it is kept here and put back after the loop.
  const int savedLanguage = language->getLanguage();
  struct Case {
    int language;
    const char *tally, *otherTally;
  };
  const Case cases[] = {{1, "FKtongji0_CN.png", "FKtongji0_EN.png"},
                        {2, "FKtongji0_EN.png", "FKtongji0_CN.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tally);
    // Without this the sheet loaded for the previous language would still be cached, and the check
    // that the other tally is absent would fail.
    frames->removeSpriteFrames();
    // Must come before `loadTex`, which picks the tally sheet by the language set at that moment.
    language->setLanguage(c.language);
    UserRole::loadTex();
    EXPECT_TRUE(frames->hasSpriteFrame(c.tally));
    EXPECT_FALSE(frames->hasSpriteFrame(c.otherTally));
    EXPECT_TRUE(frames->hasSpriteFrame("FKuser_tygx.png")) << "its glow";
  }
  language->setLanguage(savedLanguage);
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  for (const char* armature : {"hero_1110", "FKxixue", "lj_380_gx1", "FKshanhong"})
    EXPECT_TRUE(armatures->hasArmatureData(armature)) << armature;
}

}  // namespace
