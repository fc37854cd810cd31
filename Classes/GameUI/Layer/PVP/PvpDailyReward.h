// The arena's daily reward: the goods of the reward tier that holds the player's PVP place,
// claimable once a day from 9 o'clock local time. "pvpRewarded" is 1 while the day's reward is
// claimed; "pvpRewardTime" holds the date of the last claim as "year,month,day".
//
// The arena and the three-opponent screen show and claim it alike. Stateless: everything lives
// in the save dictionary. GL thread only.
#pragma once

#include <ctime>
#include <map>

class PVPRewardInfo;

namespace pvp_daily_reward {

constexpr const char* kClaimedKey = "pvpRewarded";
constexpr const char* kClaimDateKey = "pvpRewardTime";
// The hour from which a new day's reward can be claimed.
constexpr int kRewardHour = 9;
constexpr int kRewardItems = 3;

// Whether the day's reward is claimed.
[[nodiscard]] bool isClaimed();
// Seconds from the local time of day until the next 9 o'clock.
[[nodiscard]] int secondsUntilNextReward(const std::tm& now);
// The reward tier of the place; null when none holds it.
[[nodiscard]] PVPRewardInfo* rewardOf(int place);

// The checks on opening the arena and when its countdown ends: the local clock becomes the
// game's time; the reward opens again once a day has passed since the claim's date and it is
// 9 o'clock or later (or two days have); the challenge counts reset once a day.
void runDailyChecks();

// One second of a reward countdown: a count above 0 drops by one; true while it stays above 0.
// Once it is 0 the daily checks run and the answer is false.
[[nodiscard]] bool countDown(int& seconds);

enum class Claim { kClaimed, kAlreadyClaimed, kNoReward, kNotSaved };
// Claims the place's reward: "pvpRewarded" 1, today's date and the tier's goods are written in
// one save step, and `granted` gets the goods credited (ids to counts). A claimed reward
// grants nothing again (kAlreadyClaimed); a place without a tier stores and grants nothing,
// so the day's reward is not lost (kNoReward); a refused save grants nothing and leaves the
// reward claimable (kNotSaved, logged).
[[nodiscard]] Claim claim(int place, std::map<int, int>& granted);

// `claim`, then on success the goods dialog with the tier's three goods.
[[nodiscard]] Claim claimShowingGoods(int place);

}  // namespace pvp_daily_reward
