// The player's economy: spend checks and their messages, balances that never go below 0 nor
// above their cap, with their analytics, the equipment slot keys and the wingman slot's
// notifications, and power.
#include "Service/Game/PlayerService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <climits>
#include <cmath>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/RankDao.h"
#include "Dao/VipDao.h"
#include "Dao/WeaponsDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/Player.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/IdNotification.h"
#include "Util/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Node.h"
#include "support/LocalTime.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

using Calls = std::vector<std::string>;

// Base of the fixtures below. GoogleTest builds a fresh fixture for each test, but PlayerService,
// the DAOs and the recording host are singletons, so SetUp and TearDown clear what one test could
// hand to the next.
class PlayerServiceTest : public ::testing::Test {
 protected:
  // Tests that count host calls, such as the one expecting exactly two reports, must not see calls
  // recorded before they began.
  void SetUp() override { engine::jni::JniHelper::getRecordingHost()->clearCalls(); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Expected values further down rest on these starting balances, for example 700 diamonds left
  // after a spend of 300.
  PlayerService* player = PlayerService::getInstance();  // 1000 gold, 1000 diamonds
  testing_support::RecordingPresenters presented;
};

// A gold check reads |amount| (a price may come signed either way); a diamond check takes the
// price as a negative amount, so a positive one always passes.
TEST_F(PlayerServiceTest, SpendChecksAndTheirMessages) {
  // A null messageKey means the check passes silently; otherwise it is the key of the text shown
  // on refusal.
  struct Case {
    bool gold;
    int balance;
    int amount;
    bool passes;
    const char* messageKey;
  };
  // The rows sit on both sides of each limit. Gold 499 fails for 500 and for -500 alike. Diamonds
  // add the signed amount to the balance: 100 - 100 = 0 still passes and 99 - 100 = -1 fails,
  // while 99 with +100 passes because a positive amount is not read as a price.
  const Case cases[] = {
      {true, 1000, 1000, true, nullptr},        {true, 1000, -1000, true, nullptr},
      {true, 1000, 1001, false, "NEEDMONEY"},   {true, 1000, -1001, false, "NEEDMONEY"},
      {true, 500, 500, true, nullptr},          {true, 500, -500, true, nullptr},
      {true, 499, 500, false, "NEEDMONEY"},     {true, 499, -500, false, "NEEDMONEY"},
      {false, 1000, -1000, true, nullptr},      {false, 1000, 5000, true, nullptr},
      {false, 1000, -1001, false, "NEEDMEDAL"}, {false, 0, 100, true, nullptr},
      {false, 99, 100, true, nullptr},          {false, 99, -100, false, "NEEDMEDAL"},
      {false, 100, -100, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gold ? "gold " : "diamonds ") + std::to_string(c.balance) +
                 ", amount " + std::to_string(c.amount));
    if (c.gold)
      player->setMoney(c.balance);
    else
      player->setDiamond(c.balance);
    // Emptied after the balance is set and right before the question, so messages() holds just
    // what this one call showed.
    presented.clear();
    const bool passes =
        c.gold ? player->isThereEnoughMoney(c.amount, true) : player->isMoreDiamond(c.amount, true);
    EXPECT_EQ(passes, c.passes);
    // The expected text is looked up under the same key, so the test follows the stored wording
    // and does not repeat it.
    EXPECT_EQ(presented.messages(),
              c.messageKey ? Calls{DictionaryDao::getInstance()->findInfoStringValue(c.messageKey)}
                           : Calls{});
    presented.clear();
    // The same question with false must give the same answer, since the flag governs the message
    // and not the verdict.
    const bool quiet = c.gold ? player->isThereEnoughMoney(c.amount, false)
                              : player->isMoreDiamond(c.amount, false);
    EXPECT_EQ(quiet, c.passes);
    EXPECT_EQ(presented.messages(), Calls{}) << "no message unless asked";
  }
}

TEST_F(PlayerServiceTest, BalancesStopAtZero) {
  // 1000 - 5000 would be -4000; the balance stops at 0 and the call still reports success, so true
  // does not mean that the full amount was held.
  EXPECT_TRUE(player->addMoney(-5000, true));
  EXPECT_EQ(player->getMoney(), 0);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("money"), 0);
  EXPECT_TRUE(player->addDiamond(-1500, true));
  EXPECT_EQ(player->getDiamond(), 0);
  // The spend tally takes the amount asked, 1500, although the balance held 1000.
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("cost_diamond"), 1500);
  // A zero change succeeds too, but leaves no trace in the host calls counted below.
  EXPECT_TRUE(player->addMoney(0, true));
  EXPECT_TRUE(player->addDiamond(0, true));
  const auto texts = engine::jni::JniHelper::getRecordingHost()->getCallTexts();
  ASSERT_EQ(texts.size(), 2u) << "a zero change is not reported";
  // The reports come in the order of the changes and carry the amount asked without its sign: 5000
  // for gold although 1000 were held, then 1500 for diamonds.
  EXPECT_NE(texts[0].find("910001 5000 \"get_goods,1,,\""), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("910002 1500 \"get_goods,2,,\""), std::string::npos) << texts[1];
}

// A reward that would carry a balance past its cap stores the cap, with a warning; the sum is
// taken in 64 bits, so it never wraps to a small or negative balance.
TEST_F(PlayerServiceTest, ARewardBeyondTheCapStoresTheCap) {
  // The reward is the text passed to receiveReward, and key is the dictionary row under which the
  // balance is stored.
  struct Case {
    const char* what;
    bool gold;
    const char* reward;
    const char* key;
  };
  const Case cases[] = {{"gold", true, "1,1000000", "money"},
                        {"diamonds", false, "2,1000000", "medal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fills the balance exactly to the cap first: with 1000 held it adds kMaxBalance - 1000.
    // Whatever the reward then adds lies wholly beyond the cap.
    const int toTheCap =
        PlayerService::kMaxBalance - (c.gold ? player->getMoney() : player->getDiamond());
    ASSERT_TRUE(c.gold ? player->addMoney(toTheCap, true) : player->addDiamond(toTheCap, true));
    // Opened after the filling step, so a warning found here comes from the reward.
    testing_support::LogCapture log;
    JniService::receiveReward(c.reward);
    EXPECT_TRUE(log.contains("is above its cap")) << "a warning tells the cut";
    EXPECT_EQ(c.gold ? player->getMoney() : player->getDiamond(), PlayerService::kMaxBalance);
    // Reads the row by SQL, which shows that the capped value reached the save and not just the
    // memory.
    EXPECT_EQ(DataBaseService::getInstance()->findByAggregate(
                  std::string("SELECT value FROM NavicatDictionary WHERE key = '") + c.key + "'",
                  false, false),
              PlayerService::kMaxBalance);
  }
  // The diamond spend tally is kept within the same cap.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(PlayerService::kMaxBalance - 10,
                                                     "cost_diamond", true));
  testing_support::LogCapture log;
  // The tally stands 10 below the cap, so adding 1000 would carry it 990 past. The spend itself
  // still succeeds; the tally is what gets cut.
  EXPECT_TRUE(player->addDiamond(-1000, true));
  EXPECT_TRUE(log.contains("is above its cap"));
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("cost_diamond"), PlayerService::kMaxBalance);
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
  // Both texts are announced before the first refused write, because the refused changes in the
  // loop log them as errors.
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("balance");
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const Case& c : cases) {
    // Read anew in each round, since every round ends with an accepted change of 1: the second
    // gold case starts at 1001, not 1000.
    const int before = c.gold ? player->getMoney() : player->getDiamond();
    const int tallyBefore = dictionary->findIntValue("cost_diamond");
    int posts = 0;
    // The RefPtr keeps the node alive while it is registered as an observer.
    engine::RefPtr<engine::Node> watcher = engine::Node::create();
    engine::NotificationCenter::getInstance()->addObserver(
        watcher.get(), [&posts](engine::Ref*) { ++posts; }, "update_diamond_gold", nullptr);
    engine::jni::JniHelper::getRecordingHost()->clearCalls();
    // Writes are refused around this single change and allowed again before the checks, so the
    // follow-up change of 1 can be saved.
    write_fixtures::refuseWrites("NavicatDictionary");
    const bool taken =
        c.gold ? player->addMoney(c.amount, true) : player->addDiamond(c.amount, true);
    write_fixtures::allowWrites("NavicatDictionary");
    EXPECT_FALSE(taken) << c.what;
    EXPECT_EQ(c.gold ? player->getMoney() : player->getDiamond(), before) << c.what;
    EXPECT_EQ(dictionary->findIntValue(c.gold ? "money" : "medal"), before) << c.what;
    // A diamond spend changes two values, the balance and the tally. Neither may move when the
    // write fails, or the tally would count a spend that did not happen.
    EXPECT_EQ(dictionary->findIntValue("cost_diamond"), tallyBefore) << c.what;
    EXPECT_EQ(posts, 0) << c.what;
    EXPECT_TRUE(engine::jni::JniHelper::getRecordingHost()->getCallTexts().empty()) << c.what;
    // From 1000, a refused gain of 250 followed by 1 must give 1001. If the refused amount had
    // stayed pending in memory, this write would store 1251.
    ASSERT_TRUE(c.gold ? player->addMoney(1, true) : player->addDiamond(1, true));
    EXPECT_EQ(dictionary->findIntValue(c.gold ? "money" : "medal"), before + 1)
        << c.what << ": the refused change is not carried by the next write";
    // The callback holds a reference to posts, a local of this round, so it must be removed before
    // the round ends.
    engine::NotificationCenter::getInstance()->removeAllObservers(watcher.get());
  }
}

TEST_F(PlayerServiceTest, ABattleSpendIsWrittenWithItsTallyAtTheCommit) {
  // Reads the database row itself, so the test can tell a value still held in memory from one
  // already written.
  auto stored = [](const char* key) {
    return DataBaseService::getInstance()->findByAggregate(
        std::string("SELECT value FROM NavicatDictionary WHERE key = '") + key + "'", false, false);
  };
  // Both calls are needed to bring the game into a running battle. The spend made there with false
  // stays in memory until the commit.
  GameService::getInstance()->startGame(false);
  GameService::getInstance()->dataLoaded(1.0f);
  EXPECT_TRUE(player->addDiamond(-300, false));
  EXPECT_EQ(player->getDiamond(), 700);
  // Memory already says 1000 - 300 = 700 while the row keeps 1000.
  EXPECT_EQ(stored("medal"), 1000);
  // Checked as "not 300" rather than against a fixed number, so the check does not depend on what
  // the row held before the spend.
  EXPECT_NE(stored("cost_diamond"), 300) << "the tally waits with the balance";
  // One commit writes the balance and its tally together, so the save does not hold one without
  // the other.
  ASSERT_TRUE(DataBaseService::getInstance()->commit());
  EXPECT_EQ(stored("medal"), 700);
  EXPECT_EQ(stored("cost_diamond"), 300);
}

TEST_F(PlayerServiceTest, EquipmentSlotsAreSaveKeys) {
  // Slots 0 to 3 map to key numbers one higher, while slot 6 holds the worn skin under a key of
  // its own. These keys are part of the save: renaming one would lose the equipment of existing
  // players.
  const std::pair<int, const char*> slots[] = {{0, "weaponIdKey1"},
                                               {1, "weaponIdKey2"},
                                               {2, "weaponIdKey3"},
                                               {3, "weaponIdKey4"},
                                               {6, "usingUserSkinId"}};
  for (const auto& [slot, key] : slots) {
    // Every slot gets its own value, 700 for slot 0 up to 706 for slot 6, so two slots sharing a
    // key would show.
    player->setEquipmentWeaponId(slot, 700 + slot);
    EXPECT_EQ(DictionaryDao::getInstance()->findIntValue(key), 700 + slot) << key;
    EXPECT_EQ(player->getEquipmentWeaponId(slot), 700 + slot);
  }
}

TEST_F(PlayerServiceTest, TheWingmanSlotTellsTheOldAndTheNewWingman) {
  std::vector<int> ids;
  engine::Node* target = engine::Node::create();
  // The fallback of -1 would appear in the list if a notification carried no id.
  engine::NotificationCenter::getInstance()->addObserver(
      target, [&ids](engine::Ref* object) { ids.push_back(IdNotification::idOf(object, -1)); },
      "wingman_update", nullptr);
  player->setEquipmentWeaponId(PlayerService::kWingmanSlot, 301);
  player->setEquipmentWingmanid(302);
  // Each change posts twice, first the id that leaves the slot and then the one that enters: 0 and
  // 301, then 301 and 302. The generic slot setter and the wingman setter behave alike here.
  EXPECT_EQ(ids, (std::vector<int>{0, 301, 301, 302}));
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("Equipment_Wingman_ID"), 302);
  // The callback refers to the local ids, so it must not stay registered after this test.
  engine::NotificationCenter::getInstance()->removeAllObservers(target);
}

TEST_F(PlayerServiceTest, PowerIsZeroWithEmptySlotsAndGrowsWithAWeapon) {
  // Slots 0 to 2 are the knife and the two guns; with all three empty the damage factor is gone
  // and the power is 0.
  for (int slot = 0; slot <= 2; ++slot) player->setEquipmentWeaponId(slot, 0);
  EXPECT_EQ(player->getPower(false), 0);
  player->setEquipmentWeaponId(1, 10);
  // The health term is cut to a whole number before the product, and the result once more after
  // the root. With a damage of 100 and 200 health: 300, a product of 30000, a root of 173.2, times
  // 5 gives 866. Rounding in another order can miss the service's value by one.
  const int hpTerm = static_cast<int>(UserSkinService::getInstance()->getMaxHp() * 1.5);
  const int expected = static_cast<int>(std::sqrt(double(player->getMaxDps()) * hpTerm) * 5.0);
  // Guards the comparison below, which would prove little if both sides were 0.
  ASSERT_GT(expected, 0);
  // Asked with true here; afterwards the player's own rank row holds the same number as its score.
  EXPECT_EQ(player->getPower(true), expected);
  EXPECT_EQ(RankDao::getInstance()->findMyRankInfo()->getScore(), expected)
      << "the leaderboard score rises to the power";
}

DictionaryDao* save() {
  return DictionaryDao::getInstance();
}

void storeInt(const std::string& key, int value) {
  // An ASSERT in a helper leaves the helper and not the calling test, so a failed store is
  // reported while the test runs on.
  ASSERT_TRUE(save()->setValue(value, key, true)) << key;
}

// Adds a configuration row that copies another of the same table under a new id.
void copyConfigRow(const std::string& table, int from, int to) {
  // Copying through a temporary table carries over all columns without naming them. If the source
  // id does not exist, the table stays empty and nothing is added.
  economy_test::runConfig("CREATE TEMP TABLE copied AS SELECT * FROM " + table +
                          " WHERE id = " + std::to_string(from));
  // The id changes while the row is still in the temporary table, so the insert does not collide
  // with the source row.
  economy_test::runConfig("UPDATE copied SET id = " + std::to_string(to));
  economy_test::runConfig("INSERT INTO " + table + " SELECT * FROM copied");
  // Without the drop, the next call would fail to create a table of the same name.
  economy_test::runConfig("DROP TABLE copied");
}

// A change of a balance in a running, unpaused battle is taken and saved, but the currency
// strips and the achievements wait: nothing is posted. Outside a battle or while it is paused
// the change is posted.
TEST_F(PlayerServiceTest, ABalanceChangePostsOnlyOutsideARunningBattle) {
  // The paused flag counts only together with battle, as setPause is called just for those cases.
  struct Case {
    const char* what;
    bool gold;
    bool battle;
    bool paused;
    bool posts;
  };
  const Case cases[] = {
      {"gold, no battle", true, false, false, true},
      {"gold, running battle", true, true, false, false},
      {"gold, paused battle", true, true, true, true},
      {"diamonds, no battle", false, false, false, true},
      {"diamonds, running battle", false, true, false, false},
      {"diamonds, paused battle", false, true, true, true},
  };
  GameService* game = GameService::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.battle) {
      game->startGame(false);
      game->dataLoaded(1.0f);
      game->setPause(c.paused, true);
    }
    // Created after the battle is set up, so notices posted by starting or pausing it are not
    // mistaken for those of the balance change.
    economy_test::NoticeRecorder notices({"update_diamond_gold", "check_tips"});
    const int before = c.gold ? player->getMoney() : player->getDiamond();
    ASSERT_TRUE(c.gold ? player->addMoney(-40, true) : player->addDiamond(-40, true));
    EXPECT_EQ(c.gold ? player->getMoney() : player->getDiamond(), before - 40);
    EXPECT_EQ(save()->findIntValue(c.gold ? "money" : "medal"), before - 40);
    // The order matters too: the currency notice comes before the one for the tips.
    const std::vector<std::string> expected =
        c.posts ? std::vector<std::string>{"update_diamond_gold", "check_tips"}
                : std::vector<std::string>{};
    EXPECT_EQ(notices.seen(), expected);
    // Ends the battle of this round; otherwise the "diamonds, no battle" case would still run in
    // the paused battle of the case before it.
    game->destroy(true);
  }
}

// One-touch equipping: the two strongest owned guns in row order, where an equal gun never
// displaces one met before it, the strongest knife (the first of equals) and the wingman of
// the highest quality step, then the higher level; a slot without a candidate is kept.
class AutoEquipTest : public PlayerServiceTest {
 protected:
  // Kept apart from level 0, which is an owned weapon without upgrades.
  static constexpr int kNotOwned = -1;

  void SetUp() override {
    PlayerServiceTest::SetUp();
    // Guns 12 and 13 and knife 212 are copies of gun 10 and knife 210: equal at equal levels.
    copyConfigRow("GunInfo", 10, 12);
    copyConfigRow("GunInfo", 10, 13);
    copyConfigRow("WeaponInfo", 210, 212);
    // The copies also need save rows, because own() changes an existing row and does not create
    // one. They start with status 0, not owned; guns refer to gunInfo_id and the knife to
    // weaponInfo_id.
    economy_test::runSave(
        "INSERT INTO PlayerWeapons (id, status, wType, bulletNum, level, ssLevel, gunInfo_id, "
        "weaponInfo_id, gunRecommendInfo_id) VALUES (12, 0, 1, 0, 0, 0, 12, 0, 0), "
        "(13, 0, 1, 0, 0, 0, 13, 0, 0), (212, 0, 3, 0, 0, 0, 0, 212, 0)");
  }

  // Owns the weapon at the level and strengthening level, or takes it away.
  static void own(int id, int level) {
    PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
    // The id is compared as well as the pointer, so a lookup that answers with some other row is
    // caught before that row is changed.
    ASSERT_TRUE(row && row->getId() == id) << id;
    row->setStatus(level == kNotOwned ? 0 : 1);
    // Level and strengthening level move together, so two copies given the same number stay
    // exactly equal. A weapon taken away goes back to 0 in both.
    row->setLevel(level == kNotOwned ? 0 : level);
    row->setSSLevel(level == kNotOwned ? 0 : level);
    ASSERT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(row, true)) << id;
  }
  static void ownWingmen(const std::vector<std::pair<int, int>>& wingmen) {
    // The table is rebuilt from the list in its order, which is what "the first" means when two
    // wingmen are equal.
    economy_test::runSave("DELETE FROM Wingman");
    for (const auto& [infoId, level] : wingmen) {
      economy_test::runSave("INSERT INTO Wingman (wingmanInfo_id, Level) VALUES (" +
                            std::to_string(infoId) + ", " + std::to_string(level) + ")");
    }
  }
  void fillSlots(int value) {
    // Slot 0 is the knife, 1 and 2 the guns and 5 the wingman: the slots that autoEquipAll may
    // change.
    for (int slot : {0, 1, 2, 5}) player->setEquipmentWeaponId(slot, value);
  }
};

TEST_F(AutoEquipTest, TheStrongestWeaponsWithTheEarlierOfEquals) {
  own(10, 0);
  own(12, 1);
  own(210, 0);
  own(212, 1);
  auto dps = [](int id) {
    return WeaponsDao::getInstance()->findPlayerWeaponsById(id)->getWeaponsDps();
  };
  // The cases below use a level difference to make one copy stronger. If a level did not raise the
  // damage per second, they would compare equals without anyone noticing.
  ASSERT_GT(dps(12), dps(10)) << "a level makes a copy stronger";
  ASSERT_GT(dps(212), dps(210)) << "a level makes a copy stronger";
  struct Case {
    const char* what;
    int gun10, gun12, gun13, knife210, knife212;
    int slot0, slot1, slot2;
  };
  constexpr int n = kNotOwned;
  // An id that no candidate has, so finding it afterwards proves that the slot was left alone.
  constexpr int kept = 77;
  // In the fourth case gun 10 leads at first, the stronger 12 takes the lead and pushes 10 to
  // second, then 13 equals 12, so it does not lead but beats 10: slots 12 and 13. In the fifth,
  // gun 12 alone fills slot 1 and slot 2 keeps 77.
  const Case cases[] = {
      {"two equal guns: the first met leads", 0, 0, n, 0, 0, 210, 10, 12},
      {"a third equal gun displaces none", 0, 0, 0, 0, n, 210, 10, 12},
      {"a stronger later gun leads", 0, 1, n, n, 0, 212, 12, 10},
      {"equal to the leader, stronger than the second", 0, 1, 1, 0, 1, 212, 12, 13},
      {"one gun leaves the second slot", n, 0, n, 0, 0, 210, 12, kept},
      {"nothing owned keeps every slot", n, n, n, n, n, kept, kept, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own(10, c.gun10);
    own(12, c.gun12);
    own(13, c.gun13);
    own(210, c.knife210);
    own(212, c.knife212);
    // Refilled in every round, so a slot without a candidate cannot show the result of the case
    // before.
    fillSlots(kept);
    player->autoEquipAll();
    EXPECT_EQ(player->getEquipmentWeaponId(0), c.slot0);
    EXPECT_EQ(player->getEquipmentWeaponId(1), c.slot1);
    EXPECT_EQ(player->getEquipmentWeaponId(2), c.slot2);
  }
}

TEST_F(AutoEquipTest, TheWingmanOfTheHighestStepThenLevel) {
  // The other weapons are unowned from SetUp, so the wingman is the sole candidate in this test.
  for (int id : {10, 210}) own(id, kNotOwned);
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> owned;  // WingmanInfo id, level
    int expected;
  };
  // 302 is one step above 301, while 331 is of another kind on the same step as 301. The step is
  // compared before the level: 302 at level 1 wins against 331 at level 4.
  const Case cases[] = {
      {"the higher step", {{301, 5}, {302, 0}}, 302},
      {"the higher step before a higher level", {{302, 1}, {331, 4}}, 302},
      {"equal steps: the higher level", {{301, 1}, {331, 3}}, 331},
      {"equal steps and levels: the first", {{301, 2}, {331, 2}}, 301},
      {"none owned keeps the slot", {}, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ownWingmen(c.owned);
    fillSlots(77);
    // Starts after fillSlots, whose own change of the wingman slot posts the same notice.
    economy_test::NoticeRecorder notices({"wingman_update"});
    player->autoEquipAll();
    EXPECT_EQ(player->getEquipmentWingmanId(), c.expected);
    if (c.expected != 77) {
      // Equipping posts the old id and then the new one, as the plain setter does: 77, then 302 in
      // the first case.
      EXPECT_EQ(notices.seen(),
                (std::vector<std::string>{"wingman_update 77",
                                          "wingman_update " + std::to_string(c.expected)}));
    }
  }
}

TEST_F(PlayerServiceTest, ThePowerOfAHugeWeaponDoesNotWrap) {
  // Raises the gun's configured power so far that damage times health no longer fits into 32 bits.
  economy_test::runConfig("UPDATE GunInfo SET power = 2000000000 WHERE id = 10");
  for (int slot = 0; slot <= 2; ++slot) player->setEquipmentWeaponId(slot, 0);
  player->setEquipmentWeaponId(1, 10);
  const long long hpTerm = static_cast<long long>(UserSkinService::getInstance()->getMaxHp() * 1.5);
  const long long product = static_cast<long long>(player->getMaxDps()) * hpTerm;
  // Without this the test could pass on a product that never came near the limit.
  ASSERT_GT(product, static_cast<long long>(INT_MAX)) << "the product must leave 32 bits";
  const double expected = std::sqrt(static_cast<double>(product)) * 5.0;
  // With a damage of 2000000000 and a health term of 200 the product is 400000000000, its root
  // about 632455.5 and the power 3162277. The minimum comes before the cast, since converting a
  // double beyond INT_MAX to int is undefined.
  EXPECT_EQ(player->getPower(false), static_cast<int>(std::min(expected, double(INT_MAX))));
}

TEST_F(PlayerServiceTest, AWeaponsDamageComesFromItsRowOrItsConfiguration) {
  copyConfigRow("GunInfo", 10, 14);  // a gun with no save row
  PlayerWeapons* pistol = WeaponsDao::getInstance()->findPlayerWeaponsById(10);
  // A gun with a save row takes its damage from that row, cut to a whole number.
  EXPECT_EQ(player->getWeaponsHurt(10), static_cast<int>(pistol->getWeaponsHurt(true, 0, 0)));
  // Gun 14 has no save row, so its configured power is used; as a copy of gun 10 it has the same
  // one.
  EXPECT_EQ(player->getWeaponsHurt(14), WeaponsDao::getInstance()->findGunInfoById(10)->getPower());
  EXPECT_EQ(player->getWeaponsHurt(9999), 0) << "no row and no configuration";
}

TEST_F(PlayerServiceTest, AWeaponsDamageIsNoneWhenItsConfigurationCannotBeRead) {
  testing_support::expectErrorLog("no such table: GunInfo");
  // Dropping the table makes the lookup itself fail, unlike an id that is merely absent. Both must
  // end in 0 rather than a crash or a leftover value.
  economy_test::runConfig("DROP TABLE GunInfo");

  EXPECT_EQ(player->getWeaponsHurt(9999), 0) << "no save row, and its configuration unreadable";
}

TEST_F(PlayerServiceTest, TheUnlockedSlotsStopAtSix) {
  // The setter takes no argument and opens one more slot: 0 becomes 1, 5 becomes 6, and 6 stays.
  const std::pair<int, int> cases[] = {{0, 1}, {5, 6}, {6, 6}};
  for (const auto& [before, after] : cases) {
    storeInt("equipmentslot", before);
    player->setEquipmentslot();
    EXPECT_EQ(player->getEquipmentslot(), after) << before;
    // The new count must be in the save at once, without a separate commit.
    EXPECT_EQ(
        economy_test::saveInt("SELECT value FROM NavicatDictionary WHERE key = 'equipmentslot'"),
        after);
  }
}

TEST_F(PlayerServiceTest, TheGunHeldFirstStaysOnAnEquippedGun) {
  struct Case {
    int current, slot1, slot2, expected;
  };
  // A held gun found in slot 1 or 2 is kept. Otherwise slot 1 is preferred, then slot 2: 99
  // becomes 10, or 11 when slot 1 is empty. With both empty the held id stays, even one that is
  // not equipped.
  const Case cases[] = {
      {10, 10, 11, 10}, {11, 10, 11, 11}, {99, 10, 11, 10},
      {99, 0, 11, 11},  {99, 0, 0, 99},   {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    player->setCurrnetWeapon(c.current);
    player->setEquipmentWeaponId(1, c.slot1);
    player->setEquipmentWeaponId(2, c.slot2);
    player->checkCurrnetWeapon();
    EXPECT_EQ(player->getCurrnetWeapon(), c.expected)
        << c.current << " with " << c.slot1 << "/" << c.slot2;
  }
  // The last case left slots 1 and 2 at 0. A slot argument of -1 searches the slots instead of
  // naming one, and an empty slot matches id 0.
  EXPECT_TRUE(player->isExistEquipmentWeapon(-1, 0)) << "slots 1 and 2 are empty";
  player->setEquipmentWeaponId(0, 210);
  EXPECT_TRUE(player->isExistEquipmentWeapon(-1, 210));
  EXPECT_FALSE(player->isExistEquipmentWeapon(1, 210));
  player->setEquipmentWeaponId(2, 11);
  // Slot 0 holds knife 210, slot 1 is empty and slot 2 holds gun 11, so the count of 1 shows that
  // the knife is not included.
  EXPECT_EQ(player->getEquipmentWeaponNum(), 1);
}

// The VIP total raises the level: the challenges are renewed and the popup shows once per
// rise, however many levels it spans.
class VipRiseTest : public PlayerServiceTest {
 protected:
  void SetUp() override {
    PlayerServiceTest::SetUp();
    LanguageService::getInstance()->setLanguage(LanguageService::kChinese);
  }
};

TEST_F(VipRiseTest, ARiseOfSeveralLevelsShowsOnePopup) {
  // The expected levels are counted from a save that has bought nothing yet.
  ASSERT_EQ(VipDao::getInstance()->findMyVipLevel(), 0);
  struct Case {
    float amount;  // the needs are 6, 68, 198 and 498
    int level;
    bool rises;
  };
  // Amounts add up: 68 reaches level 2 and passes level 1 on the way, 168 stays below 198, and 568
  // passes 498 and so lifts the level from 2 to 4.
  const Case cases[] = {{68.0f, 2, true}, {100.0f, 2, false}, {400.0f, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    presented.clear();
    economy_test::clearHostCalls();
    economy_test::NoticeRecorder notices({"update_vip_level", "check_tips"});
    ASSERT_TRUE(player->addBuyMeal(c.amount));
    EXPECT_EQ(VipDao::getInstance()->findMyVipLevel(), c.level);
    EXPECT_EQ(RankDao::getInstance()->findMyRankInfo()->getVipLevel(), c.level);
    EXPECT_EQ(presented.calls(), c.rises ? Calls{testing_support::vipUpCall()} : Calls{});
    const auto texts = engine::jni::JniHelper::getRecordingHost()->getCallTexts();
    const std::string event = "700000 \"vip_level," + std::to_string(c.level) + ",,\"";
    // Exactly one host call, naming the level reached, counts as a report; a rise of two levels
    // must not send one for each.
    const bool reported = texts.size() == 1 && texts[0].find(event) != std::string::npos;
    EXPECT_EQ(reported, c.rises) << (texts.empty() ? "no call" : texts[0]);
    // Both notices go out for every purchase, with or without a rise.
    EXPECT_EQ(notices.seen(), (std::vector<std::string>{"update_vip_level", "check_tips"}));
  }
  // 68 + 100 + 400: the stored total keeps all purchases, including the one that raised nothing.
  EXPECT_FLOAT_EQ(save()->findFloatValue("BuyCount"), 568.0f);
}

TEST_F(VipRiseTest, ATotalTheSaveRefusedRaisesNothing) {
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("VIP total");
  write_fixtures::refuseWrites("NavicatDictionary");
  // 500 would be enough for level 4, so the level of 0 below is due to the refused write.
  EXPECT_FALSE(player->addBuyMeal(500.0f));
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_EQ(VipDao::getInstance()->findMyVipLevel(), 0);
  EXPECT_EQ(presented.calls(), Calls{});
}

TEST_F(VipRiseTest, AVipWeaponNeedsItsLevel) {
  // The same pattern goes into every language column, so the expected "VIP 1" does not depend on
  // the language set.
  economy_test::runConfig(
      "INSERT INTO LanguageStringInfo (id, key, CN, TR, EN, JP, SP) VALUES (99001, "
      "'VIPEXCLUSIVE2', 'VIP %d', 'VIP %d', 'VIP %d', 'VIP %d', 'VIP %d')");
  struct Case {
    int weaponId;
    float total;  // level 1 from 6, level 2 from 68
    bool allowed;
    const char* message;
  };
  // The last digit of these ids matches the level needed: 1000 needs none, 1001 needs 1 and 1003
  // needs 3. A total of 68 gives level 2, one short for 1003.
  const Case cases[] = {{1000, 0.0f, true, nullptr},
                        {1001, 0.0f, false, "VIP 1"},
                        {1001, 6.0f, true, nullptr},
                        {1003, 68.0f, false, "VIP 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weaponId);
    // Writes the total directly instead of through addBuyMeal, so no popup is involved; the level
    // follows from the stored total.
    ASSERT_TRUE(save()->setValue(c.total, "BuyCount", true));
    presented.clear();
    EXPECT_EQ(player->isBuyWeaponAction(c.weaponId), c.allowed);
    EXPECT_EQ(presented.messages(), c.message ? Calls{c.message} : Calls{});
  }
}

// The daily keys, on the device's local date.
class DailyResetTest : public PlayerServiceTest {
 protected:
  void TearDown() override {
    // The clock is shared by the whole process, so a fixed time left in place would reach later
    // tests.
    GameClock::useSystemClock();
    PlayerServiceTest::TearDown();
  }
  static void setNow(int year, int month, int day, int hour) {
    // The clock is set in milliseconds, while localSeconds answers in seconds.
    GameClock::setFixedMillis(testing_support::localSeconds(year, month, day, hour) * 1000);
  }

  // Five hours behind UTC without daylight saving. 23:00 on the 27th is already 04:00 UTC on the
  // 28th, so code that took the UTC date would miss the change of day tested below.
  testing_support::ScopedTimeZone zone{"EST5"};
};

TEST_F(DailyResetTest, ANewDayZeroesTheDailyCountersOnce) {
  // The order of the keys fixes the order of the values: index 1 is reliveCount, and the last
  // three are the stored date.
  auto dailyKeys = [] {
    std::vector<int> values;
    for (const char* key : {"currentHurt", "reliveCount", "dieTime", "isExchange1", "isExchange5",
                            "lastLoginYear", "lastLoginMonth", "lastLoginDay"}) {
      values.push_back(save()->findIntValue(key));
    }
    return values;
  };
  setNow(2026, 12, 27, 23);
  player->restLoginInfo();  // the first look of a save stores the day
  for (const char* key : {"currentHurt", "reliveCount", "isExchange1", "isExchange5"})
    storeInt(key, 4);
  // Does two things: raises reliveCount from 4 to 5 and stores the current time in seconds as
  // dieTime.
  player->savaDieTime();
  EXPECT_EQ(save()->findIntValue("reliveCount"), 5);
  EXPECT_EQ(save()->findIntValue("dieTime"),
            static_cast<int>(testing_support::localSeconds(2026, 12, 27, 23)));

  player->restLoginInfo();
  EXPECT_EQ(player->getCurrentHurt(), 4) << "the same day keeps the counters";
  EXPECT_EQ(dailyKeys()[1], 5);

  // Two hours later but on the next local date: the date decides, not the time elapsed.
  setNow(2026, 12, 28, 1);
  player->restLoginInfo();
  EXPECT_EQ(player->getCurrentHurt(), 0);
  // All counters and dieTime go back to 0, and the new date is stored, so a further look on the
  // same day finds nothing to reset.
  EXPECT_EQ(dailyKeys(), (std::vector<int>{0, 0, 0, 0, 0, 2026, 12, 28}));
}

TEST_F(DailyResetTest, TheFreeDrawBadge) {
  setNow(2026, 12, 27, 12);
  UiService::getInstance()->setTimeNetSuccess();
  const int64_t now = testing_support::localSeconds(2026, 12, 27, 12);
  // The old date is written first, which undoes a mark from the case before. A taken draw is then
  // marked for today by todayIsDo.
  auto mark = [](const std::string& key, bool taken) {
    ASSERT_TRUE(save()->setValue(std::string("2000/1/1 0:0:0"), key, true));
    if (taken) {
      ASSERT_TRUE(TimeUtil::todayIsDo(key, true));
    }
  };
  struct Case {
    const char* what;
    bool open;
    bool goldDrawsTaken;
    int secondsSinceGoldDraw;
    bool dailyDrawTaken;
    int coupon;
    bool badge;
  };
  // An hour is past the free gold draw's wait ("gold_free_cd": 600 s in the sample).
  constexpr int kHour = 3600;
  // Apart from the first and last, the open cases leave at most one reason for the badge. The
  // first case has a free draw and a coupon but closed wingmen, which outweighs both. A gold draw
  // made 0 seconds ago is still inside the 600 second wait; one made 3600 seconds ago is past it.
  const Case cases[] = {
      {"wingmen closed", false, false, kHour, false, 710, false},
      {"a free gold draw after its wait", true, false, kHour, true, 0, true},
      {"a free gold draw still waiting", true, false, 0, true, 0, false},
      {"the day's free draw", true, true, kHour, false, 0, true},
      {"a coupon 710", true, true, kHour, true, 710, true},
      {"a coupon 720", true, true, kHour, true, 720, true},
      {"everything taken", true, true, kHour, true, 0, false},
  };
  GoodsDao* goods = GoodsDao::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storeInt("isWingmanOpen", c.open ? 1 : 0);
    for (int n = 1; n <= 5; ++n) mark("isGoldOneFree_" + std::to_string(n), c.goldDrawsTaken);
    storeInt("freeByGoldTime", static_cast<int>(now - c.secondsSinceGoldDraw));
    mark("Free_One_Number", c.dailyDrawTaken);
    for (int coupon : {710, 720}) {
      // Both coupons are set in each round, so one from an earlier case is removed. setPlayerProps
      // takes a difference and returns the new count: with 1 held and 0 wanted it gets -1.
      const int wanted = coupon == c.coupon ? 1 : 0;
      ASSERT_EQ(goods->setPlayerProps(coupon, wanted - goods->getPlayerPropsNumById(coupon), true),
                wanted);
    }
    EXPECT_EQ(player->isGetWingmanFreeEnable(), c.badge);
  }
}

TEST_F(PlayerServiceTest, GrenadesAndBloodBagsStopAtZero) {
  Player* row = player->getPlayer();
  ASSERT_NE(row, nullptr);
  row->setGrenade(2);
  // 2 - 5 falls below zero: the count stops at 0 and the answer is false, unlike the gold and
  // diamond changes, which answer true when cut.
  EXPECT_FALSE(player->setGrenadeNumber(-5, false));
  EXPECT_EQ(row->getGrenade(), 0);
  EXPECT_TRUE(player->setGrenadeNumber(3, true));
  EXPECT_EQ(economy_test::saveInt("SELECT grenade FROM Player WHERE id = 1"), 3);
  row->setBloodBag(1);
  // Going from 1 to exactly 0 is a full success; the next -1 has nothing to take and answers
  // false.
  EXPECT_TRUE(player->setBloodBagNumber(-1, false));
  EXPECT_FALSE(player->setBloodBagNumber(-1, false));
  EXPECT_EQ(row->getBloodBag(), 0);
}

}  // namespace
