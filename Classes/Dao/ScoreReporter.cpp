/*
 * Passes a score on to the registered reporter, or drops it without one.
 */
#include "Dao/ScoreReporter.h"

void ScoreReporter::report(int score, const std::string& a, const std::string& b) {
  if (ScoreReporter* reporter = registered())
    reporter->reportScore(score, a, b);
}
