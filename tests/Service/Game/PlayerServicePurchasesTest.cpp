// Purchase fulfilment: the booking of a purchase the game started, the delivered order texts and
// the purchase kinds they name, the texts that are no order, the orders that wait during a
// battle and their retry, the orders that match no purchase kind, and an order granted exactly
// once across a crash.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/PayInfoDao.h"
#include "Dao/UserSkinDao.h"
#include "Model/Config/CardInfo.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/ChildProcess.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "Service/Game/OrderRetryTimer.h"
#include "Service/Game/PendingOrders.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace {

using Orders = std::vector<std::string>;

constexpr int kGrenades = 3;
constexpr int kDiamondPackOfOrder300 = 6;  // the shop offer of purchase kind 300
constexpr int kPayTypeOfOrder300 = 6;
constexpr int kLastPayType = 21;

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

std::string waiting() {
  return dictionary()->findStringValue(PendingOrders::kWaitingKey);
}

// The list as the save file holds it, past the record cache: what a restarted game reads.
Orders savedOrders(const char* key) {
  const testing_support::FirstText saved =
      testing_support::queryFirstText(DataBaseService::getInstance()->getConnet(false),
                                      "SELECT value FROM NavicatDictionary WHERE key = ?", {key});
  EXPECT_TRUE(saved.hasRow) << key << saved.error;
  return PendingOrders::split(saved.text);
}

int packDiamonds(int shopId) {
  ShopInfo* shop = PayInfoDao::getInstance()->getShopInfoById(shopId);
  return shop->getMoreAdd() + shop->getUsenum();
}

// What the player holds that an order can change.
struct Holdings {
  static Holdings now() {
    PlayerService* player = PlayerService::getInstance();
    return {player->getMoney(), player->getDiamond(),
            GoodsDao::getInstance()->getPlayerPropsNumById(kGrenades),
            UserSkinDao::getInstance()->findUserSkin(1110)->getLevel(),
            UserSkinDao::getInstance()->findUserSkin(1120)->getLevel()};
  }
  int gold;
  int diamonds;
  int grenades;
  int skin1110Level;
  int skin1120Level;
};

// What every grant books, whatever it grants: the money spent and the count of its pay type.
struct Bookings {
  static Bookings now() {
    int counted = 0;
    for (int payType = 0; payType <= kLastPayType; ++payType)
      counted += PayInfoDao::getInstance()->getPayNum(payType);
    return {dictionary()->findFloatValue("today_cost_rmb"), counted};
  }
  float spent;
  int payCounts;
};

class PlayerServicePurchasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    ASSERT_TRUE(dictionary()->setValue(std::string(), PendingOrders::kWaitingKey, true));
    ASSERT_TRUE(dictionary()->setValue(std::string(), PendingOrders::kUnresolvedKey, true));
    OrderRetryTimer::stop();
  }
  void TearDown() override {
    if (GameService::getInstance()->getGameing())
      GameService::getInstance()->destroy(true);
    OrderRetryTimer::stop();
    engine::AutoreleasePool::getInstance()->clear();
  }

  PlayerService* player = PlayerService::getInstance();
};

TEST_F(PlayerServicePurchasesTest, EachOrderTextGrantsThePurchaseKindItNames) {
  struct Case {
    const char* order;
    int payType;  // of the purchase kind the text names
    int gold;
    int diamonds;
    int grenades;
    int skin1120Level;  // -1: unchanged
  };
  const Case cases[] = {
      // 150 names kind 25 with the gift key 150: the offer's bag of gold, diamonds, grenades.
      {"150", 1, 20000, 100, 5, -1},
      // 300 is kind 300 itself, a diamond pack.
      {"300", 6, 0, packDiamonds(kDiamondPackOfOrder300), 0, -1},
      // 399 names kind 26 (an upgrade) with the gift key 399: 2000 gold and the skin family
      // 112 raised to level 5, the other skins left alone.
      {"399", 17, 2000, 0, 0, 5},
      // 7 is kind 7 itself, the month card of pay type 16: its gain at once.
      {"7", 16, 0, PayInfoDao::getInstance()->getCardInfo(16)->getGainNum(), 0, -1},
  };
  for (const Case& c : cases) {
    const Holdings before = Holdings::now();
    const int counted = PayInfoDao::getInstance()->getPayNum(c.payType);
    const float spent = dictionary()->findFloatValue("today_cost_rmb");
    EXPECT_EQ(player->reorder(c.order), 1) << c.order;
    const Holdings after = Holdings::now();
    EXPECT_EQ(after.gold - before.gold, c.gold) << c.order;
    EXPECT_EQ(after.diamonds - before.diamonds, c.diamonds) << c.order;
    EXPECT_EQ(after.grenades - before.grenades, c.grenades) << c.order;
    EXPECT_EQ(after.skin1110Level, before.skin1110Level) << c.order;
    EXPECT_EQ(after.skin1120Level, c.skin1120Level < 0 ? before.skin1120Level : c.skin1120Level)
        << c.order;
    EXPECT_EQ(PayInfoDao::getInstance()->getPayNum(c.payType), counted + 1) << c.order;
    EXPECT_GT(dictionary()->findFloatValue("today_cost_rmb"), spent) << c.order;
    EXPECT_EQ(PendingOrders::read(PendingOrders::kDeliveredKey).back(), c.order);
  }
}

TEST_F(PlayerServicePurchasesTest, AnOrderOfNoPurchaseKindIsSetAsideAndDoesNotBlockTheOthers) {
  const Holdings before = Holdings::now();
  EXPECT_EQ(player->reorder("424242"), 0);
  EXPECT_EQ(Holdings::now().gold, before.gold);
  EXPECT_EQ(dictionary()->findStringValue(PendingOrders::kUnresolvedKey), "424242");

  player->saveBuyOrder("0");  // no purchase kind
  player->saveBuyOrder("150");
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "150") << "the unresolved head is moved aside";
  EXPECT_EQ(dictionary()->findStringValue(PendingOrders::kUnresolvedKey), "424242,0");
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "");
  EXPECT_EQ(Holdings::now().gold - before.gold, 20000);
}

// Texts that once read as an order, or as several ("1,1" as the diamond pack 1 twice, "5,,6" as
// the packs 5 and 6, "12abc" as the gift chain 12, " 101" as the gift 101), or as no purchase
// kind: none is granted, on delivery or by a retry, in a battle or outside it, now or after a
// restart; each is kept aside whole, and the order that waited before them is left alone.
TEST_F(PlayerServicePurchasesTest, ATextThatIsNoOrderIsNeverGrantedAndIsKeptAsideWhole) {
  const Orders texts = {"1,1", "5,,6",  ",",  "",   "99999999999", "2147483648",
                        "abc", "12abc", "-5", "+5", " 101",        "101 "};
  player->saveBuyOrder("150");
  const Holdings held = Holdings::now();
  const Bookings booked = Bookings::now();
  Orders setAside;
  auto deliverEach = [&](const char* when) {
    for (const std::string& text : texts) {
      EXPECT_EQ(player->reorder(text), 0) << when << ": \"" << text << '"';
      setAside.push_back(text);
      EXPECT_EQ(PendingOrders::read(PendingOrders::kUnresolvedKey), setAside) << when;
      EXPECT_EQ(PendingOrders::read(PendingOrders::kWaitingKey), Orders{"150"}) << when;
    }
  };
  deliverEach("outside a battle");
  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  ASSERT_TRUE(GameService::getInstance()->getGameing());
  deliverEach("during a battle");
  GameService::getInstance()->destroy(true);
  EXPECT_EQ(Holdings::now().diamonds, held.diamonds);
  EXPECT_EQ(Bookings::now().payCounts, booked.payCounts);

  for (size_t retry = 0; retry < texts.size(); ++retry) player->checkBuyOrder();
  EXPECT_EQ(waiting(), "");
  EXPECT_FALSE(OrderRetryTimer::isRunning());
  EXPECT_EQ(Holdings::now().gold - held.gold, 20000) << "150 alone is granted, once";
  EXPECT_EQ(Holdings::now().diamonds - held.diamonds, 100);
  EXPECT_EQ(Bookings::now().payCounts - booked.payCounts, 1);
  EXPECT_FLOAT_EQ(Bookings::now().spent - booked.spent,
                  PayInfoDao::getInstance()->getPayInfoById(25)->getPrice());

  EXPECT_EQ(savedOrders(PendingOrders::kWaitingKey), Orders{});
  EXPECT_EQ(savedOrders(PendingOrders::kUnresolvedKey), setAside);
  EXPECT_EQ(savedOrders(PendingOrders::kDeliveredKey).back(), "150");
  player->init();
  player->checkBuyOrder();
  EXPECT_EQ(Bookings::now().payCounts - booked.payCounts, 1) << "nothing is granted after it";
}

// An older save's waiting list is a plain text of orders joined with ",".
TEST_F(PlayerServicePurchasesTest, AWaitingListOfAnOlderSaveIsRetriedOrderByOrder) {
  ASSERT_TRUE(dictionary()->setValue(std::string("5,12abc,,6"), PendingOrders::kWaitingKey, true));
  PayInfoDao* pays = PayInfoDao::getInstance();
  const int firstPacks = pays->getPayNum(20);   // purchase kind 5
  const int secondPacks = pays->getPayNum(21);  // purchase kind 6
  const int chains = pays->getPayNum(1);        // purchase kind 12
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "12abc,6");
  EXPECT_EQ(pays->getPayNum(20), firstPacks + 1);
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "6");
  EXPECT_EQ(dictionary()->findStringValue(PendingOrders::kUnresolvedKey), "12abc");
  EXPECT_EQ(pays->getPayNum(1), chains) << "the text that is no order is never granted";
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "");
  EXPECT_EQ(pays->getPayNum(21), secondPacks + 1);
}

// Runs its step where a grant shows its goods: after the grant's writes, before it commits.
class GoodsShownPresenter : public GoodsPresenter {
 public:
  explicit GoodsShownPresenter(void (*step)()) : step_(step) {}
  void presentGoods(int, int) override { step_(); }
  void presentWeapon(int, int) override {}
  void presentWingman(int) override {}

 private:
  void (*step_)();
};

// Has another order arrive while a grant shows its goods.
void arriveAnotherOrder() {
  PlayerService::getInstance()->saveBuyOrder("150");
}

TEST_F(PlayerServicePurchasesTest, AGrantRemovesItsOwnWaitingEntryWhateverArrivesMeanwhile) {
  struct Case {
    const char* name;
    bool waitingBefore;  // retried from the waiting orders, or delivered by the Java side
  };
  for (const Case& c : {Case{"retried", true}, Case{"delivered", false}}) {
    ASSERT_TRUE(dictionary()->setValue(std::string(), PendingOrders::kWaitingKey, true));
    const Holdings before = Holdings::now();
    const int counted = PayInfoDao::getInstance()->getPayNum(kPayTypeOfOrder300);
    if (c.waitingBefore)
      player->saveBuyOrder("300");
    GoodsShownPresenter arriving(arriveAnotherOrder);
    GoodsPresenter::registerPresenter(&arriving);
    if (c.waitingBefore)
      player->checkBuyOrder();
    else
      EXPECT_EQ(player->reorder("300"), 1) << c.name;
    GoodsPresenter::registerPresenter(nullptr);
    EXPECT_EQ(PendingOrders::read(PendingOrders::kWaitingKey), Orders{"150"}) << c.name;

    player->checkBuyOrder();
    player->checkBuyOrder();
    EXPECT_EQ(waiting(), "") << c.name;
    EXPECT_EQ(PayInfoDao::getInstance()->getPayNum(kPayTypeOfOrder300), counted + 1) << c.name;
    EXPECT_EQ(Holdings::now().diamonds - before.diamonds,
              packDiamonds(kDiamondPackOfOrder300) + 100)
        << c.name << ": the pack once, and the 100 diamonds of 150";
  }
}

TEST_F(PlayerServicePurchasesTest, AnOrderDuringAnUnpausedBattleWaitsAndIsGrantedAfter) {
  const Holdings before = Holdings::now();
  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  ASSERT_TRUE(GameService::getInstance()->getGameing());
  EXPECT_EQ(player->reorder("150"), 0);
  EXPECT_EQ(waiting(), "150");
  EXPECT_TRUE(OrderRetryTimer::isRunning());
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "150") << "nothing is retried while the battle runs";
  EXPECT_EQ(Holdings::now().grenades, before.grenades);

  GameService::getInstance()->destroy(true);
  engine::Director::getInstance()->getScheduler()->update(OrderRetryTimer::kIntervalSeconds);
  EXPECT_EQ(waiting(), "");
  EXPECT_EQ(Holdings::now().grenades - before.grenades, 5);
  EXPECT_FALSE(OrderRetryTimer::isRunning()) << "the retry stops once nothing waits";
}

TEST_F(PlayerServicePurchasesTest, TwoWaitingOrdersAreRetriedOneAtATimeInArrivalOrder) {
  const Holdings before = Holdings::now();
  player->saveBuyOrder("101");
  player->saveBuyOrder("302");
  EXPECT_EQ(waiting(), "101,302");
  player->checkBuyOrder();
  EXPECT_EQ(waiting(), "302");
  EXPECT_EQ(Holdings::now().grenades - before.grenades, 5) << "101 is the gift bag";
  EXPECT_TRUE(OrderRetryTimer::isRunning());
}

TEST_F(PlayerServicePurchasesTest, AGameStartedPurchaseIsBookedOnce) {
  const Holdings before = Holdings::now();
  const float vip = dictionary()->findFloatValue("BuyCount");
  const float activity = dictionary()->findFloatValue("activity_cost_rmb");
  const int counted = PayInfoDao::getInstance()->getPayNum(6);
  player->buySuccessFc(6);
  const float price = PayInfoDao::getInstance()->getPayInfo(6)->getPrice();
  EXPECT_EQ(Holdings::now().diamonds - before.diamonds,
            packDiamonds(PayInfoDao::getInstance()->getPayInfo(6)->getType()));
  EXPECT_FLOAT_EQ(dictionary()->findFloatValue("BuyCount") - vip, price);
  EXPECT_FLOAT_EQ(dictionary()->findFloatValue("activity_cost_rmb") - activity, price);
  EXPECT_EQ(PayInfoDao::getInstance()->getPayNum(6), counted + 1);
  EXPECT_TRUE(player->isBuyDeleteAdvert());
  EXPECT_EQ(player->getLastBuyPrice(), 0.0f);
}

TEST_F(PlayerServicePurchasesTest, APayTypeWithoutAPurchaseKindBooksNothing) {
  const float vip = dictionary()->findFloatValue("BuyCount");
  EXPECT_FALSE(player->setSuccess(99));
  player->buySuccessFc(-1);
  EXPECT_FLOAT_EQ(dictionary()->findFloatValue("BuyCount"), vip);
  EXPECT_EQ(PayInfoDao::getInstance()->getPayNum(99), 0);
  EXPECT_EQ(PayInfoDao::getInstance()->getPayNum(-1), 0);
}

TEST_F(PlayerServicePurchasesTest, AGrantTheSaveRefusesGrantsNothingAndTheOrderWaits) {
  const Holdings before = Holdings::now();
  write_fixtures::refuseWrites("UserSkin");  // the last write of the upgrade of order 399
  testing_support::expectErrorLog("SQL step failed: refused");
  testing_support::expectErrorLog("skin 1120 (row 2) is not saved");
  testing_support::expectErrorLog("skin 1120 keeps level 0: the change is not saved");
  testing_support::expectErrorLog("the order 399 is not granted");
  EXPECT_EQ(player->reorder("399"), 0);
  write_fixtures::allowWrites("UserSkin");
  EXPECT_EQ(Holdings::now().gold, before.gold) << "the 2000 gold went back with the skin";
  EXPECT_EQ(waiting(), "399");
  EXPECT_TRUE(OrderRetryTimer::isRunning());
  player->checkBuyOrder();
  EXPECT_EQ(Holdings::now().gold - before.gold, 2000);
  EXPECT_EQ(waiting(), "");
}

// Dies where the goods of a grant are shown: after their writes, before the grant commits.
void die() {
  std::raise(SIGKILL);
}

TEST_F(PlayerServicePurchasesTest, AnOrderKilledMidGrantIsGrantedExactlyOnceAfterTheRestart) {
  struct Case {
    const char* name;
    bool waitingBefore;  // retried from the waiting orders, or delivered by the Java side
  };
  for (const Case& c : {Case{"retried", true}, Case{"delivered", false}}) {
    ASSERT_TRUE(dictionary()->setValue(std::string(), PendingOrders::kWaitingKey, true));
    const Holdings before = Holdings::now();
    if (c.waitingBefore)
      player->saveBuyOrder("300");
    DataBaseService* db = DataBaseService::getInstance();
    ASSERT_TRUE(db->closeData());
    child_process::Ending ending = child_process::run([&c] {
      if (!DataBaseService::getInstance()->openData())
        return 1;
      static GoodsShownPresenter dying(die);
      GoodsPresenter::registerPresenter(&dying);
      if (c.waitingBefore)
        PlayerService::getInstance()->checkBuyOrder();
      else
        PlayerService::getInstance()->reorder("300");
      return 0;
    });
    ASSERT_TRUE(ending.killedBy(SIGKILL)) << c.name;

    ASSERT_TRUE(db->openData());
    // What the file holds after the crash: the order waits and no diamond of it was kept.
    EXPECT_EQ(db->findByAggregate("SELECT value FROM NavicatDictionary WHERE key = 'medal'", false,
                                  false),
              before.diamonds)
        << c.name;
    EXPECT_EQ(db->findByAggregate("SELECT COUNT(*) FROM NavicatDictionary WHERE key = "
                                  "'reorderString' AND value = '300'",
                                  false, false),
              1)
        << c.name << ": the order still waits";
    // The grant after the restart is shown by the retried case: this process still caches
    // the waiting list as it was before the child wrote to the file.
    if (!c.waitingBefore)
      continue;
    player->init();
    player->checkBuyOrder();
    player->checkBuyOrder();
    EXPECT_EQ(Holdings::now().diamonds - before.diamonds, packDiamonds(kDiamondPackOfOrder300))
        << c.name;
    EXPECT_EQ(waiting(), "") << c.name;
  }
}

// The VIP total of a diamond pack bought in game takes its diamonds with "code_type" 5; the same
// pack delivered as an order takes its price. The properties are read once per process, so the
// case runs only where this test is the first to read them (as under ctest).
TEST(PlayerServicePurchasesCodeType, TheVipTotalTakesTheDiamondsOfAGameStartedPack) {
  const std::string folder = testing_support::writableDir();
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("code_type=5\n",
                                                                  folder + "property.properties"));
  std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
  paths.insert(paths.begin(), folder);
  engine::FileUtils::getInstance()->setSearchPaths(paths);
  if (PropertiesService::getInstance()->getIntDataForKey("code_type") != 5)
    GTEST_SKIP() << "the properties were read before this test";
  PlayerService* player = PlayerService::getInstance();
  auto vipTotal = [] { return DictionaryDao::getInstance()->findFloatValue("BuyCount"); };
  const int diamonds = packDiamonds(kDiamondPackOfOrder300);
  float before = vipTotal();
  player->buySuccessFc(6);
  EXPECT_FLOAT_EQ(vipTotal() - before, static_cast<float>(diamonds));
  before = vipTotal();
  EXPECT_EQ(player->reorder("300"), 1);
  EXPECT_FLOAT_EQ(vipTotal() - before, PayInfoDao::getInstance()->getPayInfoById(300)->getPrice());
}

}  // namespace
