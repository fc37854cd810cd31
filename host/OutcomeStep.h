// The host's developer step `outcome win` or `outcome die`, standing in for the level scripts'
// win and lose rules of a stage that has none yet: `win` is the win a win rule asks for
// (`GameService::showWin`: the celebration, then the victory dialog); `die` runs the character's
// health out by its own rule (its death) and then opens what the lose rule opens
// (`GameService::showResurrectionDialog`: the revival offer, or the lost stage). Main thread
// only.
#pragma once

#include <string>

class OutcomeStep {
 public:
  static constexpr const char* kWin = "win";
  static constexpr const char* kDie = "die";

  // Why the word names no outcome, or "" when it names one.
  static std::string argumentProblem(const std::string& word);
  // False (nothing changes) while no battle runs.
  [[nodiscard]] static bool play(const std::string& word);
};
