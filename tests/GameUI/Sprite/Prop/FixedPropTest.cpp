// The prop kinds registered by class name: each is made by the drop pool under its name, a kind
// with the base flies to its point of the screen and one of its own to the character's top, and
// each grants what it stands for: gold, diamonds, health, time, a soul count, ammunition for its
// weapon, a stone by the stage, or, for the weapon chip, it is taken at once. The rarer souls and
// the wingman chip hide while the player may not have them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/WeaponBullets.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Prop/FixedProp.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/SwitchsInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "PropFixture.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/SwitchsInfoFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/PlayerService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using props_testing::PropFixture;

class FixedPropTest : public PropFixture {
 protected:
  FixedProp* dropKind(const std::string& name, float x = 600, int goodsId = 0) {
    return dynamic_cast<FixedProp*>(DropElementSprite::getDropForPool(
        DropElementVO(name, x, kGround + 100, 0, 0, goodsId, 0, 0, 0.0f, "")));
  }
  // Drops the kind, collects it and lets it arrive.
  FixedProp* collected(const std::string& name, int goodsId = 0) {
    FixedProp* prop = dropKind(name, 300, goodsId);
    if (!prop)
      return nullptr;
    prop->setVy(0.0f);
    prop->geted();
    run(3.0f);
    return prop;
  }
  void exec(const std::string& sql) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
  }
  void onStage(int stoneDrop) {
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setSSDrop(stoneDrop);
    battle->setCrossInfo(stage.get());
  }
  engine::RefPtr<CrossInfo> stage;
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

TEST_F(FixedPropTest, AnAmmunitionPropFillsItsWeaponsRowAndTheGunHeldForIt) {
  constexpr int kPistol = 10;  // the character's gun of slot 1
  PlayerWeapons* saved = WeaponsDao::getInstance()->findPlayerWeaponsById(kPistol);
  ASSERT_NE(saved, nullptr);
  const int clip = saved->getGunInfo()->getClip();
  ASSERT_GT(clip, 0);
  BaseGunSprite* gun = role->getGunbyId(kPistol);
  ASSERT_NE(gun, nullptr);
  const engine::RefPtr<BuffHelper> buffs(BuffHelper::create());
  role->setBuffHelper(buffs.get());
  struct Case {
    int clipBuff, reserveBuff;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 3}}) {
    SCOPED_TRACE(c.clipBuff);
    buffs->deleteAllBuff();
    buffs->addBuff(WeaponBullets::kClipBuff, c.clipBuff);
    buffs->addBuff(WeaponBullets::kReserveBuff, c.reserveBuff);
    saved->setBulletNum(0);                   // room below the reserve's cap
    gun->getPlayerWeapon()->setBulletNum(0);  // the gun's copy of the row, too
    const int heldBefore = gun->getBulletNum();
    testing_support::LogCapture quiet;  // the package lacks the prop's armature
    ASSERT_NE(collected("BulletProp", kPistol), nullptr);
    const int brought = clip + c.clipBuff + c.reserveBuff;
    EXPECT_EQ(WeaponsDao::getInstance()->findPlayerWeaponsById(kPistol)->getBulletNum(), brought);
    EXPECT_EQ(gun->getBulletNum(), heldBefore + brought + clip);
  }
}

TEST_F(FixedPropTest, AStonePropGrantsTheStoneItsStageRollsAndNamesIt) {
  struct Case {
    int stoneDrop;
    int leastLevel, mostLevel;  // 1 to 4 times the stage's drop of first stones, fused upward
  };
  const Case cases[] = {{0, 0, 0}, {-2, 0, 0}, {1, 0, 1}, {3, 1, 2}};
  GoodsDao* goods = GoodsDao::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stoneDrop);
    onStage(c.stoneDrop);
    testing_support::LogCapture quiet;  // the package lacks the prop's armature
    FixedProp* prop = dropKind("StrengThenProp", 300);
    ASSERT_NE(prop, nullptr);
    const int level = prop->getGrantedGoodsId() - GoodsDao::kFirstStone;
    EXPECT_GE(level, c.leastLevel);
    EXPECT_LE(level, c.mostLevel);
    ASSERT_GE(prop->getGrantedCount(), 1);
    const int before = goods->getPlayerPropsNumById(prop->getGrantedGoodsId());
    prop->setVy(0.0f);
    prop->geted();
    EXPECT_NE(prop->getName().find('|'), std::string::npos) << prop->getName();
    run(3.0f);
    EXPECT_EQ(goods->getPlayerPropsNumById(prop->getGrantedGoodsId()),
              before + prop->getGrantedCount());
  }
}

TEST_F(FixedPropTest, RareSoulsAndWingmanChipsShowOnlyWhenThePlayerMayHaveThem) {
  SwitchsInfo* wingmanChips = SwitchsInfoFinder::byId(100).record();
  ASSERT_NE(wingmanChips, nullptr);
  wingmanChips->setSwitchs("0");
  struct Case {
    std::vector<std::string> names;
    std::function<void()> allow;  // what lets the player have them; empty: always allowed
  };
  const Case cases[] = {
      {{"Jinghun1Prop"}, nullptr},
      {{"Jinghun2Prop", "Jinghun4Prop"},
       [] { (void)GoodsDao::getInstance()->addGoods(1120, 1, false); }},  // a skin of 1120 to 1129
      {{"WingmanChipProp"}, [wingmanChips] { wingmanChips->setSwitchs("1"); }},
  };
  for (const Case& c : cases) {
    for (const std::string& name : c.names) {
      SCOPED_TRACE(name);
      testing_support::LogCapture quiet;  // the package lacks their armatures
      FixedProp* prop = dropKind(name, 300);
      ASSERT_NE(prop, nullptr);
      EXPECT_EQ(prop->isVisible(), !c.allow);
      EXPECT_EQ(prop->getPosition().x, c.allow ? -10000.0f : 300.0f);
    }
    if (!c.allow)
      continue;
    c.allow();
    for (const std::string& name : c.names) {
      SCOPED_TRACE(name + " allowed");
      testing_support::LogCapture quiet;
      FixedProp* prop = dropKind(name, 300);
      ASSERT_NE(prop, nullptr);
      EXPECT_TRUE(prop->isVisible());
      EXPECT_EQ(prop->getPosition().x, 300.0f);
    }
  }
}

TEST_F(FixedPropTest, DiamondsAndWingmanChipsTakeTheirTipsWhenDropped) {
  exec(
      "INSERT INTO NavicatDictionaryInfo (id, des, key, value) VALUES "
      "(9901, 'diamond tips', 'ZUANSHI', 'Diamonds!')");
  exec(
      "INSERT INTO GoodsDropInfo (id, type, goosId, getingTips, weight, dropName) VALUES "
      "(9902, 99, 7, 'A wingman chip', 0, 'WingmanChipProp')");
  struct Case {
    const char* name;
    const char* tips;
  };
  for (const Case& c :
       {Case{"DiamondProp", "Diamonds!"}, Case{"WingmanChipProp", "A wingman chip"}}) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture quiet;  // the package lacks their armatures
    FixedProp* prop = dropKind(c.name, 300);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->getName(), c.tips);
  }
}

TEST_F(FixedPropTest, EachKindPlaysItsMovementWhenDropped) {
  onStage(3);  // stones of level 1 or 2
  struct Case {
    const char* name;
    int goodsId;
    const char* movement;  // empty: the stone's level names it
    float speed;
  };
  const Case cases[] = {
      {"Jinghun1Prop", 0, "wait", 0.2f}, {"Jinghun2Prop", 0, "wait", 0.2f},
      {"Jinghun4Prop", 0, "wait", 0.2f}, {"WingmanChipProp", 0, "wait", 0.2f},
      {"BulletProp", 10, "sq_10", 1.0f}, {"BulletProp", 110, "jq_110", 1.0f},
      {"StrengThenProp", 0, "", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.goodsId));
    FixedProp* prop = dropKind(c.name, 300, c.goodsId);
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(prop->getArmatureDisplay(), nullptr);
    const engine::ArmatureAnimation* animation = prop->getArmatureDisplay()->getAnimation();
    const std::string stone =
        "stone_" + std::to_string(prop->getGrantedGoodsId() - GoodsDao::kFirstStone);
    EXPECT_EQ(animation->getCurrentMovementID(), *c.movement ? c.movement : stone);
    EXPECT_FLOAT_EQ(animation->getSpeedScale(), c.speed);
  }
}

}  // namespace
