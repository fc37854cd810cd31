// The player's new power score handed to the social leaderboard service. The rules report
// through the registered reporter, synchronously, after the score is saved; the platform
// bridge implements it. With no reporter registered nothing is reported.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"

class ScoreReporter : public RegisteredPresenter<ScoreReporter> {
 public:
  virtual ~ScoreReporter() = default;

  // Hands the score and its two texts to the registered reporter, if any.
  static void report(int score, const std::string& a, const std::string& b);

  // Submits the score with the two texts; the service's answer is not awaited.
  virtual void reportScore(int score, const std::string& a, const std::string& b) = 0;
};
