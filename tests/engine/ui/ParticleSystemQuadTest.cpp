// The particle system's state: a description read from a file, a restart when its particle
// count is set, and the end of a timed emission.
#include "engine/ui/ParticleSystemQuad.h"

#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::ParticleSystemQuad;

// Checks the running state of particle systems, which the fixture's scene moves on frame by frame.
// A system has to be shown before its time can pass, so the timed tests call show, then set a
// duration, then run frames. The first test needs no frames, as it looks only at the values just
// read.
class ParticleSystemQuadTest : public engine_testing::RunningScene {};

TEST_F(ParticleSystemQuadTest, DescriptionGivesCountDurationAndTexture) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // The search path is set before create, which is given the bare name spark.plist.
  files->setSearchPaths({testing_support::writableDir()});
  ASSERT_TRUE(files->writeStringToFile(
      "<plist><dict><key>maxParticles</key><integer>40</integer><key>duration</key>"
      "<real>0.5</real><key>textureFileName</key><string>spark.png</string></dict></plist>",
      testing_support::writableDir() + "spark.plist"));
  ParticleSystemQuad* system = ParticleSystemQuad::create("spark.plist");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getTotalParticles(), 40);
  EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
  EXPECT_EQ(system->getTextureFile(), "spark.png");
  EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemQuadTest, SettingTheCountRestartsTheSystem) {
  ParticleSystemQuad* system = show(ParticleSystemQuad::createWithTotalParticles(30));
  system->setDuration(1.0f);
  frame(1.5f);
  ASSERT_FALSE(system->isActive());
  // The count is taken before the restart, so the check holds however many starts came earlier.
  int starts = system->getStartCount();
  // Setting the same number is enough to restart; the count does not have to change.
  system->setTotalParticles(system->getTotalParticles());
  EXPECT_TRUE(system->isActive());
  EXPECT_EQ(system->getStartCount(), starts + 1);
  EXPECT_FLOAT_EQ(system->getElapsed(), 0.0f);
}

TEST_F(ParticleSystemQuadTest, FinishedSystemRemovesItselfWhenAsked) {
  ParticleSystemQuad* system = show(ParticleSystemQuad::createWithTotalParticles(10));
  system->setDuration(0.5f);
  system->setAutoRemoveOnFinish(true);
  frame(0.25f);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  // The two frames add up to 0.25 + 0.25 = 0.5, exactly the duration, and reaching it already ends
  // the emission.
  frame(0.25f);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemQuadTest, EndlessSystemKeepsRunning) {
  ParticleSystemQuad* system = show(ParticleSystemQuad::createWithTotalParticles(10));
  // No duration is set here, so this relies on a new system being endless.
  frames(10, 1.0f);
  EXPECT_TRUE(system->isActive());
}

}  // namespace
