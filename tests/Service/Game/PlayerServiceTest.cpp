// The player's economy: spend checks and their messages, balances that never go below 0 with
// their analytics, the equipment slot keys and the wingman slot's notifications, and power.
#include "Service/Game/PlayerService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "Dao/DictionaryDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/IdNotification.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestEnvironment.h"

namespace {

class PlayerServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    MessagePresenter::registerPresenter(ToastPresenter::getInstance());
    engine::jni::JniHelper::getRecordingHost()->clearCalls();
  }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  PlayerService* player = PlayerService::getInstance();  // 1000 gold, 1000 diamonds
};

TEST_F(PlayerServiceTest, SpendChecksAndTheirMessages) {
  struct Case {
    bool gold;
    int amount;
    bool passes;
    const char* messageKey;
  };
  const Case cases[] = {
      {true, 1000, true, nullptr},        {true, -1000, true, nullptr},
      {true, 1001, false, "NEEDMONEY"},   {true, -1001, false, "NEEDMONEY"},
      {false, -1000, true, nullptr},      {false, 5000, true, nullptr},
      {false, -1001, false, "NEEDMEDAL"},
  };
  for (const Case& c : cases) {
    PopUpDialog::getInstance()->destroy();
    const bool passes =
        c.gold ? player->isThereEnoughMoney(c.amount, true) : player->isMoreDiamond(c.amount, true);
    EXPECT_EQ(passes, c.passes) << c.amount;
    const bool shown = PopUpDialog::getInstance()->getParent() != nullptr;
    EXPECT_EQ(shown, c.messageKey != nullptr) << c.amount;
    if (c.messageKey) {
      EXPECT_EQ(PopUpDialog::getInstance()->getText(),
                DictionaryDao::getInstance()->findInfoStringValue(c.messageKey));
    }
  }
}

TEST_F(PlayerServiceTest, BalancesStopAtZero) {
  EXPECT_TRUE(player->addMoney(-5000, true));
  EXPECT_EQ(player->getMoney(), 0);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("money"), 0);
  EXPECT_TRUE(player->addDiamond(-1500, true));
  EXPECT_EQ(player->getDiamond(), 0);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("cost_diamond"), 1500);
  EXPECT_TRUE(player->addMoney(0, true));
  const auto texts = engine::jni::JniHelper::getRecordingHost()->getCallTexts();
  ASSERT_EQ(texts.size(), 2u) << "a zero change is not reported";
  EXPECT_NE(texts[0].find("910001 5000 \"get_goods,1,,\""), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("910002 1500 \"get_goods,2,,\""), std::string::npos) << texts[1];
}

// A balance the save refuses is not taken: no analytics, no notification, the old balance in
// memory and in the file, and a later write does not carry the refused change.
TEST_F(PlayerServiceTest, ARefusedBalanceChangesNothing) {
  struct Case {
    const char* what;
    bool gold;
    int amount;
  };
  const Case cases[] = {{"gold gained", true, 250},
                        {"gold spent", true, -250},
                        {"diamonds gained", false, 250},
                        {"diamonds spent", false, -250}};
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("balance");
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const Case& c : cases) {
    const int before = c.gold ? player->getMoney() : player->getDiamond();
    const int tallyBefore = dictionary->findIntValue("cost_diamond");
    int posts = 0;
    engine::RefPtr<engine::Node> watcher = engine::Node::create();
    engine::NotificationCenter::getInstance()->addObserver(
        watcher.get(), [&posts](engine::Ref*) { ++posts; }, "update_diamond_gold", nullptr);
    engine::jni::JniHelper::getRecordingHost()->clearCalls();
    write_fixtures::refuseWrites("NavicatDictionary");
    const bool taken =
        c.gold ? player->addMoney(c.amount, true) : player->addDiamond(c.amount, true);
    write_fixtures::allowWrites("NavicatDictionary");
    EXPECT_FALSE(taken) << c.what;
    EXPECT_EQ(c.gold ? player->getMoney() : player->getDiamond(), before) << c.what;
    EXPECT_EQ(dictionary->findIntValue(c.gold ? "money" : "medal"), before) << c.what;
    EXPECT_EQ(dictionary->findIntValue("cost_diamond"), tallyBefore) << c.what;
    EXPECT_EQ(posts, 0) << c.what;
    EXPECT_TRUE(engine::jni::JniHelper::getRecordingHost()->getCallTexts().empty()) << c.what;
    ASSERT_TRUE(c.gold ? player->addMoney(1, true) : player->addDiamond(1, true));
    EXPECT_EQ(dictionary->findIntValue(c.gold ? "money" : "medal"), before + 1)
        << c.what << ": the refused change is not carried by the next write";
    engine::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
  }
}

TEST_F(PlayerServiceTest, ABattleSpendIsWrittenWithItsTallyAtTheCommit) {
  auto stored = [](const char* key) {
    return DataBaseService::getInstance()->findByAggregate(
        std::string("SELECT value FROM NavicatDictionary WHERE key = '") + key + "'", false, false);
  };
  GameService::getInstance()->startGame(false);
  EXPECT_TRUE(player->addDiamond(-300, false));
  EXPECT_EQ(player->getDiamond(), 700);
  EXPECT_EQ(stored("medal"), 1000);
  EXPECT_NE(stored("cost_diamond"), 300) << "the tally waits with the balance";
  ASSERT_TRUE(DataBaseService::getInstance()->commit());
  EXPECT_EQ(stored("medal"), 700);
  EXPECT_EQ(stored("cost_diamond"), 300);
}

TEST_F(PlayerServiceTest, EquipmentSlotsAreSaveKeys) {
  const std::pair<int, const char*> slots[] = {{0, "weaponIdKey1"},
                                               {1, "weaponIdKey2"},
                                               {2, "weaponIdKey3"},
                                               {3, "weaponIdKey4"},
                                               {6, "usingUserSkinId"}};
  for (const auto& [slot, key] : slots) {
    player->setEquipmentWeaponId(slot, 700 + slot);
    EXPECT_EQ(DictionaryDao::getInstance()->findIntValue(key), 700 + slot) << key;
    EXPECT_EQ(player->getEquipmentWeaponId(slot), 700 + slot);
  }
}

TEST_F(PlayerServiceTest, TheWingmanSlotTellsTheOldAndTheNewWingman) {
  std::vector<int> ids;
  engine::Node* target = engine::Node::create();
  engine::NotificationCenter::getInstance()->addObserver(
      target, [&ids](engine::Ref* object) { ids.push_back(IdNotification::idOf(object, -1)); },
      "wingman_update", nullptr);
  player->setEquipmentWeaponId(PlayerService::kWingmanSlot, 301);
  player->setEquipmentWingmanid(302);
  EXPECT_EQ(ids, (std::vector<int>{0, 301, 301, 302}));
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("Equipment_Wingman_ID"), 302);
  engine::NotificationCenter::getInstance()->removeAllObservers(target);
}

TEST_F(PlayerServiceTest, PowerIsZeroWithEmptySlotsAndGrowsWithAWeapon) {
  for (int slot = 0; slot <= 2; ++slot) player->setEquipmentWeaponId(slot, 0);
  EXPECT_EQ(player->getPower(false), 0);
  player->setEquipmentWeaponId(1, 10);
  const int hpTerm = static_cast<int>(UserSkinService::getInstance()->getMaxHp() * 1.5);
  const int expected = static_cast<int>(std::sqrt(double(player->getMaxDps()) * hpTerm) * 5.0);
  ASSERT_GT(expected, 0);
  EXPECT_EQ(player->getPower(true), expected);
  EXPECT_EQ(RankDao::getInstance()->findMyRankInfo()->getScore(), expected)
      << "the leaderboard score rises to the power";
}

}  // namespace
