/*
 * Checks that the reference-counting vector retains what it takes in and releases what it gives
 * up, by watching the items' counts. The fixture keeps one reference to each item, so an item
 * outlives its removal and its count can still be read. The reentrancy tests do the opposite: they
 * leave the vector as the sole owner, so that removal destroys the item while the vector is still
 * at work. Misuse must be logged and leave size and counts unchanged.
 */
#include "engine/base/Vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/support/WatchedItem.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Vector;
using Item = engine_testing::WatchedItem;

// Three items the test holds one reference to each; the vector's references come on top.
class VectorTest : public ::testing::Test {
 protected:
  // Gives back the reference that each item was created with. The vectors are local to the tests
  // and gone by now, so this release is the last one.
  void TearDown() override {
    for (Item* item : items_) item->release();
  }
  // An answer of 1 means that only the test holds the item. Each place the item has in a vector
  // adds one, so a single filled vector makes it 2.
  unsigned int count(int i) const { return items_[i]->getReferenceCount(); }
  Vector<Item*> filled() const {
    Vector<Item*> vector;
    for (Item* item : items_) vector.pushBack(item);
    return vector;
  }

  std::vector<Item*> items_{new Item(), new Item(), new Item()};
};

TEST_F(VectorTest, EveryWayOfRemovingReleasesWhatInsertionRetained) {
  struct Case {
    const char* name;
    std::function<void(Vector<Item*>&)> remove;
  };
  // Every case takes items_[0] out of the vector in its own way. The replace case puts items_[1]
  // in its place, so the vector then holds that item twice.
  const std::vector<Case> cases = {
      {"erase by index", [](Vector<Item*>& v) { v.erase(0); }},
      {"erase by position", [](Vector<Item*>& v) { v.erase(v.begin()); }},
      {"eraseObject", [this](Vector<Item*>& v) { v.eraseObject(items_[0]); }},
      {"replace", [this](Vector<Item*>& v) { v.replace(0, items_[1]); }},
      {"clear", [](Vector<Item*>& v) { v.clear(); }},
      {"assignment", [](Vector<Item*>& v) { v = Vector<Item*>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector<Item*> vector = filled();
    EXPECT_EQ(count(0), 2u);
    c.remove(vector);
    EXPECT_EQ(count(0), 1u);
  }
  {
    // This runs apart from the table because popBack takes the last item, so it is count(2) that
    // falls while count(0) stays at 2.
    Vector<Item*> vector = filled();
    vector.popBack();
    EXPECT_EQ(count(2), 1u);
    EXPECT_EQ(count(0), 2u);
  }
  EXPECT_EQ(count(0), 1u) << "destruction releases";
}

TEST_F(VectorTest, CopiesHoldTheirOwnReferences) {
  Vector<Item*> original = filled();
  {
    Vector<Item*> copy(original);
    Vector<Item*> assigned;
    assigned = original;
    // One reference from the test and one from each of the three vectors make 4.
    EXPECT_EQ(count(1), 4u);
    EXPECT_TRUE(copy == original);
  }
  EXPECT_EQ(count(1), 2u);

  Vector<Item*> moved(std::move(original));
  EXPECT_EQ(count(1), 2u) << "a move hands the references over";
  EXPECT_TRUE(original.empty());

  // The alias puts the same vector on both sides of the assignment, so dropping the old elements
  // before reading the new ones would lose them.
  Vector<Item*>& alias = moved;
  moved = alias;
  EXPECT_EQ(count(1), 2u) << "self-assignment keeps the elements alive";
  EXPECT_EQ(moved.size(), 3);
}

TEST_F(VectorTest, AppendingAVectorToItselfDoublesIt) {
  Vector<Item*> vector = filled();
  // The vector grows while its own elements are being read, so the append must not depend on
  // storage that the growth can move. Each item ends with two places plus the test's reference,
  // which makes 3.
  vector.pushBack(vector);
  ASSERT_EQ(vector.size(), 6);
  EXPECT_EQ(vector.at(3), items_[0]);
  EXPECT_EQ(count(0), 3u);
}

TEST_F(VectorTest, EraseObjectRemovesOneOrEveryOccurrence) {
  Vector<Item*> vector;
  for (int i = 0; i < 3; ++i) vector.pushBack(items_[0]);
  vector.pushBack(items_[1]);
  EXPECT_EQ(count(0), 4u);

  // Without the second argument only one occurrence goes: the size falls from 4 to 3 and the count
  // from 4 to 3. With true, the two that are left go together.
  vector.eraseObject(items_[0]);
  EXPECT_EQ(vector.size(), 3);
  EXPECT_EQ(count(0), 3u);

  vector.eraseObject(items_[0], true);
  EXPECT_EQ(vector.size(), 1);
  EXPECT_EQ(vector.front(), items_[1]);
  EXPECT_EQ(count(0), 1u);

  vector.eraseObject(items_[2]);  // absent: nothing happens
  EXPECT_EQ(vector.size(), 1);
}

TEST_F(VectorTest, OrderIndicesAndLookups) {
  Vector<Item*> vector;
  EXPECT_EQ(vector.front(), nullptr);
  EXPECT_EQ(vector.back(), nullptr);
  vector.insert(0, items_[2]);  // insert at size() appends
  vector.insert(0, items_[0]);
  vector.insert(1, items_[1]);
  ASSERT_EQ(vector.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(vector.at(i), items_[i]);
    EXPECT_EQ(vector.getIndex(items_[i]), i);
  }
  vector.reverse();
  EXPECT_EQ(vector.front(), items_[2]);
  EXPECT_EQ(vector.back(), items_[0]);
  // After the reversal the order is 2, 1, 0, so index 1 is the middle item, and the walk below
  // finds 2 and 0.
  vector.erase(1);
  EXPECT_FALSE(vector.contains(items_[1]));
  EXPECT_EQ(vector.getIndex(items_[1]), -1);

  std::vector<Item*> walked(vector.begin(), vector.end());
  EXPECT_EQ(walked, (std::vector<Item*>{items_[2], items_[0]}));
}

TEST_F(VectorTest, BadIndicesAndNullObjectsAreLoggedAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(Vector<Item*>&)> misuse;
  };
  // With three elements, reading, erasing and replacing accept 0 to 2, while insert also accepts 3
  // as an append. That is why insert is tried with 4 and the others with 3.
  const std::vector<Case> cases = {
      {"at(-1)", [](Vector<Item*>& v) { EXPECT_EQ(v.at(-1), nullptr); }},
      {"at(size)", [](Vector<Item*>& v) { EXPECT_EQ(v.at(3), nullptr); }},
      {"insert past the end", [this](Vector<Item*>& v) { v.insert(4, items_[0]); }},
      {"insert null", [](Vector<Item*>& v) { v.insert(0, nullptr); }},
      {"pushBack null", [](Vector<Item*>& v) { v.pushBack(nullptr); }},
      {"erase(size)", [](Vector<Item*>& v) { EXPECT_EQ(v.erase(3), v.end()); }},
      {"erase(-1)", [](Vector<Item*>& v) { v.erase(-1); }},
      {"replace out of range", [this](Vector<Item*>& v) { v.replace(3, items_[0]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector<Item*> vector = filled();
    testing_support::LogCapture log;
    c.misuse(vector);
    EXPECT_TRUE(log.contains("Vector::")) << "the misuse is logged";
    EXPECT_EQ(vector.size(), 3);
    EXPECT_EQ(count(0), 2u);
  }
}

TEST(VectorReentrancyTest, AnElementDestroyedByClearSeesTheVectorAlreadyEmpty) {
  Vector<Item*> vector;
  std::vector<std::ptrdiff_t> sizesSeen;
  for (int i = 0; i < 3; ++i) {
    // The callback runs when the item is destroyed and notes the size that the vector shows at
    // that moment.
    auto* item = new Item([&] { sizesSeen.push_back(vector.size()); });
    vector.pushBack(item);
    item->release();  // the vector holds the only reference
  }
  vector.clear();
  // Three zeros mean that the vector was emptied before the first release, so no destructor can
  // reach an element that is about to go.
  EXPECT_EQ(sizesSeen, (std::vector<std::ptrdiff_t>{0, 0, 0}));
}

TEST(VectorReentrancyTest, EraseAnswersAValidPositionWhenADestructorShrinksTheVector) {
  Vector<Item*> vector;
  auto* last = new Item();
  // Destroying the first item removes the last one from the same vector, while the erase below is
  // still under way.
  auto* first = new Item([&] { vector.eraseObject(last); });
  vector.pushBack(first);
  vector.pushBack(last);
  first->release();
  last->release();
  // The position after the erased element was index 0 of a vector with one element left, but the
  // nested removal takes that one too. The answer therefore has to be worked out after the
  // release, not before it.
  auto next = vector.erase(vector.begin());
  EXPECT_TRUE(vector.empty());
  EXPECT_EQ(next, vector.end());
}

}  // namespace
