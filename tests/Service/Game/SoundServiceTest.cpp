#include "Service/Game/SoundService.h"

#include <gtest/gtest.h>

namespace {

SoundService* sound() {
  return SoundService::getInstance();
}

TEST(SoundServiceTest, ResumeWithoutATrackStaysSilent) {
  sound()->pauseSound();
  sound()->resumeSound();
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(sound()->getBackgroundMusicName(), "");
}

TEST(SoundServiceTest, PauseKeepsTheTrackThatResumeBringsBack) {
  sound()->playBackgroundMusic("bj_zhandou", false);
  sound()->pauseSound();
  sound()->pauseSound();
  EXPECT_FALSE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_zhandou");
  sound()->resumeSound();
  EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
  EXPECT_EQ(sound()->getBackgroundMusicName(), "bj_zhandou");
}

}  // namespace
