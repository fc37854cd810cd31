/*
 * Checks who receives an event, in what order, and what happens when listeners or nodes change
 * while it is delivered. Recording listeners append a line to a shared journal, the test sends
 * touches, keys or custom events, and the journal is compared with the expected sequence. Scene
 * graph listeners depend on their node being in the running tree, so the fixture starts a root and
 * the helpers hang nodes below it. The dispatcher belongs to the director and not to the fixture,
 * so listeners have to be removed before the fixture goes away.
 */
#include "engine/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/TestEnvironment.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Vec2;

// A running tree and a journal of what each listener received.
class EventDispatcherTest : public ::testing::Test {
 protected:
  // The root is retained because the test keeps it beyond the autorelease pool, which one test
  // clears midway. Entering it makes it running, and the children added later run with it; nodes
  // that are not running get no events.
  void SetUp() override {
    root = Node::create();
    root->retain();
    root->onEnter();
  }
  // The listeners go first: their callbacks capture this fixture or a test's locals, and the
  // dispatcher outlives both. Clearing the pool last drops the references that create left there,
  // including those to nodes never attached to a parent.
  void TearDown() override {
    dispatcher.removeAllEventListeners();
    root->onExit();
    root->release();
    engine::AutoreleasePool::getInstance()->clear();
  }

  // Siblings with the same z lie in the order they were added, so a later child is in front of an
  // earlier one and hears a touch first.
  Node* child(Node* parent, int z = 0) {
    Node* node = Node::create();
    parent->addChild(node, z);
    return node;
  }

  // The value of claims is the answer to began: after false, this listener hears nothing more of
  // that touch. The value of swallows matters only for a touch that was claimed. Name and claims
  // are captured by copy, as the callbacks run after this function has returned.
  EventListenerTouchOneByOne* touchRecorder(const std::string& name, bool claims, bool swallows) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
      journal.push_back(name + " began");
      return claims;
    };
    listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) {
      journal.push_back(name + " moved");
    };
    listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) {
      journal.push_back(name + " ended");
    };
    listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) {
      journal.push_back(name + " cancelled");
    };
    return listener;
  }

  void onNode(Node* node, const std::string& name, bool claims = false, bool swallows = false) {
    dispatcher.addEventListenerWithSceneGraphPriority(touchRecorder(name, claims, swallows), node);
  }

  // Only releases are recorded, with the key's number after the name, so the back key gives an
  // entry such as "fixed 6".
  engine::EventListenerKeyboard* keyRecorder(const std::string& name) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this, name](engine::KeyCode code, engine::Event*) {
      journal.push_back(name + " " + std::to_string(static_cast<int>(code)));
    };
    return listener;
  }

  // A full touch, begun and ended at one point, so it leaves no id down for the next one.
  void tap(int id = 1) {
    dispatcher.dispatchTouchBegan(id, Vec2(10, 10));
    dispatcher.dispatchTouchEnded(id, Vec2(10, 10));
  }

  // The director's dispatcher: the one a dying node removes its listeners from.
  engine::EventDispatcher& dispatcher = *engine::Director::getInstance()->getEventDispatcher();
  Node* root = nullptr;
  // A single list for all listeners, so it shows the order between them and not just who was
  // called.
  std::vector<std::string> journal;
};

// The front listener's two settings and the journal that one tap must then leave; the listener
// behind always claims and swallows.
struct SwallowCase {
  const char* what;
  bool frontClaims;
  bool frontSwallows;
  std::vector<std::string> expected;
};

TEST_F(EventDispatcherTest, ASwallowedTouchReachesNobodyBehind) {
  const std::vector<SwallowCase> cases = {
      {"claimed and swallowed", true, true, {"front began", "front ended"}},
      {"claimed, not swallowed",
       true,
       false,
       {"front began", "back began", "front ended", "back ended"}},
      {"not claimed: swallowing does not matter",
       false,
       true,
       {"front began", "back began", "back ended"}},
  };
  for (const SwallowCase& c : cases) {
    // Each case starts without listeners. The nodes of earlier cases stay under the root, but with
    // no listener they take no part.
    dispatcher.removeAllEventListeners();
    journal.clear();
    Node* back = child(root);
    Node* front = child(root);
    // The back node is added first, which puts it behind its sibling. If the front one claims
    // without swallowing, both hear began and ended; if it does not claim, it hears only began and
    // the touch goes on to the back.
    onNode(back, "back", true, true);
    onNode(front, "front", c.frontClaims, c.frontSwallows);
    tap();
    EXPECT_EQ(journal, c.expected) << c.what;
  }
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraphInDrawingOrder) {
  // Node a has one child drawn below it and one above it, and b comes after a and so lies in front
  // of a's whole subtree.
  Node* a = child(root);
  Node* aBelow = child(a, -1);
  Node* aAbove = child(a, 1);
  Node* b = child(root);
  // The listeners are registered out of order on purpose, so the journal can come out right only
  // if the dispatcher sorts them.
  dispatcher.addEventListenerWithFixedPriority(touchRecorder("fixed 3", false, false), 3);
  onNode(aBelow, "a below");
  dispatcher.addEventListenerWithFixedPriority(touchRecorder("fixed -1", false, false), -1);
  onNode(a, "a");
  onNode(b, "b");
  dispatcher.addEventListenerWithFixedPriority(touchRecorder("fixed 1", false, false), 1);
  onNode(aAbove, "a above");
  dispatcher.addEventListenerWithFixedPriority(touchRecorder("fixed -5", false, false), -5);
  onNode(b, "b second");
  dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
  // Negative priorities come first, in rising order: -5, then -1. The tree follows from front to
  // back: b, then a's upper child, a itself and its lower child. Positive priorities close with 1
  // and 3. The two listeners on b keep the order in which they were added. None of them claims, so
  // the touch reaches them all.
  EXPECT_EQ(journal, (std::vector<std::string>{"fixed -5 began", "fixed -1 began", "b began",
                                               "b second began", "a above began", "a began",
                                               "a below began", "fixed 1 began", "fixed 3 began"}));
  // Raising a node's z-order brings it to the front.
  journal.clear();
  a->setLocalZOrder(5);
  dispatcher.dispatchTouchBegan(2, Vec2(0, 0));
  // Entries 0 and 1 are the two negative priorities, so index 2 is the first listener of the tree.
  // With a at z 5 and b at 0, that is now a's upper child. The size check keeps the read within
  // the journal.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[2], "a above began");
}

TEST_F(EventDispatcherTest, OnlyVisibleRunningNodesGetTouches) {
  // Three ways to be left out: the node's own flag, a hidden ancestor, and never having joined the
  // running tree. These listeners would all claim and swallow, so the hidden sibling, lying in
  // front of the shown node, would take the touch away if it were offered.
  Node* hidden = child(root);
  hidden->setVisible(false);
  Node* hiddenParent = child(root);
  hiddenParent->setVisible(false);
  Node* underHidden = child(hiddenParent);
  Node* detached = Node::create();
  Node* shown = child(root, -1);
  onNode(hidden, "hidden", true, true);
  onNode(underHidden, "under hidden", true, true);
  onNode(detached, "detached", true, true);
  onNode(shown, "shown", true, true);
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"shown began", "shown ended"}));
}

TEST_F(EventDispatcherTest, AClaimedTouchFollowsItsClaimantWithItsLocations) {
  Node* button = child(root);
  auto* listener = EventListenerTouchOneByOne::create();
  std::vector<std::string> seen;
  auto describe = [&seen](const char* phase, engine::Touch* touch) {
    seen.push_back(engine::formatText("%s %d at %g,%g from %g,%g start %g,%g", phase,
                                      touch->getID(), static_cast<double>(touch->getLocation().x),
                                      static_cast<double>(touch->getLocation().y),
                                      static_cast<double>(touch->getPreviousLocation().x),
                                      static_cast<double>(touch->getPreviousLocation().y),
                                      static_cast<double>(touch->getStartLocation().x),
                                      static_cast<double>(touch->getStartLocation().y)));
  };
  listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
    describe("began", touch);
    // Only touch 7 is claimed, so touch 8 appears once with its began, and its move and end are
    // not delivered here.
    return touch->getID() == 7;
  };
  listener->onTouchMoved = [&](engine::Touch* touch, engine::Event*) { describe("moved", touch); };
  listener->onTouchEnded = [&](engine::Touch* touch, engine::Event*) { describe("ended", touch); };
  dispatcher.addEventListenerWithSceneGraphPriority(listener, button);
  // At the start the previous and start locations equal the current one. Each later event moves
  // the current location to previous: touch 7 goes 1,2 to 3,4 to 5,6, so its end reports 3,4 as
  // previous and still 1,2 as start.
  dispatcher.dispatchTouchBegan(7, Vec2(1, 2));
  dispatcher.dispatchTouchBegan(8, Vec2(50, 50));
  dispatcher.dispatchTouchMoved(8, Vec2(60, 60));
  dispatcher.dispatchTouchMoved(7, Vec2(3, 4));
  // Hiding the claimant does not strand the touch it holds.
  button->setVisible(false);
  dispatcher.dispatchTouchEnded(7, Vec2(5, 6));
  dispatcher.dispatchTouchEnded(8, Vec2(60, 60));
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "began 7 at 1,2 from 1,2 start 1,2", "began 8 at 50,50 from 50,50 start 50,50",
                "moved 7 at 3,4 from 1,2 start 1,2", "ended 7 at 5,6 from 3,4 start 1,2"}));
}

TEST_F(EventDispatcherTest, AnEndedTouchLeavesNoClaimForTheNextTouch) {
  Node* button = child(root);
  auto* listener = touchRecorder("button", false, false);
  bool claimNext = true;
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    journal.push_back("button began");
    // The answer is copied before the flag is cleared, so the first touch is claimed and the later
    // ones are not.
    bool claims = claimNext;
    claimNext = false;
    return claims;
  };
  dispatcher.addEventListenerWithSceneGraphPriority(listener, button);
  // Ten taps give the allocator every chance to hand a later touch the first one's address.
  for (int i = 0; i < 10; ++i) {
    dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
    dispatcher.dispatchTouchMoved(1, Vec2(1, 1));
    dispatcher.dispatchTouchEnded(1, Vec2(1, 1));
  }
  // One full sequence for the claimed touch, then nine lone began entries. A claim left over from
  // the first touch would show up as a moved or ended entry among them.
  std::vector<std::string> expected = {"button began", "button moved", "button ended"};
  for (int i = 1; i < 10; ++i) expected.push_back("button began");
  EXPECT_EQ(journal, expected);
}

TEST_F(EventDispatcherTest, ATouchThatBeginsAgainCancelsTheOldOne) {
  testing_support::LogCapture log;
  onNode(child(root), "button", true, false);
  dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
  // Id 1 is still down, so its claimant is told of the cancellation before the new touch begins.
  // Id 2 in the next line never began, so its move is logged and reaches no listener.
  dispatcher.dispatchTouchBegan(1, Vec2(5, 5));
  dispatcher.dispatchTouchMoved(2, Vec2(5, 5));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"button began", "button cancelled", "button began"}));
  EXPECT_TRUE(log.contains("touch 2 moved but is not down"));
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetWhatWasNotSwallowed) {
  Node* button = child(root);
  auto* swallowing = touchRecorder("button", false, true);
  // Replaces the recorder's answer: touch 1 is claimed and, as the listener swallows, kept from
  // the others, while touch 2 passes through. The ids gathered below are therefore just 2.
  swallowing->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
    return touch->getID() == 1;
  };
  dispatcher.addEventListenerWithSceneGraphPriority(swallowing, button);
  auto* all = engine::EventListenerTouchAllAtOnce::create();
  std::vector<int> ids;
  all->onTouchesBegan = [&ids](const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) ids.push_back(touch->getID());
  };
  dispatcher.addEventListenerWithFixedPriority(all, 1);
  dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
  dispatcher.dispatchTouchBegan(2, Vec2(0, 0));
  EXPECT_EQ(ids, (std::vector<int>{2}));
}

// The touch lists are reused from event to event; a touch event raised inside another one's
// delivery gets a list of its own and leaves the outer event's touches as they were.
TEST_F(EventDispatcherTest, ATouchEventInsideAnotherKeepsEachOnesTouches) {
  auto* all = engine::EventListenerTouchAllAtOnce::create();
  std::vector<std::string> heard;
  all->onTouchesBegan = [&](const std::vector<engine::Touch*>& touches, engine::Event* event) {
    const int id = touches.at(0)->getID();
    // The limit ends the nesting: touch 1 raises 2, which raises 3, which raises 4. The callbacks
    // finish from the inside out, so 4 is heard first and 1 last.
    if (id < 4)
      dispatcher.dispatchTouchBegan(id + 1, Vec2(0, 0));
    // The touches are read again after the nested event has come and gone. An entry such as
    // "3:1,3" means that the event for touch 3 still holds one touch, and that it is number 3.
    const auto& after = static_cast<engine::EventTouch*>(event)->getTouches();
    heard.push_back(std::to_string(id) + ":" + std::to_string(after.size()) + "," +
                    std::to_string(after.at(0)->getID()));
  };
  dispatcher.addEventListenerWithFixedPriority(all, 1);
  dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
  EXPECT_EQ(heard, (std::vector<std::string>{"4:1,4", "3:1,3", "2:1,2", "1:1,1"}));
  // Id 5 raises nothing further, and shows that a list used again after the nesting carries no
  // touches over.
  dispatcher.dispatchTouchBegan(5, Vec2(0, 0));
  EXPECT_EQ(heard.back(), "5:1,5");
}

TEST_F(EventDispatcherTest, KeysReachEveryRunningListenerVisibleOrNot) {
  // The journal entries below end in this number, so a changed value fails here first, where the
  // reason is plain.
  EXPECT_EQ(static_cast<int>(engine::KeyCode::KEY_BACK), 6);
  Node* screen = child(root);
  Node* hiddenDialog = child(root);
  hiddenDialog->setVisible(false);
  Node* detached = Node::create();
  dispatcher.addEventListenerWithSceneGraphPriority(keyRecorder("screen"), screen);
  dispatcher.addEventListenerWithSceneGraphPriority(keyRecorder("dialog"), hiddenDialog);
  dispatcher.addEventListenerWithSceneGraphPriority(keyRecorder("detached"), detached);
  dispatcher.addEventListenerWithFixedPriority(keyRecorder("fixed"), 100);
  // The recorders set no callback for a press, so the journal stays empty until the release.
  dispatcher.dispatchKeyPressed(engine::KeyCode::KEY_BACK);
  EXPECT_TRUE(journal.empty());
  dispatcher.dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  // The hidden dialog hears the key, and before the screen because it was added later and lies in
  // front. Keys are not limited by visibility as touches are, but the detached node's listener
  // still hears nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"dialog 6", "screen 6", "fixed 6"}));
}

TEST_F(EventDispatcherTest, AStoppedEventGoesNoFurther) {
  auto* stopper = engine::EventListenerKeyboard::create();
  stopper->onKeyReleased = [this](engine::KeyCode, engine::Event* event) {
    journal.push_back("stopper");
    event->stopPropagation();
  };
  // Priority -1 puts the stopper ahead of the recorder at 1, which would otherwise be called next.
  dispatcher.addEventListenerWithFixedPriority(stopper, -1);
  dispatcher.addEventListenerWithFixedPriority(keyRecorder("later"), 1);
  dispatcher.dispatchKeyReleased(engine::KeyCode::KEY_MENU);
  EXPECT_EQ(journal, (std::vector<std::string>{"stopper"}));
}

TEST_F(EventDispatcherTest, ListenersChangedDuringADeliveryTakeEffectSafely) {
  auto* later = touchRecorder("later", false, false);
  auto* added = touchRecorder("added", false, false);
  auto* first = touchRecorder("first", false, false);
  first->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    journal.push_back("first began");
    // The listener removed here is due later in this same delivery and must no longer be called.
    // On the second touch it is already gone, and removing it again must do no harm.
    dispatcher.removeEventListener(later);
    // The guard keeps the second touch from registering the same listener twice. The one added at
    // priority 2 sits out the delivery in progress and is first called for the next touch.
    if (!added->isRegistered())
      dispatcher.addEventListenerWithFixedPriority(added, 2);
    return false;
  };
  dispatcher.addEventListenerWithFixedPriority(first, 1);
  dispatcher.addEventListenerWithFixedPriority(later, 3);
  dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"first began"}));
  dispatcher.dispatchTouchBegan(2, Vec2(0, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"first began", "first began", "added began"}));
}

TEST_F(EventDispatcherTest, AListenerRemovingItsOwnNodeMidTouchIsSafe) {
  Node* dialog = child(root);
  auto* listener = touchRecorder("dialog", true, true);
  // The dialog pointer is used once and not touched after the removal, since the node may be gone
  // by the time that call returns.
  listener->onTouchEnded = [this, dialog](engine::Touch*, engine::Event*) {
    journal.push_back("dialog ended");
    dialog->removeFromParent();
  };
  dispatcher.addEventListenerWithSceneGraphPriority(listener, dialog);
  onNode(root, "screen", true, false);
  // Only the parent holds the dialog now, so its removal frees it inside its own callback.
  engine::AutoreleasePool::getInstance()->clear();
  // The dialog claims and swallows the first tap, so the screen behind it hears nothing. By the
  // second tap the dialog and its listener are gone, and the screen gets both events.
  tap();
  tap(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"dialog began", "dialog ended", "screen began",
                                               "screen ended"}));
}

TEST_F(EventDispatcherTest, PausedAndDisabledListenersHearNothing) {
  Node* paused = child(root);
  Node* disabled = child(root);
  onNode(paused, "paused", true, false);
  auto* off = touchRecorder("disabled", true, false);
  dispatcher.addEventListenerWithSceneGraphPriority(off, disabled);
  // Pausing works on all listeners of a node, disabling on one listener, and either is enough to
  // silence it. Neither removes the registration, so undoing both brings the listeners back.
  dispatcher.pauseEventListenersForTarget(paused);
  off->setEnabled(false);
  tap();
  EXPECT_TRUE(journal.empty());
  dispatcher.resumeEventListenersForTarget(paused);
  off->setEnabled(true);
  tap(2);
  // The disabled node was added later and so lies in front, which puts its listener first. Both
  // listeners claim without swallowing, so each hears the end as well.
  EXPECT_EQ(journal, (std::vector<std::string>{"disabled began", "paused began", "disabled ended",
                                               "paused ended"}));
}

TEST_F(EventDispatcherTest, RemovalByTargetTypeAndName) {
  Node* dialog = child(root);
  Node* inner = child(dialog);
  dispatcher.addEventListenerWithSceneGraphPriority(keyRecorder("dialog"), dialog);
  onNode(dialog, "dialog touch");
  onNode(inner, "inner touch");
  dispatcher.addEventListenerWithFixedPriority(keyRecorder("fixed"), 100);
  int heard = 0;
  dispatcher.addCustomEventListener("buttonEnable", [&heard](engine::EventCustom*) { ++heard; });
  // Adding 10 here and 1 above makes the total tell which of the two was called.
  dispatcher.addCustomEventListener("showEquiped", [&heard](engine::EventCustom*) { heard += 10; });

  // Without the second argument only the dialog's own listeners go and the inner node keeps its
  // own. The later call with true goes down to the children too.
  dispatcher.removeEventListenersForTarget(dialog);
  EXPECT_FALSE(dispatcher.hasEventListenersForTarget(dialog));
  EXPECT_TRUE(dispatcher.hasEventListenersForTarget(inner));
  dispatcher.removeEventListenersForTarget(dialog, true);
  EXPECT_FALSE(dispatcher.hasEventListenersForTarget(inner));

  // This takes out the fixed keyboard listener, the last one that could write to the journal on a
  // key.
  dispatcher.removeEventListenersForType(engine::EventListener::Type::KEYBOARD);
  dispatcher.dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  EXPECT_TRUE(journal.empty());

  dispatcher.removeCustomEventListeners("buttonEnable");
  dispatcher.dispatchCustomEvent("buttonEnable");
  dispatcher.dispatchCustomEvent("showEquiped");
  // A total of 10 means that the event whose listeners were removed added nothing and the other
  // was heard once.
  EXPECT_EQ(heard, 10);
}

// Enough removals for the dispatcher to compact its list: equal fixed priorities and the
// listeners of one node still go in the order they were added, before and after.
TEST_F(EventDispatcherTest, RemovalsKeepTheOrderOfTheRemainingListeners) {
  Node* node = child(root);
  std::vector<engine::EventListener*> fixed;
  for (int i = 0; i < 10; ++i) {
    auto* listener = keyRecorder("fixed " + std::to_string(i));
    fixed.push_back(listener);
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    dispatcher.addEventListenerWithSceneGraphPriority(keyRecorder("node " + std::to_string(i)),
                                                      node);
  }
  for (int i = 0; i < 10; ++i) {
    // Listeners 0, 3, 6 and 9 stay and the other six go, so gaps open all through the list.
    if (i % 3 != 0)
      dispatcher.removeEventListener(fixed[i]);
  }
  dispatcher.addEventListenerWithFixedPriority(keyRecorder("fixed late"), 1);
  dispatcher.addEventListenerWithSceneGraphPriority(keyRecorder("node late"), node);
  dispatcher.dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  // The node's eleven listeners come first because a positive fixed priority follows the scene
  // graph. Both late ones come last in their group, which shows that listeners added after the
  // removals still line up behind the older ones.
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) expected.push_back("node " + std::to_string(i) + " 6");
  expected.push_back("node late 6");
  for (const char* name : {"fixed 0", "fixed 3", "fixed 6", "fixed 9", "fixed late"}) {
    expected.push_back(std::string(name) + " 6");
  }
  EXPECT_EQ(journal, expected);

  journal.clear();
  dispatcher.pauseEventListenersForTarget(node);
  dispatcher.dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  // Pausing the node silences its eleven listeners and leaves the five fixed ones: four survivors
  // and the late one.
  EXPECT_EQ(journal.size(), 5u);
  dispatcher.removeEventListenersForTarget(node);
  // Resuming a node whose listeners were removed while paused must not bring them back.
  dispatcher.resumeEventListenersForTarget(node);
  EXPECT_FALSE(dispatcher.hasEventListenersForTarget(node));
}

// Removing a listener from a dispatcher it is not registered with changes nothing.
TEST_F(EventDispatcherTest, RemovalFromTheWrongDispatcherIsIgnored) {
  engine::EventDispatcher other;
  auto* listener = keyRecorder("other");
  other.addEventListenerWithFixedPriority(listener, 1);
  dispatcher.addEventListenerWithFixedPriority(keyRecorder("mine"), 1);
  // The listener is registered with the other dispatcher, so this call must leave it alone; both
  // journal entries and the check at the end show that it did.
  dispatcher.removeEventListener(listener);
  other.dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  dispatcher.dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  EXPECT_EQ(journal, (std::vector<std::string>{"other 6", "mine 6"}));
  EXPECT_TRUE(listener->isRegistered());
}

TEST_F(EventDispatcherTest, CustomEventsCarryTheirUserData) {
  std::string text = "equip_success";
  std::vector<std::string> received;
  dispatcher.addCustomEventListener("showEquiped", [&received](engine::EventCustom* event) {
    // The user data is an untyped pointer, so sender and receiver have to agree on what it points
    // to. Here it is the local string, which lives until the dispatch has returned.
    received.push_back(*static_cast<std::string*>(event->getUserData()));
  });
  dispatcher.dispatchCustomEvent("showEquiped", &text);
  // No listener has this name, so the same data sent again adds nothing to what was received.
  dispatcher.dispatchCustomEvent("other", &text);
  EXPECT_EQ(received, (std::vector<std::string>{"equip_success"}));
}

TEST_F(EventDispatcherTest, AnEventRaisingItselfStopsAtTheDepthLimit) {
  testing_support::LogCapture log;
  int depth = 0;
  dispatcher.addCustomEventListener("echo", [&](engine::EventCustom*) {
    ++depth;
    // Each call raises the event again before it returns, so without a limit this would run until
    // the stack is used up.
    dispatcher.dispatchCustomEvent("echo");
  });
  dispatcher.dispatchCustomEvent("echo");
  // The dispatch above is the first level and each callback opens the next one. The sixteenth
  // callback still runs, but the event it raises is not delivered, and all levels then return.
  EXPECT_EQ(depth, 16);
  EXPECT_TRUE(log.contains("nested"));
}

TEST_F(EventDispatcherTest, IncompleteOrRepeatedRegistrationsAreRefused) {
  testing_support::LogCapture log;
  auto* noBegan = EventListenerTouchOneByOne::create();
  // A one-by-one listener without a began callback could not say whether it claims a touch, so it
  // is refused and stays unregistered.
  dispatcher.addEventListenerWithFixedPriority(noBegan, 1);
  EXPECT_FALSE(noBegan->isRegistered());
  auto* once = touchRecorder("once", false, false);
  dispatcher.addEventListenerWithFixedPriority(once, 1);
  // The listener already has a fixed priority, so this second registration is turned down. The
  // single journal entry below shows that it is called once per touch and not twice.
  dispatcher.addEventListenerWithSceneGraphPriority(once, root);
  dispatcher.dispatchTouchBegan(1, Vec2(0, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"once began"}));
  EXPECT_TRUE(log.contains("lacks its callbacks"));
  EXPECT_TRUE(log.contains("already registered"));
}

}  // namespace
