// The healing, shielding, slowing and strengthening wingmen: when the healer heals (at most its
// share of health or armour, by its chance, a refused movement spending nothing), how long a
// shield lasts and when the next one comes, every enemy slowed by a cast, and the buff raised
// once.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/DecoratorBattle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanCure.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanDeceleration.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanShield.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanStrengthenUserRole.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using engine::RefPtr;
using wingman_test::kFrame;

// The expected cure of 71 and the expected buff of 15 are worked out for this level, so changing
// it means working both out again.
constexpr int kLevel = 2;
constexpr int kCure = 71;  // int(50 + 2 x 10.5)
// Equals the cdTime that healer() writes into its row; the two have to change together.
constexpr int kCureCooldown = 10000;

// Gives a test one standing wingman at level 2 and helpers that insert a decorator's table row,
// wrap the wingman in that decorator and play its movement. The row has to be in the database
// before wrap() is called with its id.
class WingmanSupportTest : public wingman_test::DecoratorBattleTest {
 protected:
  // The base fixture is set up first because the wingman is placed in the battle it prepares. The
  // level is set before a test wraps a decorator around the wingman, as the strengthening buff is
  // already expected right after wrapping.
  void SetUp() override {
    DecoratorBattleTest::SetUp();
    wingman = standingWingman(150.0f, 150.0f);
    ASSERT_TRUE(wingman);
    wingman->setLevel(kLevel);
  }
  static void config(const std::string& sql, const std::vector<SqlValue>& values) {
    // A fatal assertion in a helper leaves only the helper, so after a failed insert the test goes
    // on to its own check of the wrapped decorator.
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, values, true, false)) << sql;
  }
  // A healer of that type, trigger share (%) and chance (%).
  RefPtr<WingmanCure> healer(int type, int ratio, int chance) {
    // Counts up from 901, so several healers in one test get rows of their own. The five cases of
    // the first test use 901 to 905.
    const int id = 900 + static_cast<int>(++rows_);
    config(
        "INSERT INTO WingmanCureInfo (id, baseCure, growthCure, triggerRatio, cdTime, "
        "cureChance, animationName, type) VALUES (?1, 50, 10.5, ?2, 10000, ?3, 'cure', ?4)",
        {SqlValue{std::int64_t{id}}, SqlValue{std::int64_t{ratio}}, SqlValue{std::int64_t{chance}},
         SqlValue{std::int64_t{type}}});
    return wrap<WingmanCure>(wingman.get(), id);
  }
  // One thinking step of the decorator and the picture's movement played to its end.
  void stepAndPlay(WingmanDecorator& decorator) {
    // AI() decides and starts the movement, and finishMovement() then lets it end, so the result
    // of a cast can be read after this one call. The decorator must be one wrapped around this
    // fixture's wingman.
    decorator.AI(kFrame);
    finishMovement(*wingman);
  }

  RefPtr<WingmanBase> wingman;

 private:
  int rows_ = 0;
};

// The cases sit on both sides of the limit: 500 health still heals and 501 does not. The last case
// has health 1 and armour 0, low enough for either kind of healing, so its type alone holds the
// healer back.
TEST_F(WingmanSupportTest, AHealerHealsAtItsShareOfHealthOrArmourAndNotAbove) {
  // With a maximum of 200, armour 100 is exactly the 50 % share and 101 is just over it.
  UserSkinService::getInstance()->setMaxArmor(200);
  const struct {
    const char* what;
    int type;
    int health;
    int armour;
    bool heals;
  } cases[] = {
      {"health at 50 %", WingmanCure::kHealthType, 500, 0, true},
      {"health a point above", WingmanCure::kHealthType, 501, 0, false},
      {"armour at 50 % of the skin's maximum", WingmanCure::kArmourType, 1000, 100, true},
      {"armour a point above", WingmanCure::kArmourType, 1000, 101, false},
      {"another type", 2, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<WingmanCure> cure = healer(c.type, 50, 100);
    ASSERT_TRUE(cure);
    // Both values are set again for each case, since the cases share one character and the case
    // before may have healed it.
    role->setHp(c.health);
    role->setArmor(c.armour);
    // Ends whatever movement is still playing from the case before; a busy picture would refuse
    // the new one and the case would fail for the wrong reason.
    finishMovement(*wingman);
    stepAndPlay(*cure);
    const int healed =
        c.type == WingmanCure::kArmourType ? role->getArmor() - c.armour : role->getHp() - c.health;
    EXPECT_EQ(healed, c.heals ? kCure : 0);
    // A healer that had no reason to heal must stay ready, so the cooldown is expected to run in
    // the healing cases alone.
    EXPECT_EQ(cure->getSkill().getCoolingTime() > 0, c.heals);
    // The cure amount is also what the healer reports as its attack value, whether or not it has
    // just healed.
    EXPECT_EQ(cure->getAtt(AttackNature::WEAPON_GUN), kCure);
  }
}

// A chance of -1 is expected to fail and one of 100 to succeed on any roll, so the outcome does
// not depend on luck. Health 100 is well under the 50 % share, which leaves the roll or the busy
// picture as the sole reason for not healing.
TEST_F(WingmanSupportTest, AFailedRollSpendsTheTryARefusedMovementDoesNot) {
  role->setHp(100);
  RefPtr<WingmanCure> unlucky = healer(WingmanCure::kHealthType, 50, -1);
  ASSERT_TRUE(unlucky);
  stepAndPlay(*unlucky);
  EXPECT_EQ(role->getHp(), 100);
  // The full 10000 remains after the step, so the step that starts the cooldown does not also
  // count it down.
  EXPECT_EQ(unlucky->getSkill().getCoolingTime(), kCureCooldown);

  RefPtr<WingmanCure> cure = healer(WingmanCure::kHealthType, 50, 100);
  ASSERT_TRUE(cure);
  // Occupies the picture so that the healer's movement is refused although its roll succeeds.
  keepBusy(*wingman);
  cure->AI(kFrame);
  EXPECT_EQ(cure->getSkill().getCoolingTime(), 0) << "refused: tried again at the next step";
  EXPECT_EQ(role->getHp(), 100);
  // Frees the picture; the same healer then heals at its next step, which shows that the refusal
  // cost nothing.
  finishMovement(*wingman);
  stepAndPlay(*cure);
  EXPECT_EQ(role->getHp(), 100 + kCure);
}

TEST_F(WingmanSupportTest, AShieldLastsItsTimeAndTheNextWaitsForCooldownAndAnEnemy) {
  config(
      "INSERT INTO WingmanShieldInfo (id, durationTime, cdTime, shieldName, animationName) "
      "VALUES (?1, 1000, 3000, 'shield', 'cast')",
      {SqlValue{std::int64_t{905}}});
  RefPtr<WingmanShield> shield = wrap<WingmanShield>(wingman.get(), 905);
  ASSERT_TRUE(shield);
  // The effect exists from the moment of wrapping, hung on the character and hidden until a cast
  // shows it.
  ASSERT_TRUE(shield->getEffect());
  EXPECT_EQ(shield->getEffect()->getParent(), role.get());
  EXPECT_FALSE(shield->getEffect()->isVisible());
  stepAndPlay(*shield);
  EXPECT_FALSE(role->getShielding()) << "no enemy within 400 x 240";
  RefPtr<Enemy> enemy = toughEnemyAt(300.0f, 100.0f);
  ASSERT_TRUE(enemy);
  stepAndPlay(*shield);
  EXPECT_TRUE(role->getShielding());
  EXPECT_TRUE(shield->getEffect()->isVisible());
  EXPECT_EQ(timesPlayed(WingmanShield::kCastSound), 1);
  float shielded = 0.0f;
  // The limit of 5 seconds turns a shield that does not end into a failed check instead of an
  // endless loop.
  while (role->getShielding() && shielded < 5.0f) {
    shield->AI(kFrame);
    shielded += kFrame;
  }
  EXPECT_NEAR(shielded, 1.0f, 2.0f * kFrame);
  EXPECT_FALSE(shield->getEffect()->isVisible());
  // Empties the battle's list while the test's own reference keeps the enemy alive, so the same
  // enemy can be put back below.
  game()->getEnemys().clear();
  // The shield's 1 second and these 2.5 make 3.5 seconds since the cast, more than the cooldown of
  // 3000 ms, so a missing enemy is the one thing left to prevent a new shield.
  for (float t = 0.0f; t < 2.5f; t += kFrame) stepAndPlay(*shield);
  EXPECT_FALSE(role->getShielding()) << "the cooldown has passed but no enemy is near";
  EXPECT_EQ(shield->getSkill().getCoolingTime(), 0);
  game()->getEnemys().pushBack(enemy.get());
  stepAndPlay(*shield);
  EXPECT_TRUE(role->getShielding());
  shield->destroy();
  EXPECT_EQ(shield->getEffect()->getParent(), nullptr) << "the effect leaves with the wingman";
}

// The far enemy stands 700 to the right of the wingman, well outside the 400 x 240 range in which
// a shield looks for enemies, and must be slowed as well.
TEST_F(WingmanSupportTest, ASlowingCastSlowsEveryEnemyForASecondAtHalfSpeed) {
  config(
      "INSERT INTO WingmanDecelerationInfo (id, cdTime, animationName) VALUES (?1, 20000, "
      "'slow')",
      {SqlValue{std::int64_t{906}}});
  RefPtr<WingmanDeceleration> slowing = wrap<WingmanDeceleration>(wingman.get(), 906);
  ASSERT_TRUE(slowing);
  RefPtr<Enemy> near = toughEnemyAt(300.0f, 100.0f);
  RefPtr<Enemy> far = toughEnemyAt(850.0f, 100.0f);
  ASSERT_TRUE(near && far);
  stepAndPlay(*slowing);
  for (Enemy* enemy : {near.get(), far.get()}) {
    EXPECT_EQ(enemy->getArmature()->getAnimation()->getSpeedScale(), 0.5f);
    EXPECT_NE(enemy->getBuffHelper()->getBuffValue(Enemy::kSlowedBuff), 0);
  }
  EXPECT_EQ(slowing->getSkill().getCoolingTime(), 20000);
}

TEST_F(WingmanSupportTest, TheStrengthenBuffIsRaisedOnceByLevel) {
  config(
      "INSERT INTO BuffUpgradeInfo (id, skinId, buffId, baseValue, growValue) VALUES (?1, 0, "
      "77, 10, 2.5)",
      {SqlValue{std::int64_t{907}}});
  // Expectations are relative to this reading, so a value the character already had for the buff
  // does not matter.
  const int before = role->getBuffHelper()->getBuffValue(77);
  RefPtr<WingmanStrengthenUserRole> strengthen =
      wrap<WingmanStrengthenUserRole>(wingman.get(), 907);
  ASSERT_TRUE(strengthen);
  EXPECT_EQ(role->getBuffHelper()->getBuffValue(77), before + 15);  // int(10 + 2 x 2.5)
  // The buff is already in place after wrapping; running both per-frame calls 60 times shows that
  // neither adds it again.
  for (int i = 0; i < 60; ++i) {
    strengthen->move(kFrame);
    strengthen->AI(kFrame);
  }
  EXPECT_EQ(role->getBuffHelper()->getBuffValue(77), before + 15);
}

}  // namespace
