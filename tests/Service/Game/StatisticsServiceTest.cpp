// The hidden section's statistics: the counts that entering the portal starts again, the goods
// the grants add up, and the won section that stops the battle and hands its result on.
#include "Service/Game/StatisticsService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "Dao/GoodsDao.h"
#include "Service/Game/GameService.h"
#include "Service/Game/HiddenResultPresenter.h"

namespace {

using Goods = std::map<int, int>;

// Keeps what the won section was shown with.
class RecordingResultPresenter : public HiddenResultPresenter {
 public:
  // battlePaused is sampled during the call itself, which lets the test tell a battle stopped
  // before the result is shown from one stopped afterwards.
  struct Shown {
    int kills;
    Goods goods;
    bool battlePaused;
  };

  void presentHiddenResult(int killedEnemies, Goods goods) override {
    shown = Shown{killedEnemies, std::move(goods), GameService::getInstance()->getPause()};
  }

  // Stays empty until the presenter is called, so "not shown" differs from a result with zero
  // kills and no goods.
  std::optional<Shown> shown;
};

class StatisticsServiceTest : public ::testing::Test {
 protected:
  // The presenter under test is a local object of the test body, so its registration must not
  // outlive the test. The portal flag lives in the shared game instance and would otherwise carry
  // over into the next test.
  void TearDown() override {
    HiddenResultPresenter::registerPresenter(nullptr);
    game()->setIsPortal(false);
  }

  static StatisticsService* statistics() { return StatisticsService::getInstance(); }
  static GameService* game() { return GameService::getInstance(); }
  // One hidden section: the portal is entered, the enemies die, the goods are granted.
  static void playHiddenSection(int kills, const Goods& grants) {
    // The reset has to come first: called after the loops, it would wipe the kills and goods just
    // counted.
    statistics()->initHiddenStatistincs();
    game()->setIsPortal(true);
    for (int i = 0; i < kills; ++i)
      statistics()->setHiddenKillEnemy(statistics()->getHiddenKillEnemy() + 1);
    // The grants go through GoodsDao rather than hiddenGetedProp, so the path from a grant to the
    // statistics is covered as well.
    for (const auto& [goodsId, count] : grants)
      GoodsDao::getInstance()->addGoods(goodsId, count, false);
  }
};

// Reads the shared instance without resetting it, so these start values hold only while no earlier
// test in the same process has counted something.
TEST_F(StatisticsServiceTest, StartsEmpty) {
  EXPECT_EQ(statistics()->getHiddenKillEnemy(), 0);
  EXPECT_TRUE(statistics()->getHiddenGetedProps().empty());
}

TEST_F(StatisticsServiceTest, EnteringThePortalAgainStartsBothCountsFromZero) {
  playHiddenSection(3, {{1, 50}, {3, 1}});
  ASSERT_EQ(statistics()->getHiddenKillEnemy(), 3);
  ASSERT_EQ(statistics()->getHiddenGetedProps(), (Goods{{1, 50}, {3, 1}}));

  EXPECT_TRUE(statistics()->initHiddenStatistincs());
  EXPECT_EQ(statistics()->getHiddenKillEnemy(), 0);
  EXPECT_TRUE(statistics()->getHiddenGetedProps().empty());
  // Counts left from the first visit would show here as 4 kills and as entries for goods 1 and 3.
  playHiddenSection(1, {{4, 1}});
  EXPECT_EQ(statistics()->getHiddenKillEnemy(), 1);
  EXPECT_EQ(statistics()->getHiddenGetedProps(), (Goods{{4, 1}})) << "nothing of the first visit";
}

TEST_F(StatisticsServiceTest, AGoodsIdGrantedSeveralTimesIsOneSummedEntry) {
  statistics()->initHiddenStatistincs();
  // 120 + 30 + 50 gives one entry of 200 for goods 1, and two grants of 1 give 2 for goods 3.
  for (int count : {120, 30, 50}) statistics()->hiddenGetedProp(1, count);
  statistics()->hiddenGetedProp(3, 1);
  statistics()->hiddenGetedProp(3, 1);
  EXPECT_EQ(statistics()->getHiddenGetedProps(), (Goods{{1, 200}, {3, 2}}));
}

TEST_F(StatisticsServiceTest, AWonSectionStopsTheBattleThenShowsACopyOfItsResult) {
  RecordingResultPresenter presenter;
  HiddenResultPresenter::registerPresenter(&presenter);
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  playHiddenSection(4, {{1, 80}, {3, 1}});

  statistics()->hiddenWin();
  // An assertion that ends the test, because the lines below dereference the optional.
  ASSERT_TRUE(presenter.shown.has_value());
  EXPECT_EQ(presenter.shown->kills, 4);
  EXPECT_EQ(presenter.shown->goods, (Goods{{1, 80}, {3, 1}}));
  EXPECT_TRUE(presenter.shown->battlePaused) << "stopped before the result shows";
  EXPECT_TRUE(game()->getPause());

  // Empties the service's own counts; goods shared with the service instead of copied would turn
  // empty in the recorder too.
  statistics()->initHiddenStatistincs();
  EXPECT_EQ(presenter.shown->goods, (Goods{{1, 80}, {3, 1}})) << "the shown goods are a copy";
}

TEST_F(StatisticsServiceTest, AWonSectionWithNoPresenterStillStopsTheBattle) {
  game()->startGame(false);
  game()->dataLoaded(1.0f);
  // No goods are granted, so this also covers a win with an empty goods map.
  playHiddenSection(2, {});
  statistics()->hiddenWin();
  EXPECT_TRUE(game()->getPause());
  EXPECT_EQ(statistics()->getHiddenKillEnemy(), 2) << "the counts stay for the result";
}

}  // namespace
