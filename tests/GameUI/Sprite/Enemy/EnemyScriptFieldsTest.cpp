// What the level scripts' conditions read of an enemy: its kind's id, its record and the
// description of the last hit it took, through the same lookup the triggers use.
#include <gtest/gtest.h>

#include <string>

#include "EnemyFixture.h"
#include "Model/Data/AttackNature.h"
#include "Service/Trigger/ConditionLambda.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/GameEventType.h"

namespace {

using enemy_testing::EnemyFixture;

constexpr int kSoldier = 1001;
constexpr int kTough = 1000000;  // no hit of this test kills

class EnemyScriptFieldsTest : public EnemyFixture {
 protected:
  // The integer the name reads for an event aimed at the enemy; -1 when it does not resolve.
  static int scriptsRead(Enemy& enemy, const std::string& name) {
    GameEvent* event = GameEvent::create(GameEventTypes::kEnemyReset, &enemy);
    Condition* value = ConditionLambda::getLambdaCondition(name, event);
    const int read = value && value->getType() == DataType::INT ? value->getValue<int>() : -1;
    event->giveBack();
    return read;
  }
};

TEST_F(EnemyScriptFieldsTest, TheLastHitsDescriptionIsReadAsUnderNature) {
  engine::RefPtr<Enemy> enemy = spawn(kSoldier, 700.0f);
  ASSERT_TRUE(enemy);
  enemy->setMaxHp(kTough);
  enemy->setHp(kTough);
  EXPECT_EQ(scriptsRead(*enemy, "id"), kSoldier);
  EXPECT_EQ(scriptsRead(*enemy, "underNature.weaponType"), AttackNature::WEAPON_NONE);

  const struct {
    AttackNature::WeaponType weapon;
    AttackNature::NatureType nature;
  } hits[] = {{AttackNature::WEAPON_KNIFE, AttackNature::NATURE_NONE},
              {AttackNature::WEAPON_GUN, AttackNature::NATURE_ICE}};
  for (const auto& hit : hits) {
    AttackNature nature;
    nature.setWeaponType(hit.weapon);
    nature.setNatureType(hit.nature);
    enemy->underAttack(10, nullptr, nature, 0, 0, 0.0f);
    EXPECT_EQ(scriptsRead(*enemy, "underNature.weaponType"), hit.weapon);
    EXPECT_EQ(scriptsRead(*enemy, "underNature.natureType"), hit.nature);
  }
  EXPECT_EQ(scriptsRead(*enemy, "underNature.noSuchField"), -1);
}

TEST_F(EnemyScriptFieldsTest, TheHitsDescriptionIsNoRecordToAssign) {
  engine::RefPtr<Enemy> enemy = spawn(kSoldier, 700.0f);
  ASSERT_TRUE(enemy);
  GameEvent* event = GameEvent::create(GameEventTypes::kEnemyReset, enemy.get());
  const Condition* view = ConditionLambda::getLambdaCondition("underNature", event);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->getType(), DataType::MODEL);
  EXPECT_FALSE(GameEvent::holdsRecord(view));
  EXPECT_TRUE(GameEvent::holdsRecord(ConditionLambda::getLambdaCondition("info", event)));
  event->giveBack();
}

}  // namespace
