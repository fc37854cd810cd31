// The rows a wingman draw deals: the weighted pick at each draw (a row of weight 0 never wins
// while another weighs something, nothing when all weigh 0), the ten-draw without repeats and
// with its guaranteed card, the single draw's guarantee from a counter of 10 on, and the empty
// card of a draw without a row.
#include "GameUI/Layer/Treasure/WingmanDrawRows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Model/Config/LuckDrawInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameRandom.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;

// The saved dictionary key that the drawOne tests hand over. Its value outlasts a draw, so a test
// that depends on it writes it first with setValue.
constexpr const char* kGoldCounter = "goldTotleCount";

// The id doubles as the goods id, so a dealt card can be traced to its row by either number. A
// weight of 0 in one currency keeps the row out of that currency's draws.
engine::RefPtr<LuckDrawInfo> row(int id, int weightGold, int weightDiamond) {
  auto info = engine::makeRef<LuckDrawInfo>();
  info->setId(id);
  info->setGoodsId(id);
  info->setNumber(1);
  info->setWeightGold(weightGold);
  info->setWeightDiamond(weightDiamond);
  return info;
}

// A fresh array is needed for each deal, because a pick takes its row out of the array it is
// given.
ModelArray candidatesOf(const std::vector<engine::RefPtr<LuckDrawInfo>>& rows) {
  ModelArray candidates;
  for (const auto& info : rows) candidates.pushBack(info.get());
  return candidates;
}

// The cache entry goes first, so that rows a test has changed through runConfig are not hidden
// behind an earlier read of the table.
ModelArray sampleTable() {
  DataBaseCache::getInstance()->delCache("LuckDrawInfo");
  return DataBaseService::getInstance()->findAll("LuckDrawInfo");
}

// An empty card becomes 0, which cannot be mistaken for a row built here, as the ids given to
// row() start at 1.
std::vector<int> idsOf(const WingmanDrawRows::Cards& cards) {
  std::vector<int> ids;
  for (const auto& card : cards) ids.push_back(card ? card->getId() : 0);
  return ids;
}

// The currency is captured by value because the picker is called after this function has returned.
// The array comes by reference, so successive picks of one deal shrink the same candidates and
// cannot take a row twice.
const WingmanDrawRows::Picker weightedIn(bool diamonds) {
  return [diamonds](ModelArray& left) { return WingmanDrawRows::pick(left, diamonds); };
}

// Weights are summed row by row and the first sum greater than the draw wins. With {0, 10, 10} the
// sums are 0, 10 and 20: draw 0 passes over row 1 and takes row 2, draw 10 is not below 10 and
// takes row 3, and draw 20 finds no sum above it. The draw of -1 is the edge where a sum of 0 is
// already greater, and still no row of weight 0 may be taken.
TEST(WingmanDrawPickTest, EachDrawPicksTheRowWhoseRunningWeightPassesItAndNoRowOfWeightZero) {
  struct Case {
    std::vector<int> goldWeights;
    int draw;
    int pickedId;  // 0: nothing
  };
  const Case cases[] = {
      {{0, 10, 10}, 0, 2},  // the first row weighs nothing: never taken
      {{0, 10, 10}, 10, 3}, {{0, 10, 10}, 11, 3}, {{0, 10, 10}, 20, 0},  // outside the total
      {{10, 10}, 9, 1},     {{10, 10}, 10, 2},    {{10, 10}, 11, 2},
      {{10, 0}, 9, 1},      {{0, 0, 0}, 0, 0},  // all weigh nothing: no pick
      {{0, 0, 0}, -1, 0},   {{}, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<engine::RefPtr<LuckDrawInfo>> rows;
    // Ids are the index plus one, which leaves 0 free to mean that nothing was picked.
    for (std::size_t i = 0; i < c.goldWeights.size(); ++i)
      rows.push_back(row(static_cast<int>(i) + 1, c.goldWeights[i], 0));
    ModelArray candidates = candidatesOf(rows);
    SCOPED_TRACE(::testing::Message()
                 << "weights " << ::testing::PrintToString(c.goldWeights) << ", draw " << c.draw);
    // The pointer returned is raw and its row has already left the candidates; the rows vector
    // still holds a reference, so reading the id afterwards is valid.
    LuckDrawInfo* picked = WingmanDrawRows::pickAt(candidates, false, c.draw);
    EXPECT_EQ(picked ? picked->getId() : 0, c.pickedId);
    EXPECT_EQ(static_cast<std::size_t>(candidates.size()), c.goldWeights.size() - (picked ? 1 : 0))
        << "the row picked leaves the candidates";
  }
}

// The first gold pick removes the only row with a gold weight. What is left weighs 0 in gold, so
// the second pick has to return null instead of falling back on the diamond row. The diamond pick
// then starts from a new array with both rows.
TEST(WingmanDrawPickTest, ARowKeptOutOfACurrencyIsNeverDrawnForIt) {
  GameRandom::seed(3);
  const auto goldOnly = row(1, 5, 0);
  const auto diamondOnly = row(2, 0, 5);
  for (int i = 0; i < 50; ++i) {
    ModelArray candidates = candidatesOf({goldOnly, diamondOnly});
    EXPECT_EQ(WingmanDrawRows::pick(candidates, false), goldOnly.get());
    EXPECT_EQ(WingmanDrawRows::pick(candidates, false), nullptr) << "the rest weighs 0 in gold";
    ModelArray again = candidatesOf({goldOnly, diamondOnly});
    EXPECT_EQ(WingmanDrawRows::pick(again, true), diamondOnly.get());
  }
}

// Each of the ten positions is tried for the guaranteed card in both currencies, since the picks
// before and after that position follow different rules.
TEST(WingmanDrawTenTest, ATenDrawsWeightedCardsNeverRepeatAndOneCardIsGuaranteed) {
  struct Case {
    bool diamonds;
    std::set<int> guaranteedIds;  // what the currency's guaranteed query finds in the sample
  };
  const Case cases[] = {{false, {10, 11, 12}}, {true, {4, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diamonds ? "diamonds" : "gold");
    GameRandom::seed(11);
    for (int guaranteedCard = 0; guaranteedCard < WingmanDrawRows::kTenCards; ++guaranteedCard) {
      // Read again for each position, as the previous ten-draw has removed the rows it dealt.
      ModelArray candidates = sampleTable();
      const WingmanDrawRows::Cards cards =
          WingmanDrawRows::drawTen(candidates, c.diamonds, guaranteedCard, weightedIn(c.diamonds));
      ASSERT_EQ(cards.size(), 10u);
      const std::vector<int> ids = idsOf(cards);
      const int guaranteed = ids[static_cast<std::size_t>(guaranteedCard)];
      EXPECT_EQ(c.guaranteedIds.count(guaranteed), 1u);
      // A set drops repeated ids, so a size of nine at the end proves that the nine weighted cards
      // are all different.
      std::set<int> weighted;
      for (std::size_t i = 0; i < cards.size(); ++i) {
        if (static_cast<int>(i) == guaranteedCard)
          continue;
        ASSERT_NE(cards[i], nullptr) << "card " << i;
        weighted.insert(ids[i]);
        const int weight = c.diamonds ? cards[i]->getWeightDiamond() : cards[i]->getWeightGold();
        EXPECT_GT(weight, 0) << "card " << i << " is weighted";
        // Only later cards are compared with the guaranteed one. With guaranteedCard 3, cards 4 to
        // 9 must differ from it, while cards 0 to 2 were picked before it was known.
        if (static_cast<int>(i) > guaranteedCard) {
          EXPECT_NE(ids[i], guaranteed) << "a later pick never repeats the guaranteed row";
        }
      }
      EXPECT_EQ(weighted.size(), 9u) << ::testing::PrintToString(ids);
    }
  }
}

// The counter stands at 10, the value at which a single draw would be guaranteed and reset it to
// 0, so a ten-draw that touched it would show.
TEST(WingmanDrawTenTest, ATenDrawChangesNoSingleDrawCounter) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(10, kGoldCounter, true));
  ModelArray candidates = sampleTable();
  static_cast<void>(WingmanDrawRows::drawTen(candidates, false, 0, weightedIn(false)));
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue(kGoldCounter), 10);
}

// Card 3 is the guaranteed one, and the rows 611 to 616 it could come from are deleted. The other
// nine share a single candidate: card 0 takes it and the rest find the array empty. The deal still
// has ten entries, with null where no row was found.
TEST(WingmanDrawTenTest, CardsWithoutARowStayEmpty) {
  testing_support::LogCapture log;
  runConfig("DELETE FROM LuckDrawInfo WHERE itemid >= 611 AND itemid <= 616");
  const auto only = row(1, 5, 5);
  ModelArray candidates = candidatesOf({only});
  const WingmanDrawRows::Cards cards =
      WingmanDrawRows::drawTen(candidates, false, 3, weightedIn(false));
  EXPECT_EQ(idsOf(cards), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(log.contains("card 4 has no row"));
}

// drawOne only reads the counter and resets it on a guaranteed draw; it does not count the draw
// itself, which is why 9 stays 9 and 0 stays 0. Counting is left to the caller: a page that stands
// at 9 moves to 10 first and so gets the guarantee.
TEST(WingmanDrawOneTest, TheSingleDrawIsGuaranteedFromACounterOfTenAndResetsIt) {
  struct Case {
    int counter;
    bool guaranteed;
    int counterAfter;
  };
  const Case cases[] = {{9, false, 9}, {10, true, 0}, {11, true, 0}, {0, false, 0}};
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    // Written for each case because a guaranteed draw before it has left 0 behind.
    ASSERT_TRUE(dictionary->setValue(c.counter, kGoldCounter, true));
    GameRandom::seed(5);
    ModelArray candidates = sampleTable();
    const WingmanDrawRows::Cards cards =
        WingmanDrawRows::drawOne(candidates, false, kGoldCounter, weightedIn(false));
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_NE(cards[0], nullptr);
    const int goods = cards[0]->getGoodsId();
    // A guaranteed card is told by goods 611 to 616 in a number of 3. Comparing with c.guaranteed
    // checks both directions: the weighted draws must not produce such a card either.
    EXPECT_EQ(goods >= 611 && goods <= 616 && cards[0]->getNumber() == 3, c.guaranteed) << goods;
    EXPECT_EQ(dictionary->findIntValue(kGoldCounter), c.counterAfter);
  }
}

TEST(WingmanDrawOneTest, ASingleDrawWithoutARowLeavesItsCardEmpty) {
  testing_support::LogCapture log;
  struct Case {
    const char* what;
    int counter;
    const char* sql;
  };
  // The first case leaves the gold weights as they are, and the guaranteed draw still does not
  // fall back on them. The second uses counter 0, so only the weighted pool is asked, and the rows
  // deleted by the first case do not matter to it.
  const Case cases[] = {
      {"no guaranteed row", 10, "DELETE FROM LuckDrawInfo WHERE itemid >= 611 AND itemid <= 616"},
      {"a pool weighing nothing", 0, "UPDATE LuckDrawInfo SET weight_gold = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runConfig(c.sql);
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(c.counter, kGoldCounter, true));
    ModelArray candidates = sampleTable();
    const WingmanDrawRows::Cards cards =
        WingmanDrawRows::drawOne(candidates, false, kGoldCounter, weightedIn(false));
    // One null card is expected, not an empty list, so callers can rely on a single draw having
    // exactly one entry.
    EXPECT_EQ(idsOf(cards), std::vector<int>{0});
  }
  EXPECT_TRUE(log.contains("the single card has no row"));
}

// The row is taken out of the candidates as it is found, so the same deal cannot hand out the
// tutorial's card a second time through a later pick.
TEST(WingmanDrawTutorialTest, TheTutorialRowIsPiece701TimesTen) {
  ModelArray candidates = sampleTable();
  LuckDrawInfo* tutorial = WingmanDrawRows::takeTutorialRow(candidates);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->getGoodsId(), 701);
  EXPECT_EQ(tutorial->getNumber(), 10);
  EXPECT_EQ(WingmanDrawRows::takeTutorialRow(candidates), nullptr) << "taken out";
}

}  // namespace
