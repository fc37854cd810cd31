/*
 * Checks who hears a post, in which order, and what happens when observers come and go while a
 * post is running. Tests register callbacks, mostly through listen(), post a name and compare what
 * the callbacks noted. Delivery is synchronous, so the expectations right after postNotification()
 * already see its effect. The center is a shared instance that outlives a test, so registrations
 * have to be taken out before their targets are gone.
 */
#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnvironment.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

class Plain : public Ref {};

// Observers that write what they heard into a journal.
class NotificationCenterTest : public ::testing::Test {
 protected:
  // The lambdas from listen() capture this, so one left behind would write to a destroyed journal
  // at the next post. This body runs before the members are destroyed, so the targets are still
  // valid here.
  ~NotificationCenterTest() override {
    for (Plain* target : {&screen, &bar, &cell}) center->removeAllObservers(target);
  }

  // Notes who alone for a bare post, or adds a suffix that tells payload from another object: with
  // who "screen", posting &otherSender gives "screen +other".
  void listen(Plain* target, const std::string& who, const std::string& name,
              Ref* sender = nullptr) {
    center->addObserver(
        target,
        [this, who](Ref* object) {
          journal.push_back(who + (object == &payload ? " +payload" : object ? " +other" : ""));
        },
        name, sender);
  }

  NotificationCenter* center = NotificationCenter::getInstance();
  Plain screen, bar, cell, payload, otherSender;
  std::vector<std::string> journal;
};

struct FilterCase {
  const char* what;
  bool filtered;  // the observer only listens to `payload`
  Ref* postedObject;
  std::vector<std::string> expected;
};

TEST_F(NotificationCenterTest, TheSenderFilterDecidesWhoHears) {
  const std::vector<FilterCase> cases = {
      {"no filter hears a bare post", false, nullptr, {"screen"}},
      {"no filter hears any object", false, &otherSender, {"screen +other"}},
      {"a filter hears its own object", true, &payload, {"screen +payload"}},
      {"a filter ignores another object", true, &otherSender, {}},
      {"a filter hears a bare post and gets itself", true, nullptr, {"screen +payload"}},
  };
  for (const FilterCase& c : cases) {
    // A second observer of the same target and name would be ignored, so without this the
    // unfiltered one from the first row would serve the later rows too.
    center->removeAllObservers(&screen);
    journal.clear();
    listen(&screen, "screen", "update_diamond_gold", c.filtered ? &payload : nullptr);
    center->postNotification("update_diamond_gold", c.postedObject);
    EXPECT_EQ(journal, c.expected) << c.what;
  }
}

TEST_F(NotificationCenterTest, DeliveryFollowsRegistrationAndNames) {
  listen(&screen, "screen", "check_tips");
  listen(&bar, "bar", "check_tips");
  listen(&cell, "cell", "update_mail");
  // A second observer of the same target and name is ignored.
  listen(&screen, "screen again", "check_tips");
  center->postNotification("check_tips");
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "bar"}));
  EXPECT_TRUE(center->hasObserver(&screen, "check_tips"));
  center->removeObserver(&screen, "check_tips");
  // The result is the number of registrations removed, and cell had one. That leaves bar alone for
  // the two posts below.
  EXPECT_EQ(center->removeAllObservers(&cell), 1);
  journal.clear();
  center->postNotification("check_tips");
  center->postNotification("update_mail");
  EXPECT_EQ(journal, (std::vector<std::string>{"bar"}));
}

TEST_F(NotificationCenterTest, ObserversChangedDuringAPostAreHandledSafely) {
  center->addObserver(
      &screen,
      [this](Ref*) {
        journal.push_back("screen");
        center->removeObserver(&bar, "weapon_update");
        listen(&cell, "cell", "weapon_update");
      },
      "weapon_update", nullptr);
  listen(&bar, "bar", "weapon_update");
  // screen registered first and runs first: bar is removed before its turn and stays silent, while
  // cell, added during the post, waits for the next one. In the second post cell is added again,
  // which is ignored as a duplicate, so it hears once.
  center->postNotification("weapon_update");
  EXPECT_EQ(journal, (std::vector<std::string>{"screen"}));
  journal.clear();
  center->postNotification("weapon_update");
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "cell"}));
}

TEST_F(NotificationCenterTest, AnObserverMayRemoveItselfWhileBeingCalled) {
  int calls = 0;
  center->addObserver(
      &screen,
      [this, &calls](Ref*) {
        ++calls;
        center->removeAllObservers(&screen);
      },
      "update_vip_level", nullptr);
  center->postNotification("update_vip_level");
  center->postNotification("update_vip_level");
  EXPECT_EQ(calls, 1);
}

class Screen : public Ref {
 public:
  void onTips(Ref* object) { heard.push_back(object); }
  std::vector<Ref*> heard;
};

// Removed observers leave the post order list in batches; those that stay keep their order.
TEST_F(NotificationCenterTest, RemovalsKeepTheOrderOfThoseThatStay) {
  std::vector<Plain> crowd(9);
  for (size_t i = 0; i < crowd.size(); ++i) listen(&crowd[i], std::to_string(i), "reorder_update");
  listen(&screen, "screen", "reorder_update");
  // Takes out 0, 2, 4, 6 and 8, which leaves 1, 3, 5, 7 and screen of the ten registrations.
  for (size_t i = 0; i < crowd.size(); i += 2) EXPECT_EQ(center->removeAllObservers(&crowd[i]), 1);
  EXPECT_EQ(center->removeAllObservers(&crowd[0]), 0) << "already removed";
  center->postNotification("reorder_update");
  EXPECT_EQ(journal, (std::vector<std::string>{"1", "3", "5", "7", "screen"}));
  EXPECT_FALSE(center->hasObserver(&crowd[2], "reorder_update"));
  EXPECT_TRUE(center->hasObserver(&crowd[3], "reorder_update"));
  // These targets are local, so the fixture's destructor does not cover them.
  for (Plain& target : crowd) center->removeAllObservers(&target);
}

TEST_F(NotificationCenterTest, SelectorsAreCalledOnTheirTarget) {
  Screen target;
  center->addObserver(&target, CALLFUNCO_SELECTOR(Screen::onTips), "check_tips", nullptr);
  center->postNotification("check_tips", &payload);
  EXPECT_EQ(target.heard, (std::vector<Ref*>{&payload}));
  center->removeAllObservers(&target);
}

TEST_F(NotificationCenterTest, APostThatPostsItselfStopsAtTheDepthLimit) {
  testing_support::LogCapture log;
  int calls = 0;
  // The first post makes call 1, whose nested post makes call 2, and so on; the post made by call
  // 16 delivers nothing and is logged, which ends the recursion.
  center->addObserver(
      &screen,
      [this, &calls](Ref*) {
        ++calls;
        center->postNotification("echo");
      },
      "echo", nullptr);
  center->postNotification("echo");
  EXPECT_EQ(calls, 16);
  EXPECT_TRUE(log.contains("'echo' posted 16 deep"));
}

}  // namespace
