#include "Service/Game/UiService.h"

#include <gtest/gtest.h>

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

}  // namespace
