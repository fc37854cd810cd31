// The world boss screen and its rewards on the shipped window (12:00:00 to 22:00:00): the
// cool-down and its price (across midnight too), the status around the window's edges and the
// look switching on the timer's tick, the leaderboard's separator and the player's coloured row,
// the ways in and the fight button (outside the window, a defeated boss, a cool-down paid once
// in the step that clears it or refused), and the reward pages by place and goods count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Main/OnlineCell.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/WorldBoss/WorldBossLayer.h"
#include "GameUI/Layer/WorldBoss/WorldBossRankCell.h"
#include "GameUI/Layer/WorldBoss/WorldBossRewardCell.h"
#include "GameUI/Layer/WorldBoss/WorldBossRewardDialog.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "Model/Data/Rank.h"
#include "Model/Net/IntBaseNet.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Service/Game/PlayerDiamondWallet.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableViewCell.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

// Runs the world boss rules, screen, fight button and reward pages on a clock pinned to one day.
// Fixture tests move the clock with at and write the save before opening a screen, because the
// screen takes its window, cool-down and place from them. Frames drive the screen's own timer
// while the pinned clock stands still, so a test that crosses an edge must move the clock and run
// frames. Payments go from the fight button through a prompt to the wallet registered in SetUp.
constexpr int kEnglish = 2;
// Window edges are seconds since midnight: 12 * 3600 = 43200 here and 22 * 3600 = 79200 below.
constexpr int kStart = 43200;
constexpr int kEnd = 79200;
const char* const kDay = "2024-03-09 ";
using Event = engine::Control::EventType;

// Turns seconds into hh:mm:ss, both for setting the clock and for the expected countdown: 43200
// gives 12:00:00, and the full window of 36000 gives 10:00:00.
std::string clockText(int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", second / 3600, second % 3600 / 60,
                second % 60);
  return text;
}

TEST(WorldBossCoolDownRuleTest, TheCoolDownIsAtMostFiveMinutesAndCountsAcrossMidnightOnly) {
  struct Case {
    int stored;
    int now;
    int left;
    int price;
  };
  // What is left is 300 minus the seconds since the fight, and the price is a sixth of that,
  // rounded down: 299 / 6 gives 49, and the last second costs 0. Across midnight, 86340 to 120 is
  // 60 + 120 = 180 seconds, so 120 are left. A stored 0 means no fight, or the last case would
  // have 200 left.
  const Case cases[] = {
      {50000 - 150, 50000, 150, 25},
      {50000 - 1, 50000, 299, 49},
      {50000 - 299, 50000, 1, 0},
      {50000, 50000, 300, 50},
      {50000 - 300, 50000, 0, 0},
      {86340, 120, 120, 20},  // 23:59:00 read at 00:02:00
      {82800, 43200, 0, 0},   // 23:00 read at noon: yesterday's
      {0, 100, 0, 0},         // cleared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " at " + std::to_string(c.now));
    const int left = WorldBossLayer::coolDownLeft(c.stored, c.now);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(WorldBossLayer::coolDownPrice(left), c.price);
  }
}

TEST(WorldBossTableRuleTest, APlaceBeyond21AddsTheSeparatorAtIndexTen) {
  struct Case {
    ssize_t rows;
    int place;
    ssize_t cells;
    std::vector<std::pair<ssize_t, ssize_t>> cellToRow;
  };
  // Up to place 21 the cells and rows match one to one. From place 22 there is one cell more: cell
  // 10 is the separator, given as -1, and later cells show the row one before, so cell 31 shows
  // row 30.
  const Case cases[] = {
      {32, 21, 32, {{9, 9}, {10, 10}, {11, 11}, {31, 31}}},
      {31, 22, 32, {{9, 9}, {10, -1}, {11, 10}, {31, 30}}},
      {31, 500, 32, {{0, 0}, {10, -1}, {20, 19}}},
      {5, 5, 5, {{4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(WorldBossLayer::cellCount(c.rows, c.place), c.cells);
    for (const auto& [cell, row] : c.cellToRow)
      EXPECT_EQ(WorldBossLayer::rowIndexOfCell(cell, c.place), row) << cell;
  }
}

class WorldBossScreensTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The writable folder is listed ahead of the shipped Resources, so a file found there is taken
    // first.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    // Paying and reporting go through these two presenters, which are static, so TearDown takes
    // both back for the tests that follow.
    DiamondWallet::registerPresenter(PlayerDiamondWallet::getInstance());
    AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance());
    // A fixed seed makes the random draws of a run repeat.
    GameRandom::seed(11);
    at(kStart - 3600);
    WorldBossDao::getInstance()->updateWorldBoss();  // the day starts before the window
  }
  void TearDown() override {
    DiamondWallet::registerPresenter(nullptr);
    AnalyticsReporter::registerPresenter(nullptr);
    RunningScene::TearDown();
  }

  // Moves the clock to a second of the fixed day, then marks the network time as received, because
  // replyAt reads that time back right after. The clock stays there until the next call.
  static void at(int second) {
    ASSERT_TRUE(GameClock::setFixedFromText(kDay + clockText(second)));
    UiService::getInstance()->setTimeNetSuccess();
  }
  // The amount is written to the save first; init then makes the player service start from it.
  static void hold(int diamonds) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(diamonds, "medal", true));
    PlayerService::getInstance()->init();
  }
  // Stores the second of the day at which a fight ended. It has to be written before the screen
  // opens to show up there as a cool-down.
  static void fightEndedAt(int second) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(second, WorldBossDao::kCoolDownKey, true));
  }
  static int storedCoolDown() {
    return DictionaryDao::getInstance()->findIntValue(WorldBossDao::kCoolDownKey);
  }

  WorldBossLayer* open() {
    screen_ = WorldBossLayer::createInstance();
    // A fatal check cannot be used in a function that returns a value, so a failed creation is
    // reported here and handed on as null for the caller to check.
    EXPECT_NE(screen_, nullptr);
    if (!screen_)
      return nullptr;
    SceneManager::getInstance()->pushScene(screen_.get());
    frame();
    return screen_.get();
  }
  // A member that does not exist reads as hidden, unlike in label, where it gives a text of its
  // own that no real label is expected to have.
  bool visible(const char* member) const {
    engine::Node* node = screen_->getNodeFromMap(member);
    return node && node->isVisible();
  }
  std::string label(const char* member) const {
    auto* text = dynamic_cast<engine::Label*>(screen_->getNodeFromMap(member));
    return text ? text->getString() : "<none>";
  }
  engine::ControlButton* fightButton() const {
    return dynamic_cast<engine::ControlButton*>(screen_->getNodeFromMap("battleControl"));
  }
  static std::string toast() {
    PopUpDialog* popUp = PopUpDialog::getInstance();
    return popUp ? popUp->getText() : "";
  }
  // Finds the first child of the overlay scene that has the wanted type; null means that no such
  // dialog is open.
  template <typename Overlay>
  static Overlay* overlay() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* found = dynamic_cast<Overlay*>(child))
        return found;
    }
    return nullptr;
  }
  // A screen is recognised by the name of the first child of the running scene, so the scene must
  // have at least one child.
  std::string runningScreen() const {
    return director->getRunningScene()->getChildren().front()->getName();
  }
  // The cool-down prompt of a fight button pressed 150 s after a fight, with that many diamonds
  // held, open and taking presses.
  PublicDialog* coolDownPrompt(int diamonds) {
    // All three values are in place before the screen opens. With the fight 150 s ago, 300 - 150 =
    // 150 s are left and the price is 25 diamonds, which tests go above with 100 and below with
    // 10.
    at(kStart + 600);
    fightEndedAt(kStart + 600 - 150);
    hold(diamonds);
    if (!open())
      return nullptr;
    screen_->onBattle(nullptr, Event::TOUCH_UP_INSIDE);
    PublicDialog* prompt = overlay<PublicDialog>();
    frames(30);
    return prompt;
  }
  // Builds the server's answer for a given second from the network time divided by 60. The clock
  // is moved as well and stays there for the steps that follow.
  static engine::RefPtr<IntBaseNet> replyAt(int second) {
    at(second);
    auto reply = engine::makeRef<IntBaseNet>();
    reply->setValue(static_cast<int>(UiService::getInstance()->getNetMillis() / 60));
    return reply;
  }
  static std::string text(const char* key) {
    return LanguageService::getInstance()->getInternationString(key);
  }

  // With a fixed zone, the day's text and the seconds since midnight mean the same on every
  // machine. As a member it is in force before SetUp sets the clock.
  testing_support::ScopedTimeZone zone_{"UTC0"};
  engine::RefPtr<WorldBossLayer> screen_;
};

TEST_F(WorldBossScreensTest, TheStatusFollowsTheWindowAroundItsEdges) {
  struct Case {
    int now;
    bool open;
    int countdown;
    bool marked;
    const char* switchKey;  // the closed look's text, or null
  };
  // Each edge is tried on both sides: the starting second already belongs to the window, the
  // ending second no longer does. The countdown runs to the start before the window, to the end
  // inside it, and is 0 afterwards.
  const Case cases[] = {
      {kStart - 1, false, 1, true, "world_boss_no_open"},
      {kStart, true, kEnd - kStart, false, nullptr},
      {kEnd - 1, true, 1, false, nullptr},
      {kEnd, false, 0, true, "world_boss_over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    at(c.now);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen_->isWindowOpen(), c.open);
    EXPECT_EQ(screen_->getCountdown(), c.countdown);
    EXPECT_EQ(visible("markNode"), c.marked);
    EXPECT_EQ(visible("hpNode"), c.open);
    EXPECT_EQ(fightButton()->isEnabled(), c.open);
    if (c.switchKey) {
      EXPECT_EQ(label("switchLabel"), text(c.switchKey));
    }
    if (c.open) {
      EXPECT_EQ(label("timeLabel"), clockText(c.countdown));
    }
    // The screen is popped so that the next case opens on the same base scene instead of piling
    // up.
    SceneManager::getInstance()->popScene();
    frame();
  }
  at(kStart - 1);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(label("titleLabel"), "Opens in 00:01");
  at(kStart);
  // The clock alone changes nothing on an open screen. Its timer has to tick once, at 60 frames a
  // second, and one spare frame makes sure that it does.
  frames(61);  // one timer tick
  EXPECT_TRUE(screen_->isWindowOpen()) << "the open look on the next tick";
  EXPECT_TRUE(visible("hpNode"));
  EXPECT_TRUE(fightButton()->isEnabled());
}

TEST_F(WorldBossScreensTest, ACoolDownShowsItsPriceAndEndsOnItsTimer) {
  at(kStart + 600);
  fightEndedAt(kStart + 600 - 150);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(screen_->getCoolDown(), 150);
  EXPECT_EQ(screen_->getPrice(), 25);
  EXPECT_TRUE(visible("cdNode"));
  EXPECT_FALSE(fightButton()->getChildByTag(WorldBossLayer::kFightLabelTag)->isVisible());
  EXPECT_EQ(label("cdLabel"), "02:30");
  // 100 seconds of frames and two to spare take 150 down to 50, and 50 / 6 rounded down is 8. The
  // pinned clock has not moved, so the count comes from the timer.
  frames(60 * 100 + 2);
  EXPECT_EQ(screen_->getCoolDown(), 50);
  EXPECT_EQ(screen_->getPrice(), 8);
  EXPECT_EQ(label("cdLabel"), "00:50");
  // At zero the status is read again from the clock. Now 300 seconds have passed since the fight;
  // with the clock left where it was, the reading would still find 150.
  at(kStart + 600 + 150);  // the clock the status is read again by
  frames(60 * 50 + 2);
  EXPECT_EQ(screen_->getCoolDown(), 0);
  EXPECT_FALSE(visible("cdNode"));
  EXPECT_TRUE(fightButton()->getChildByTag(WorldBossLayer::kFightLabelTag)->isVisible());
}

TEST_F(WorldBossScreensTest, TheTableHasTheSeparatorAndColoursThePlayersOwnRow) {
  at(kStart + 600);
  ASSERT_NE(open(), nullptr);
  const int place = screen_->getMyPlace();
  // The checks below need the separator, which appears from place 22 on.
  ASSERT_GT(place, 21) << "the player has no damage yet: behind every participant";
  const auto rows = screen_->getRankList().size();
  ASSERT_EQ(screen_->numberOfCellsInTableView(screen_->getTableView()), rows + 1);
  bool ownRowSeen = false;
  // The loop runs up to and including rows, because the separator makes the table one cell longer
  // than the list.
  for (ssize_t index = 0; index <= rows; ++index) {
    SCOPED_TRACE(index);
    engine::TableViewCell* cell = screen_->tableCellAtIndex(screen_->getTableView(), index);
    auto* row = dynamic_cast<WorldBossRankCell*>(cell->getChildByTag(WorldBossLayer::kRowTag));
    ASSERT_NE(row, nullptr);
    auto* name = dynamic_cast<engine::Label*>(row->getNodeFromMap("nameLabel"));
    auto* damage = dynamic_cast<engine::Label*>(row->getNodeFromMap("damageLabel"));
    if (index == WorldBossLayer::kGapCell) {
      EXPECT_EQ(name->getString(), "...");
      EXPECT_EQ(damage->getString(), "");
      continue;
    }
    const auto* shown = dynamic_cast<Rank*>(
        screen_->getRankList().at(WorldBossLayer::rowIndexOfCell(index, place)));
    // The player's own entry carries id 1 and is the one expected in (0, 250, 255); the others
    // stay white.
    const bool own = shown->getId() == 1;
    ownRowSeen = ownRowSeen || own;
    EXPECT_EQ(name->getString(), shown->getName());
    const engine::Color3B colour = name->getColor();
    EXPECT_EQ(colour.r, own ? 0 : 255);
    EXPECT_EQ(colour.g, own ? 250 : 255);
    EXPECT_EQ(colour.b, 255);
  }
  // Without this the colour checks would pass even if the player were missing from the table.
  EXPECT_TRUE(ownRowSeen);
}

TEST_F(WorldBossScreensTest, TheLobbyEntryOpensTheScreenWhileTheBossIsAnnouncedOrOpen) {
  struct Case {
    int now;
    bool opens;
  };
  // The entry opens half an hour ahead: 1800 seconds before the start it works, 1801 before it
  // does not. It also stays open after the end, where the screen shows its closed look.
  for (const Case c : {Case{kStart - 1801, false}, Case{kStart - 1800, true},
                       Case{kStart + 60, true}, Case{kEnd + 60, true}}) {
    SCOPED_TRACE(c.now);
    at(c.now);
    const engine::Scene* before = director->getRunningScene();
    WorldBossLayer::addLayerWithNet();
    frame();
    const bool opened = director->getRunningScene() != before;
    EXPECT_EQ(opened, c.opens);
    if (opened) {
      EXPECT_EQ(runningScreen(), "WorldBossLayer");
      SceneManager::getInstance()->popScene();
      frame();
    } else {
      EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue("NETERROR"));
    }
  }
  // The earlier refusal left the same message. Destroying the popup first proves that the missing
  // reply brought up its own.
  PopUpDialog::getInstance()->destroy();
  WorldBossLayer::enterWithReply(nullptr);
  EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue("NETERROR"));
}

TEST_F(WorldBossScreensTest, TheLobbysWorldBossCellOpensTheScreen) {
  at(kStart + 60);
  engine::RefPtr<OnlineCell> cell(OnlineCell::createInstance(ONLINECELL_WORLD_BOSS));
  ASSERT_NE(cell, nullptr);
  show(cell.get());
  cell->onOnline(nullptr, Event::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(runningScreen(), "WorldBossLayer");
}

TEST_F(WorldBossScreensTest, TheFightOutsideTheWindowOrOnADefeatedBossOnlyTellsWhy) {
  at(kStart + 60);
  ASSERT_NE(open(), nullptr);
  const engine::Scene* before = director->getRunningScene();

  // The screen was opened inside the window, so the refusal comes from the time at the press and
  // not from the look the screen had on opening.
  screen_->challenge(replyAt(kEnd).get());
  EXPECT_EQ(toast(), text("world_boss_over"));
  screen_->challenge(nullptr);
  EXPECT_EQ(toast(), DictionaryDao::getInstance()->findInfoStringValue("NETERROR"));

  // Back inside the window, the boss loses exactly the health it has left. The reply one second
  // later is then refused for the defeat and not for the hour.
  at(kStart + 60);
  WorldBossDao::getInstance()->addWorldBossHp(-WorldBossDao::getInstance()->getWorldBossHp());
  screen_->challenge(replyAt(kStart + 61).get());
  EXPECT_EQ(toast(), text("world_boss_dead"));
  frame();
  EXPECT_EQ(director->getRunningScene(), before);
  EXPECT_EQ(overlay<PublicDialog>(), nullptr);
}

TEST_F(WorldBossScreensTest, TheFightButtonWithoutCoolDownOpensThePreparation) {
  at(kStart + 60);
  ASSERT_NE(open(), nullptr);
  // With no cool-down stored, the press leads straight to the preparation, with no prompt between.
  screen_->onBattle(nullptr, Event::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(runningScreen(), "ReadyLayer");
}

TEST_F(WorldBossScreensTest, ACoolDownIsPaidOnceInTheStepThatClearsIt) {
  PublicDialog* prompt = coolDownPrompt(100);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getKind(), EM_PUBLICDIALOG_TYPE_WORLD_BOSS_CD);
  EXPECT_EQ(prompt->getPrice(), 25);
  prompt->onBuy(nullptr, Event::TOUCH_UP_INSIDE);
  // The second press meets a prompt that has already paid: 100 - 25 = 75, where a second payment
  // would leave 50.
  prompt->onBuy(nullptr, Event::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 75) << "the price once";
  EXPECT_EQ(storedCoolDown(), 0);
  EXPECT_EQ(runningScreen(), "ReadyLayer");
}

TEST_F(WorldBossScreensTest, ARefusedClearTakesNothingAndOpensNoPreparation) {
  PublicDialog* prompt = coolDownPrompt(100);
  ASSERT_NE(prompt, nullptr);
  // The three errors are announced before the press that logs them, as they are part of this case.
  testing_support::expectErrorLog("SQL step failed");
  testing_support::expectErrorLog("cool-down is not cleared");
  testing_support::expectErrorLog("is not saved");  // the mall's own keys
  // Writes are refused only after the prompt is up, because the helper itself stores the cool-down
  // and the diamonds. They are allowed again right after the step, before the results are read.
  write_fixtures::refuseWrites("NavicatDictionary");
  prompt->onBuy(nullptr, Event::TOUCH_UP_INSIDE);
  frame();
  write_fixtures::allowWrites("NavicatDictionary");
  EXPECT_NE(overlay<MallDialog>(), nullptr) << "the diamond page, as for a shortage";
  // Price and cool-down go together: when the cool-down cannot be cleared, the diamonds stay at
  // 100 and the fight's end stays stored.
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 100);
  EXPECT_EQ(storedCoolDown(), kStart + 600 - 150);
  EXPECT_EQ(runningScreen(), "WorldBossLayer");
}

TEST_F(WorldBossScreensTest, TooFewDiamondsForTheCoolDownOpenTheDiamondMall) {
  PublicDialog* prompt = coolDownPrompt(10);
  ASSERT_NE(prompt, nullptr);
  prompt->onBuy(nullptr, Event::TOUCH_UP_INSIDE);
  frame();
  EXPECT_EQ(PlayerService::getInstance()->getDiamond(), 10);
  auto* mall = overlay<MallDialog>();
  ASSERT_NE(mall, nullptr);
  EXPECT_EQ(mall->getPage(), 2);
  EXPECT_EQ(runningScreen(), "WorldBossLayer");
}

TEST_F(WorldBossScreensTest, AfterItsBattleTheScreenTakesTheBattlesPlaceAndLeadsToTheLobby) {
  at(kStart + 60);
  BattleScreensPresenter::getInstance()->showWorldBossScreen();
  frame();
  auto* boss = dynamic_cast<WorldBossLayer*>(director->getRunningScene()->getChildren().front());
  ASSERT_NE(boss, nullptr);
  // This flag belongs to the way in after a battle and makes the return button lead to the lobby.
  EXPECT_TRUE(boss->getIsReturnToMain());
  boss->onReturn(nullptr, Event::TOUCH_UP_INSIDE);
  frame();
  bool lobby = false;
  // The lobby is searched among all children of the running scene, so its place in the order does
  // not matter.
  for (engine::Node* child : director->getRunningScene()->getChildren())
    lobby = lobby || dynamic_cast<MainLayer*>(child) != nullptr;
  EXPECT_TRUE(lobby);
}

// Adds the reward dialog to the fixture of the boss screen. It is put on the running scene
// directly, without opening the boss screen, and gets ten frames so that its pages can start their
// timelines.
class WorldBossRewardsTest : public WorldBossScreensTest {
 protected:
  WorldBossRewardDialog* openRewards() {
    dialog_ = WorldBossRewardDialog::createInstance();
    EXPECT_NE(dialog_, nullptr);
    if (dialog_)
      director->getRunningScene()->addChild(dialog_.get());
    frames(10);
    return dialog_.get();
  }
  // Joins the last finished and the running timeline, so a page is recognised whether its timeline
  // is still going or already over. A page that has played nothing gives an empty text.
  static std::string pageTimeline(engine::Node* page) {
    auto* cell = dynamic_cast<WorldBossRewardCell*>(page);
    engine::CCBAnimationManager* timelines = cell ? cell->getCCBAnimationManager() : nullptr;
    return timelines
               ? timelines->getLastCompletedSequenceName() + timelines->getRunningSequenceName()
               : "<none>";
  }
  engine::RefPtr<WorldBossRewardDialog> dialog_;
};

TEST_F(WorldBossRewardsTest, APlaceBeyondEveryBandGetsEveryBandInTableOrder) {
  at(kStart + 600);
  // The list is fetched for its side effect: the player's rank is worked out with it and read on
  // the next line.
  static_cast<void>(WorldBossDao::getInstance()->getWorldBossRankList());
  ASSERT_GT(WorldBossDao::getInstance()->getMyRank(), 500);
  ASSERT_NE(openRewards(), nullptr);
  ASSERT_EQ(dialog_->getPageCount(), 6);
  const std::vector<std::string> thresholds = {"500", "100", "50", "10", "3", "1"};
  // The two lists run in step by page: the bands 500, 100 and 50 play no timeline, while 10, 3 and
  // 1 play TL1.
  const std::vector<std::string> timelines = {"", "", "", "TL1", "TL1", "TL1"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    engine::Node* page = dialog_->getPageControl()->getPageByIndex(i);
    auto* threshold = dynamic_cast<engine::Label*>(
        dynamic_cast<WorldBossRewardCell*>(page)->getNodeFromMap("rankingLabel"));
    EXPECT_EQ(threshold->getString(), thresholds[static_cast<size_t>(i)]);
    EXPECT_EQ(pageTimeline(page), timelines[static_cast<size_t>(i)]);
  }
  frames(10);
  dialog_->onRight(nullptr, Event::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog_->getCurrentPage(), 1);
  dialog_->onLeft(nullptr, Event::TOUCH_UP_INSIDE);
  // The second press comes on the first page and must stay there instead of going below 0 or round
  // to the last.
  dialog_->onLeft(nullptr, Event::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog_->getCurrentPage(), 0);
}

TEST_F(WorldBossRewardsTest, WithOneBandTheArrowsStayOnIt) {
  // The table is cut down before the dialog is made, as the dialog builds one page for each band
  // it finds. With a single page, both arrows are at an end at once.
  economy_test::runConfig("DELETE FROM WorldBossRewardInfo WHERE id != 1");
  at(kStart + 600);
  static_cast<void>(WorldBossDao::getInstance()->getWorldBossRankList());
  ASSERT_NE(openRewards(), nullptr);
  ASSERT_EQ(dialog_->getPageCount(), 1);
  dialog_->onRight(nullptr, Event::TOUCH_UP_INSIDE);
  dialog_->onLeft(nullptr, Event::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog_->getCurrentPage(), 0);
}

}  // namespace
