// The skin rows as the Dao hands them out: one live record per skin, whichever read answered
// it, so a change made through the list is the one every later read and the save see.
#include "Dao/UserSkinDao.h"

#include <gtest/gtest.h>

#include "Dao/EconomyTestSupport.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/WriteFixtures.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using economy_test::saveInt;

class UserSkinDaoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // The row of the skin in the list of every row, or null.
  UserSkin* listed(int skinId) {
    for (ModelBase* record : dao->findAllUserSkin()) {
      auto* skin = static_cast<UserSkin*>(record);
      if (skin->getUserSkinId() == skinId)
        return skin;
    }
    return nullptr;
  }

  UserSkinDao* dao = UserSkinDao::getInstance();
};

TEST_F(UserSkinDaoTest, TheListAndTheLookupAnswerTheSameRow) {
  UserSkin* skin = listed(1120);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(dao->findUserSkin(1120), skin);

  skin->setLevel(3);
  ASSERT_TRUE(dao->saveUserSkin(skin));
  EXPECT_EQ(dao->findUserSkin(1120)->getLevel(), 3);
  EXPECT_EQ(saveInt("SELECT level FROM UserSkin WHERE userSkinId = 1120"), 3);
  EXPECT_EQ(dao->findUserSkin(1999)->getID(), -1) << "a skin without a row";
}

TEST_F(UserSkinDaoTest, ASaveThatFailsSaysSo) {
  UserSkin* skin = dao->findUserSkin(1120);
  write_fixtures::refuseWrites("UserSkin");
  testing_support::expectErrorLog("is not saved");
  testing_support::expectErrorLog("SQL step failed");
  skin->setState(1);
  EXPECT_FALSE(dao->saveUserSkin(skin));
  EXPECT_EQ(saveInt("SELECT state FROM UserSkin WHERE userSkinId = 1120"), 0);
}

}  // namespace
