// A stage's three nested trigger rows, loaded from their "_id" columns, and the fixed stages.
#include "Model/Config/CrossInfo.h"

#include <gtest/gtest.h>

#include "Model/Config/TriggerInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Loads stages through the database service, so the real nested loading runs and each "_id" column
// leads on to a trigger row. Known ids, action names and stage types from the packaged data are
// the expected values, so changing those rows means changing these tests.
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
  // A missing stage comes back as a fresh record with id -1, not as null, so the id has to be
  // checked before the triggers are read.
  ASSERT_EQ(first->getId(), 11);
  EXPECT_EQ(first->getWinTrigger()->getId(), 100011);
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
    // Comparing the id proves that the row exists; the pointer alone would not.
    EXPECT_EQ(stage(f.id)->getId(), f.id);
    EXPECT_EQ(stage(f.id)->getCrossType(), f.crossType) << f.id;
  }
}

}  // namespace
