// The preparation screen read from the package: the start by kind as one table (what starts,
// what is charged and reported, what is spent, and that a start that stops leaves the buttons
// working), the daily PVP limit reached by a start and refused at the next, a revenge that does
// not count, missing stage rows, the power prompt, the equip message shown once 0.1 s after
// entry, the closed wingman slot, and the screens the UI service opens after a gift pack.
#include "GameUI/Layer/Battle/ReadyLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/ReadyInfoDao.h"
#include "Dao/VipDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"
#include "GameUI/Presenter/AfterGiftScreens.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PVPRecord.h"
#include "Model/Data/PlayerReady.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/CrossInfoFinder.h"
#include "Service/DataBase/Finders/CrossmapInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::setDiamonds;
using testing_support::setSavedInt;
using EventType = engine::Control::EventType;

// SetUp selects this language before a screen is made, so the toasts and button titles compared
// with text() are looked up in the same language.
constexpr int kEnglish = 2;
// The saved count at which a normal PVP start is refused: a start at 4 is accepted and leaves 5,
// the one after it stops.
constexpr int kPvpLimit = 5;
constexpr int kItem = 1;
// The stock given to addBuff before a start. A kind that spends items must leave 3 - 1 = 2, the
// others leave 3.
constexpr int kItemsOwned = 3;
// chooseStory derives the map row from it: stage 11 uses map row 11 * 10 = 110.
constexpr int kStoryStage = 11;
// Frames past the 0.1 s of the equip message's delay.
constexpr int kMessageFrames = 8;

GameService* game() {
  return GameService::getInstance();
}

// Reads the value back through the DAO, so a test compares what was stored and not what the screen
// believes.
int saved(const char* key) {
  return DictionaryDao::getInstance()->findIntValue(key);
}

int itemsOwned() {
  // A missing row gives -1, which cannot be mistaken for a row whose stock has run down to 0.
  const PlayerReady* row = ReadyInfoDao::getInstance()->findPlayerReadyByReadyInfoId(kItem);
  return row ? row->getNumber() : -1;
}

// The story stage the map would hand over, with its recommended power.
void chooseStory(int recommendedPower) {
  // The recommended power is set on a fresh copy, so the row handed out by the finder keeps its
  // own value for whoever reads it next.
  engine::RefPtr<CrossInfo> stage = engine::makeRef<CrossInfo>();
  CrossInfo* row = CrossInfoFinder::byId(kStoryStage).record();
  // ASSERT needs a function returning void, and a failure leaves only this helper, not the test
  // that called it.
  ASSERT_NE(row, nullptr);
  stage->copyWiteOther(row);
  stage->setTuiJianZDL(recommendedPower);
  game()->setCrossInfo(stage.get());
  game()->setCrossmapInfo(CrossmapInfoFinder::byId(kStoryStage * 10).record());
}

void choosePvp(bool revenge) {
  engine::RefPtr<PVPDataObj> fight(PVPDataObj::create());
  if (revenge) {
    // What makes the fight a revenge is the attached record. It is saved to the database first and
    // then attached; without one the fight is a normal challenge that counts towards the daily
    // limit.
    engine::RefPtr<PVPRecord> record = engine::makeRef<PVPRecord>();
    ASSERT_TRUE(DataBaseService::getInstance()->saveByAutoIncrement(record.get(), true));
    fight->setRevengeInfo(record.get());
  }
  game()->setPvpData(fight.get());
}

// A test first puts the game into a state (diamonds, saved counts, chosen stage or opponent), then
// calls open() and start(), and reads the result from the DAOs, the log and the node tree. The
// state has to be set before open(), because the screen may read it while it is created or
// entered.
class ReadyLayerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The Resources directory under the writable directory is listed ahead of the packaged one, so
    // the order decides which is looked at first.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    // A known game day, so that the day's VIP challenges have their row.
    ASSERT_TRUE(GameClock::setFixedFromText("2026-01-09 10:00:00"));
    UiService::getInstance()->setTimeNetSuccess();
    // Drops the calls recorded during set-up, so analytics found by a test come from what the test
    // itself did.
    economy_test::clearHostCalls();
  }
  // Undoes what a test may leave in the shared services: the fixed clock, a running battle, the
  // chosen opponent and pushed scenes. The last frame lets the return to the root scene take
  // effect before the next test.
  void TearDown() override {
    GameClock::useSystemClock();
    screen_.reset();
    game()->destroy(true);
    game()->setPvpData(nullptr);
    director->popToRootScene();
    frame();
  }

  // A screen of the kind shown in the running scene, past its entry.
  ReadyLayer* open(int kind, int costDiamond = 0) {
    // The screen is held in screen_, replacing the one of an earlier open() in the same test. Null
    // comes back when the kind gives no screen, which callers check with ASSERT_NE.
    screen_ = ReadyLayer::createInstance(kind);
    if (!screen_)
      return nullptr;
    // The price is set before the screen is shown, so it is already there when the entry code runs
    // in the frame below.
    screen_->setCostDiamond(costDiamond);
    show(screen_.get());
    frame();
    return screen_.get();
  }
  // Presses start; true when a battle started.
  bool start() {
    // The capture begins just before the press and ends with this function, so a battle started
    // earlier in the test cannot make a later, refused start look successful.
    testing_support::LogCapture log;
    screen_->onBattle(nullptr, EventType::TOUCH_UP_INSIDE);
    return log.contains("battle: started");
  }
  static std::string toast() {
    // Without a popup the text is empty, so comparing it with an expected message fails cleanly
    // instead of reading through null.
    PopUpDialog* popup = PopUpDialog::getInstance();
    return popup ? popup->getText() : "";
  }
  static std::string text(const char* key) {
    return LanguageService::getInstance()->getInternationString(key);
  }
  // The prompt on the running scene, or null.
  PublicDialog* prompt() const {
    // Looks at the direct children of the scene and returns the first dialog found; a dialog
    // nested deeper would not be seen.
    for (engine::Node* child : scene->getChildren()) {
      if (auto* found = dynamic_cast<PublicDialog*>(child))
        return found;
    }
    return nullptr;
  }
  int childrenNamed(const std::string& name) const {
    int found = 0;
    // Counts direct children of both the scene and the screen, so the result does not depend on
    // which of the two an overlay was attached to. A node has one parent, so it is not counted
    // twice.
    for (const engine::Node* holder :
         {static_cast<engine::Node*>(scene), static_cast<engine::Node*>(screen_.get())}) {
      for (engine::Node* child : holder->getChildren()) found += child->getName() == name ? 1 : 0;
    }
    return found;
  }
  engine::Node* slotButton(int slot, int button) const {
    // Walks from the weapon area to the slot and then to the button, both by tag. A missing step
    // gives null, so callers that use the result directly depend on the slot and button tags being
    // present in the layout.
    engine::Node* weapons = screen_->getNodeFromMap("weaponNode");
    engine::Node* slotNode = weapons ? weapons->getChildByTag(slot) : nullptr;
    return slotNode ? slotNode->getChildByTag(button) : nullptr;
  }

  // Owning the screen here keeps it alive when it is taken out of the scene, which the equip
  // message test needs to show the same screen a second time.
  engine::RefPtr<ReadyLayer> screen_;
};

// One start of a kind: the set-up, and what it should do.
struct StartCase {
  // Printed by PrintTo when a case fails; it has no effect on the test.
  const char* name;
  int kind;
  // The price given to the screen before it is shown; 0 stands for a free start.
  int costDiamond;
  int diamondsHeld;
  // Whether the press must log a battle start. It is separate from the charges, since the world
  // boss case reports its event although no battle start is logged.
  bool started;
  int diamondsAfter;
  // By how much the remaining challenges must fall, so 0 also proves that a stopped start used
  // none.
  int challengesUsed;
  const char* analytics;  // a call that must have been reported; null: none checked
  bool itemSpent;
  // Whether the mall overlay must be open afterwards, attached to the scene or to the screen.
  bool shopOpened;
};

// GoogleTest finds this overload through the namespace of StartCase and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadyLayerStart : public ReadyLayerTest, public ::testing::WithParamInterface<StartCase> {};

// Each case is set up from known balances, started once, and then checked on every account a start
// could touch, including those the kind should leave alone. A charge made by the wrong kind
// therefore fails as clearly as a missing one.
TEST_P(ReadyLayerStart, ChargesStartsAndReleasesTheButtonsByKind) {
  const StartCase& c = GetParam();
  setDiamonds(c.diamondsHeld);
  ASSERT_TRUE(ReadyInfoDao::getInstance()->addBuff(kItem, kItemsOwned));
  setSavedInt("pvp_change_num", 0);
  // The recommended power equals the player's own, the edge at which no prompt may appear. One
  // point more brings up the prompt, as the power prompt tests below show.
  if (c.kind == READYLAYER_STORY)
    chooseStory(PlayerService::getInstance()->getPower(false));
  if (c.kind == READYLAYER_PVP)
    choosePvp(false);
  VipDao* vip = VipDao::getInstance();
  // Taken before the screen opens, so a challenge used up by merely opening it would show in the
  // difference as well.
  const int challenges = vip->findDekaronCount();
  ASSERT_NE(open(c.kind, c.costDiamond), nullptr);

  EXPECT_EQ(start(), c.started);
  // The balance is checked twice, in the running service and in the database, so a charge that
  // reached only one of them is caught.
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), c.diamondsAfter);
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), c.diamondsAfter);
  // The count is of challenges left, so the earlier value minus the later one is the number used.
  EXPECT_EQ(challenges - vip->findDekaronCount(), c.challengesUsed);
  EXPECT_EQ(itemsOwned(), c.itemSpent ? kItemsOwned - 1 : kItemsOwned);
  // An exact count rather than a presence check, so a shop opened twice by one press fails too.
  EXPECT_EQ(childrenNamed(MallDialog::kOverlayName), c.shopOpened ? 1 : 0);
  EXPECT_EQ(prompt(), nullptr);
  if (c.analytics) {
    EXPECT_TRUE(economy_test::analyticsReceived(c.analytics)) << c.analytics;
  }
  // The guard is checked for stopped starts, where the player stays on this screen and has to be
  // able to press again.
  if (!c.started) {
    EXPECT_FALSE(screen_->isClickGuarded()) << "the buttons work again";
  }
}

// With a price of 30, holding 50 leaves 50 - 30 = 20 and uses one challenge, while holding 10
// leaves 10 and uses none. In that short case the first VIP boss opens the shop and the second
// does not. Items are spent by the story and endless kinds.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadyLayerStart,
    ::testing::Values(StartCase{"StoryAtTheRecommendedPower", READYLAYER_STORY, 0, 50, true, 50, 0,
                                nullptr, true, false},
                      StartCase{"FreeVipChallenge", READYLAYER_VIP_BOSS_1, 0, 50, true, 50, 1,
                                "onEventNew 720000 \"vipType,0,,\"", false, false},
                      StartCase{"PaidVipChallenge", READYLAYER_VIP_BOSS_1, 30, 50, true, 20, 1,
                                "onEventNew 730000 \"vipType,0,,\"", false, false},
                      StartCase{"VipChallengeShortOfDiamonds", READYLAYER_VIP_BOSS_1, 30, 10, false,
                                10, 0, nullptr, false, true},
                      StartCase{"SecondVipBoss", READYLAYER_VIP_BOSS_2, 30, 50, true, 20, 1,
                                "onEventNew 730000 \"vipType,0,,\"", false, false},
                      StartCase{"SecondVipBossShortOfDiamondsOpensNoShop", READYLAYER_VIP_BOSS_2,
                                30, 10, false, 10, 0, nullptr, false, false},
                      StartCase{"Endless", READYLAYER_ENDLESS, 0, 50, true, 50, 0,
                                "onEventNew 500000 \"time,0,,\"", true, false},
                      StartCase{"Pvp", READYLAYER_PVP, 0, 50, true, 50, 0,
                                "onEventNew 600000 \"pvp_mode_time,0,,\"", false, false},
                      StartCase{"WorldBoss", READYLAYER_WORLD_BOSS, 0, 50, false, 50, 0,
                                "onEventNew 390000 \"world_boss_time,0,,\"", false, false}));

TEST_F(ReadyLayerTest, WorldBossClearsTheDamageAndTheScreenCanBeLeft) {
  screen_ = ReadyLayer::createInstance(READYLAYER_WORLD_BOSS);
  ASSERT_NE(screen_, nullptr);
  // Pushed on top of the root scene rather than shown inside it, so that onReturn has a scene to
  // go back to: the count goes from 2 to 1.
  SceneManager::getInstance()->pushScene(screen_.get());
  frame();
  ASSERT_EQ(director->getSceneCount(), 2);
  EXPECT_FALSE(start());
  EXPECT_EQ(WorldBossDao::getInstance()->getCurDamage(), 0);
  screen_->onReturn(nullptr, EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(director->getSceneCount(), 1) << "back left the screen";
}

// Starts at 5 - 1 = 4, which is accepted and saved as 5. The second attempt then meets the limit
// through the count the first one stored, not through a value set by the test.
TEST_F(ReadyLayerTest, ThePvpStartOneBelowTheLimitReachesItAndTheNextIsRefused) {
  setSavedInt("pvp_change_num", kPvpLimit - 1);
  choosePvp(false);
  ASSERT_NE(open(READYLAYER_PVP), nullptr);
  EXPECT_TRUE(start());
  EXPECT_EQ(saved("pvp_change_num"), kPvpLimit);
  // Ends the battle of the first start, so the second is refused because of the count and not
  // because a battle is already running.
  game()->destroy(true);

  choosePvp(false);
  ASSERT_NE(open(READYLAYER_PVP), nullptr);
  EXPECT_FALSE(start());
  // The refusal message is not read at once; these frames give it time to appear.
  frames(kMessageFrames);
  EXPECT_EQ(toast(), text("no_pvp_num"));
  // A refused attempt must not push the count past the limit.
  EXPECT_EQ(saved("pvp_change_num"), kPvpLimit);
  EXPECT_FALSE(screen_->isClickGuarded());
}

// The same saved count that refuses a normal challenge lets a revenge through, and it stays at 5.
// The revenge is also reported under its own event, not under the one of a normal PVP start.
TEST_F(ReadyLayerTest, ARevengeStartsAtTheLimitAndDoesNotCount) {
  setSavedInt("pvp_change_num", kPvpLimit);
  choosePvp(true);
  ASSERT_NE(open(READYLAYER_PVP), nullptr);
  EXPECT_TRUE(start());
  EXPECT_EQ(saved("pvp_change_num"), kPvpLimit);
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 610000 \"pvp_revenge_time,0,,\""));
}

// A kind whose battle cannot be set up: nothing starts, nothing is taken, the buttons work.
struct MissingCase {
  const char* name;
  int kind;
  // A complete SQL statement, run as it stands. With null the missing part is the opponent or the
  // stage, which the test then does not choose.
  const char* deleted;  // the configuration rows taken away first; null: none
};

void PrintTo(const MissingCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadyLayerMissing : public ReadyLayerTest,
                          public ::testing::WithParamInterface<MissingCase> {};

// The price is 30 and the balance 50, so a charge taken before the missing data is noticed would
// show as 20.
TEST_P(ReadyLayerMissing, StartsNothing) {
  const MissingCase& c = GetParam();
  setDiamonds(50);
  // The opponent is chosen only when a row is to be deleted. Otherwise the PVP case would not be
  // the one without an opponent.
  if (c.kind == READYLAYER_PVP && c.deleted)
    choosePvp(false);
  if (c.deleted) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(c.deleted, false, true, false));
    // Rows read earlier may still be cached. Without clearing them the screen could find the
    // deleted row and start after all.
    DataBaseCache::getInstance()->delAllCache();
  }
  const int challenges = VipDao::getInstance()->findDekaronCount();
  ASSERT_NE(open(c.kind, 30), nullptr);
  EXPECT_FALSE(start());
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), 50);
  EXPECT_EQ(VipDao::getInstance()->findDekaronCount(), challenges);
  EXPECT_EQ(saved("pvp_change_num"), 0);
  EXPECT_FALSE(screen_->isClickGuarded());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadyLayerMissing,
    ::testing::Values(MissingCase{"FirstVipBossStage", READYLAYER_VIP_BOSS_1,
                                  "DELETE FROM CrossInfo WHERE id = 1000"},
                      MissingCase{"SecondVipBossMap", READYLAYER_VIP_BOSS_2,
                                  "DELETE FROM CrossmapInfo WHERE id = 10010"},
                      MissingCase{"PvpStage", READYLAYER_PVP,
                                  "DELETE FROM CrossInfo WHERE id = 100"},
                      MissingCase{"PvpWithoutOpponent", READYLAYER_PVP, nullptr},
                      MissingCase{"StoryWithoutStage", READYLAYER_STORY, nullptr}));

// A charge the save refuses: nothing starts, nothing is taken, nothing is reported.
struct RefusedCase {
  const char* name;
  int kind;
  // Table and condition are pasted into the trigger text, so both must be valid SQL; the condition
  // can refer to the row being written as NEW.
  const char* table;  // the save table whose writes are refused
  const char* when;   // which of its rows
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadyLayerRefused : public ReadyLayerTest, public ::testing::WithParamInterface<RefusedCase> {
 protected:
  // Makes the database itself refuse the charge. For the PVP count the first trigger reads: BEFORE
  // INSERT ON NavicatDictionary WHEN NEW.key = 'pvp_change_num', and it aborts the statement.
  // INSERT and UPDATE each need a trigger, because a save may add the row or change an existing
  // one.
  static void refuseWrites(const RefusedCase& c) {
    for (const char* change : {"INSERT", "UPDATE"}) {
      const std::string trigger = std::string("CREATE TRIGGER refuse_") + change + " BEFORE " +
                                  change + " ON " + c.table + " WHEN " + c.when +
                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END";
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(trigger, false, false, false));
    }
  }
};

TEST_P(ReadyLayerRefused, StartsNothingAndTakesNothing) {
  const RefusedCase& c = GetParam();
  // The refused writes are meant to log errors, so their texts are announced before the first of
  // them can appear.
  testing_support::expectErrorLog("refused");
  testing_support::expectErrorLog("not saved");
  testing_support::expectErrorLog("SQL");
  // The balances and the opponent are saved before refuseWrites, because the triggers would refuse
  // these writes as well and the test would start from the wrong state.
  setDiamonds(50);
  setSavedInt("pvp_change_num", 0);
  choosePvp(false);
  VipDao* vip = VipDao::getInstance();
  const int challenges = vip->findDekaronCount();
  refuseWrites(c);
  ASSERT_NE(open(c.kind, 30), nullptr);
  // Cleared after the screen has opened, so the empty list checked below speaks of the start
  // alone.
  economy_test::clearHostCalls();
  EXPECT_FALSE(start());
  // The balance in memory must be 50 too: a charge taken there and then refused by the database
  // would leave the two apart.
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 50);
  EXPECT_EQ(PlayerService::getDiamondByDatabase(), 50);
  EXPECT_EQ(vip->findDekaronCount(), challenges);
  EXPECT_EQ(saved("pvp_change_num"), 0);
  EXPECT_TRUE(economy_test::analytics().empty());
  EXPECT_FALSE(screen_->isClickGuarded());
}

// The condition 1 is true for any row, so the challenge table takes no insert or update at all.
// The other two cases block a single key, and the rest of the dictionary can still be written.
INSTANTIATE_TEST_SUITE_P(
    Charges, ReadyLayerRefused,
    ::testing::Values(RefusedCase{"VipChallenge", READYLAYER_VIP_BOSS_1, "VipDekaronCount", "1"},
                      RefusedCase{"VipPrice", READYLAYER_VIP_BOSS_2, "NavicatDictionary",
                                  "NEW.key = 'medal'"},
                      RefusedCase{"PvpCount", READYLAYER_PVP, "NavicatDictionary",
                                  "NEW.key = 'pvp_change_num'"}));

// One point above the player's power is the smallest gap that must ask. The press itself starts
// nothing; the battle starts when the prompt's right button is pressed.
TEST_F(ReadyLayerTest, BelowTheRecommendedPowerThePromptAsksAndItsChoiceStarts) {
  chooseStory(PlayerService::getInstance()->getPower(false) + 1);
  ASSERT_NE(open(READYLAYER_STORY), nullptr);
  EXPECT_FALSE(start());
  PublicDialog* asked = prompt();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->getKind(), EM_PUBLICDIALOG_TYPE_POWER);
  // The capture inside start() has already ended, so a new one is needed to see the start made by
  // the prompt.
  testing_support::LogCapture log;
  asked->onRight(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_TRUE(log.contains("battle: started"));
}

// The start keeps the click guard while the prompt is open, so the screen's buttons cannot start a
// second time behind it. Closing the prompt with the left button has to give the guard back, or
// the screen would stay blocked.
TEST_F(ReadyLayerTest, ThePromptsLeftButtonOnlyClosesItAndTheButtonsWorkAgain) {
  chooseStory(PlayerService::getInstance()->getPower(false) + 1);
  ASSERT_NE(open(READYLAYER_STORY), nullptr);
  EXPECT_FALSE(start());
  PublicDialog* asked = prompt();
  ASSERT_NE(asked, nullptr);
  EXPECT_TRUE(screen_->isClickGuarded()) << "held while the prompt is open";
  testing_support::LogCapture log;
  asked->onLeft(nullptr, EventType::TOUCH_UP_INSIDE);
  // The dialog is looked for again after two frames, leaving it time to be removed from the scene.
  frames(2);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(log.contains("battle: started"));
  EXPECT_FALSE(screen_->isClickGuarded());
}

TEST_F(ReadyLayerTest, TheEquipMessageShowsOnce0_1SecondAfterEntering) {
  // Created directly and not through open(), because the message has to arrive before the screen
  // is shown.
  screen_ = ReadyLayer::createInstance(READYLAYER_ENDLESS);
  ASSERT_NE(screen_, nullptr);
  std::string message = "Rifle equipped";
  // The event carries the address of a std::string. The screen already listens although it is in
  // no scene yet, and keeps the text until it is entered.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
      ReadyLayer::kEquippedEvent, &message);
  EXPECT_EQ(screen_->getEquipMessage(), message);
  show(screen_.get());
  frames(3);
  EXPECT_NE(toast(), message) << "not before 0.1 s";
  frames(kMessageFrames);
  EXPECT_EQ(toast(), message);
  // The stored text is emptied once shown, and that is what keeps the second entry silent.
  EXPECT_EQ(screen_->getEquipMessage(), "");
  // Puts a different text in the popup, so a repeated equip message would overwrite it and be
  // noticed.
  PopUpDialog::getInstance()->showMessage("another");

  // Removing and showing the same screen makes it enter again; the wait is then doubled so that a
  // late repeat would also be caught.
  screen_->removeFromParent();
  show(screen_.get());
  frames(kMessageFrames * 2);
  EXPECT_EQ(toast(), "another") << "shown once";
}

TEST_F(ReadyLayerTest, TheClosedWingmanSlotTellsAndOpensNothing) {
  // Set before open(), so the slot is built with the feature closed.
  setSavedInt("isWingmanOpen", 0);
  ASSERT_NE(open(READYLAYER_ENDLESS), nullptr);
  EXPECT_TRUE(screen_->getNodeFromMap("unlockColor")->isVisible());
  screen_->onReplace(slotButton(ReadyLayer::kWingmanSlot, ReadyLayer::kEquipButtonTag),
                     EventType::TOUCH_UP_INSIDE);
  frames(kMessageFrames);
  EXPECT_EQ(toast(), text("not_open2"));
  // Still one scene: the press gave a message and did not push the armory.
  EXPECT_EQ(director->getSceneCount(), 1);
  EXPECT_FALSE(screen_->isClickGuarded());
}

// The wingman slot by the feature switch and the kind: locked for PVP and while wingmen are
// closed; open without a wingman owned it offers nothing.
struct WingmanSlotCase {
  const char* name;
  int kind;
  // Stored as isWingmanOpen before the screen opens; 0 closes the feature, 1 opens it.
  int wingmenOpen;
  bool locked;
};

void PrintTo(const WingmanSlotCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadyLayerWingmanSlot : public ReadyLayerTest,
                              public ::testing::WithParamInterface<WingmanSlotCase> {};

// The lock picture alone tells the cases apart. Both buttons stay hidden and the empty-slot
// picture stays visible in all three, and for the open case this depends on the player owning no
// wingman.
TEST_P(ReadyLayerWingmanSlot, FollowsTheFeatureAndTheKind) {
  const WingmanSlotCase& c = GetParam();
  setSavedInt("isWingmanOpen", c.wingmenOpen);
  if (c.kind == READYLAYER_PVP)
    choosePvp(false);
  ASSERT_NE(open(c.kind), nullptr);
  EXPECT_EQ(screen_->getNodeFromMap("unlockColor")->isVisible(), c.locked);
  EXPECT_FALSE(slotButton(ReadyLayer::kWingmanSlot, ReadyLayer::kDetailsButtonTag)->isVisible());
  EXPECT_FALSE(slotButton(ReadyLayer::kWingmanSlot, ReadyLayer::kEquipButtonTag)->isVisible());
  EXPECT_TRUE(screen_->getNodeFromMap("Not_equipped_2Sprite")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ReadyLayerWingmanSlot,
    ::testing::Values(WingmanSlotCase{"Closed", READYLAYER_ENDLESS, 0, true},
                      WingmanSlotCase{"PvpEvenWhenOpen", READYLAYER_PVP, 1, true},
                      WingmanSlotCase{"OpenWithoutWingmen", READYLAYER_ENDLESS, 1, false}));

TEST_F(ReadyLayerTest, AnEmptySecondGunSlotOffersToEquipAndTheSkinButtonFollowsItsSwitch) {
  setSavedInt("isSkinOpen", 0);
  // Checks the precondition: id 0 means nothing is equipped there. If the starting save held a
  // second gun, the test would stop here and not fail later on the pictures.
  ASSERT_EQ(PlayerService::getInstance()->getEquipmentWeaponId(PlayerService::kSecondGunSlot), 0);
  ASSERT_NE(open(READYLAYER_ENDLESS), nullptr);
  EXPECT_TRUE(screen_->getNodeFromMap("Not_equipped_1Sprite")->isVisible());
  EXPECT_FALSE(screen_->getNodeFromMap("hide_1Node")->isVisible());
  EXPECT_FALSE(slotButton(ReadyLayer::kSecondGunSlot, ReadyLayer::kDetailsButtonTag)->isVisible());
  // The title is a child of the button, found by its own tag. For an empty slot it must offer to
  // equip.
  auto* title = dynamic_cast<engine::Label*>(
      slotButton(ReadyLayer::kSecondGunSlot, ReadyLayer::kEquipButtonTag)
          ->getChildByTag(ReadyLayer::kButtonTitleTag));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), text("equip_des"));
  EXPECT_FALSE(screen_->getNodeFromMap("hero_replaceControl")->isVisible());
  auto* money = dynamic_cast<engine::Label*>(screen_->getNodeFromMap("moneyLabel"));
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->getString(), std::to_string(PlayerService::getInstance()->getMoney()));
}

// Each slot's change button pushes the armory on its page in the replace mode of that slot, as
// the armory numbers its slots (1 drone, 2 first gun, 3 knife, 4 second gun).
TEST_F(ReadyLayerTest, EachSlotPushesTheArmoryOnItsPageInItsReplaceMode) {
  struct Case {
    int slot;
    int tab;
    int replaceMode;
  };
  // Both gun slots open the same tab, so the tab alone cannot show which gun will be replaced; the
  // replace mode does. The wingman slot is not among these cases.
  const Case cases[] = {
      {ReadyLayer::kFirstGunSlot, WeaponLayer::kGunTab, WeaponCell::kFirstGunSlot},
      {ReadyLayer::kSecondGunSlot, WeaponLayer::kGunTab, WeaponCell::kSecondGunSlot},
      {ReadyLayer::kKnifeSlot, WeaponLayer::kKnifeTab, WeaponCell::kKnifeSlot}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_NE(open(READYLAYER_ENDLESS), nullptr);
    screen_->onReplace(slotButton(c.slot, ReadyLayer::kEquipButtonTag), EventType::TOUCH_UP_INSIDE);
    frame();
    ASSERT_EQ(director->getSceneCount(), 2);
    // The pushed scene holds the armory as its first child; a different screen makes the cast null
    // and fails the next check.
    auto* armory = dynamic_cast<WeaponLayer*>(director->getRunningScene()->getChildren().front());
    ASSERT_NE(armory, nullptr);
    EXPECT_EQ(armory->getReplaceMode(), c.replaceMode);
    EXPECT_EQ(armory->getTab(), c.tab);
    // Back to the root scene, so in the next round a count of 2 again means exactly one push.
    director->popScene();
    frame();
  }
}

// The UI service's screen after a gift pack: after-goto kinds 4 to 8 are the preparation
// screen's kinds 1 to 5; the VIP bosses' carry the challenge's price.
struct AfterCase {
  EM_AFTER_GOTO_LAYER after;
  int kind;
  // True when the screen must carry the price asked by VipDao; otherwise its price must be 0.
  bool costs;
};

void PrintTo(const AfterCase& c, std::ostream* out) {
  *out << "AfterGoto" << static_cast<int>(c.after);
}

class ReadyLayerAfterGift : public ReadyLayerTest, public ::testing::WithParamInterface<AfterCase> {
 protected:
  void SetUp() override {
    ReadyLayerTest::SetUp();
    // The UI service opens the screens through this presenter. It is a shared service, so TearDown
    // takes the presenter out again before the rest is cleaned up.
    UiService::getInstance()->setGiftDialogPresenter(AfterGiftScreens::getInstance());
  }
  void TearDown() override {
    UiService::getInstance()->setGiftDialogPresenter(nullptr);
    ReadyLayerTest::TearDown();
  }
};

TEST_P(ReadyLayerAfterGift, OpensThePreparationScreenOfTheKind) {
  const AfterCase& c = GetParam();
  // The challenges are used up one by one until none is left, so the price is asked for in that
  // state. The ASSERT in the loop also ends it if a challenge cannot be used, which would
  // otherwise loop forever.
  VipDao* vip = VipDao::getInstance();
  while (vip->findDekaronCount() > 0) ASSERT_TRUE(vip->dekaronBoss());
  // Two steps: the first stores where to go, the second opens that screen. The order matters,
  // since showAfterLayer is given no target of its own.
  UiService::getInstance()->setCloseAndGotoLayer(c.after);
  UiService::getInstance()->showAfterLayer();
  frame();
  ASSERT_EQ(director->getSceneCount(), 2);
  auto* ready = dynamic_cast<ReadyLayer*>(director->getRunningScene()->getChildren().front());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->getLayerType(), c.kind);
  EXPECT_EQ(ready->getCostDiamond(), c.costs ? vip->dekaronNeedDiamond() : 0);
  EXPECT_EQ(ready->getName(), ReadyLayer::kScreenName);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadyLayerAfterGift,
    ::testing::Values(AfterCase{AFTER_GOTO_READY_1, READYLAYER_STORY, false},
                      AfterCase{AFTER_GOTO_READY_2, READYLAYER_VIP_BOSS_1, true},
                      AfterCase{AFTER_GOTO_READY_3, READYLAYER_VIP_BOSS_2, true},
                      AfterCase{AFTER_GOTO_READY_4, READYLAYER_ENDLESS, false},
                      AfterCase{AFTER_GOTO_READY_5, READYLAYER_PVP, false}));

}  // namespace

// The strengthen button ("details"): the page of the slot's equipped item, none for an empty
// slot (the buttons still work).
TEST_F(ReadyLayerTest, TheDetailsButtonOpensTheEquippedItemsPageAndAnEmptySlotNone) {
  struct Case {
    int slot;
    // Whether a details page must open for the slot.
    bool page;
  };
  for (const Case& c :
       {Case{ReadyLayer::kFirstGunSlot, true}, Case{ReadyLayer::kSecondGunSlot, false}}) {
    SCOPED_TRACE(c.slot);
    ASSERT_NE(open(READYLAYER_ENDLESS), nullptr);
    screen_->onStrengthen(slotButton(c.slot, ReadyLayer::kDetailsButtonTag),
                          EventType::TOUCH_UP_INSIDE);
    frame();
    // For the empty slot no scene was pushed, so the first child belongs to the scene already
    // running and the cast gives null.
    auto* page =
        dynamic_cast<Weapon_detailsLayer*>(director->getRunningScene()->getChildren().front());
    EXPECT_EQ(page != nullptr, c.page);
    if (page) {
      ASSERT_NE(page->getWeapon(), nullptr);
      // Compared with the first gun slot by name, because that is the one case here that opens a
      // page; another case with a page would need its own slot.
      EXPECT_EQ(page->getWeapon()->getId(),
                PlayerService::getInstance()->getEquipmentWeaponId(PlayerService::kFirstGunSlot));
      // Removes the page, so the next case opens its screen in the root scene again.
      director->popScene();
      frame();
    } else {
      EXPECT_FALSE(screen_->isClickGuarded()) << "the screen stays usable";
    }
  }
}
