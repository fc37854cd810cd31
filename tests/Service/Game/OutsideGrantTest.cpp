// Grants from outside the battle's play (a host reward, the goods of a purchase, a delivered
// order) while a battle holds the write queue: in the save file at once, a host reward in one
// commit, kept by a process killed before the battle's end; the battle's own loot keeps the
// queue.
#include "Service/Game/OutsideGrant.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Service/DataBase/ChildProcess.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using economy_test::saveInt;

constexpr const char* kHostReward = "1,500;2,50;3,2";  // gold, diamonds, grenades
constexpr int kGiftPackPayType = 1;                    // booked without diamonds

int storedValue(const char* key) {
  return saveInt(std::string("SELECT value FROM NavicatDictionary WHERE key = '") + key + "'");
}

int storedCount(int goodsId) {
  return saveInt("SELECT COALESCE((SELECT num FROM PlayerProps WHERE id = " +
                 std::to_string(goodsId) + "), 0)");
}

// What the save file holds of what the grants change, read past the record cache.
struct Stored {
  static Stored now() {
    return {storedValue("money"), storedValue("medal"), storedCount(GoodsDao::kGrenade),
            storedCount(GoodsDao::kBloodBag)};
  }
  int gold;
  int diamonds;
  int grenades;
  int bloodBags;
};

GameService* game() {
  return GameService::getInstance();
}

void startBattle() {
  game()->startGame(false);
  game()->dataLoaded(1.0f);
}

// The battle's own loot: a blood bag picked up, queued for the battle's end.
void pickUpLoot() {
  GoodsDao::getInstance()->addGoods(GoodsDao::kBloodBag, 1, false);
}

class OutsideGrantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    JniService::payType = -1;
    JniService::showed = false;
  }
  void TearDown() override {
    JniService::successFc = JniService::failFc = nullptr;
    if (game()->getGameing())
      game()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
  }
};

TEST_F(OutsideGrantTest, AGrantDuringABattleIsInTheFileAtOnceAndTheLootWaits) {
  struct Case {
    const char* what;
    bool paused;
    std::function<void()> grant;
    Stored gained;
  };
  const Case cases[] = {
      {"a host reward", false, [] { JniService::receiveReward(kHostReward); }, {500, 50, 2, 0}},
      {"the goods of a purchase",
       false,
       [] {
         ASSERT_TRUE(JniService::toPay(
             3, kGiftPackPayType,
             [] { GoodsDao::getInstance()->addGoods(GoodsDao::kGrenade, 2, false); }, nullptr));
         JniService::callSuccessFc();
       },
       {0, 0, 2, 0}},
      // Order 150 is the gift bag of 20000 gold, 100 diamonds and 5 grenades.
      {"an order delivered in a pause",
       true,
       [] { EXPECT_EQ(PlayerService::getInstance()->reorder("150"), 1); },
       {20000, 100, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startBattle();
    ASSERT_TRUE(game()->getGameing());
    if (c.paused)
      game()->setPause(true, true);
    pickUpLoot();
    const Stored before = Stored::now();
    c.grant();
    const Stored after = Stored::now();
    EXPECT_EQ(after.gold - before.gold, c.gained.gold);
    EXPECT_EQ(after.diamonds - before.diamonds, c.gained.diamonds);
    EXPECT_EQ(after.grenades - before.grenades, c.gained.grenades);
    // In a pause a gain of gold advances the gold achievements, whose save commits the queue.
    if (!c.paused) {
      EXPECT_EQ(after.bloodBags, before.bloodBags) << "the loot waits for the battle's end";
    }
    game()->destroy(true);
    EXPECT_EQ(Stored::now().bloodBags, before.bloodBags + 1) << "the battle's end saves the loot";
  }
}

TEST_F(OutsideGrantTest, AHostRewardReachesTheFileInOneCommit) {
  startBattle();
  write_fixtures::SaveCommitCounter counter;
  JniService::receiveReward(kHostReward);
  EXPECT_EQ(counter.commits(), 1);
}

TEST_F(OutsideGrantTest, AHostRewardInABattleIsKeptByAProcessKilledBeforeTheBattleEnds) {
  const Stored before = Stored::now();
  DataBaseService* db = DataBaseService::getInstance();
  ASSERT_TRUE(db->closeData());
  const child_process::Ending ending = child_process::run([] {
    if (!DataBaseService::getInstance()->openData())
      return 1;
    startBattle();
    pickUpLoot();
    JniService::receiveReward(kHostReward);
    std::raise(SIGKILL);
    return 0;
  });
  ASSERT_TRUE(ending.killedBy(SIGKILL));
  ASSERT_TRUE(db->openData());
  const Stored after = Stored::now();
  EXPECT_EQ(after.gold - before.gold, 500);
  EXPECT_EQ(after.diamonds - before.diamonds, 50);
  EXPECT_EQ(after.grenades - before.grenades, 2);
  EXPECT_EQ(after.bloodBags, before.bloodBags) << "the battle's loot went with the battle";
}

}  // namespace
