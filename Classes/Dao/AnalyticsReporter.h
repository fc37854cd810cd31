// The analytics a rule reports (a numbered event with its texts, with or without a value;
// diamonds gained without a payment, diamonds spent), told to the platform bridge. The rule
// notifies the registered reporter synchronously where the event belongs in its effects;
// Service/Game implements it with the Java side's analytics calls. With no reporter registered
// nothing is reported.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <string>

#include "Util/RegisteredPresenter.h"

class AnalyticsReporter : public RegisteredPresenter<AnalyticsReporter> {
 public:
  virtual ~AnalyticsReporter() = default;

  // Notify the registered reporter, if any.
  static void event(int event, const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d);
  static void eventWithValue(int event, int value, const std::string& a, const std::string& b,
                             const std::string& c, const std::string& d);
  static void diamondsGained(int source, int count);
  static void diamondsSpent(int reason, int count);

  // An event with four texts.
  virtual void reportEvent(int event, const std::string& a, const std::string& b,
                           const std::string& c, const std::string& d) = 0;
  // An event with a value (a count) and four texts.
  virtual void reportEventWithValue(int event, int value, const std::string& a,
                                    const std::string& b, const std::string& c,
                                    const std::string& d) = 0;
  // Diamonds gained without a payment, by source.
  virtual void reportDiamondsGained(int source, int count) = 0;
  // Diamonds spent, by reason.
  virtual void reportDiamondsSpent(int reason, int count) = 0;
};
