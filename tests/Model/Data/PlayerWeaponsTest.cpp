// A weapon's attack and damage per second, computed from its configuration row and the power
// coefficients of the configuration dictionary in the game's own single-precision steps, and
// the level formulas built on the coefficients. The fixture writes its own rows into the test's
// copies of the databases, before anything reads them.
#include "Model/Data/PlayerWeapons.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/WeaponsDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class PlayerWeaponsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = DataBaseService::getInstance();
    config("DELETE FROM NavicatDictionaryInfo WHERE key LIKE 'weapon%Modulus%'");
    // Marks 20, 21 and 23 have both coefficients; mark 22's damage coefficient is 0 and mark
    // 24 has none at all. Levels 0 to 2 have their own power coefficients.
    const char* const coefficients[][2] = {
        {"weaponPowerModulus20", "110"}, {"weapon2PowerModulus20", "100"},
        {"weaponPowerModulus21", "150"}, {"weapon2PowerModulus21", "200"},
        {"weaponPowerModulus23", "115"}, {"weapon2PowerModulus23", "130"},
        {"weaponPowerModulus22", "110"}, {"weapon2PowerModulus22", "0"},
        {"weaponPowerModulus24", "110"}, {"weaponPowerModulus0", "110"},
        {"weaponPowerModulus1", "115"},  {"weaponPowerModulus2", "120"},
    };
    for (const auto& [key, value] : coefficients) {
      config(std::string("INSERT INTO NavicatDictionaryInfo (key, value) VALUES ('") + key +
             "', '" + value + "')");
    }
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  void config(const std::string& sql) { ASSERT_TRUE(db->execSql(sql, false, true, false)) << sql; }
  void save(const std::string& sql) { ASSERT_TRUE(db->execSql(sql, false, false, false)) << sql; }

  // A stored gun (wType 1) with its GunInfo row, read back through the weapon lookup.
  PlayerWeapons* gun(int id, int level, int ssLevel, int power, int mark, int crit, int interval,
                     int damageFactor) {
    config("INSERT INTO GunInfo (id, power, mark, crit, attInterval, zdlCoef) VALUES (" +
           list({id, power, mark, crit, interval, damageFactor}) + ")");
    save("INSERT INTO PlayerWeapons (id, status, wType, level, ssLevel, gunInfo_id) VALUES (" +
         list({id, 1, 1, level, ssLevel, id}) + ")");
    return WeaponsDao::getInstance()->findPlayerWeaponsById(id);
  }
  PlayerWeapons* knife(int id, int level, int ssLevel, int power, int mark) {
    config("INSERT INTO WeaponInfo (id, power, mark) VALUES (" + list({id, power, mark}) + ")");
    save("INSERT INTO PlayerWeapons (id, status, wType, level, ssLevel, weaponInfo_id) VALUES (" +
         list({id, 1, 3, level, ssLevel, id}) + ")");
    return WeaponsDao::getInstance()->findPlayerWeaponsById(id);
  }
  static std::string list(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return text;
  }

  DataBaseService* db = nullptr;
};

TEST_F(PlayerWeaponsTest, GunAttackAndDamagePerSecond) {
  struct Case {
    const char* name;
    int level, ssLevel, power, mark, crit, interval, damageFactor;
    float hurt;
    int dps;
  };
  const Case cases[] = {
      // 30 + 1 x 20 x 10 x 30 / 1.0; twice the attack per second, plus one half, cut.
      {"level 0", 0, 0, 30, 20, 0, 500, 1, 6030.0f, 12060},
      // 50 + 2 x 21 x 10 x (50 / 2.0) x 1.5^2; x 1.1 / 0.25 x 2 + 0.5.
      {"levelled and strengthened", 2, 1, 50, 21, 10, 250, 2, 23675.0f, 208340},
      {"top level", 5, 3, 45, 23, 7, 330, 3, 64098.9883f, 623508},
  };
  int id = 40;
  for (const Case& c : cases) {
    PlayerWeapons* weapon =
        gun(id++, c.level, c.ssLevel, c.power, c.mark, c.crit, c.interval, c.damageFactor);
    ASSERT_NE(weapon, nullptr) << c.name;
    EXPECT_FLOAT_EQ(weapon->getWeaponsHurt(), c.hurt) << c.name;
    EXPECT_EQ(weapon->getWeaponsDps(), c.dps) << c.name;
  }
}

TEST_F(PlayerWeaponsTest, KnifeDamagePerSecondIsItsAttackCut) {
  struct Case {
    int level, ssLevel, power, mark;
    float hurt;
    int dps;
  };
  const Case cases[] = {
      {1, 2, 40, 20, 436.0f, 436},       // 40 + 3 x 20 x 6 x 1.1
      {3, 0, 70, 23, 279.880737f, 279},  // 70 + 23 x 6 x 1.15^3
  };
  int id = 260;  // ids that no packaged knife uses
  for (const Case& c : cases) {
    PlayerWeapons* weapon = knife(id++, c.level, c.ssLevel, c.power, c.mark);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FLOAT_EQ(weapon->getWeaponsHurt(), c.hurt) << id;
    EXPECT_EQ(weapon->getWeaponsDps(), c.dps) << id;
  }
}

TEST_F(PlayerWeaponsTest, ZeroConfigurationValuesAnswerZeroWithALogLine) {
  struct Case {
    const char* name;
    int mark;
    int interval;
    float hurt;
    const char* logged;
  };
  const Case cases[] = {
      {"no attack interval", 20, 0, 6030.0f, "no attack interval"},
      {"damage coefficient 0", 22, 500, 0.0f, "damage coefficient of mark 22 is 0"},
      {"damage coefficient missing", 24, 500, 0.0f, "damage coefficient of mark 24 is 0"},
  };
  int id = 50;
  for (const Case& c : cases) {
    PlayerWeapons* weapon = gun(id++, 0, 0, 30, c.mark, 0, c.interval, 1);
    ASSERT_NE(weapon, nullptr) << c.name;
    testing_support::LogCapture log;
    EXPECT_FLOAT_EQ(weapon->getWeaponsHurt(), c.hurt) << c.name;
    EXPECT_EQ(weapon->getWeaponsDps(), 0) << c.name;
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
  }
}

TEST_F(PlayerWeaponsTest, LevelFormulasCutEveryStepTowardZero) {
  PlayerWeapons weapon;
  // 7 + 3 x 1.1 = 10.3 -> 10; + 3 x 1.15 -> 13; + 3 x 1.2 -> 16 (17 without the cuts).
  EXPECT_EQ(weapon.getWeaponsHurtLevel(3, 7, 3), 16);
  EXPECT_EQ(weapon.getWeaponsHurtLevel(3, 100, 10), 134);
  EXPECT_EQ(weapon.getWeaponsHurtLevel(0, 7, 3), 7);
  EXPECT_EQ(weapon.getWeaponsHurtLevel(-2, 7, 3), 7);

  weapon.setLevel(3);
  EXPECT_EQ(weapon.getWeaponsAddHurt(333), 399) << "333 x 1.2 with the coefficient of level 2";
  weapon.setLevel(0);
  EXPECT_EQ(weapon.getWeaponsAddHurt(333), 0) << "level -1 has no coefficient";
}

TEST_F(PlayerWeaponsTest, LevelsAboveFourUseTheCoefficientOfLevelZero) {
  WeaponsDao* weapons = WeaponsDao::getInstance();
  EXPECT_FLOAT_EQ(weapons->getWeaponsCoefficient(2), 1.2f);
  EXPECT_FLOAT_EQ(weapons->getWeaponsCoefficient(4), 0.0f) << "no row for level 4 here";
  EXPECT_FLOAT_EQ(weapons->getWeaponsCoefficient(5), 1.1f);
  EXPECT_FLOAT_EQ(weapons->getWeaponsCoefficient(9), 1.1f);
}

}  // namespace
