// The props a hurt enemy throws: the hop they skip close to the character, the health and the
// buff a vampire prop gives by level and stage, the skill points of a skill-point prop; and the
// heads-up display's coin and diamond.
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Prop/SpProp.h"
#include "GameUI/Sprite/Prop/UIDiamondProp.h"
#include "GameUI/Sprite/Prop/UIGoldProp.h"
#include "GameUI/Sprite/Prop/VampireProp.h"
#include "Model/Config/CrossInfo.h"
#include "PropFixture.h"
#include "Service/Game/BuffHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using props_testing::PropFixture;

// Collects hop props in a running battle and compares the character before and after their flight.
// Tests get a prop through thrown(), which takes it from the drop pool, sets its level and
// collects it, so they begin with the flight and not with the fall. They then read the flight
// stage at once or run three seconds of frames, enough for the prop to arrive and give what it
// carries. A stage set through onStage() must be in place before that arrival. The coin and
// diamond test skips this path and creates its props directly.
class HopPropTest : public PropFixture {
 protected:
  void SetUp() override {
    PropFixture::SetUp();
    // Health starts far below the maximum, so a cap cannot hide a wrong amount: the largest heal
    // tested, 60, ends at 160 of 1000.
    role->setMaxHp(1000);
    role->setHp(100);
    role->setBuffHelper(BuffHelper::create());
  }
  // A hop prop of the kind thrown at (x, y) at the level and collected at once.
  HopProp* thrown(const char* kind, float x, int level) {
    auto* prop = dynamic_cast<HopProp*>(DropElementSprite::getDropForPool(
        DropElementVO(kind, x, kGround + 5, 0, 0, 0, 0, 0, 0.0f, "")));
    EXPECT_NE(prop, nullptr);
    if (!prop)
      return nullptr;
    prop->setLevel(level);
    prop->geted();
    return prop;
  }
  void onStage(int hpCoefficient) {
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setHpCoefficient(hpCoefficient);
    battle->setCrossInfo(stage.get());
  }
  // Held by the fixture because the battle is handed a bare pointer; the stage must outlive the
  // frames that read it.
  engine::RefPtr<CrossInfo> stage;
};

TEST_F(HopPropTest, CloseToTheCharacterTheHopIsSkipped) {
  HopProp* near = thrown(VampireProp::CLAZZ.c_str(), 150, 1);
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(near->getFlightStage(), HopProp::kFlying);
  // The character stands at x 100, so the first prop was 50 away and flies at once, while this one
  // is 800 away and hops first.
  HopProp* far = thrown(VampireProp::CLAZZ.c_str(), 900, 1);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->getFlightStage(), HopProp::kHopStart);
  far->move(kFrame);
  EXPECT_EQ(far->getFlightStage(), HopProp::kHopping);
  EXPECT_FLOAT_EQ(far->getScale(), HopProp::kHopGrowth);
  EXPECT_FLOAT_EQ(far->getSpeed(), HopProp::kHopSpeed);
}

TEST_F(HopPropTest, AVampirePropHealsByLevelAndStageAndBuffsAboveLevelTwo) {
  struct Case {
    int level, hpCoefficient;  // 0: no stage
    int healed, buff;
  };
  // The rows without a stage come first, since nothing takes a stage away once onStage() has set
  // it. Without one, level 1 heals 15 and level 2 heals 30; a coefficient of 200 doubles level 1
  // to 30. Level 3 at 200 heals 60, not 90, and adds the buff.
  const Case cases[] = {{1, 0, 15, 0}, {2, 0, 30, 0}, {3, 200, 60, 100}, {1, 200, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.hpCoefficient));
    if (c.hpCoefficient)
      onStage(c.hpCoefficient);
    role->setHp(100);
    role->setBuffHelper(BuffHelper::create());
    HopProp* prop = thrown(VampireProp::CLAZZ.c_str(), 600, c.level);
    ASSERT_NE(prop, nullptr);
    const engine::RefPtr<HopProp> held(prop);
    run(3.0f);
    EXPECT_EQ(prop->getFlightStage(), HopProp::kArrived);
    EXPECT_FALSE(prop->isVisible());
    EXPECT_FALSE(inProps(prop));
    EXPECT_EQ(role->getHp(), 100 + c.healed);
    EXPECT_EQ(role->getBuffHelper()->getBuffValue(VampireProp::kBuff), c.buff);
  }
}

TEST_F(HopPropTest, ASkillPointPropFillsAtLevelOneAndRunsTheWingmansHook) {
  onStage(300);
  struct Case {
    int level, points;
  };
  for (const Case& c : {Case{1, 45}, Case{2, 0}}) {
    SCOPED_TRACE(c.level);
    role->setSP(0);
    HopProp* prop = thrown(SpProp::CLAZZ.c_str(), 600, c.level);
    ASSERT_NE(prop, nullptr);
    int hooked = 0;
    // The hook refers to a local of this round, so it has to run before the round ends. It runs at
    // level 2 as well, where no points are given.
    prop->setOnMoveEnd([&hooked] { return ++hooked > 0; });
    run(3.0f);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(role->getSP(), c.points);
  }
}

TEST_F(HopPropTest, TheHudsCoinAndDiamondShowTheirArmatures) {
  struct Case {
    UIProp* shown;
    const char* armature;
    int movement;
    float scale;
  };
  const engine::RefPtr<UIProp> coin(UIGoldProp::create());
  const engine::RefPtr<UIProp> diamond(UIDiamondProp::create());
  for (const Case& c :
       {Case{coin.get(), "FKqian_fg", 3, 1.0f}, Case{diamond.get(), "FKzhuan_fg", 0, 0.5f}}) {
    SCOPED_TRACE(c.armature);
    engine::Armature* armature = c.shown->getArmature();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getName(), c.armature);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(),
              armature->getArmatureData().movements.at(static_cast<std::size_t>(c.movement)).name);
    EXPECT_FLOAT_EQ(armature->getScale(), c.scale);
    EXPECT_FLOAT_EQ(armature->getAnimation()->getSpeedScale(), 0.2f);
    const engine::Size box = armature->getContentSize();
    // The prop takes the scaled size of its armature: a 100 x 60 box at scale 0.5 gives 50 x 30,
    // with the armature at (-25, -15).
    EXPECT_EQ(c.shown->getContentSize(), engine::Size(box.width * c.scale, box.height * c.scale));
    EXPECT_EQ(armature->getPosition(),
              engine::Vec2(-box.width * c.scale / 2, -box.height * c.scale / 2));
  }
}

}  // namespace
