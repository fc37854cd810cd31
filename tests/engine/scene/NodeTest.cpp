#include "engine/scene/Node.h"

#include <gtest/gtest.h>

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

// A node that writes its life events into a shared journal.
class JournalNode : public Node {
 public:
  static JournalNode* create(const std::string& name, std::vector<std::string>* journal) {
    auto* node = new JournalNode(journal);
    node->setName(name);
    node->autorelease();
    return node;
  }
  ~JournalNode() override { note("freed"); }
  void onEnter() override {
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
  parent->reorderChild(parent->getChildByName("a"), 0);
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c", "a"}));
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
      getParent()->removeChildByName("victim");
    }
  };
  Node* root = Node::create();
  auto* remover = new Remover();
  root->addChild(remover);
  remover->release();
  root->addChild(JournalNode::create("victim", &journal));
  root->retain();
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

TEST_F(NodeTest, CleanupTellsTheRegisteredHandlers) {
  // The handler stays with the director for the rest of the process: no local captures.
  static std::vector<Node*> cleaned;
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
  node->release();
  director->getScheduler()->update(0.1f);
  director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
  engine::NotificationCenter::getInstance()->postNotification("update_mail");
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(keys->isRegistered());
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
  EXPECT_EQ(Failing::create(), nullptr);
  Node* node = Node::create();
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(node));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  // The child does not cascade, so the grandchild keeps its own opacity.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
  child->setOpacity(128);
  EXPECT_EQ(child->getOpacity(), 128);
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  Node* late = Node::create();
  parent->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 128);

  parent->setCascadeColorEnabled(true);
  parent->setColor(engine::Color3B(255, 0, 128));
  child->setColor(engine::Color3B(255, 255, 0));
  EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 0));
  EXPECT_EQ(child->getColor(), engine::Color3B(255, 255, 0));
}

}  // namespace
