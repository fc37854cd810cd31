// Treasure boxes on the sample package: slots by VIP level, the red dot of a started box, the
// battle drop by its two rolls, opening and throwing away a box, and writes that fail.
#include "Dao/PlayerTreasureDao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/VipDao.h"
#include "Model/Config/NavicatDictionaryInfo.h"
#include "Model/Config/TreasureInfo.h"
#include "Model/Data/PlayerTreasure.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/UtilMath.h"
#include "engine/base/AutoreleasePool.h"
#include "support/RecordingPresenters.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::analytics;
using economy_test::runSave;
using economy_test::saveInt;
using Goods = std::map<int, int>;

constexpr int64_t kStart = 1514764800;  // the moment the clock is fixed at, in seconds

class PlayerTreasureDaoTest : public ::testing::Test {
 protected:
  // The seed, the clock and the cleared host calls give each test known rolls, a known opening
  // time and an empty analytics record.
  void SetUp() override {
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
    GameClock::setFixedMillis(kStart * 1000);
    GameRandom::seed(7);
    economy_test::clearHostCalls();
  }
  void TearDown() override {
    // The presenter and the clock are shared by the whole process, so both are put back for the
    // next test.
    AnalyticsReporter::registerPresenter(nullptr);
    GameClock::useSystemClock();
    engine::AutoreleasePool::getInstance()->clear();
  }

  static void atSecond(int64_t seconds) { GameClock::setFixedMillis(seconds * 1000); }
  // The slot row of the id as the Dao reads it.
  PlayerTreasure* slot(int id) {
    for (ModelBase* row : dao->getAllPlayerTreasure()) {
      auto* treasure = static_cast<PlayerTreasure*>(row);
      if (treasure->getId() == id)
        return treasure;
    }
    // This marks the test as failed but does not stop it, so the caller gets null and has to check
    // before using the row.
    ADD_FAILURE() << "no slot " << id;
    return nullptr;
  }
  // Puts the box in the first usable slot and answers that slot.
  PlayerTreasure* slotWithBox(int box) {
    EXPECT_TRUE(dao->addTreasure(box));
    // A box is held twice, in the slot and as a count under its own id in PlayerProps. The
    // expected 1 means none was held before, so a test that calls this repeatedly has to use up
    // the previous box first.
    EXPECT_EQ(GoodsDao::getInstance()->setPlayerProps(box, 1, true), 1);
    return slot(1);
  }
  static int boxCount(int box) {
    return saveInt("SELECT num FROM PlayerProps WHERE id = " + std::to_string(box));
  }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  // Pays the player enough for the VIP level in the language in use.
  static void makeVip(int level) {
    // The price of a level has its own column for Chinese and for the other languages, so the
    // amount has to come from the one that matches the language in use.
    const bool chinese = LanguageService::getInstance()->getLanguage() == LanguageService::kChinese;
    const int need = DataBaseService::getInstance()->findByAggregate(
        std::string("SELECT ") + (chinese ? "needCN" : "needEN") + " FROM VipInfo WHERE viplvl = ?",
        {SqlValue(std::int64_t{level})}, true, false);
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(need, "BuyCount", true));
    // Makes sure the amount paid gives exactly this level, since a higher one would open slots the
    // test expects to be closed.
    ASSERT_EQ(VipDao::getInstance()->findMyVipLevel(), level);
  }

  PlayerTreasureDao* dao = PlayerTreasureDao::getInstance();
  testing_support::RecordingPresenters presented;
};

TEST_F(PlayerTreasureDaoTest, ASlotAboveThePlayersVipLevelTakesNoBox) {
  // Slots usable from VIP 0, 0 and 3; the player is VIP 2.
  runSave("DELETE FROM PlayerTreasure WHERE vipLevel NOT IN (0, 3)");
  ASSERT_EQ(saveInt("SELECT count(*) FROM PlayerTreasure"), 3);
  makeVip(2);

  // The two boxes fill both VIP 0 slots. The next two are refused although a slot is empty,
  // because that slot needs VIP 3 and the player has 2.
  EXPECT_TRUE(dao->addTreasure(810));
  EXPECT_TRUE(dao->addTreasure(811));
  EXPECT_FALSE(dao->addTreasure(812));
  EXPECT_FALSE(dao->addTreasure(813));

  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerTreasure WHERE treasureId = 0"), 1)
      << "the VIP 3 slot stays empty";
  // Reaching the level opens the slot for a new box. The refused 812 was not kept anywhere, so 813
  // is the one that lands there.
  makeVip(3);
  EXPECT_TRUE(dao->addTreasure(813));
  EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE vipLevel = 3"), 813);
}

TEST_F(PlayerTreasureDaoTest, TheRedDotShowsWhenTheStartedBoxIsReady) {
  // Box 812 needs 3600 seconds (its kind's first row).
  PlayerTreasure* box = slotWithBox(812);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(dao->isShowTreasureTips(box)) << "a box not started shows the dot";
  // Created before the box is started, so that the notice sent by openTreasure is caught.
  economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder({"check_tips"});

  ASSERT_TRUE(dao->openTreasure(box));

  EXPECT_EQ(saveInt("SELECT openTime FROM PlayerTreasure WHERE id = 1"), kStart);
  EXPECT_EQ(analytics(), (std::vector<std::string>{"onEventNew 398100 \"open_box,812,,\""}));
  EXPECT_EQ(notices->seen(), (std::vector<std::string>{"check_tips"}));
  notices->release();
  // The cases share one box and run in order. The fourth moves the opening time back by 600 and
  // the fifth keeps that. The box then counts as opened at kStart - 600 and is ready 3600 seconds
  // later, at kStart + 3000, so kStart + 2999 is still one second short.
  const struct {
    const char* what;
    int moveBy;
    int64_t at;
    bool shown;
  } cases[] = {
      {"just started", 0, kStart, false},
      {"one second short", 0, kStart + 3599, false},
      {"ready", 0, kStart + 3600, true},
      {"sped up by 600 s: one second short", -600, kStart + 2999, false},
      {"sped up by 600 s: ready", 0, kStart + 3000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.moveBy != 0) {
      ASSERT_TRUE(dao->addTreasureTime(box, c.moveBy));
    }
    atSecond(c.at);
    EXPECT_EQ(dao->isShowTreasureTips(box), c.shown);
    // With null the question is about all slots, and as only one holds a box both calls must
    // agree.
    EXPECT_EQ(dao->isShowTreasureTips(nullptr), c.shown) << "the only box decides for all";
  }
  EXPECT_EQ(saveInt("SELECT openTime FROM PlayerTreasure WHERE id = 1"), kStart - 600);
}

TEST_F(PlayerTreasureDaoTest, TheRedDotOfEmptySlotsAndUnknownKinds) {
  EXPECT_FALSE(dao->isShowTreasureTips(nullptr)) << "the new player's slots are all empty";
  EXPECT_FALSE(dao->isShowTreasureTips(slot(1)));
  // An opening time of 1 makes the box count as started long ago. The dot stays off all the same,
  // because kind 999 has no contents and so nothing to become ready.
  runSave("UPDATE PlayerTreasure SET treasureId = 999, openTime = 1 WHERE id = 1");
  atSecond(kStart + 100000);
  EXPECT_FALSE(dao->isShowTreasureTips(slot(1))) << "a started box of a kind without contents";
}

// One drop with the first roll passing: the second roll is known, and the four bounds are laid
// around it so that each kind is hit exactly at and just past its bounds.
TEST_F(PlayerTreasureDaoTest, TheSecondRollChoosesTheBoxKind) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isBoxOpen", true));
  uint32_t seed = 0;
  int secondRoll = -1;
  // Looks for the first seed whose first roll lets a drop through and notes the roll after it.
  // This foretells the drop only as long as getRandTreasureBox makes the same two rolls, in this
  // order, before any other random call.
  for (; secondRoll < 0; ++seed) {
    GameRandom::seed(seed);
    if (UtilMath::getRandNumber(10000, 0) >= 5000)
      secondRoll = UtilMath::getRandNumber(10000, 0);
  }
  // The loop still counts up after the pass that found the roll, so one step back gives the seed
  // that produced it.
  --seed;
  auto boundOf = [](int kind) {
    return static_cast<NavicatDictionaryInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        "NavicatDictionaryInfo", "key", "chest" + std::to_string(kind) + "_pro", nullptr, true));
  };
  const int r = secondRoll;
  // The bounds are cumulative upper limits: a roll of 6500 is not below 4000 but is below 7000,
  // which makes it box 811.
  const auto sampleBox = [r] { return r < 4000 ? 810 : r < 7000 ? 811 : r < 9000 ? 812 : 813; };
  // A roll belongs to the first bound greater than it. With a second roll of 6500 and the bounds
  // 6500 to 6503, the first does not hold it and the second does, giving 811. With 6497 to 6500 no
  // bound is greater, so nothing drops even though the first roll passed.
  const struct {
    const char* what;
    std::vector<int> bounds;
    int box;
  } cases[] = {
      {"the sample bounds", {4000, 7000, 9000, 10000}, sampleBox()},
      {"just below the first bound", {r + 1, r + 2, r + 3, r + 4}, 810},
      {"at the first bound", {r, r + 1, r + 2, r + 3}, 811},
      {"at the second bound", {r - 1, r, r + 1, r + 2}, 812},
      {"at the third bound", {r - 2, r - 1, r, r + 1}, 813},
      {"at the last bound", {r - 3, r - 2, r - 1, r}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int kind = 1; kind <= 4; ++kind)
      boundOf(kind)->setValue(std::to_string(c.bounds[kind - 1]));
    // Emptying the slots gives each drop the first slot again, where the check below looks for it.
    runSave("UPDATE PlayerTreasure SET treasureId = 0");
    // Back to the seed found above, so each case meets the same two rolls and only the bounds
    // differ.
    GameRandom::seed(seed);

    EXPECT_EQ(dao->getRandTreasureBox(), c.box);

    EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE id = 1"), c.box);
  }
  // Six cases and five boxes: the last case drops nothing and so shows nothing.
  EXPECT_EQ(presented.goodsCalls().size(), 5u) << "each box dropped is shown";
}

TEST_F(PlayerTreasureDaoTest, NoDropWhenSwitchedOffOrOnAFirstRollBelowHalf) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(0, "isBoxOpen", true));
  for (uint32_t seed = 0; seed < 20; ++seed) {
    GameRandom::seed(seed);
    EXPECT_EQ(dao->getRandTreasureBox(), 0);
  }
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isBoxOpen", true));
  int dropped = 0;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    GameRandom::seed(seed);
    // Takes the first roll on its own, then reseeds so that the drop meets the same one.
    const bool firstRollPasses = UtilMath::getRandNumber(10000, 0) >= 5000;
    GameRandom::seed(seed);
    runSave("UPDATE PlayerTreasure SET treasureId = 0");
    const int box = dao->getRandTreasureBox();
    // The two sides match for every seed only because the last sample bound is 10000, which leaves
    // no second roll without a box here.
    EXPECT_EQ(box != 0, firstRollPasses) << "seed " << seed;
    dropped += box != 0;
  }
  // If all forty seeds passed or all failed, the comparison in the loop would have tried only one
  // side of the rule.
  EXPECT_GT(dropped, 0);
  EXPECT_LT(dropped, 40);
}

// The goods each variant of the box pays, by its rows.
std::vector<Goods> variantsOf(int box) {
  std::vector<Goods> variants;
  for (ModelBase* row : PlayerTreasureDao::getInstance()->getTreasureByBoxId(box)) {
    Goods goods;
    for (int index = 1; index <= 4; ++index) {
      const auto* info = static_cast<TreasureInfo*>(row);
      // An item id of 0 is an unused column. Counts are added up, so an item named in two columns
      // of a row becomes one entry.
      if (info->getItemIdByIndex(index) != 0)
        goods[info->getItemIdByIndex(index)] += info->getItemCountByIndex(index);
    }
    variants.push_back(goods);
  }
  return variants;
}

TEST_F(PlayerTreasureDaoTest, OpeningPaysOneVariantAndEmptiesTheSlot) {
  const std::vector<Goods> variants = variantsOf(811);
  ASSERT_EQ(variants.size(), 2u) << "the sample gives box 811 two variants";
  std::set<Goods> paid;
  for (uint32_t seed = 0; seed < 8; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::seed(seed);
    // Works on each pass because the opening before it emptied slot 1 and took the box from the
    // props.
    PlayerTreasure* box = slotWithBox(811);
    const int goldBefore = gold();
    const size_t shownBefore = presented.goodsCalls().size();
    economy_test::clearHostCalls();
    economy_test::NoticeRecorder* notices = new economy_test::NoticeRecorder({"check_tips"});

    // Odd seeds open the box the diamond way and even ones the plain way. The flag changes the
    // event reported, while the goods are checked in the same manner for both.
    ASSERT_TRUE(dao->getTreasureReward(box, seed % 2 == 1));

    EXPECT_EQ(box->getTreasureId(), 0);
    // Neither value is negative, so the combined number is 0 only when the kind and the opening
    // time are both cleared.
    EXPECT_EQ(saveInt("SELECT treasureId * 10 + openTime FROM PlayerTreasure WHERE id = 1"), 0);
    EXPECT_EQ(boxCount(811), 0);
    ASSERT_EQ(presented.goodsCalls().size(), shownBefore + 1);
    const std::string call = presented.goodsCalls().back();
    // The variant paid is a random choice, so it is found by comparing the goods shown with each
    // variant's own list. A wrong item or count matches none of them.
    const auto variant = std::find_if(
        variants.begin(), variants.end(),
        [&call](const Goods& goods) { return testing_support::goodsListCall(goods) == call; });
    ASSERT_NE(variant, variants.end()) << call;
    const Goods& shown = *variant;
    EXPECT_EQ(gold() - goldBefore, shown.at(1));
    paid.insert(shown);
    const std::string opened = seed % 2 == 1 ? "onEventNew 398200 \"diamond_reward_box,811,,\""
                                             : "onEventNew 398300 \"reward_box,811,,\"";
    const auto events = analytics();
    EXPECT_NE(std::find(events.begin(), events.end(), opened), events.end());
    // Counting goods 2 in the variant gives 1 or 0, so the event has to appear once when the
    // variant holds diamonds and not at all otherwise.
    EXPECT_EQ(std::count(events.begin(), events.end(), "onEvent 9 \"10\" 2"), shown.count(2))
        << "diamonds from a box are reported with source 9";
    EXPECT_EQ(notices->seen().back(), "check_tips");
    notices->release();
  }
  EXPECT_EQ(paid.size(), 2u) << "both variants come up";
}

TEST_F(PlayerTreasureDaoTest, NothingToOpen) {
  EXPECT_FALSE(dao->getTreasureReward(nullptr, false));
  EXPECT_FALSE(dao->getTreasureReward(slot(1), false)) << "an empty slot";
  // The call must fail without touching the slot: the unknown box is still there afterwards.
  runSave("UPDATE PlayerTreasure SET treasureId = 999 WHERE id = 1");
  EXPECT_FALSE(dao->getTreasureReward(slot(1), false)) << "a kind without contents";
  EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE id = 1"), 999);
  EXPECT_TRUE(presented.goodsCalls().empty());
  EXPECT_TRUE(analytics().empty());
}

TEST_F(PlayerTreasureDaoTest, ABoxIsThrownAwayOnlyBeforeItIsStarted) {
  PlayerTreasure* box = slotWithBox(810);
  ASSERT_TRUE(dao->openTreasure(box));
  EXPECT_FALSE(dao->removeTreasure(box));
  EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE id = 1"), 810);

  // The opening time is cleared directly in the table, so the slot is read again to get a row that
  // shows it.
  runSave("UPDATE PlayerTreasure SET openTime = 0 WHERE id = 1");
  box = slot(1);
  EXPECT_TRUE(dao->removeTreasure(box));
  EXPECT_EQ(saveInt("SELECT treasureId FROM PlayerTreasure WHERE id = 1"), 0);
  EXPECT_EQ(boxCount(810), 0);
  EXPECT_FALSE(dao->removeTreasure(box)) << "the slot is empty now";
  // Throwing a box away takes it from the slot and from the props but pays out none of its
  // contents.
  EXPECT_TRUE(presented.goodsCalls().empty());
}

// A slot that cannot be written keeps its box: nothing is paid or taken, in memory or in the
// file, and the box can still be opened once the file takes writes again.
TEST_F(PlayerTreasureDaoTest, AChangeOfASlotThatCannotBeWrittenChangesNothing) {
  PlayerTreasure* box = slotWithBox(812);
  const int goldBefore = gold();
  // Refused only after the box is in place, since placing it writes to the same table.
  write_fixtures::refuseWrites("PlayerTreasure");
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("is not saved");
  testing_support::expectErrorLog("is not emptied");

  // Every way to change a slot is tried while writes fail: opening, throwing away, starting,
  // speeding up and filling the next one.
  EXPECT_FALSE(dao->getTreasureReward(box, true));
  EXPECT_FALSE(dao->removeTreasure(box));
  EXPECT_FALSE(dao->openTreasure(box));
  EXPECT_FALSE(dao->addTreasureTime(box, -600));
  EXPECT_FALSE(dao->addTreasure(813));

  // The row in memory is the object the failed calls worked on. Had they changed it before the
  // write, it would now differ from the table.
  EXPECT_EQ(box->getTreasureId(), 812);
  EXPECT_EQ(box->getOpenTime(), 0);
  EXPECT_EQ(gold(), goldBefore);
  EXPECT_EQ(boxCount(812), 1);
  EXPECT_TRUE(presented.goodsCalls().empty());
  EXPECT_TRUE(analytics().empty());
  write_fixtures::allowWrites("PlayerTreasure");
  // Box 812 with an opening time of 0 gives 812 * 10 + 0 = 8120.
  EXPECT_EQ(saveInt("SELECT treasureId * 10 + openTime FROM PlayerTreasure WHERE id = 1"), 8120);
  EXPECT_TRUE(dao->getTreasureReward(box, false));
  EXPECT_FALSE(dao->getTreasureReward(box, false)) << "an opened box pays once";
  EXPECT_EQ(presented.goodsCalls().size(), 1u);
}

}  // namespace
