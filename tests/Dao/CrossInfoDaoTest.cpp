// The triggers a stage registers: its three nested trigger rows, then the trigger 310101 that
// every stage registers.
#include "Dao/CrossInfoDao.h"

#include <gtest/gtest.h>

#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Compares the list that the DAO builds for a stage with the nested triggers of that same stage
// object. A stage comes either from the configuration, through stage(), or empty from the class
// factory, which shows what the list holds when no row was loaded.
class CrossInfoDaoTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps googletest from running the test body, so no test works on an
  // unusable database.
  void SetUp() override { ASSERT_TRUE(DataBaseService::getInstance()->isUsable()); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static CrossInfo* stage(int id) {
    return static_cast<CrossInfo*>(
        DataBaseService::getInstance()->findUniqueByProperty("CrossInfo", "id", id, nullptr, true));
  }
  static std::vector<TriggerInfo*> tiggersOf(const CrossInfo& stage) {
    return CrossInfoDao::getInstance()->getTiggers(stage);
  }
};

TEST_F(CrossInfoDaoTest, TiggersAreTheThreeNestedTriggersThenTrigger310101) {
  CrossInfo* first = stage(11);
  const std::vector<TriggerInfo*> triggers = tiggersOf(*first);
  ASSERT_EQ(triggers.size(), 4u);
  // Pointers are compared, so the list has to hold the stage's own trigger objects and not copies
  // of them.
  EXPECT_EQ(triggers[0], first->getWinTrigger());
  EXPECT_EQ(triggers[1], first->getLoseTrigger());
  EXPECT_EQ(triggers[2], first->getTargetTrigger());
  ASSERT_NE(triggers[3], nullptr);
  EXPECT_EQ(triggers[3]->getId(), 310101);
  EXPECT_EQ(tiggersOf(*first)[3], triggers[3]) << "the cached row is shared";
}

TEST_F(CrossInfoDaoTest, AFreshStageAnswersFourTriggersTheFirstThreeEmpty) {
  auto* fresh = ClassFactory::getInstance()->getClassByName<CrossInfo>("CrossInfo");
  const std::vector<TriggerInfo*> triggers = tiggersOf(*fresh);
  ASSERT_EQ(triggers.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(triggers[i], nullptr);
    // An empty nested trigger has id 0, while a trigger that was looked up and not found has id
    // -1.
    EXPECT_EQ(triggers[i]->getId(), 0);
    EXPECT_EQ(triggers[i]->getActionName(), "");
  }
  EXPECT_EQ(triggers[3]->getId(), 310101);
}

TEST_F(CrossInfoDaoTest, WithoutTrigger310101TheFourthEntryHasIdMinusOne) {
  // The row goes before the list is built, so the lookup of 310101 finds nothing. The list still
  // has four entries and the last is not null: a caller tells the missing trigger by its id.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM TriggerInfo WHERE id = 310101",
                                                      false, true, false));
  auto* fresh = ClassFactory::getInstance()->getClassByName<CrossInfo>("CrossInfo");
  const std::vector<TriggerInfo*> triggers = tiggersOf(*fresh);
  ASSERT_EQ(triggers.size(), 4u);
  ASSERT_NE(triggers[3], nullptr);
  EXPECT_EQ(triggers[3]->getId(), -1);
}

}  // namespace
