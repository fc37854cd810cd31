// The rules' analytics sent to the Java side through `JniService`: an event with four texts as
// `onEventOneByOne`, diamonds gained as `onEventDiamondByOther`, diamonds spent as
// `onEventDiamondByCost`.
//
// One process-wide instance, never destroyed; the start-up registers it as the analytics
// reporter. GL thread only.
#pragma once

#include "Dao/AnalyticsReporter.h"

class JniAnalyticsReporter : public AnalyticsReporter {
 public:
  static JniAnalyticsReporter* getInstance();

  void reportEvent(int id, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) override;
  void reportDiamondsGained(int source, int count) override;
  void reportDiamondsSpent(int reason, int count) override;

 private:
  JniAnalyticsReporter() = default;
};
