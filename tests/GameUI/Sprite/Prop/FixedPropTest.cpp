// The prop kinds registered by class name: each is made by the drop pool under its name, a kind
// with the base flies to its point of the screen and one of its own to the character's top, and
// each grants what it stands for: gold, diamonds, health, time, a soul count, or, for the weapon
// chip, it is taken at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Sprite/Prop/FixedProp.h"
#include "PropFixture.h"
#include "Service/Game/PlayerService.h"

namespace {

using props_testing::PropFixture;

class FixedPropTest : public PropFixture {
 protected:
  FixedProp* dropKind(const std::string& name, float x = 600) {
    return dynamic_cast<FixedProp*>(DropElementSprite::getDropForPool(
        DropElementVO(name, x, kGround + 100, 0, 0, 0, 0, 0, 0.0f, "")));
  }
};

TEST_F(FixedPropTest, EveryKindIsMadeByItsNameAndFliesWhereItsRowSays) {
  ASSERT_EQ(fixedPropKinds().size(), 13u);
  for (const FixedPropKind& kind : fixedPropKinds()) {
    SCOPED_TRACE(kind.name);
    testing_support::LogCapture quiet;  // the sample package lacks most of their armatures
    FixedProp* prop = dropKind(kind.name);
    ASSERT_NE(prop, nullptr);
    const engine::RefPtr<FixedProp> held(prop);
    EXPECT_EQ(prop->getClassName(), kind.name);
    EXPECT_EQ(prop->getDisplay() != nullptr, *kind.armature != '\0');
    EXPECT_EQ(prop->getHudKind(), kind.hudKind);
    prop->geted();
    EXPECT_TRUE(prop->isGot());
    if (kind.target == FixedPropKind::Target::kNone) {
      EXPECT_EQ(prop->getParent(), nullptr);  // taken at once
      run(1.0f / 60.0f);                      // and out of the prop list with the next frame
      EXPECT_FALSE(inProps(prop));
    } else if (kind.withBase) {
      EXPECT_EQ(prop->getParent(), screenLayer);
      EXPECT_EQ(engine::Vec2(prop->getTargetX(), prop->getTargetY()), engine::Vec2(kind.x, kind.y));
    } else {
      EXPECT_EQ(prop->getParent(), mapLayer);
      const engine::Rect box = role->getBoundingBox();
      EXPECT_EQ(engine::Vec2(prop->getTargetX(), prop->getTargetY()),
                engine::Vec2(box.getMidX(), box.getMaxY()));
    }
    battle->getRemoveArray().clear();
  }
}

TEST_F(FixedPropTest, EachKindGrantsWhatItStandsFor) {
  PlayerService* player = PlayerService::getInstance();
  role->setMaxHp(1000);
  struct Case {
    const char* name;
    std::function<int()> measure;
    int least, most;  // the change measured once the prop has arrived
  };
  const Case cases[] = {
      {"GoldProp", [player] { return player->getMoney(); }, 1, 31},
      {"DiamondProp", [player] { return player->getDiamond(); }, 1, 6},
      {"BloodProp", [this] { return role->getHp(); }, 500, 500},
      {"TimeProp", [this] { return battle->getTargetNowSize(); }, -10, -10},
      {"Jinghun1Prop", [] { return DictionaryDao::getInstance()->findIntValue("Jinghun1Prop"); }, 1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role->setHp(100);
    battle->setTargetNowSize(30);
    const int before = c.measure();
    testing_support::LogCapture quiet;
    FixedProp* prop = dropKind(c.name, 300);
    ASSERT_NE(prop, nullptr);
    prop->setVy(0.0f);
    prop->geted();
    run(3.0f);
    const int change = c.measure() - before;
    EXPECT_GE(change, c.least);
    EXPECT_LE(change, c.most);
    EXPECT_FALSE(inProps(prop));
  }
}

}  // namespace
