// The drag receiver: overlapping receivers, the enter callback's rhythm while the node stays
// inside, leaving, drops over none, and an empty receiver map.
#include "Util/DragListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

using engine::Rect;
using engine::Vec2;

class DragListenerTest : public ::testing::Test {
 protected:
  // Each callback adds its kind and the receiver's key to one list, for example enter3, so the
  // tests check the order of calls across all four kinds.
  void SetUp() override {
    listener->setEnterCallback([this](int key, engine::Node*) { log("enter", key); });
    listener->setLeaveCallback([this](int key, engine::Node*) { log("leave", key); });
    listener->setDropInsideCallback([this](int key, engine::Node*) { log("in", key); });
    listener->setDropOutsideCallback([this](int key, engine::Node*) { log("out", key); });
  }
  void log(const char* what, int key) { calls.push_back(what + std::to_string(key)); }
  void moveTo(float x, float y) {
    node->setPosition(Vec2(x, y));
    listener->itemMove(node.get());
  }

  engine::RefPtr<DragListener> listener = DragListener::create();
  engine::RefPtr<engine::Node> node = engine::Node::create();
  std::vector<std::string> calls;
};

// The point (75, 75) lies in both rectangles. Key 3 wins although key 7 was added first, so the
// order of adding does not count.
TEST_F(DragListenerTest, OverlappingReceiversGiveTheSmallerKey) {
  listener->addRecvDragRect(7, Rect(0, 0, 100, 100));
  listener->addRecvDragRect(3, Rect(50, 50, 100, 100));
  moveTo(75, 75);
  EXPECT_EQ(calls, std::vector<std::string>{"enter3"});
  EXPECT_EQ(listener->getCurrentReceiver(), 3);
}

TEST_F(DragListenerTest, EnterRepeatsOnEverySecondMoveInsideAndLeaveWhenOut) {
  listener->addRecvDragRect(1, Rect(0, 0, 100, 100));
  moveTo(10, 10);
  moveTo(20, 20);  // clears the current receiver without a call
  moveTo(30, 30);
  moveTo(200, 200);
  // No receiver is current any more after the leave call, so another move outside stays silent.
  moveTo(210, 210);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter1", "enter1", "leave1"}));
}

// Receivers are told in the order of their keys, not of adding. A drop needs no move before it,
// and every receiver gets either the inside or the outside call: at (50, 50) that is out1, then
// in2. The drop also clears the current receiver.
TEST_F(DragListenerTest, ADropTellsEveryReceiverOnce) {
  listener->addRecvDragRect(2, Rect(0, 0, 100, 100));
  listener->addRecvDragRect(1, Rect(200, 0, 100, 100));
  node->setPosition(Vec2(500, 500));
  listener->itemMoveEnd(node.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"out1", "out2"}));
  calls.clear();
  moveTo(50, 50);
  listener->itemMoveEnd(node.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"enter2", "out1", "in2"}));
  EXPECT_EQ(listener->getCurrentReceiver(), DragListener::kNone);
}

TEST_F(DragListenerTest, NoReceiversNoCalls) {
  moveTo(10, 10);
  listener->itemMoveEnd(node.get());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(listener->getCurrentReceiver(), DragListener::kNone);
}

}  // namespace
