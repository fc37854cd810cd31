// A stage's triggers: its three nested trigger rows, loaded from their "_id" columns, and the
// trigger 310101 that every stage registers.
#include "Model/Config/CrossInfo.h"

#include <gtest/gtest.h>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

class CrossInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(DataBaseService::getInstance()->isUsable()); }
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  static CrossInfo* stage(int id) {
    return static_cast<CrossInfo*>(
        DataBaseService::getInstance()->findUniqueByProperty("CrossInfo", "id", id, nullptr, true));
  }
};

TEST_F(CrossInfoTest, AStageRowFillsItsNestedTriggersFromTheirIdColumns) {
  CrossInfo* first = stage(11);
  ASSERT_EQ(first->getId(), 11);
  EXPECT_EQ(first->getWinTrigger()->getId(), 100001);
  EXPECT_EQ(first->getWinTrigger()->getActionName(), "WinAction");
  EXPECT_EQ(first->getLoseTrigger()->getId(), 100002);
  EXPECT_EQ(first->getLoseTrigger()->getEventType(), 401);
  EXPECT_EQ(first->getTargetTrigger()->getActionName(), "AddStarAction");
}

TEST_F(CrossInfoTest, TheFixedStagesArePresent) {
  const struct {
    int id;
    int crossType;
  } fixed[] = {{100, 300}, {1000, 200}, {1001, 200}};
  for (const auto& f : fixed) {
    EXPECT_EQ(stage(f.id)->getId(), f.id);
    EXPECT_EQ(stage(f.id)->getCrossType(), f.crossType) << f.id;
  }
}

TEST_F(CrossInfoTest, TiggersAreTheThreeNestedTriggersThenTrigger310101) {
  CrossInfo* first = stage(11);
  const std::vector<TriggerInfo*> triggers = first->getTiggers();
  ASSERT_EQ(triggers.size(), 4u);
  EXPECT_EQ(triggers[0], first->getWinTrigger());
  EXPECT_EQ(triggers[1], first->getLoseTrigger());
  EXPECT_EQ(triggers[2], first->getTargetTrigger());
  ASSERT_NE(triggers[3], nullptr);
  EXPECT_EQ(triggers[3]->getId(), 310101);
  EXPECT_EQ(first->getTiggers()[3], triggers[3]) << "the cached row is shared";
}

TEST_F(CrossInfoTest, AFreshStageAnswersFourTriggersTheFirstThreeEmpty) {
  auto* fresh = ClassFactory::getInstance()->getClassByName<CrossInfo>("CrossInfo");
  const std::vector<TriggerInfo*> triggers = fresh->getTiggers();
  ASSERT_EQ(triggers.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(triggers[i], nullptr);
    EXPECT_EQ(triggers[i]->getId(), 0);
    EXPECT_EQ(triggers[i]->getActionName(), "");
  }
  EXPECT_EQ(triggers[3]->getId(), 310101);
}

TEST_F(CrossInfoTest, WithoutTrigger310101TheFourthEntryHasIdMinusOne) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("DELETE FROM TriggerInfo WHERE id = 310101",
                                                      false, true, false));
  auto* fresh = ClassFactory::getInstance()->getClassByName<CrossInfo>("CrossInfo");
  const std::vector<TriggerInfo*> triggers = fresh->getTiggers();
  ASSERT_EQ(triggers.size(), 4u);
  ASSERT_NE(triggers[3], nullptr);
  EXPECT_EQ(triggers[3]->getId(), -1);
}

}  // namespace
