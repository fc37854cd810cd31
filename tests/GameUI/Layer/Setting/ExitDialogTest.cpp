// The quit dialog read from the package: its members, its buttons, the tap outside its panel,
// and the rewards of a return tomorrow in its reward cells.
#include "GameUI/Layer/Setting/ExitDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/RecordingJavaHost.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"
#include "support/LocalTime.h"

namespace {

using EventType = engine::Control::EventType;

class ExitDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  ExitDialog* showDialog() {
    ExitDialog* dialog = ExitDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frame();
    return dialog;
  }
};

TEST_F(ExitDialogTest, ReadsItsMembersFromTheScreenFile) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTag(), 5000);
  for (const char* name : {"outControl", "continueControl", "closeNode", "propNode"}) {
    EXPECT_NE(dialog->getNodeFromMap(name), nullptr) << name;
  }
  EXPECT_NE(dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("outControl")), nullptr);
}

TEST_F(ExitDialogTest, ContinueTakesTheDialogAway) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("continueControl"));
  ASSERT_NE(button, nullptr);
  button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog->getParent(), nullptr);
  frame();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ExitDialogTest, QuitClosesTheBannerAndAsksTheJavaSideToExit) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  WorldMessageManager::getInstance()->setMessageLayer(engine::Node::create());
  auto* button = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("outControl"));
  ASSERT_NE(button, nullptr);
  button->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(engine::jni::JniHelper::getRecordingHost()->countCalls("exitGame"), 1);
  EXPECT_TRUE(WorldMessageManager::getInstance()->isMessageOver());
}

TEST_F(ExitDialogTest, ATapThatBeganAndEndedOutsideThePanelCloses) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  engine::RefPtr<ExitDialog> kept(dialog);  // so that it can be looked at after it closed
  const engine::Vec2 inside(400, 240);
  const engine::Vec2 outside(20, 20);
  touch(inside, outside);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(outside, inside);
  EXPECT_EQ(dialog->getParent(), scene);
  touch(outside, outside);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace

namespace {

using Rewards = std::map<int, int>;
using economy_test::runConfig;
using economy_test::runSave;

constexpr int kEnglish = 2;

// Tomorrow's rewards on the 15th of a month. The sample package's online steps pay 500, 1000
// and 2000 gold and 20 and 30 diamonds (the server parameters 4001 and 4002 give 20 and 30);
// with the daily bonus that is 8500 gold and 110 diamonds. The PVP tiers are emptied, so that
// each case adds the one it needs.
class ExitRewardsTest : public ExitDialogTest {
 protected:
  void SetUp() override {
    ExitDialogTest::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 15, 12) * 1000);
    runConfig("DELETE FROM PVPRewardInfo");
  }
  // Sign-ins of this month on the day given (not today unless it is the 15th).
  static void signedIn(int days, int onDay) {
    for (int i = 0; i < days; ++i) {
      runSave("INSERT INTO PlayerLoginRewords (loginInfoId, year, month, day, gType) VALUES (" +
              std::to_string(i + 1) + ", 2026, 3, " + std::to_string(onDay) + ", 0)");
    }
  }
  // The player's VIP level through the total charged that reaches it.
  static void vipLevel(int level) {
    if (level == 0)
      return;
    const std::string need = economy_test::configText("SELECT needEN FROM VipInfo WHERE viplvl = " +
                                                      std::to_string(level));
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(std::stof(need), "BuyCount", true));
    ASSERT_EQ(VipDao::getInstance()->findMyVipLevel(), level);
  }
  // Which goods the cells 1 to 4 show ("-" for a hidden cell), and the timeline run.
  static std::string cells(ExitDialog* dialog) {
    std::string shown;
    engine::Node* place = dialog->getNodeFromMap("propNode");
    for (int tag = 1; tag <= ExitDialog::kCellCount; ++tag) {
      auto* cell = dynamic_cast<EveryDayRewardCell*>(place->getChildByTag(tag));
      if (!cell)
        return "<no cell " + std::to_string(tag) + ">";
      shown += (tag > 1 ? " " : "") +
               (cell->isVisible() ? std::to_string(cell->getItemId()) : std::string("-"));
    }
    engine::CCBAnimationManager* manager = dialog->getCCBAnimationManager();
    return shown + " " + manager->getLastCompletedSequenceName() +
           manager->getRunningSequenceName();
  }

  testing_support::ScopedTimeZone zone{"UTC0"};
};

TEST_F(ExitRewardsTest, TomorrowsSignInRewardJoinsTheOnlineRewardsAndTheDailyBonus) {
  struct Case {
    const char* what;
    int signIns;
    int onDay;
    int vip;
    Rewards rewards;
  };
  const Case cases[] = {
      // Today still open: tomorrow is the second row, 2 grenades.
      {"a new month", 0, 15, 0, {{1, 8500}, {2, 110}, {3, 2}}},
      // Today signed: tomorrow is still the second row.
      {"today signed", 1, 15, 0, {{1, 8500}, {2, 110}, {3, 2}}},
      // The third row, 20 diamonds for VIP 1 and up, merges into the diamonds.
      {"diamonds below their VIP level", 1, 1, 0, {{1, 8500}, {2, 130}}},
      {"diamonds at their VIP level", 1, 1, 1, {{1, 8500}, {2, 150}}},
      // The eighth row, 500 gold for VIP 2 and up, merges into the gold.
      {"gold below its VIP level", 6, 1, 1, {{1, 9000}, {2, 110}}},
      {"gold above its VIP level", 6, 1, 3, {{1, 9500}, {2, 110}}},
      // Past the table's 62 rows (days 1 to 31 and the second list's 31): strengthening stones.
      {"the month used up", 62, 1, 0, {{1, 8500}, {2, 110}, {501, 30}}},
      {"the month used up at VIP 1", 62, 1, 1, {{1, 8500}, {2, 110}, {501, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runSave("DELETE FROM PlayerLoginRewords");
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(0.0f, "BuyCount", true));
    signedIn(c.signIns, c.onDay);
    vipLevel(c.vip);
    EXPECT_EQ(ExitDialog::tomorrowRewards(), c.rewards);
  }
}

TEST_F(ExitRewardsTest, AServerParameterOfZeroFallsBackToTheStepsOwnCount) {
  runConfig("UPDATE OnLineRewordsInfo SET olRewords = 25 WHERE id = 4");
  runConfig("UPDATE OnLineRewordsInfo SET olRewords = 35 WHERE id = 5");
  runConfig("UPDATE SwitchsInfo SET switchs = '0' WHERE id = 4001");
  // Step 4 pays its own 25, step 5 the parameter's 30 (not its own 35), and the bonus 60.
  EXPECT_EQ(ExitDialog::tomorrowRewards().at(2), 25 + 30 + 60);
}

TEST_F(ExitRewardsTest, ThreeGoodsFillThreeCellsInAscendingIds) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(cells(dialog), "1 2 3 - tlInto");
  auto* gold =
      dynamic_cast<EveryDayRewardCell*>(dialog->getNodeFromMap("propNode")->getChildByTag(1));
  auto* count = dynamic_cast<engine::Label*>(gold->getNodeFromMap("numberLabel"));
  EXPECT_EQ(count->getString(), "x8500");
  EXPECT_FALSE(gold->getNameText().empty());
}

TEST_F(ExitRewardsTest, FiveGoodsShowTheFourLowestIdsAndAPvpItemWithoutGoodsIsLeftOut) {
  runConfig(
      "INSERT INTO PVPRewardInfo (id, start_rank, end_rank, item1_id, item1_count, item2_id, "
      "item2_count, item3_id, item3_count) VALUES (1, 1, 100000000, 502, 5, 0, 7, 810, 1)");
  EXPECT_EQ(ExitDialog::tomorrowRewards(),
            (Rewards{{1, 8500}, {2, 110}, {3, 2}, {502, 5}, {810, 1}}));
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(cells(dialog), "1 2 3 502 tlInto2");
}

TEST_F(ExitRewardsTest, AGoodsWithoutItsCatalogueRowLeavesItsCellEmpty) {
  runConfig(
      "INSERT INTO PVPRewardInfo (id, start_rank, end_rank, item1_id, item1_count) VALUES (1, 1, "
      "100000000, 99999, 5)");
  testing_support::LogCapture log;
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(cells(dialog), "1 2 3 0 tlInto2");
  EXPECT_TRUE(log.contains("goods 99999 has no catalogue row"));
}

TEST_F(ExitRewardsTest, TwoGoodsUseTheTwoCellLayout) {
  signedIn(1, 1);  // tomorrow's diamonds merge into the bonus
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(cells(dialog), "1 2 - - tlIntoTwo");
}

TEST_F(ExitRewardsTest, TheListIsRebuiltEachTimeTheDialogOpens) {
  ExitDialog* dialog = showDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(cells(dialog), "1 2 3 - tlInto");
  engine::RefPtr<ExitDialog> kept(dialog);
  dialog->removeFromParent();
  signedIn(1, 1);
  show(dialog);
  frame();
  EXPECT_EQ(cells(dialog), "1 2 - - tlIntoTwo");
}

class ExitDialogPictureTest : public ExitDialogTest {};

TEST_F(ExitDialogPictureTest, DimsTheScreenAndShowsItsPanelFittedToTheWindow) {
  show(engine::LayerColor::create(engine::Color4B(200, 200, 200, 255)));
  ASSERT_NE(showDialog(), nullptr);
  const std::string path = testing_support::writableDir() + "exit.png";
  ASSERT_TRUE(engine::NodeRenderer(director->getWinSize(), 1.0f).renderToPng(scene, path));
  engine::Image picture;
  ASSERT_TRUE(
      engine::PngCodec::decode(engine::FileUtils::getInstance()->getDataFromFile(path), &picture));
  auto at = [&](int x, int y) { return picture.getPixel(x, 479 - y); };
  // The grey screen beneath, dimmed by black at 150 of 255.
  EXPECT_EQ(at(5, 5), engine::Color4B(82, 82, 82, 255));
  // The panel: 800 x 440 of the 1280 x 720 layout, 500 x 275 once fitted, centred.
  EXPECT_EQ(at(160, 240), engine::Color4B(46, 52, 84, 255));
  EXPECT_EQ(at(640, 370), engine::Color4B(46, 52, 84, 255));
  EXPECT_EQ(at(145, 240), engine::Color4B(82, 82, 82, 255));
  EXPECT_EQ(at(400, 383), engine::Color4B(82, 82, 82, 255));
}

}  // namespace
