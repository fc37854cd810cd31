// The battle's typed lists: a node keeps the faces it joined with, whatever type it was handed
// over as; removals in one pass keep the order of the rest and let go of the references after
// the list is whole; a queue's nodes move over with their references; a walk covers the nodes
// listed when it starts.
#include "Service/Game/ActorList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleObstacle.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

namespace {

using Nodes = std::vector<engine::Node*>;
using Fighters = ActorList<BattleActor>;

// An actor that tells its name to the walks.
class Named : public engine::Node, public BattleActor {
 public:
  // A null log keeps AI silent, which suits the tests that look only at the list's contents. The
  // vector is borrowed, so it has to outlive the node.
  explicit Named(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
  void AI(float /*dt*/) override {
    if (heard_)
      heard_->push_back(getName());
  }
  void move(float /*dt*/) override {}

 private:
  std::vector<std::string>* heard_;
};

// A node that, as it goes, notes whether the list still held it.
class Watcher : public engine::Node {
 public:
  Watcher(const Fighters& list, bool& listedAtItsEnd)
      : list_(list), listedAtItsEnd_(listedAtItsEnd) {}
  // The destructor runs inside the release that drops the last reference, so it records the list
  // as it stands at that very moment. Both the list and the flag are held by reference and must
  // outlive the node.
  ~Watcher() override { listedAtItsEnd_ = list_.contains(this); }

 private:
  const Fighters& list_;
  bool& listedAtItsEnd_;
};

// The returned pointer owns one reference, the baseline for the counts below: 1 means no list
// holds the node, 2 means one place in one list does.
engine::RefPtr<Named> named(const std::string& name, std::vector<std::string>* heard = nullptr) {
  auto node = engine::makeRef<Named>(heard);
  node->setName(name);
  return node;
}

Nodes nodesOf(const Fighters& list) {
  // Copies bare pointers and retains nothing, so comparing contents this way leaves the reference
  // counts as they were.
  return Nodes(list.begin(), list.end());
}

TEST(ActorListTest, ANodeKeepsTheFacesItJoinedWithHandedOverAsAnyType) {
  const auto typed = named("typed");
  const auto plain = named("plain");
  const engine::RefPtr<engine::Node> faceless = engine::Node::create();
  ActorList<BattleActor, BattleObstacle> list;
  list.pushBack(typed.get());
  // The cast hides the BattleActor side from the static type, so the list can find that face only
  // by looking at the object at run time.
  list.pushBack(static_cast<engine::Node*>(plain.get()));
  list.pushBack(faceless.get());
  // A null adds no entry, which is why the size below is 3 after four calls.
  list.pushBack(static_cast<Named*>(nullptr));
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list.face<BattleActor>(0), typed.get());
  EXPECT_EQ(list.face<BattleActor>(1), plain.get()) << "looked up once for a plain node";
  EXPECT_EQ(list.face<BattleActor>(2), nullptr);
  EXPECT_EQ(list.face<BattleObstacle>(0), nullptr);
  Nodes walked;
  list.forEach<BattleActor>(
      [&walked](engine::Node& node, BattleActor&) { walked.push_back(&node); });
  EXPECT_EQ(walked, (Nodes{typed.get(), plain.get()})) << "the faceless node is held, not walked";
  // Index 3 is one past the last of the three entries and gives null.
  EXPECT_EQ(list.at(3), nullptr);
  EXPECT_EQ(list.back(), faceless.get());
}

TEST(ActorListTest, RemovalsInOnePassKeepTheOrderOfTheRest) {
  std::vector<engine::RefPtr<Named>> nodes;
  Fighters list;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    nodes.push_back(named(name));
    list.pushBack(nodes.back().get());
  }
  list.pushBack(nodes[1].get());  // "b" twice
  const auto stranger = named("stranger");
  // The list reads a b c d e b here. Taking out b and d leaves a c e, and the stranger, which was
  // never listed, must change nothing.
  std::vector<const engine::Ref*> removed = {nodes[1].get(), nodes[3].get(), stranger.get()};
  // removeAmong is handed its pointers in address order. std::less gives a total order even for
  // unrelated objects, which a plain < does not promise.
  std::sort(removed.begin(), removed.end(), std::less<const engine::Ref*>());
  list.removeAmong(removed);
  EXPECT_EQ(nodesOf(list), (Nodes{nodes[0].get(), nodes[2].get(), nodes[4].get()}));
  EXPECT_EQ(list.face<BattleActor>(2), nodes[4].get()) << "each face stays with its node";
  // The count was 3: the test's own reference plus one for each of the two places.
  EXPECT_EQ(nodes[1]->getReferenceCount(), 1u) << "both of its places let go";
  EXPECT_EQ(nodes[3]->getReferenceCount(), 1u);
  EXPECT_EQ(nodes[0]->getReferenceCount(), 2u);

  list.eraseObject(nodes[2].get());
  EXPECT_EQ(nodesOf(list), (Nodes{nodes[0].get(), nodes[4].get()}));
  EXPECT_EQ(nodes[2]->getReferenceCount(), 1u);
}

TEST(ActorListTest, ANodeTheListLetsGoOfLastEndsOutOfTheList) {
  const struct Case {
    const char* what;
    std::function<void(Fighters&, engine::Node*)> remove;
  } cases[] = {
      {"removed among others",
       [](Fighters& list, engine::Node* node) {
         list.removeAmong({static_cast<const engine::Ref*>(node)});
       }},
      {"erased", [](Fighters& list, engine::Node* node) { list.eraseObject(node); }},
      {"cleared", [](Fighters& list, engine::Node*) { list.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighters list;
    // Starts as true so that a node that never got destroyed also fails the check below.
    bool listedAtItsEnd = true;
    auto* watcher = new Watcher(list, listedAtItsEnd);
    list.pushBack(watcher);
    watcher->release();  // the list holds the only reference
    // The node dies in this call and the pointer dangles afterwards, so only the flag and the list
    // are looked at from here on.
    c.remove(list, watcher);
    EXPECT_FALSE(listedAtItsEnd);
    EXPECT_TRUE(list.empty());
  }
}

TEST(ActorListTest, AQueueMovesOverWithItsReferencesAndAWalkCoversTheNodesListedAtItsStart) {
  std::vector<std::string> heard;
  const auto first = named("first", &heard);
  const auto second = named("second", &heard);
  Fighters list;
  Fighters queue;
  list.pushBack(first.get());
  queue.pushBack(second.get());
  list.takeAll(queue);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(nodesOf(list), (Nodes{first.get(), second.get()}));
  // One reference is the test's own and one the list's. A move that retained again without
  // releasing the queue's would show 3.
  EXPECT_EQ(second->getReferenceCount(), 2u) << "the queue's reference moved to the list";

  const auto late = named("late", &heard);
  list.forEach<BattleActor>([&](engine::Node&, BattleActor& actor) {
    actor.AI(0);
    // Grows the list in the middle of the walk, and just once: the first visit brings the size
    // from 2 to 3, so the second visit skips this.
    if (list.size() == 2)
      list.pushBack(late.get());
  });
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(list.size(), 3);

  const engine::Vector<engine::Node*> copy = list;
  EXPECT_EQ(copy.size(), 3);
  // The three are the test's own reference, the list's and the copy's.
  EXPECT_EQ(late->getReferenceCount(), 3u) << "the copy holds its own references";
}

}  // namespace
