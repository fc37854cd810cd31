/*
 * Forwards the rules' analytics reports to the static calls of `JniService`, unchanged and without
 * state of its own; no result comes back to the reporting rule.
 */
#include "Service/Game/JniAnalyticsReporter.h"

#include "Service/Game/JniService.h"

JniAnalyticsReporter* JniAnalyticsReporter::getInstance() {
  static JniAnalyticsReporter* instance = new JniAnalyticsReporter();
  return instance;
}

void JniAnalyticsReporter::reportEvent(int event, const std::string& a, const std::string& b,
                                       const std::string& c, const std::string& d) {
  JniService::onEventOneByOne(event, a, b, c, d);
}

void JniAnalyticsReporter::reportEventWithValue(int event, int value, const std::string& a,
                                                const std::string& b, const std::string& c,
                                                const std::string& d) {
  JniService::onEventNum(event, value, a, b, c, d);
}

void JniAnalyticsReporter::reportDiamondsGained(int source, int count) {
  // Goes out as kind 2: source 5 with count 30 reaches Java `onEvent` as 5.0, "30", 2.
  JniService::onEventDiamondByOther(source, count);
}

void JniAnalyticsReporter::reportDiamondsSpent(int reason, int count) {
  // The count keeps its sign, so kind 3 is what marks these diamonds as spent.
  JniService::onEventDiamondByCost(reason, count);
}
