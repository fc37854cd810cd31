// The props an enemy's kill drops: as many as its row says from its drop table, from the middle
// of its box 30 above its feet, and none for a row without a drop chance.
#include <gtest/gtest.h>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Prop/PropDropTables.h"
#include "Model/Config/EnemyMapInfo.h"
#include "PropFixture.h"

namespace {

using props_testing::PropFixture;

class EnemyDropTest : public PropFixture {
 protected:
  Enemy* killed(int kind) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(500);
    placement->setY(kGround);
    Enemy* enemy = Enemy::create(placement.get());
    EXPECT_NE(enemy, nullptr);
    if (enemy)
      enemy->underAttack(enemy->getHp(), nullptr, AttackNature(), 0, 0, 0.0f);
    return enemy;
  }
};

TEST_F(EnemyDropTest, AKillDropsItsRowsCountOfPropsOrNone) {
  struct Case {
    int kind;  // 2002: chance 100, 3 to 5 props of table 2; 2001: chance 0
    int fewest, most;
  };
  for (const Case& c : {Case{2002, 3, 5}, Case{2001, 0, 0}}) {
    SCOPED_TRACE(c.kind);
    battle->getProps().clear();
    Enemy* enemy = killed(c.kind);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->isDead());
    const std::ptrdiff_t dropped = battle->getProps().size();
    EXPECT_GE(dropped, c.fewest);
    EXPECT_LE(dropped, c.most);
    const engine::Rect box = enemy->getBoundingBox();
    for (std::ptrdiff_t i = 0; i < dropped; ++i) {
      auto* prop = dynamic_cast<Prop*>(battle->getProps().at(i));
      ASSERT_NE(prop, nullptr);
      EXPECT_EQ(prop->getPosition(), engine::Vec2(box.getMidX(), kGround + 30));
      const GoodsDropInfo* row = prop->getGoodsDropInfo();
      EXPECT_TRUE(row->getType() != PropDropTables::kWeaponBoundType ||
                  PropDropTables::weaponSet().count(row->getGoosId()) == 1);
    }
  }
}

}  // namespace
