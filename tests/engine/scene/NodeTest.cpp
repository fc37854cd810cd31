/*
 * Checks the scene-graph node: child order and lookup, entering and leaving, removal, timers,
 * transforms and cascading colour. No frame loop runs here; tests call hooks such as onEnter()
 * themselves, step the scheduler with update() and drain the autorelease pool with clear().
 * JournalNode writes its hooks and its destruction into a vector, which turns order and lifetime
 * into plain string comparisons. Nodes start out held by the pool, so a test about freeing retains
 * its root, drains the pool and leaves the parent as the children's sole holder. TearDown() drains
 * what is left while the fixture's journal still exists.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// A node that writes its life events into a shared journal.
class JournalNode : public Node {
 public:
  // The first reference belongs to the pool, so the node survives a drain only if a parent or a
  // retain() also holds it.
  static JournalNode* create(const std::string& name, std::vector<std::string>* journal) {
    auto* node = new JournalNode(journal);
    node->setName(name);
    node->autorelease();
    return node;
  }
  ~JournalNode() override { note("freed"); }
  void onEnter() override {
    // Noting after the base call puts the children's entries first, because the base call passes
    // the hook down: "child enter" comes before "root enter".
    Node::onEnter();
    note("enter");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    note("entered");
  }
  void onExitTransitionDidStart() override {
    Node::onExitTransitionDidStart();
    note("exiting");
  }
  void onExit() override {
    Node::onExit();
    note("exit");
  }
  void cleanup() override {
    Node::cleanup();
    note("cleanup");
  }

 private:
  explicit JournalNode(std::vector<std::string>* journal) : journal_(journal) {}
  void note(const char* what) { journal_->push_back(getName() + " " + what); }
  std::vector<std::string>* journal_;
};

std::vector<std::string> namesOf(const Node* parent) {
  std::vector<std::string> names;
  for (const Node* child : parent->getChildren()) names.push_back(child->getName());
  return names;
}

Node* namedNode(const std::string& name) {
  Node* node = Node::create();
  node->setName(name);
  return node;
}

class NodeTest : public ::testing::Test {
 protected:
  // A test's own locals are gone by now, so a test that keeps its journals in locals has to drain
  // the pool itself before they die.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
  // Outlives the drain in TearDown, which frees the journal nodes.
  std::vector<std::string> journal;
};

struct OrderCase {
  const char* what;
  std::vector<std::pair<std::string, int>> added;  // name, z-order, in order of arrival
  std::vector<std::string> expected;
};

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenArrival) {
  const std::vector<OrderCase> cases = {
      {"equal z keeps arrival", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
      {"lower z first", {{"a", 2}, {"b", -1}, {"c", 0}}, {"b", "c", "a"}},
      {"ties among mixed", {{"a", 1}, {"b", 0}, {"c", 1}, {"d", 0}}, {"b", "d", "a", "c"}},
  };
  // In the last case the two at z 0 come first as b, d and the two at z 1 follow as a, c, each
  // pair in order of arrival.
  for (const OrderCase& c : cases) {
    Node* parent = Node::create();
    for (const auto& [name, z] : c.added) parent->addChild(namedNode(name), z);
    EXPECT_EQ(namesOf(parent), c.expected) << c.what;
  }
}

TEST_F(NodeTest, ReorderMovesAChildBehindItsNewEquals) {
  Node* parent = Node::create();
  for (const char* name : {"a", "b", "c"}) parent->addChild(namedNode(name), 0);
  parent->getChildByName("a")->setLocalZOrder(1);
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c", "a"}));
  // Here a goes from z 1 back to 0, where it lands behind b and c, so the order does not change.
  parent->reorderChild(parent->getChildByName("a"), 0);
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c", "a"}));
  // Unlike setLocalZOrder(), reorderChild() moves the child even when its z-order is the same: b
  // goes behind c and a.
  parent->reorderChild(parent->getChildByName("b"), 0);
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"c", "a", "b"}));
  // The same z-order again is no move.
  parent->getChildByName("c")->setLocalZOrder(0);
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(NodeTest, ChildrenAreFoundByTagAndName) {
  Node* parent = Node::create();
  Node* tagged = Node::create();
  Node* named = Node::create();
  parent->addChild(tagged, 0, 5000);
  parent->addChild(named, 0, std::string("exitDialog"));
  EXPECT_EQ(parent->getChildByTag(5000), tagged);
  EXPECT_EQ(parent->getChildByName("exitDialog"), named);
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
  EXPECT_EQ(parent->getChildByName(""), nullptr);
  parent->removeChildByTag(5000);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(tagged->getParent(), nullptr);
}

TEST_F(NodeTest, AddingAChildTwiceOrAnAncestorIsRefused) {
  testing_support::LogCapture log;
  Node* root = Node::create();
  Node* middle = Node::create();
  Node* other = Node::create();
  root->addChild(middle);
  other->addChild(middle);
  // root is already above middle; accepting it below would close a loop, and a hook passed down
  // the tree would never end.
  middle->addChild(root);
  middle->addChild(middle);
  EXPECT_EQ(middle->getParent(), root);
  EXPECT_EQ(other->getChildrenCount(), 0u);
  EXPECT_EQ(middle->getChildrenCount(), 0u);
  EXPECT_TRUE(log.contains("already has a parent"));
  EXPECT_TRUE(log.contains("own descendant"));
}

TEST_F(NodeTest, RunningStatePassesDownAndToLaterChildren) {
  Node* root = JournalNode::create("root", &journal);
  Node* child = JournalNode::create("child", &journal);
  root->addChild(child);
  root->onEnter();
  root->onEnterTransitionDidFinish();
  EXPECT_TRUE(child->isRunning());
  // root has finished entering, so the new child gets both entry hooks at once during addChild().
  root->addChild(JournalNode::create("late", &journal));
  EXPECT_EQ(journal, (std::vector<std::string>{"child enter", "root enter", "child entered",
                                               "root entered", "late enter", "late entered"}));
  journal.clear();
  root->removeChild(child);
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(journal, (std::vector<std::string>{"child exiting", "child exit", "child cleanup"}));
  journal.clear();
  root->onExitTransitionDidStart();
  root->onExit();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"late exiting", "root exiting", "late exit", "root exit"}));
}

TEST_F(NodeTest, AChildThatRemovesItsSiblingWhileEnteringIsSafe) {
  class Remover : public Node {
   public:
    void onEnter() override {
      Node::onEnter();
      // This shrinks the parent's child list while the parent is still walking it to pass
      // onEnter() down.
      getParent()->removeChildByName("victim");
    }
  };
  Node* root = Node::create();
  auto* remover = new Remover();
  root->addChild(remover);
  remover->release();
  root->addChild(JournalNode::create("victim", &journal));
  root->retain();
  // Now the victim has only its parent as holder and is freed the moment it is removed. A walk
  // that still used it would touch freed memory, and no "victim enter" may appear.
  engine::AutoreleasePool::getInstance()->clear();
  root->onEnter();
  EXPECT_EQ(root->getChildrenCount(), 1u);
  EXPECT_EQ(journal, (std::vector<std::string>{"victim cleanup", "victim freed"}));
  root->onExit();
  root->release();
}

TEST_F(NodeTest, ScheduledWorkWaitsForEnterAndCleanupDropsIt) {
  Node* node = Node::create();
  int ticks = 0;
  // The node is not running yet, so the timer is registered but paused; onEnter() lets it run.
  node->schedule([&ticks](float) { ++ticks; }, "tick");
  engine::Scheduler* scheduler = node->getScheduler();
  scheduler->update(0.1f);
  EXPECT_EQ(ticks, 0);
  node->onEnter();
  scheduler->update(0.1f);
  EXPECT_EQ(ticks, 1);
  node->pause();
  scheduler->update(0.1f);
  EXPECT_EQ(ticks, 1);
  // Resuming first means that the missing tick is owed to cleanup() and not to the pause.
  node->resume();
  node->cleanup();
  scheduler->update(0.1f);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(node->isScheduled("tick"));
  node->onExit();
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTheWorkForTheNextParent) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = Node::create();
  first->onEnter();
  second->onEnter();
  first->addChild(child);
  int ticks = 0;
  child->schedule([&ticks](float) { ++ticks; }, "tick");
  child->retain();
  // With cleanup false the timer stays registered and merely paused, so it does not tick between
  // parents; entering under the running second parent wakes it.
  first->removeChild(child, false);
  child->getScheduler()->update(0.1f);
  EXPECT_EQ(ticks, 0);
  second->addChild(child);
  child->release();
  child->getScheduler()->update(0.1f);
  EXPECT_EQ(ticks, 1);
  first->onExit();
  second->onExit();
}

struct BatchRemovalCase {
  const char* what;
  std::vector<std::pair<std::string, int>> added;  // name, z-order, in order of arrival
  std::vector<std::string> removed;                // by name; "" for null, "stranger" for none
  bool cleanup;
};

// `removeChildren` leaves the same children, in the same order, with the same hooks run as
// `removeChild` of each listed child in turn does on a twin tree.
TEST_F(NodeTest, RemovingChildrenTogetherIsRemovingEachInTurn) {
  const std::vector<BatchRemovalCase> cases = {
      {"some of many, out of order",
       {{"a", 0}, {"b", 2}, {"c", 1}, {"d", 0}, {"e", 1}, {"f", 2}},
       {"e", "a", "f"},
       true},
      {"without the clean-up", {{"a", 0}, {"b", 0}, {"c", 0}}, {"c", "a"}, false},
      {"null, a stranger and a repeat are skipped",
       {{"a", 0}, {"b", 0}, {"c", 0}},
       {"", "stranger", "b", "b"},
       true},
      {"every child", {{"a", 1}, {"b", 0}}, {"a", "b"}, true},
      {"none", {{"a", 0}}, {}, true},
  };
  // In the first case the children stand as a, d, c, e, b, f by z-order; taking out e, a and f
  // leaves d, c, b.
  for (const BatchRemovalCase& c : cases) {
    std::vector<std::string> journals[2];
    std::vector<std::string> remaining[2];
    // Round 0 removes one by one and round 1 all together; the index also selects where each
    // round's journal and remaining names go.
    for (int together = 0; together < 2; ++together) {
      std::vector<std::string>& notes = journals[together];
      Node* root = JournalNode::create("root", &notes);
      for (const auto& [name, z] : c.added) root->addChild(JournalNode::create(name, &notes), z);
      root->onEnter();
      notes.clear();
      Node* stranger = JournalNode::create("stranger", &notes);
      std::vector<Node*> listed;
      // Pointers are looked up before anything is removed, so the repeated b really appears twice
      // in the list. A lookup after its first removal would give null instead.
      for (const std::string& name : c.removed)
        listed.push_back(name.empty()         ? nullptr
                         : name == "stranger" ? stranger
                                              : root->getChildByName(name));
      if (together) {
        root->removeChildren(listed, c.cleanup);
      } else {
        for (Node* child : listed) root->removeChild(child, c.cleanup);
      }
      for (Node* child : listed) {
        if (child) {
          EXPECT_EQ(child->getParent(), nullptr) << c.what;
        }
      }
      remaining[together] = namesOf(root);
      // The exit of the children that stayed goes into the journal too, so the comparison also
      // covers their hooks.
      root->onExit();
    }
    EXPECT_EQ(remaining[1], remaining[0]) << c.what;
    EXPECT_EQ(journals[1], journals[0]) << c.what;
    // The journals are freed with the pool; they must outlive it.
    engine::AutoreleasePool::getInstance()->clear();
  }
}

TEST_F(NodeTest, AChildLeavingWithOthersMayRemoveSiblingsOnItsWayOut) {
  // Its exit takes off a sibling that is listed too and one that is not.
  class Remover : public Node {
   public:
    void onExit() override {
      Node::onExit();
      // The parent link must still be set during onExit() for this to work. "listed" is then
      // already gone when the batch reaches it, and "last" sits two places further forward than it
      // did at the start.
      getParent()->removeChildByName("listed");
      getParent()->removeChildByName("bystander");
    }
  };
  Node* root = Node::create();
  auto* remover = new Remover();
  root->addChild(namedNode("stays"));
  root->addChild(remover);
  remover->release();
  Node* listed = namedNode("listed");
  root->addChild(listed);
  root->addChild(namedNode("bystander"));
  root->addChild(namedNode("last"));
  root->onEnter();
  Node* last = root->getChildByName("last");
  // root holds the only reference to remover, so removeChildren() has to keep it alive until its
  // own hooks are done.
  root->removeChildren({remover, listed, last}, true);
  EXPECT_EQ(namesOf(root), (std::vector<std::string>{"stays"}));
  EXPECT_EQ(listed->getParent(), nullptr);
  EXPECT_EQ(last->getParent(), nullptr);
  EXPECT_FALSE(last->isRunning());
  root->onExit();
}

TEST_F(NodeTest, ChildrenOnlyTheirParentHeldAreFreedOnceTheRemovalIsDone) {
  Node* root = JournalNode::create("root", &journal);
  root->retain();
  for (const char* name : {"a", "b", "c"}) root->addChild(JournalNode::create(name, &journal));
  // From here the parent is the children's only holder, so a free happens as part of the removal
  // and shows in the journal.
  engine::AutoreleasePool::getInstance()->clear();
  std::vector<Node*> leaving = {root->getChildByName("c"), root->getChildByName("a")};
  root->removeChildren(leaving, true);
  EXPECT_EQ(namesOf(root), (std::vector<std::string>{"b"}));
  // Clean-ups follow the list, c then a, and both frees come after the last clean-up. There are no
  // exit notes because root never entered.
  EXPECT_EQ(journal, (std::vector<std::string>{"c cleanup", "a cleanup", "a freed", "c freed"}));
  root->release();
}

TEST_F(NodeTest, CleanupTellsTheRegisteredHandlers) {
  // The handler stays with the director for the rest of the process: no local captures.
  static std::vector<Node*> cleaned;
  // The handler goes on recording nodes cleaned up in later tests, so the stored pointers may be
  // dead and must only be compared.
  engine::Director::getInstance()->addNodeCleanupHandler(
      [](Node* node) { cleaned.push_back(node); });
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->cleanup();
  EXPECT_EQ(cleaned, (std::vector<Node*>{parent, child}));
}

TEST_F(NodeTest, ADeadNodeLeavesNoCallbackBehind) {
  // Each callback reads the node, so a call after its death would read freed memory.
  Node* node = Node::create();
  node->retain();
  engine::AutoreleasePool::getInstance()->clear();
  node->onEnter();
  int calls = 0;
  auto touchNode = [node, &calls] { calls += node->getTag(); };
  node->schedule([touchNode](float) { touchNode(); }, "tick");
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [touchNode](engine::KeyCode, engine::Event*) { touchNode(); };
  engine::Director* director = engine::Director::getInstance();
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
  engine::NotificationCenter::getInstance()->addObserver(
      node, [touchNode](engine::Ref*) { touchNode(); }, "update_mail", nullptr);
  node->onExit();
  // This drops the last reference, as the pool was drained after the retain(). cleanup() is not
  // called by the test, so exit and destruction have to detach all three callbacks.
  node->release();
  director->getScheduler()->update(0.1f);
  director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  engine::NotificationCenter::getInstance()->postNotification("update_mail");
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(keys->isRegistered());
}

// The node's timer removes it with cleanup: the node dies inside its own callback, its update
// is not called again, and its siblings keep running in their order.
TEST_F(NodeTest, ANodeCleanedUpDuringItsOwnCallbackIsSafe) {
  Node* root = Node::create();
  root->retain();
  root->onEnter();
  Node* doomed = JournalNode::create("doomed", &journal);
  root->addChild(namedNode("before"));
  root->addChild(doomed);
  root->addChild(namedNode("after"));
  engine::AutoreleasePool::getInstance()->clear();
  std::vector<std::string> order;
  for (Node* child : root->getChildren()) {
    std::string name = child->getName();
    child->schedule(
        [child, name, &order](float) {
          // Noted first, because the removal below frees the node that child points to.
          order.push_back(name);
          if (name == "doomed")
            child->removeFromParentAndCleanup(true);
        },
        "tick");
  }
  engine::Scheduler* scheduler = root->getScheduler();
  journal.clear();
  scheduler->update(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"doomed exiting", "doomed exit", "doomed cleanup",
                                               "doomed freed"}));
  scheduler->update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"before", "doomed", "after", "before", "after"}));
  root->onExit();
  root->release();
}

TEST_F(NodeTest, UserObjectIsRetainedAndReleased) {
  class Counted : public engine::Ref {
   public:
    explicit Counted(int* freed) : freed_(freed) {}
    ~Counted() override { ++*freed_; }

   private:
    int* freed_;
  };
  int freed = 0;
  auto* first = new Counted(&freed);
  auto* second = new Counted(&freed);
  Node* node = Node::create();
  node->retain();
  engine::AutoreleasePool::getInstance()->clear();
  // The node takes its own reference, so giving up the one from new leaves first alive. Setting
  // second releases first, and the node's death releases second: freed goes 0, 1, 2.
  node->setUserObject(first);
  first->release();
  EXPECT_EQ(freed, 0);
  node->setUserObject(second);
  second->release();
  EXPECT_EQ(freed, 1);
  node->release();
  EXPECT_EQ(freed, 2);
}

TEST_F(NodeTest, CreateAnswersNullWhenInitFails) {
  class Failing : public Node {
   public:
    CREATE_FUNC(Failing)
    bool init() override { return false; }
  };
  // init() fails, so create() must answer null and not a half-built node; a node that succeeds is
  // handed to the pool.
  EXPECT_EQ(Failing::create(), nullptr);
  Node* node = Node::create();
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(node));
}

struct TransformCase {
  const char* what;
  Vec2 position;
  Vec2 anchor;
  bool ignoreAnchor;
  float scaleX;
  float scaleY;
  float rotation;
  Rect expectedBox;  // in the parent's space
  Vec2 nodePoint;
  Vec2 expectedWorldPoint;  // under a parent at (100, 100) scaled by 2
};

TEST_F(NodeTest, TransformsPlaceTheContentInParentAndWorldSpace) {
  // Worked through for a 40 by 20 node. Centre anchor: the corner is (100 - 20, 50 - 10) = (80,
  // 40), and in the world 100 + 2 * 80 = 260 and 100 + 2 * 40 = 180. Scaled by 2 and 3: the anchor
  // offset grows to (40, 30), so the corner is (60, 20) and the box 80 by 60. Turned by 90
  // degrees: (40, 0) goes to (0, -40), which the parent places at (100, 100 - 80) = (100, 20).
  const std::vector<TransformCase> cases = {
      {"anchor point sits on the position", Vec2(100, 50), Vec2(0.5f, 0.5f), false, 1, 1, 0,
       Rect(80, 40, 40, 20), Vec2(0, 0), Vec2(260, 180)},
      {"ignoring the anchor puts the corner there", Vec2(100, 50), Vec2(0.5f, 0.5f), true, 1, 1, 0,
       Rect(100, 50, 40, 20), Vec2(0, 0), Vec2(300, 200)},
      {"scale grows around the anchor", Vec2(100, 50), Vec2(0.5f, 0.5f), false, 2, 3, 0,
       Rect(60, 20, 80, 60), Vec2(20, 10), Vec2(300, 200)},
      {"rotation turns clockwise", Vec2(0, 0), Vec2(0, 0), false, 1, 1, 90, Rect(0, -40, 20, 40),
       Vec2(40, 0), Vec2(100, 20)},
  };
  for (const TransformCase& c : cases) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize(Size(40, 20));
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), c.expectedBox.getMinX(), 1e-3) << c.what;
    EXPECT_NEAR(box.getMinY(), c.expectedBox.getMinY(), 1e-3) << c.what;
    EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-3) << c.what;
    EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-3) << c.what;
    Vec2 world = node->convertToWorldSpace(c.nodePoint);
    EXPECT_NEAR(world.x, c.expectedWorldPoint.x, 1e-3) << c.what;
    EXPECT_NEAR(world.y, c.expectedWorldPoint.y, 1e-3) << c.what;
    Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.nodePoint.x, 1e-3) << c.what;
    EXPECT_NEAR(back.y, c.nodePoint.y, 1e-3) << c.what;
  }
}

// An unturned node takes a shorter way to its box; the box must stay the transform's, to the bit
// of every edge, whatever the scale's signs, the anchor and the anchor rule.
TEST_F(NodeTest, AnUnturnedBoxIsTheBoxOfItsTransform) {
  struct UnturnedCase {
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX;
    float scaleY;
  };
  // A negative scale swaps the edges. With anchor 1 and scale -1 in x, the content's left edge
  // lands 37.3 to the right of the position and its right edge on it, so the box spans about 101.7
  // to 139.0. A zero scale leaves a box without width.
  const UnturnedCase cases[] = {
      {Vec2(0, 0), false, 1.0f, 1.0f},       {Vec2(0.5f, 0.5f), false, 0.8f, 0.8f},
      {Vec2(1, 0.3f), false, -1.0f, 2.0f},   {Vec2(0.25f, 1), false, 0.7f, -0.45f},
      {Vec2(0.5f, 0.5f), true, -0.6f, 1.3f}, {Vec2(0.3f, 0.7f), false, 0.0f, 1.0f},
  };
  for (const UnturnedCase& c : cases) {
    Node* node = Node::create();
    node->setContentSize(Size(37.3f, 21.9f));
    node->setPosition(101.7f, -33.1f);
    node->setAnchorPoint(c.anchor);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);
    node->setScale(c.scaleX, c.scaleY);
    const Rect box = node->getBoundingBox();
    const Rect expected =
        node->getNodeToParentTransform().apply(Rect(Vec2::ZERO, Size(37.3f, 21.9f)));
    // The comparison is exact: the shorter way has to round just as the transform does, and a
    // tolerance would hide a difference in the last bit.
    EXPECT_EQ(box.getMinX(), expected.getMinX()) << c.scaleX << " " << c.scaleY;
    EXPECT_EQ(box.getMinY(), expected.getMinY()) << c.scaleX << " " << c.scaleY;
    EXPECT_EQ(box.getMaxX(), expected.getMaxX()) << c.scaleX << " " << c.scaleY;
    EXPECT_EQ(box.getMaxY(), expected.getMaxY()) << c.scaleX << " " << c.scaleY;
  }
}

TEST_F(NodeTest, AnchorRelativeConversionsMeasureFromTheAnchor) {
  Node* node = Node::create();
  node->setContentSize(Size(40, 20));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setPosition(100, 50);
  // The anchor lies at (20, 10) in the node, whose corner is at (80, 40). World (100, 50) is
  // therefore node (20, 10), or (0, 0) from the anchor; going back, (5, 5) is node (25, 15) and
  // world (105, 55).
  EXPECT_EQ(node->convertToNodeSpaceAR(Vec2(100, 50)), Vec2(0, 0));
  EXPECT_EQ(node->convertToWorldSpaceAR(Vec2(5, 5)), Vec2(105, 55));
}

TEST_F(NodeTest, ANodeScaledToNothingStillConvertsWithoutDividingByZero) {
  Node* node = Node::create();
  node->setScale(0);
  // A zero scale has no inverse, so there is no right point to expect; only infinities and NaN are
  // ruled out.
  Vec2 converted = node->convertToNodeSpace(Vec2(3, 4));
  EXPECT_TRUE(std::isfinite(converted.x) && std::isfinite(converted.y));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  // Turning the cascade on must reach children already there: 255 * 128 / 255 = 128.
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  // The child does not cascade, so the grandchild keeps its own opacity.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
  child->setOpacity(128);
  EXPECT_EQ(child->getOpacity(), 128);
  // 128 * 128 / 255 is about 64.25, which gives 64, while the child's own opacity stays 128.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  Node* late = Node::create();
  parent->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 128);

  parent->setCascadeColorEnabled(true);
  parent->setColor(engine::Color3B(255, 0, 128));
  child->setColor(engine::Color3B(255, 255, 0));
  // Multiplied channel by channel: 255 * 255 / 255 = 255, 0 * 255 / 255 = 0 and 128 * 0 / 255 = 0.
  EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 0));
  EXPECT_EQ(child->getColor(), engine::Color3B(255, 255, 0));
}

}  // namespace
