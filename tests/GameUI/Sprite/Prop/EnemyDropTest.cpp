// The props an enemy's kill drops: as many as its row says from its drop table, from the middle
// of its box 30 above its feet, and none for a row without a drop chance; on poison stages and
// for placements marked for it the health prop, and on the story's gust stages every 15th walking
// kill takes time and targets off instead.
#include <gtest/gtest.h>

#include <functional>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Prop/PropDropTables.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "PropFixture.h"

namespace {

using props_testing::PropFixture;

class EnemyDropTest : public PropFixture {
 protected:
  // An enemy of the kind, killed; `prepare` may change it before the blow.
  Enemy* killed(int kind, const std::function<void(Enemy&)>& prepare = nullptr,
                bool addHpProp = false) {
    engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(kind);
    placement->setX(500);
    placement->setY(kGround);
    placement->setAddHpProp(addHpProp);
    Enemy* enemy = Enemy::create(placement.get());
    EXPECT_NE(enemy, nullptr);
    if (!enemy)
      return nullptr;
    if (prepare)
      prepare(*enemy);
    // Twice the health: a kill whatever the damage spread.
    enemy->underAttack(enemy->getHp() * 2, nullptr, AttackNature(), 0, 0, 0.0f);
    return enemy;
  }
  void onStage(int id, int crossType) {
    stage = engine::makeRef<CrossInfo>();
    stage->setId(id);
    stage->setCrossType(crossType);
    battle->setCrossInfo(stage.get());
  }
  engine::RefPtr<CrossInfo> stage;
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

TEST_F(EnemyDropTest, SomeStagesAndPlacementsDropTheHealthPropOrTakeTimeOffInstead) {
  enum class Outcome { kNothing, kHealthProp, kTimeTaken };
  struct Case {
    const char* name;
    int stageId, crossType;
    int index;
    bool flies, addHpProp;
    Outcome outcome;  // of a kill of kind 2001, whose own drop chance is 0
  };
  const Case cases[] = {
      {"10th walker on poison", 13, CROSS_TYPE_POISON, 20, false, false, Outcome::kHealthProp},
      {"other walker on poison", 13, CROSS_TYPE_POISON, 21, false, false, Outcome::kNothing},
      {"10th flier on poison", 13, CROSS_TYPE_POISON, 10, true, false, Outcome::kNothing},
      {"marked flier on poison", 13, CROSS_TYPE_POISON, 7, true, true, Outcome::kHealthProp},
      {"marked on a story stage", 11, CROSS_TYPE_STORY, 7, false, true, Outcome::kHealthProp},
      {"10th walker on a story stage", 11, CROSS_TYPE_STORY, 10, false, false, Outcome::kNothing},
      {"15th walker on gust", 20, CROSS_TYPE_GUST, 30, false, false, Outcome::kTimeTaken},
      {"15th flier on gust", 20, CROSS_TYPE_GUST, 15, true, false, Outcome::kNothing},
      {"other walker on gust", 20, CROSS_TYPE_GUST, 16, false, false, Outcome::kNothing},
      {"15th walker on gust past the story", 1000, CROSS_TYPE_GUST, 15, false, false,
       Outcome::kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    onStage(c.stageId, c.crossType);
    battle->getProps().clear();
    battle->setCrossTime(100);
    battle->setTargetNowSize(30);
    EnemyInfo* kind = nullptr;
    Enemy* enemy = killed(
        2001,
        [&](Enemy& e) {
          e.setIndex(c.index);
          kind = e.getEnemyInfo();
          kind->setisFly(c.flies ? 1 : 0);
        },
        c.addHpProp);
    ASSERT_NE(enemy, nullptr);
    kind->setisFly(0);
    const bool timeTaken = c.outcome == Outcome::kTimeTaken;
    EXPECT_EQ(battle->getCrossTime(), timeTaken ? 90 : 100);
    EXPECT_EQ(battle->getTargetNowSize(), timeTaken ? 20 : 30);
    if (c.outcome != Outcome::kHealthProp) {
      EXPECT_TRUE(battle->getProps().empty());
      continue;
    }
    ASSERT_EQ(battle->getProps().size(), 1);
    auto* prop = dynamic_cast<Prop*>(battle->getProps().at(0));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->getClassName(), Prop::getClassNameById(4001));
    EXPECT_EQ(prop->getPosition(), engine::Vec2(enemy->getBoundingBox().getMidX(), kGround + 30));
  }
}

}  // namespace
