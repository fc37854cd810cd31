// The analytics a rule reports (reward operations, diamonds gained outside a purchase, diamonds
// spent), told to the platform bridge. The rule notifies the registered reporter synchronously
// where the event belongs in its effects; the game services implement it with the Java side's
// analytics. With no reporter registered nothing is reported: a rule runs the same in a test or a
// tool.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <string>

#include "Dao/RegisteredPresenter.h"

class AnalyticsReporter : public RegisteredPresenter<AnalyticsReporter> {
 public:
  virtual ~AnalyticsReporter() = default;

  // Notify the registered reporter, if any.
  static void event(int id, const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d);
  static void diamondsGained(int source, int count);
  static void diamondsSpent(int reason, int count);

  // A numbered event with four texts.
  virtual void reportEvent(int id, const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d) = 0;
  // Diamonds gained without a payment, by the source that gave them.
  virtual void reportDiamondsGained(int source, int count) = 0;
  // Diamonds spent, by the reason they were spent for.
  virtual void reportDiamondsSpent(int reason, int count) = 0;
};
