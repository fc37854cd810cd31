// The skin service over the sample package: the skin a fresh save wears, the maxima and buffs of
// a worn skin, level and quality changes (and a refused save), prices, the badge checks and the
// trait texts.
#include "Service/Game/UserSkinService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/UserSkinDao.h"
#include "Model/Config/UserSkinGunInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "support/TestEnvironment.h"

namespace {

// Any language but 1 reads the English texts.
constexpr int kEnglish = 2;

class UserSkinServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { LanguageService::getInstance()->setLanguage(kEnglish); }
  void TearDown() override {
    LanguageService::getInstance()->setLanguage(LanguageService::kInitialLanguage);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // The save row of the skin's family (row 1 holds family 1110, row 2 family 1120 on a fresh
  // save), moved to the skin at that level and state and saved.
  UserSkin* rowAs(int skinId, int level, int state) {
    UserSkin* row = nullptr;
    for (ModelBase* record : service->getAllSkin()) {
      auto* skin = static_cast<UserSkin*>(record);
      if (skin->getUserSkinId() / 10 == skinId / 10)
        row = skin;
    }
    EXPECT_NE(row, nullptr) << skinId;
    if (!row)
      return nullptr;
    row->setUserSkinId(skinId);
    row->setLevel(level);
    row->setState(state);
    EXPECT_TRUE(UserSkinDao::getInstance()->saveUserSkin(row));
    return row;
  }

  UserSkinService* service = UserSkinService::getInstance();
};

TEST_F(UserSkinServiceTest, AFreshSaveWearsSkin1110AtLevel0) {
  EXPECT_EQ(service->getUsingSkinId(), 1110);
  EXPECT_EQ(economy_test::saveInt("SELECT value FROM NavicatDictionary WHERE key = "
                                  "'usingUserSkinId'"),
            1110)
      << "the skin worn is stored";
  EXPECT_EQ(service->getUsingSkinLevel(), 0);
  EXPECT_EQ(service->getMaxHp(), 1000);
  EXPECT_EQ(service->getMaxArmor(), 110) << "armour 100 raised by the 10 % of its first trait";
  EXPECT_EQ(service->getMaxGrenadeDamage(), 200);
  BuffHelper* buffs = service->getBuffHelper();
  EXPECT_EQ(buffs->getBuffValue(UserSkinService::kArmorBuff), 10);
  EXPECT_EQ(buffs->getBuffValue(41), 50) << "a hidden trait still gives its buff";
  EXPECT_EQ(buffs->getBuffValue(1), 0) << "the trait of skin 1111 is above the worn id";
}

// Wearing a skin renews its buffs and maxima from its traits and level, and tells the observers
// the old skin and then the new one.
TEST_F(UserSkinServiceTest, WearingASkinSetsItsMaximaAndBuffs) {
  struct Case {
    int skinId;
    int level;
    int armor;
    int hp;
    int grenade;
    int attackBuff;
  };
  const Case cases[] = {
      {1120, 0, 60, 1100, 260, 0},    // armour 50 and buff 5 of 20
      {1120, 2, 89, 1320, 312, 0},    // armour 70 and buff 5 of 28: 89.6
      {1121, 0, 168, 1300, 300, 15},  // armour 140 and buff 5 of 20; the 1121 trait applies
      {1111, 3, 180, 1560, 312, 11},  // armour 156 and buff 5 of 10 + 2 x 3: 180.96
  };
  for (const Case& c : cases) {
    rowAs(c.skinId, c.level, 1);
    std::vector<int> posted;
    engine::RefPtr<engine::Node> watcher = engine::Node::create();
    engine::NotificationCenter::getInstance()->addObserver(
        watcher.get(),
        [&posted](engine::Ref* event) { posted.push_back(IdNotification::idOf(event, -1)); },
        "skin_update", nullptr);
    const int previous = service->getUsingSkinId();
    service->useSkin(c.skinId);
    engine::NotificationCenter::getInstance()->removeObserver(watcher.get(), "skin_update");
    EXPECT_EQ(posted, (std::vector<int>{previous, c.skinId})) << c.skinId;
    EXPECT_EQ(service->getUsingSkinLevel(), c.level) << c.skinId;
    EXPECT_EQ(service->getMaxArmor(), c.armor) << c.skinId;
    EXPECT_EQ(service->getMaxHp(), c.hp) << c.skinId;
    EXPECT_EQ(service->getMaxGrenadeDamage(), c.grenade) << c.skinId;
    EXPECT_EQ(service->getBuffHelper()->getBuffValue(1), c.attackBuff) << c.skinId;
    EXPECT_EQ(service->getArmor(c.skinId, c.level), c.armor) << c.skinId;
    EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("usingUserSkinId"), c.skinId);
  }
}

TEST_F(UserSkinServiceTest, UpLevelStopsAtFive) {
  struct Case {
    int level;
    bool toMax;
    bool answer;
    int after;
  };
  const Case cases[] = {
      {5, false, false, 5}, {5, true, false, 5}, {2, true, true, 5},
      {2, false, true, 3},  {4, false, true, 5}, {0, false, true, 1},
  };
  for (const Case& c : cases) {
    UserSkin* row = rowAs(1120, c.level, 1);
    EXPECT_EQ(service->upLevel(row, c.toMax), c.answer) << c.level << " " << c.toMax;
    EXPECT_EQ(row->getLevel(), c.after);
    EXPECT_EQ(UserSkinDao::getInstance()->findUserSkin(1120)->getLevel(), c.after);
  }
  EXPECT_FALSE(service->upLevel(nullptr, true));
}

TEST_F(UserSkinServiceTest, LevelAndQualityOfTheWornSkinAreWornAtOnce) {
  UserSkin* worn = service->getUserSkinState(1110);
  ASSERT_TRUE(service->upLevel(worn, false));
  EXPECT_EQ(service->getUsingSkinLevel(), 1);
  EXPECT_EQ(service->getMaxHp(), 1100);

  ASSERT_TRUE(service->upQuality(worn));
  EXPECT_EQ(worn->getUserSkinId(), 1111);
  EXPECT_EQ(worn->getLevel(), 0);
  EXPECT_EQ(service->getUsingSkinId(), 1111);
  EXPECT_EQ(service->getMaxHp(), 1200);
  EXPECT_EQ(service->getBuffHelper()->getBuffValue(1), 10);
  EXPECT_EQ(UserSkinDao::getInstance()->findUserSkin(1111), worn);
}

TEST_F(UserSkinServiceTest, UpQualityNeedsANextQuality) {
  struct Case {
    int skinId;
    bool answer;
    int after;
  };
  const Case cases[] = {{1124, false, 1124}, {1114, false, 1114}, {1122, true, 1123}};
  for (const Case& c : cases) {
    UserSkin* row = rowAs(c.skinId, 5, 1);
    EXPECT_EQ(service->upQuality(row), c.answer) << c.skinId;
    EXPECT_EQ(row->getUserSkinId(), c.after) << c.skinId;
    EXPECT_EQ(row->getLevel(), c.answer ? 0 : 5) << c.skinId;
  }
  EXPECT_EQ(service->getUsingSkinId(), 1110) << "a skin not worn is not put on";
}

TEST_F(UserSkinServiceTest, ARefusedSaveChangesNoRow) {
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("is not saved");
  UserSkin* worn = service->getUserSkinState(1110);
  write_fixtures::refuseWrites("UserSkin");
  EXPECT_FALSE(service->upLevel(worn, true));
  EXPECT_FALSE(service->upQuality(worn));
  write_fixtures::allowWrites("UserSkin");
  EXPECT_EQ(worn->getUserSkinId(), 1110);
  EXPECT_EQ(worn->getLevel(), 0);
  EXPECT_EQ(service->getMaxHp(), 1000);
}

TEST_F(UserSkinServiceTest, TheNextLevelPrice) {
  struct Case {
    int skinId;
    int level;
    int price;
  };
  const Case cases[] = {
      {1110, 0, 500},    // the base price alone
      {1110, 2, 3500},   // 1500 x 2 + 500
      {1110, 5, 15500},  // 3000 x 5 + 500
      {1112, 0, 1200},   // 1250 cut to hundreds
      {1112, 1, 2400},   // 1000 x 1 x 1.2 + 1250 = 2450
      {1121, 3, 7600},   // 2000 x 3 x 1.1 + 1000
  };
  for (const Case& c : cases) {
    rowAs(c.skinId, c.level, 1);
    EXPECT_EQ(service->getUserSkinStar(c.skinId), c.price) << c.skinId << " at " << c.level;
  }
}

TEST_F(UserSkinServiceTest, BadgeChecks) {
  UserSkin* first = service->getUserSkinState(1110);
  UserSkin* second = service->getUserSkinState(1120);
  EXPECT_TRUE(service->isCanBuySkin(nullptr)) << "1120 is locked and costs 600 of 1000 diamonds";
  EXPECT_TRUE(service->isCanBuySkin(second));
  EXPECT_FALSE(service->isCanBuySkin(first)) << "owned";
  EXPECT_TRUE(service->isCanUpgradeSkin(first)) << "500 of 1000 gold";
  EXPECT_FALSE(service->isCanUpgradeSkin(second)) << "locked";
  EXPECT_FALSE(service->isOwnSomeSkin());
  EXPECT_TRUE(service->isShowSkinTipsExceptBuy());
  service->setShowTipsExceptBuy(111, false);
  EXPECT_FALSE(service->isShowTipsExceptBuy(first));
  EXPECT_FALSE(service->isShowSkinTipsExceptBuy());
  service->setShowTipsExceptBuy(111, true);

  rowAs(1110, 2, 1);
  EXPECT_FALSE(service->isCanUpgradeSkin(first)) << "3500 gold";
  rowAs(1110, 5, 1);
  EXPECT_FALSE(service->isCanUpgradeSkin(first)) << "level 5";
  EXPECT_FALSE(service->isCanStrengthenSkin(first)) << "no souls";
  ASSERT_TRUE(GoodsDao::getInstance()->changePlayerProps(1191, 10, true).saved);
  EXPECT_TRUE(service->isCanStrengthenSkin(first));
  EXPECT_TRUE(service->isCanStrengthenSkin(nullptr));
  EXPECT_TRUE(service->isShowSkinTipsExceptBuy());
  rowAs(1114, 5, 1);
  EXPECT_FALSE(service->isCanStrengthenSkin(first)) << "the last quality";

  rowAs(1120, 0, 1);
  EXPECT_TRUE(service->isOwnSomeSkin());
}

TEST_F(UserSkinServiceTest, AllSkinsLevelledUpOver) {
  struct Case {
    int firstLevel;
    int secondId;
    int secondState;
    bool over;
  };
  const Case cases[] = {
      {5, 1124, 1, true},
      {4, 1124, 1, false},
      {5, 1123, 1, false},
      {5, 1124, 0, false},
  };
  EXPECT_FALSE(service->isAllSkinLevelUpOver());
  // The cases turn on the first two families; the others are over.
  for (int skinId : {1134, 1144, 1154, 1164}) rowAs(skinId, 5, 1);
  for (const Case& c : cases) {
    rowAs(1114, c.firstLevel, 1);
    rowAs(c.secondId, 5, c.secondState);
    EXPECT_EQ(service->isAllSkinLevelUpOver(), c.over)
        << c.firstLevel << " " << c.secondId << " " << c.secondState;
  }
}

// The n-th shown trait takes level 5 below the quality step, the skin's level at it and 0
// above; a trait without a value shows its text unchanged; hidden traits are left out.
TEST_F(UserSkinServiceTest, TraitTexts) {
  struct Case {
    int skinId;
    int level;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1112,
       3,
       {"Armour +20%", "Attack +12%", "Grenade damage +32%", "Health +100", "Immune to poison"}},
      {1110,
       4,
       {"Armour +18%", "Attack +10%", "Grenade damage +20%", "Health +100", "Immune to poison"}},
      {1114,
       2,
       {"Armour +20%", "Attack +12%", "Grenade damage +40%", "Health +202", "Immune to poison"}},
      {1120, 1, {"Armour +24%", "Grenade damage +30%", "Attack +15%"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(service->getSkinCharacter(c.skinId, c.level), c.lines) << c.skinId;
    EXPECT_EQ(service->getSkinCharacterAll(rowAs(c.skinId, c.level, 1)), c.lines) << c.skinId;
  }
}

TEST_F(UserSkinServiceTest, GunLooksBySkinArt) {
  UserSkinGunInfo* worn = service->getUsingGunInfo(10);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->getId(), 1);
  UserSkinGunInfo* other = service->getSkinGunInfo(110, 1120);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getId(), 4);
  EXPECT_EQ(service->getSkinGunInfo(999, 1110), nullptr);
}

// The service posts "skin_update" while it is first made (it wears the saved skin); a listener
// that asks for the service then gets the one being made, instead of never returning.
TEST(UserSkinServiceStartTest, AListenerOfTheFirstSkinUpdateGetsTheServiceBeingMade) {
  engine::RefPtr<engine::Node> listener = engine::Node::create();
  UserSkinService* seen = nullptr;
  int calls = 0;
  engine::NotificationCenter::getInstance()->addObserver(
      listener.get(),
      [&](engine::Ref*) {
        ++calls;
        seen = UserSkinService::getInstance();
      },
      "skin_update", nullptr);
  UserSkinService* service = UserSkinService::getInstance();
  engine::NotificationCenter::getInstance()->removeObserver(listener.get(), "skin_update");
  EXPECT_GE(calls, 1);
  EXPECT_EQ(seen, service);
}

// A save that names its skin wears that one at the start.
TEST(UserSkinServiceStartTest, AStartWearsTheSavedSkin) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1120, "usingUserSkinId", true));

  EXPECT_EQ(UserSkinService::getInstance()->getUsingSkinId(), 1120);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("usingUserSkinId"), 1120);
}

}  // namespace
