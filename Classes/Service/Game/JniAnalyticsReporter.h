// The rules' analytics sent to the Java side through `JniService` (`onEventOneByOne`,
// `onEventNum`, `onEventDiamondByOther`, `onEventDiamondByCost`).
//
// One process-wide instance, never destroyed; the start-up registers it as the analytics
// reporter. GL thread only.
#pragma once

#include <string>

#include "Dao/AnalyticsReporter.h"

class JniAnalyticsReporter : public AnalyticsReporter {
 public:
  [[nodiscard]] static JniAnalyticsReporter* getInstance();

  void reportEvent(int event, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) override;
  void reportEventWithValue(int event, int value, const std::string& a, const std::string& b,
                            const std::string& c, const std::string& d) override;
  void reportDiamondsGained(int source, int count) override;
  void reportDiamondsSpent(int reason, int count) override;

 private:
  JniAnalyticsReporter() = default;
};
