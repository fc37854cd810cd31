// The world boss: a daily boss of 500000000 hit points that every participant of the
// leaderboard attacks within a daily window (`SwitchsInfo` rows 3 and 4: the start and end as
// seconds of the day). The other participants are simulated: while the window is open the boss
// loses 6000 to 10000 hit points a second and the opponents' scores grow every 300 and 600
// seconds (WorldBossScores). The Dao catches the simulation up to now whenever asked, ranks the
// player against the opponents, mails the day's reward once the window has closed, sells the
// skip of the fight cool-down for diamonds and may announce the coming start in the news.
//
// Save keys: "worldBossHp" (the boss's hit points), "worldBossCheckTime" (the second of the day
// simulated up to), "isWorldBossReward" (1 once today's mail exists), "worldBoss_cd_Time" (the
// fight cool-down), "worldBossScore", and the once-a-day mark "initWorldBoss". The day's first
// catch-up starts the day: the opponents draw whether they take part, every score (the
// player's too) becomes 0, the boss is whole again and the keys start over. Until the game date
// is known the day cannot start and the catch-up goes on with the stored state.
//
// The player's damage adds to the player's leaderboard row through the write queue and to the
// stored hit points at once (or with the next commit during a battle). While the player's row
// waits in the queue the Dao keeps that record and adds to it, so no hit is lost to a second
// read of the row; the place and the keep-pace step read the same record. Times of day are the
// game clock's local seconds since midnight. Diamonds are paid through the registered
// `DiamondWallet`; the announcement goes to the registered `NewsPresenter`.
//
// The start announcement's switch starts off and only `closeWorldBossMessage` changes it
// (`openWorldBossMessage` does nothing), so its timers are not scheduled in this game.
//
// Singleton made on first use, never destroyed; its constructor reads nothing. GL thread only.
#pragma once

#include <cstdint>

#include "Dao/BaseDao.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

class Rank;
class WorldBossRewardInfo;

class WorldBossDao : public BaseDao {
 public:
  static constexpr std::int64_t kMaxHp = 500000000;
  static constexpr int kStartSwitchId = 3;
  static constexpr int kEndSwitchId = 4;
  // The announcement starts this many seconds before the window opens.
  static constexpr int kAnnounceSeconds = 1800;
  static constexpr int kScoreStepSeconds = 300;
  static constexpr int kKeepPaceStepSeconds = 600;
  // The analytics reason of a cool-down paid with diamonds.
  static constexpr int kCoolDownSpendReason = 770000;

  static constexpr const char* kHpKey = "worldBossHp";
  static constexpr const char* kCheckTimeKey = "worldBossCheckTime";
  static constexpr const char* kRewardKey = "isWorldBossReward";
  static constexpr const char* kCoolDownKey = "worldBoss_cd_Time";
  static constexpr const char* kScoreKey = "worldBossScore";
  static constexpr const char* kDayKey = "initWorldBoss";

  [[nodiscard]] static WorldBossDao* getInstance();

  // The catch-up (which starts the day when due), the list and the reward mail.
  void initWorldBoss();
  // Simulates the window from the second after the last catch-up to now (or to the end).
  void updateWorldBoss();
  // The three simulation steps: `seconds` seconds of the opponents' hits on the boss; `steps`
  // score steps of 300 and of 600 seconds.
  void autoCostWorldBossHp(int seconds);
  void autoAddNpcWorldBossScore(int steps);
  void autoAddNpcWorldBossScoreAgain(int steps);

  // Changes the hit points by delta; a negative delta is the player's damage, added to the
  // player's score and to the fight's damage.
  void addWorldBossHp(std::int64_t delta);
  // The hit points as of the last catch-up or hit; 0 before the first.
  std::int64_t getWorldBossHp() const { return hp_; }
  std::int64_t getWorldBossMaxHp() const { return kMaxHp; }
  std::int64_t getCurDamage() const { return curDamage_; }
  void cleanCurDamage() { curDamage_ = 0; }
  // The player's place in the last list built; 0 before the first.
  int getMyRank() const { return myRank_; }

  // The list shown, each row with its world-boss place: up to place 21 everyone ahead of the
  // player, the player and the ten behind; further down the first ten, the ten just ahead, the
  // player and the ten behind. The player's place is one behind every participant whose score
  // is at least the player's. Empty when the leaderboard cannot be read.
  engine::Vector<Rank*> getWorldBossRankList();
  // The reward rows, in table order, whose bound is below the player's place, preceded by the
  // last row in table order whose bound covers the place (the reward of the place).
  engine::Vector<WorldBossRewardInfo*> getWorldBossRewardInfoByRank();
  // Whether today's reward is still to be mailed and some row covers the player's place.
  [[nodiscard]] bool isCanReward();
  // After the window, mails the reward of the player's place (as of now) once: the mail and the
  // mark "isWorldBossReward" are written together or not at all. True when the mail was made.
  [[nodiscard]] bool createPlayerReward();

  int getWorldBossStartTime();
  int getWorldBossEndTime();
  // True from the announcement's start (1800 s before the window) to midnight.
  [[nodiscard]] bool isOpenWorldBoss();
  void setLastCheckTime(int second);
  int getLastCheckTime();

  // Pays the diamond price (an amount below 1) to clear the fight cool-down: the spend and the
  // cleared cool-down are written together. False, with nothing changed, for an amount of 1 or
  // more, diamonds that do not cover it (the shortage message is shown), or a refused write.
  [[nodiscard]] bool cleanCD(int amount);

  void openWorldBossMessage() {}
  // Turns the announcement off and stops its timer.
  void closeWorldBossMessage();
  // At a scene switch, while the announcement is on: in the half hour before the start,
  // announces now and every 300 s; outside it, turns the announcement off.
  void checkWorldBossMessage();
  // Announces the whole minutes left before the start; at 0 turns the announcement off.
  void worldBossMessageTimer(float dt);
  void worldBossMessageTimerNoDelay(float dt);

 private:
  WorldBossDao() = default;

  static int secondOfDay();
  [[nodiscard]] static bool writeNow();
  // Starts the day when the once-a-day mark is due; the mark is set only once the day's
  // state is written.
  void startDayIfDue();
  // The player's leaderboard row: the record waiting in the write queue, else a fresh read;
  // null when the leaderboard cannot be read, id -1 when the row is missing.
  [[nodiscard]] Rank* playerRow();
  [[nodiscard]] bool resetPlayerScore();
  // The place of a score: one behind every participant scoring at least as much.
  static int placeOf(int score);
  // Computes the player's place now and keeps it.
  int refreshPlace();
  int knownPlace();
  void storeHp();

  bool messageSwitch_ = false;
  int myRank_ = 0;
  std::int64_t hp_ = 0;
  std::int64_t curDamage_ = 0;
  engine::RefPtr<Rank> queuedPlayerRow_;
};
