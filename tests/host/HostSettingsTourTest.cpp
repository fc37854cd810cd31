// The settings tour (host/scripts/settings.txt): the settings dialog's three switches there and
// back, the about box, a redeem code typed and answered with its goods, the language switched
// to Chinese and back to English, each time restarting at the logo; the profile with a rename;
// the ranking's power and arena lists with the player's row; in a battle the pause face, its
// continue and its leave; a picture at each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostSettingsTourTest, PlaysTheSettingsRankingAndProfileFromTheLobby) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("settings", "settings-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "host: scene MainLayer",
      "host: sound stop soundeffect/bj_youxijiemian.ogg",
      "settings: music off",
      "settings: effects off",
      "settings: manual aiming on",
      "host: sound start soundeffect/bj_youxijiemian.ogg",
      "settings: music on",
      "settings: effects on",
      "settings: manual aiming off",
      "host: type GW2026",
      "server request checkCDkey.action#{\"value\":\"GW2026\"}",
      "\"get_goods,1,,\"",
      "\"get_goods,2,,\"",
      "\"cdkey_giftId,0,,\"",
      "settings: the language is now 1; the game restarts at its logo",
      "host: scene LogoLayer",
      "start: the start screen is shown",
      "lobby: the lobby is shown",
      "settings: the language is now 0; the game restarts at its logo",
      "host: scene LogoLayer",
      "lobby: the lobby is shown",
      "profile: the name reads \"\"",
      "screen: RoleDetailLayer opened",
      "host: type O'Neil",
      "profile: the name reads \"O'Neil\"",
      "host: scene MainLayer",
      "ranking: 31 rows, the player at place 5498",
      "screen: RankDialog opened (kind 1)",
      "ranking: 21 rows, the player at place 10001",
      "host: stage 11",
      "host: scene BattleLayer",
      "host: back",
      "battle: paused",
      "host: tap 312 146",
      "settings: the battle resumes",
      "host: back",
      "battle: paused",
      "host: tap 487 146",
      "battle: ended"};
  host_tests::expectStepsInOrder(run.log, steps);
  EXPECT_EQ(run.log.find("type is refused"), std::string::npos) << run.log;
  std::size_t pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(run.snapshots)) {
    if (entry.path().filename().string().rfind("mark-", 0) != 0)
      continue;
    EXPECT_GT(std::filesystem::file_size(entry.path()), 0u) << entry.path();
    ++pictures;
  }
  EXPECT_EQ(pictures, 28u);
}

}  // namespace
