// The random pre-battle buff on the sample buffs (1 attack "+%d%%", 2 critical, 3 armour "+%d",
// 4 plain text): the weighted draw replayed by the seed, and the buff's text.
#include "Dao/ReadyBuffInfoDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::runConfig;

// The Dao is a shared instance, so the buff it holds outlives a test. Each test therefore places
// its own buff with hold() or draws one, and the teardown takes it away again.
class ReadyBuffInfoDaoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Without this a held buff would reach the next test, and the check for an empty text with no
    // buff drawn would depend on test order.
    dao->setReadyBuffInfo(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // Puts a hand-made buff in place of a drawn one. The local reference ends with this function, so
  // the tests that read the buff later rely on the Dao keeping a reference of its own.
  void hold(int buffId, int value) {
    const auto buff = engine::makeRef<ReadyBuffInfo>();
    buff->setBuffId(buffId);
    buff->setBuffValue(value);
    dao->setReadyBuffInfo(buff.get());
  }
  // Each draw replaces the Dao's current buff, so the id is read before the next draw.
  std::vector<int> draw(int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
      dao->computeRandBuff();
      ids.push_back(dao->getReadyBuffInfo()->getId());
    }
    return ids;
  }

  ReadyBuffInfoDao* dao = ReadyBuffInfoDao::getInstance();
};

TEST_F(ReadyBuffInfoDaoTest, TheDrawReplaysAndPassesOverBuffsOfWeightZero) {
  runConfig("UPDATE ReadyBuffInfo SET weight = 0 WHERE id = 1");
  GameRandom::seed(7);
  const std::vector<int> first = draw(100);
  GameRandom::seed(7);
  EXPECT_EQ(draw(100), first);
  for (int id : first) EXPECT_NE(id, 1) << "weight 0 never wins while another buff has weight";
}

TEST_F(ReadyBuffInfoDaoTest, WithoutRowsTheCurrentBuffStays) {
  runConfig("DELETE FROM ReadyBuffInfo");
  hold(3, 50);
  // The pointer is compared, so a fresh record with equal values would fail as well.
  ReadyBuffInfo* held = dao->getReadyBuffInfo();
  dao->computeRandBuff();
  EXPECT_EQ(dao->getReadyBuffInfo(), held);
}

TEST_F(ReadyBuffInfoDaoTest, TheTextIsTheBuffsDescriptionWithItsValue) {
  EXPECT_EQ(dao->getBuffDesc(), "") << "no buff drawn";
  const struct {
    int buffId;
    int value;
    const char* text;
  } cases[] = {
      {1, 10, "Attack +10%"},
      {3, 50, "Armour +50"},
      {4, 7, ""},   // a description without "%d"
      {99, 5, ""},  // no such buff
  };
  for (const auto& c : cases) {
    hold(c.buffId, c.value);
    EXPECT_EQ(dao->getBuffDesc(), c.text) << "buff " << c.buffId;
  }
}

TEST_F(ReadyBuffInfoDaoTest, ADescriptionThatDoesNotTakeOneIntegerIsShownAsItStands) {
  runConfig("UPDATE BuffInfo SET \"desc\" = 'Armour +%d for %s' WHERE id = 3");
  // The capture has to exist before the text is asked for, or the message would be missed.
  testing_support::LogCapture log;
  hold(3, 50);
  EXPECT_EQ(dao->getBuffDesc(), "Armour +%d for %s");
  EXPECT_TRUE(log.contains("used as it stands"));
}

}  // namespace
