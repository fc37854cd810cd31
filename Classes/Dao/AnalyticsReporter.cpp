/*
 * Forwards each static call to the registered reporter with its arguments unchanged, or does
 * nothing when there is none. Rules can therefore report without checking first.
 */
#include "Dao/AnalyticsReporter.h"

void AnalyticsReporter::event(int event, const std::string& a, const std::string& b,
                              const std::string& c, const std::string& d) {
  // The reporter is looked up anew on each call, so one registered later takes effect from the
  // next report on.
  if (AnalyticsReporter* reporter = registered())
    reporter->reportEvent(event, a, b, c, d);
}

void AnalyticsReporter::eventWithValue(int event, int value, const std::string& a,
                                       const std::string& b, const std::string& c,
                                       const std::string& d) {
  if (AnalyticsReporter* reporter = registered())
    reporter->reportEventWithValue(event, value, a, b, c, d);
}

void AnalyticsReporter::diamondsGained(int source, int count) {
  if (AnalyticsReporter* reporter = registered())
    reporter->reportDiamondsGained(source, count);
}

void AnalyticsReporter::diamondsSpent(int reason, int count) {
  if (AnalyticsReporter* reporter = registered())
    reporter->reportDiamondsSpent(reason, count);
}
