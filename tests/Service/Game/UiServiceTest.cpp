#include "Service/Game/UiService.h"

#include <gtest/gtest.h>

#include "Dao/DictionaryDao.h"
#include "Service/DataBase/WriteFixtures.h"
#include "Util/GameClock.h"
#include "support/LocalTime.h"

namespace {

using testing_support::ScopedTimeZone;

TEST(UiServiceTest, GameDateIsUnknownUntilANetworkTimeIsTaken) {
  UiService* ui = UiService::getInstance();
  EXPECT_EQ(ui, UiService::getInstance());
  EXPECT_EQ(ui->getNetMillis(), 0);
  EXPECT_EQ(ui->getYear(), 0);
  EXPECT_EQ(ui->getMonth(), 0);
  EXPECT_EQ(ui->getDay(), 0);
}

TEST(UiServiceTest, TakesTheDeviceClockInSecondsAndItsLocalDate) {
  ScopedTimeZone zone("JST-9");
  GameClock::setFixedMillis(1517428800999);  // 2018-01-31 20:00:00.999 UTC
  UiService* ui = UiService::getInstance();
  ui->setTimeNetSuccess();
  EXPECT_EQ(ui->getNetMillis(), 1517428800);
  EXPECT_EQ(ui->getYear(), 2018);
  EXPECT_EQ(ui->getMonth(), 2);
  EXPECT_EQ(ui->getDay(), 1);

  GameClock::advanceMillis(86400 * 1000);
  EXPECT_EQ(ui->getDay(), 1);  // held until the next network time
  ui->setTimeNetSuccess();
  EXPECT_EQ(ui->getNetMillis(), 1517515200);
  EXPECT_EQ(ui->getDay(), 2);
}

// The first network time of a run stores itself as the run's login time and as the latest
// time, in one commit; a later one moves only the latest time.
TEST(UiServiceTest, NetworkTimesAreStoredAsTheLoginAndTheLatestTime) {
  DictionaryDao* keys = DictionaryDao::getInstance();
  GameClock::setFixedMillis(1517428800000);
  {
    write_fixtures::SaveCommitCounter counter;
    UiService::getInstance()->setTimeNetSuccess();
    EXPECT_EQ(counter.commits(), 1);
  }
  EXPECT_EQ(keys->findStringValue("last_login_time"), "1517428800");
  EXPECT_EQ(keys->findStringValue("return_time"), "1517428800");

  GameClock::advanceMillis(3600 * 1000);
  UiService::getInstance()->setTimeNetSuccess();
  EXPECT_EQ(keys->findStringValue("last_login_time"), "1517428800");
  EXPECT_EQ(keys->findStringValue("return_time"), "1517432400");
}

}  // namespace
