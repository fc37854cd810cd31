// The wave across a bullet's flight: its formula, the base each flight keeps, and a row of
// height 0 that makes no wave.
#include "GameUI/Sprite/Bullet/BulletFlyStuntAction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BulletKindFixture.h"

namespace {

using bullet_kinds::BulletKindTest;
using engine::RefPtr;

// Checks the wave first as a bare formula, then through real steps of a fired bullet, and last
// with a height of 0. Each kind carries just the wave behaviour, and the fixture gives it no
// gravity or acceleration, so a change in height can come only from the wave.
constexpr int kWave = 9201;
constexpr int kFlat = 9202;
constexpr float kStep = 1.0f / 60.0f;

class BulletFlyStuntActionTest : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    bullet_kinds::exec("INSERT OR REPLACE INTO BulletFlyStuntInfo (id, yFloat) VALUES (?1, ?2)",
                       {bullet_kinds::whole(9201), SqlValue(30.0)});
    bullet_kinds::exec("INSERT OR REPLACE INTO BulletFlyStuntInfo (id, yFloat) VALUES (?1, ?2)",
                       {bullet_kinds::whole(9202), SqlValue(0.0)});
    bullet_kinds::addKind(kWave, {{"BulletFlyStuntAction", 9201}});
    bullet_kinds::addKind(kFlat, {{"BulletFlyStuntAction", 9202}});
  }
};

TEST_F(BulletFlyStuntActionTest, TheWaveIsTheBasePlusYFloatTimesTheSineOfXOverYFloat) {
  struct Case {
    float base;
    float yFloat;
    float x;
    float y;
  };
  const float pi = 3.14159265f;
  // For example, 15 pi / 30 is a quarter turn, giving 200 + 30 = 230, and 45 pi / 30 is three
  // quarters, giving 170. With -10 the two minus signs cancel, so 50 becomes 60.
  for (const Case& c : {Case{200, 30, 0, 200}, Case{200, 30, 15 * pi, 230},
                        Case{200, 30, 45 * pi, 170}, Case{50, -10, 5 * pi, 60}}) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(BulletFlyStuntAction::waveY(c.base, c.yFloat, c.x), c.y, 1e-3);
  }
}

TEST_F(BulletFlyStuntActionTest, AShotWavesAboutItsLaunchHeightEachFlight) {
  RefPtr<BulletBaseSprite> bullet = fire(kWave, role_.get(), 100, 200, 0, 10);
  ASSERT_TRUE(bullet);
  // The second height fails if the base of the first flight is kept.
  for (const float launchY : {200.0f, 260.0f}) {
    SCOPED_TRACE(launchY);
    BulletVO descriptor(role_.get(), 0, 10, 0, 0, kWave, 0, 0, 1200, 1);
    descriptor.setStartX(100);
    descriptor.setStartY(launchY);
    bullet->resetState(descriptor);
    for (int step = 0; step < 6; ++step) {
      // The wave places the bullet before the step carries it on along its angle.
      const float x = bullet->getX();
      bullet->move(kStep);
      // The phase comes from the map x, not the distance flown: at x 100 the first step already
      // puts the bullet near 194.3, not at 200.
      EXPECT_NEAR(bullet->getY(), launchY + 30 * std::sin(x / 30), 1e-3);
      EXPECT_EQ(bullet->getPositionY(), bullet->getY());
    }
  }
}

TEST_F(BulletFlyStuntActionTest, ARowOfHeightZeroMakesNoWave) {
  RefPtr<BulletBaseSprite> bullet = fire(kFlat, role_.get(), 100, 200, 0, 10);
  ASSERT_TRUE(bullet);
  for (int step = 0; step < 3; ++step) bullet->move(kStep);
  EXPECT_FLOAT_EQ(bullet->getY(), 200);
  // Three steps at speed 10 carry it from 100 to 130.
  EXPECT_FLOAT_EQ(bullet->getX(), 130);
}

}  // namespace
