// The resource packs on the sample packs 1 and 2: the save row of a pack found by its pack id,
// written by the download service's steps, and the lists.
#include "Dao/DownloadResDao.h"

#include <gtest/gtest.h>

#include "Dao/EconomyTestSupport.h"
#include "Model/Config/DownloadResInfo.h"
#include "Model/Data/PlayerDownloadRes.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

// Keeps apart the two ids of a save row: its own id and resid, the pack it belongs to. Lookups go
// by resid, and a pack without a row gets an object with id -1 instead of null.
class DownloadResDaoTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  DownloadResDao* dao = DownloadResDao::getInstance();
};

TEST_F(DownloadResDaoTest, ThePacksSaveRowIsFoundByItsPackId) {
  // Row id 7 and pack id 2 differ on purpose, so a lookup by the wrong column cannot pass.
  runSave("INSERT INTO PlayerDownloadRes (id, resid, status) VALUES (7, 2, 1)");
  const PlayerDownloadRes* row = dao->getPlayerDownloadRes(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getId(), 7);
  EXPECT_EQ(row->getStatus(), 1);
  EXPECT_EQ(dao->getPlayerDownloadRes(7)->getId(), -1) << "the row id is not the pack id";
}

TEST_F(DownloadResDaoTest, AFinishedDownloadWritesItsRowOnce) {
  // The first pass gets a new object with id -1 and inserts it; the second finds the saved row and
  // updates it, so one row remains.
  for (int finished = 0; finished < 2; ++finished) {
    PlayerDownloadRes* row = dao->getPlayerDownloadRes(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getId() == -1, finished == 0);
    // The later lookup goes by resid, so it has to be set before the row is saved.
    row->setResid(1);
    row->setStatus(1);
    ASSERT_TRUE(dao->updaterDownloadRes(row, true));
  }
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerDownloadRes WHERE resid = 1 AND status = 1"), 1);
  EXPECT_EQ(dao->getPlayerDownloadResList().size(), 1);
}

TEST_F(DownloadResDaoTest, ThePacks) {
  EXPECT_EQ(dao->getDownloadResInfoList().size(), 2);
  EXPECT_EQ(dao->getDownloadResInfo(2)->getUrl(), "packs/chapter3.zip");
  EXPECT_EQ(dao->getDownloadResInfo(9)->getId(), -1);
}

}  // namespace
