// The arena screens over a small PVP ladder of their own: opponents rated so that the player
// stands at the place a test asks, the day's challenge counts and reward state as the save
// dictionary holds them, a fixed clock that a test moves, and what the screens left on the
// running scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderFixture.h"
#include "Dao/PVPDao.h"
#include "GameUI/Layer/PVP/PvpChallengeCounts.h"
#include "GameUI/Layer/PVP/PvpDailyReward.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"
#include "tests/engine/screenfile/ScreenFileFixture.h"

namespace arena_test {

constexpr int kEnglish = 2;
constexpr int kOpponents = 120;
constexpr int kTopRating = 100000;
constexpr int kRatingStep = 10;

class ArenaFixture : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    properties("code_type=" + std::to_string(codeType()) + "\n");
    LanguageService::getInstance()->setLanguage(kEnglish);
    setClock("2026-01-09 10:00:00");
    GameRandom::seed(7);
    ladderWithPlayerAt(100);
  }

  // The distribution variant of the test ("code_type"), read once per process.
  virtual int codeType() const { return 0; }
  // The properties file the game reads first (before anything has read the package's).
  static void properties(const std::string& text) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        text, testing_support::writableDir() + "property.properties"));
  }
  static void setClock(const char* when) {
    ASSERT_TRUE(GameClock::setFixedFromText(when));
    UiService::getInstance()->setTimeNetSuccess();
  }
  // Opponents 2 to kOpponents + 1 rated best first (the one of id k + 1 at place k, VIP level
  // k % 3, skin 1110) and the player rated just below the opponent at place - 1.
  static void ladderWithPlayerAt(int place) {
    std::vector<ladder_fixture::Opponent> opponents;
    for (int k = 1; k <= kOpponents; ++k)
      opponents.push_back({k + 1, "rival" + std::to_string(k), 3000 - k * 10, 0, k % 3});
    ladder_fixture::replaceOpponents(opponents);
    ladder_fixture::run(
        ladder_fixture::rankFile(),
        "UPDATE Rank SET PVPValue = ?1 - (id - 1) * ?2, skinId = 1110 WHERE id != 1",
        {kTopRating, kRatingStep});
    ladder_fixture::run(ladder_fixture::rankFile(), "UPDATE Rank SET PVPValue = ?1 WHERE id = 1",
                        {kTopRating - (place - 1) * kRatingStep - kRatingStep / 2});
    ASSERT_TRUE(PVPDao::getInstance()->updateNpcData(place));
  }
  // The day's counts, marked as reset today already so that the daily checks keep them.
  static void setCounts(int used, int bought) {
    DictionaryDao* dictionary = DictionaryDao::getInstance();
    static_cast<void>(TimeUtil::todayIsDo(pvp_challenge_counts::kResetDayKey, true));
    ASSERT_TRUE(dictionary->setValue(used, pvp_challenge_counts::kUsedKey, true));
    ASSERT_TRUE(dictionary->setValue(bought, pvp_challenge_counts::kBoughtKey, true));
  }
  static void setClaimed(bool claimed, const std::string& date) {
    DictionaryDao* dictionary = DictionaryDao::getInstance();
    ASSERT_TRUE(dictionary->setValue(claimed ? 1 : 0, pvp_daily_reward::kClaimedKey, true));
    ASSERT_TRUE(dictionary->setValue(date, pvp_daily_reward::kClaimDateKey, true));
  }
  static int savedInt(const char* key) { return DictionaryDao::getInstance()->findIntValue(key); }
  static std::string savedText(const char* key) {
    return DictionaryDao::getInstance()->findStringValue(key);
  }
  // The node of that class the running scene holds last, or null.
  template <typename T>
  T* onScene() const {
    T* found = nullptr;
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* typed = dynamic_cast<T*>(child))
        found = typed;
    }
    return found;
  }
};

}  // namespace arena_test
