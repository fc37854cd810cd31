// The card draw after a won stage on the sample cards (class 0: 1, 2, 11; class 1: 3, 4, 12;
// classes 2 to 4: two cards each): the shapes of the free and the paid set, classes with fewer
// cards than asked, the replay by the seed and the weighted draw of one card.
#include "Dao/CrossDrawDao.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/CrossDrawInfo.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

// Reduces a drawn set to its classes or ids, so that one expectation covers a whole set, order
// included. A test seeds GameRandom before the draw when the outcome must repeat.
class CrossDrawDaoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static std::vector<int> typesOf(const ModelArray& cards) {
    std::vector<int> types;
    for (ModelBase* card : cards) types.push_back(static_cast<CrossDrawInfo*>(card)->getType());
    return types;
  }
  static std::vector<int> idsOf(const ModelArray& cards) {
    std::vector<int> ids;
    for (ModelBase* card : cards) ids.push_back(static_cast<CrossDrawInfo*>(card)->getId());
    return ids;
  }

  CrossDrawDao* dao = CrossDrawDao::getInstance();
};

TEST_F(CrossDrawDaoTest, TheSetsHaveTheirClassesInOrderAndNoCardTwice) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    GameRandom::seed(seed);
    const ModelArray free = dao->getFreeCardData();
    EXPECT_EQ(typesOf(free), (std::vector<int>{0, 0, 1, 1, 2})) << seed;
    const std::vector<int> ids = idsOf(free);
    // The set drops repeats, so the sizes agree when the ids differ. The paid cards need no such
    // check, being of five different classes.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << seed;
    EXPECT_EQ(typesOf(dao->getTollCardData()), (std::vector<int>{0, 1, 2, 3, 4})) << seed;
  }
}

TEST_F(CrossDrawDaoTest, AClassWithFewerCardsGivesTheCardsItHas) {
  economy_test::runConfig("DELETE FROM CrossDrawInfo WHERE id IN (1, 2, 7, 8)");
  EXPECT_EQ(typesOf(dao->getFreeCardData()), (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(typesOf(dao->getTollCardData()), (std::vector<int>{0, 1, 2, 4}));
}

TEST_F(CrossDrawDaoTest, TheSameSeedLaysOutTheSameCards) {
  GameRandom::seed(99);
  const std::vector<int> free = idsOf(dao->getFreeCardData());
  const std::vector<int> paid = idsOf(dao->getTollCardData());
  // The replay keeps the order free, then paid, because the second draw goes on from where the
  // first left the random sequence.
  GameRandom::seed(99);
  EXPECT_EQ(idsOf(dao->getFreeCardData()), free);
  EXPECT_EQ(idsOf(dao->getTollCardData()), paid);
}

TEST_F(CrossDrawDaoTest, ACardOfProbabilityZeroIsNeverDrawn) {
  ModelArray cards;
  // The weights add up to 20: cards 2 and 3 have an even chance, card 1 has none.
  const int probabilities[] = {0, 10, 10};
  for (int i = 0; i < 3; ++i) {
    const auto card = engine::makeRef<CrossDrawInfo>();
    card->setId(i + 1);
    card->setProbability(probabilities[i]);
    cards.pushBack(card.get());
  }
  GameRandom::seed(3);
  std::set<int> drawn;
  for (int i = 0; i < 300; ++i) {
    const CrossDrawInfo* card = dao->getRouletteInfo(cards);
    ASSERT_NE(card, nullptr);
    drawn.insert(card->getId());
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 3}));
  // With nothing to draw from, the answer is null, so a caller has to check it.
  EXPECT_EQ(dao->getRouletteInfo(ModelArray()), nullptr);
}

}  // namespace
