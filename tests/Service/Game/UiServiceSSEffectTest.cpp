/*
 * Runs UiService's strengthening effect on a real particle system and reads back the system's
 * colours, its active state and its start count. The fixture gives the system a colour outside the
 * level colours before each test, so a test can tell a colour that was set from one left alone.
 * The last test needs no system and checks the log instead.
 */
#include <gtest/gtest.h>

#include "Service/Game/SSLevelColor.h"
#include "Service/Game/UiService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4F;
using engine::ParticleSystemQuad;

const Color4F kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color4F kGreen{0.39f, 1.0f, 0.0f, 1.0f};
const Color4F kPurple{0.78f, 0.0f, 1.0f, 1.0f};
const Color4F kGold{1.0f, 0.9f, 0.0f, 1.0f};

class UiServiceSSEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    particle_ = ParticleSystemQuad::createWithTotalParticles(30);
    ASSERT_NE(particle_, nullptr);
    // The created system is autoreleased, so the fixture holds its own reference until TearDown
    // gives it back, just before the pool is cleared.
    particle_->retain();
    // A colour no level has, so that every colour read back was set by the effect.
    particle_->setStartColor(Color4F(0.1f, 0.2f, 0.3f, 0.4f));
    particle_->setEndColor(Color4F(0.1f, 0.2f, 0.3f, 0.4f));
  }
  void TearDown() override {
    particle_->release();
    engine::AutoreleasePool::getInstance()->clear();
  }

  ParticleSystemQuad* particle_ = nullptr;
};

TEST_F(UiServiceSSEffectTest, TheLevelChoosesTheStartAndEndColour) {
  // The levels sit on both sides of the steps: 3 is still white and 4 green, 15 still purple and
  // 16 gold. A level below zero is white, and 40 stays gold.
  const struct {
    int level;
    Color4F colour;
  } cases[] = {{-1, kWhite},  {3, kWhite}, {4, kGreen}, {12, kPurple},
               {15, kPurple}, {16, kGold}, {20, kGold}, {40, kGold}};
  for (const auto& levelCase : cases) {
    UiService::getInstance()->showSSEffect(particle_, levelCase.level, true);
    EXPECT_EQ(particle_->getStartColor(), levelCase.colour) << levelCase.level;
    EXPECT_EQ(particle_->getEndColor(), levelCase.colour) << levelCase.level;
  }
}

TEST_F(UiServiceSSEffectTest, SwitchedOnTheSystemStartsAnew) {
  // Stopped first, so that an active system afterwards can only come from the effect. The starts
  // are compared by difference, as the system may have started before.
  particle_->stopSystem();
  const int starts = particle_->getStartCount();
  UiService::getInstance()->showSSEffect(particle_, 8, true);
  EXPECT_TRUE(particle_->isActive());
  EXPECT_EQ(particle_->getStartCount(), starts + 1);
  EXPECT_EQ(particle_->getStartColor(), SSLevelColor[2]);
}

TEST_F(UiServiceSSEffectTest, SwitchedOffTheSystemStopsAndKeepsItsColour) {
  // Level 16 would give gold if switched on, so the fixture's colour shows that switching off
  // skips the colouring.
  UiService::getInstance()->showSSEffect(particle_, 16, false);
  EXPECT_FALSE(particle_->isActive());
  EXPECT_EQ(particle_->getStartColor(), Color4F(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(UiServiceSSEffectWithoutSystemTest, ANullSystemIsReported) {
  testing_support::LogCapture log;
  UiService::getInstance()->showSSEffect(nullptr, 4, true);
  EXPECT_TRUE(log.contains("strengthening effect"));
}

}  // namespace
