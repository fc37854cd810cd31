// The arena's daily challenges: how many free challenges a set holds (the configuration value
// "pvp_max_change_num"), how many of the current set are used ("pvp_change_num"), how many
// sets were bought since the daily reset ("pvp_refresh_num"), the price of the next set and
// the purchase of one. The arena and the three-opponent screen show and sell them alike.
//
// Stateless: everything lives in the save and configuration dictionaries. GL thread only.
#pragma once

namespace pvp_challenge_counts {

constexpr const char* kUsedKey = "pvp_change_num";
constexpr const char* kLimitKey = "pvp_max_change_num";
constexpr const char* kBoughtKey = "pvp_refresh_num";
constexpr const char* kResetDayKey = "pvp_num_update";
constexpr int kSetPriceStep = 50;
constexpr int kMostSetPrice = 950;

struct Counts {
  int limit = 0;   // free challenges a set holds
  int used = 0;    // used from the current set
  int bought = 0;  // sets bought today
};

// The counts as the dictionaries hold them now.
[[nodiscard]] Counts read();
// Free challenges left: limit - used, never below 0.
[[nodiscard]] int freeLeft(const Counts& counts);
// The diamonds a new set costs after `bought` sets: 50 per set bought and one, at most 950.
[[nodiscard]] int setPrice(int bought);

enum class Purchase { kBought, kTooFewDiamonds, kNotSaved };
// Buys a new set at its price: the diamonds, "pvp_change_num" 0 and "pvp_refresh_num" one more
// are written in one save step, with the purchase's analytics. Too few diamonds shows the
// not-enough message and changes nothing; a refused save takes nothing and changes no count
// (logged).
[[nodiscard]] Purchase buySet();

// The first time on a calendar day both counts return to 0 (the day's mark under
// "pvp_num_update", set once the counts are written, so a refused reset is tried again).
void resetOncePerDay();

}  // namespace pvp_challenge_counts
