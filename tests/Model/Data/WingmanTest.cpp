// The wingman row points at its WingmanInfo by id only: the row written afterwards carries that
// id, and the given record is neither kept nor changed.
#include "Model/Data/Wingman.h"

#include <gtest/gtest.h>

#include <string>

#include "Model/Config/WingmanInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

class WingmanTest : public ::testing::Test {
 protected:
  // Releases the autoreleased wingman once the test body no longer uses it.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(WingmanTest, TheNextSaveWritesTheIdOfTheGivenInfo) {
  DataBaseService* db = DataBaseService::getInstance();
  auto* wingman = new Wingman();
  wingman->autorelease();
  WingmanInfo info;
  info.setId(305);
  info.setName("kept apart");
  // Taken before the call, so that an equal count at the end shows that the setter left no
  // reference behind. The info lives on the stack, and a kept pointer would outlast it.
  const unsigned int references = info.getReferenceCount();

  wingman->setWingmanInfo(&info);
  // The save has to come before the query below, which finds the row by the wingman's id.
  ASSERT_TRUE(db->saveByAutoIncrement(wingman, true));

  EXPECT_NE(wingman->getWingmanInfo(), &info);
  EXPECT_EQ(wingman->getWingmanInfo()->getId(), 305);
  EXPECT_EQ(wingman->getWingmanInfo()->getName(), "") << "only the id is copied";
  EXPECT_EQ(info.getReferenceCount(), references);
  const std::string written =
      "SELECT wingmanInfo_id FROM Wingman WHERE id = " + std::to_string(wingman->getID());
  EXPECT_EQ(db->findByAggregate(written, false, false), 305);
}

TEST_F(WingmanTest, ANullInfoKeepsTheHeldOneWithALogLine) {
  Wingman wingman;
  // A fresh wingman already holds an info. The id 301 marks it, so a replaced or reset one would
  // show.
  wingman.getWingmanInfo()->setId(301);
  testing_support::LogCapture log;
  wingman.setWingmanInfo(nullptr);
  EXPECT_EQ(wingman.getWingmanInfo()->getId(), 301);
  EXPECT_TRUE(log.contains("no WingmanInfo given"));
}

}  // namespace
