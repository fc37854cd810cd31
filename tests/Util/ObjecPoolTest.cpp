// The pool of battle objects by class name: creation through the class registry, last in first
// out, a double return, wanted counts at `initPool` and `releasePool`, names that cannot be
// made, and the pool's exact share of every object's references (checked against the
// live-object register and the objects' own counts).
#include "Util/ObjecPool.h"

#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Base/ClassFactory.h"
#include "Util/CheckMemory.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace {

// A pooled sprite that remembers the name it was made under.
class Ball : public SpriteBase {
 public:
  // Takes the name by value and moves it in, so the sprite owns its copy and the name outlives the
  // caller's string.
  explicit Ball(std::string className) : className_(std::move(className)) {}
  const std::string& getClassName() const { return className_; }

  // Counts the objects made through the registry. SetUp puts it back to 0, so a test can state the
  // exact number of creations.
  static int made;
  static void* createInstance(const std::string& className) {
    ++made;
    // The void pointer holds the address of the engine::Ref base, so code that turns it back must
    // go through engine::Ref* as well. If the base sat at another offset, a direct cast to Ball
    // would give a wrong address.
    return static_cast<void*>(static_cast<engine::Ref*>(new Ball(className)));
  }

 private:
  std::string className_;
};
int Ball::made = 0;

Ball* createByRegistry(const std::string& className) {
  return ClassFactory::getInstance()->getClassByName<Ball>(className);
}

class ObjecPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ball_unknown is left out on purpose: the tests of failed creation rely on the registry
    // having no entry for it.
    for (const char* name : {"Ball_1", "Ball_2", "Ball_3"})
      ClassFactory::getInstance()->registClass(name, &Ball::createInstance);
    Ball::made = 0;
  }
  // GoogleTest destroys the fixture after TearDown, so the autorelease references go first and the
  // pool member's own references after them.
  void TearDown() override { drain(); }

  // Drops the references the autorelease pool still holds. Checks of exact reference or
  // live-object counts on new objects come after it, since such a reference would raise both.
  static void drain() { engine::AutoreleasePool::getInstance()->clear(); }
  // The register counts other objects besides the balls, so the tests compare it with an earlier
  // reading and not with a fixed number.
  static int live() { return CheckMemory::getInstance()->getObjCount(); }

  // Takes `count` objects of the name and returns them all, in the order taken.
  void stock(const std::string& name, int count) {
    std::vector<Ball*> taken;
    // All are taken before one is returned. A return in between would let the next request hand
    // out the same object again, and a count of 3 would leave one idle object instead of three.
    for (int i = 0; i < count; ++i) taken.push_back(pool.getObjecForPool(name));
    for (Ball* ball : taken) pool.putObjecToPool(ball);
    drain();
  }

  ObjecPool<Ball> pool{&createByRegistry};
};

TEST_F(ObjecPoolTest, ANewNameIsMadeThroughTheRegistryAndComesBackNextTime) {
  const int before = live();
  Ball* ball = pool.getObjecForPool("Ball_1");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->getClassName(), "Ball_1");
  EXPECT_EQ(Ball::made, 1);
  drain();
  EXPECT_EQ(ball->getReferenceCount(), 1u) << "the pool's own reference while in use";
  EXPECT_EQ(live(), before + 1);

  pool.putObjecToPool(ball);
  // Idle objects carry two references and objects in use carry one; the tests below tell the two
  // states apart by this.
  EXPECT_EQ(ball->getReferenceCount(), 2u) << "the pool's and the idle stock's";
  EXPECT_EQ(pool.getIdleCount("Ball_1"), 1);
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), ball);
  // There is no drain before this check, so taking the object has to drop the stock's reference at
  // once, from 2 back to 1.
  EXPECT_EQ(ball->getReferenceCount(), 1u);
  EXPECT_EQ(Ball::made, 1);
  pool.putObjecToPool(ball);
}

TEST_F(ObjecPoolTest, IdleObjectsComeOutLastInFirstOut) {
  Ball* a = pool.getObjecForPool("Ball_1");
  Ball* b = pool.getObjecForPool("Ball_1");
  Ball* c = pool.getObjecForPool("Ball_1");
  for (Ball* ball : {a, b, c}) pool.putObjecToPool(ball);
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), c);
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), b);
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), a);
  for (Ball* ball : {a, b, c}) pool.putObjecToPool(ball);
}

TEST_F(ObjecPoolTest, AnObjectReturnedTwiceIsIdleOnce) {
  Ball* a = pool.getObjecForPool("Ball_1");
  Ball* b = pool.getObjecForPool("Ball_1");
  drain();
  pool.putObjecToPool(a);
  pool.putObjecToPool(b);
  // The stock holds a, b at this point. The second return of a must move it to the top, giving b,
  // a, without a second entry or a third reference.
  pool.putObjecToPool(a);
  EXPECT_EQ(pool.getIdleCount("Ball_1"), 2);
  EXPECT_EQ(a->getReferenceCount(), 2u);
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), a) << "the second return put it on top";
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), b);
  // Both idle objects are out, so this request has to make a third one. Had a been stored twice,
  // two users would now share it.
  Ball* fresh = pool.getObjecForPool("Ball_1");
  EXPECT_NE(fresh, a);
  EXPECT_EQ(Ball::made, 3);
  for (Ball* ball : {a, b, fresh}) pool.putObjecToPool(ball);
}

TEST_F(ObjecPoolTest, InitPoolBringsEachNameToItsWantedCount) {
  stock("Ball_1", 1);
  stock("Ball_2", 3);
  const int before = live();
  // One name is below its wanted count, one above it and one negative: Ball_1 goes from 1 to 3,
  // Ball_2 from 3 to 1, and Ball_3 gets an entry with nothing in it.
  pool.setWantedCounts({{"Ball_1", 3}, {"Ball_2", 1}, {"Ball_3", -2}});
  pool.initPool();
  EXPECT_EQ(Ball::made, 4 + 2) << "exactly the difference of Ball_1";
  EXPECT_EQ(pool.getIdleCount("Ball_1"), 3);
  EXPECT_EQ(pool.getIdleCount("Ball_2"), 1);
  EXPECT_EQ(pool.getIdleCount("Ball_3"), 0) << "a negative count counts as 0";
  // Two balls are made for Ball_1 and two surplus ones of Ball_2 are freed, so the total is
  // unchanged. The surplus has to be freed within initPool, as nothing drains before this line.
  EXPECT_EQ(live(), before + 2 - 2);
}

TEST_F(ObjecPoolTest, WantedZeroEmptiesTheEntryAndAMissingNameLosesIt) {
  stock("Ball_1", 2);
  stock("Ball_2", 2);
  const int before = live();
  pool.setWantedCounts({{"Ball_1", 0}});
  pool.initPool();
  EXPECT_EQ(pool.getIdleCount("Ball_1"), 0);
  // -1 means the name has no entry at all, while 0 means an entry with an empty stock. Ball_2
  // loses its entry because the new wanted counts don't name it.
  EXPECT_EQ(pool.getIdleCount("Ball_2"), -1);
  EXPECT_EQ(live(), before - 4) << "every idle object of both names is freed";
}

TEST_F(ObjecPoolTest, ReleasePoolFreesTheStockAndKeepsTheWantedCounts) {
  pool.setWantedCounts({{"Ball_1", 2}, {"Ball_2", 1}});
  pool.initPool();
  // An autorelease reference left from the filling would keep its object live through releasePool
  // and spoil the count of three freed.
  drain();
  const int stocked = live();
  pool.releasePool();
  EXPECT_EQ(live(), stocked - 3);
  EXPECT_EQ(pool.getIdleCount("Ball_1"), -1);
  EXPECT_EQ(pool.getWantedCounts().size(), 2u);
  // The second filling uses the wanted counts that outlived the release, so it restores 2 and 1
  // without another setWantedCounts.
  pool.initPool();
  drain();
  EXPECT_EQ(live(), stocked);
  EXPECT_EQ(pool.getIdleCount("Ball_1"), 2);
  EXPECT_EQ(pool.getIdleCount("Ball_2"), 1);
}

TEST_F(ObjecPoolTest, AnObjectInUseOutlivesReleasePoolAndCanComeBack) {
  Ball* inUse = pool.getObjecForPool("Ball_1");
  engine::RefPtr<Ball> user = inUse;  // the scene's reference, say
  drain();
  pool.releasePool();
  EXPECT_EQ(inUse->getReferenceCount(), 2u) << "the pool's and the user's";
  // The release removed the entry for Ball_1, so the return has to build a new one before the same
  // object can come out again.
  pool.putObjecToPool(inUse);
  EXPECT_EQ(pool.getObjecForPool("Ball_1"), inUse);
  pool.putObjecToPool(inUse);
}

TEST_F(ObjecPoolTest, AnObjectInUseWhoseNameIsNoLongerWantedReturnsToAFreshEntry) {
  stock("Ball_2", 2);
  // One of the two objects is now in use and one is idle. The initPool below frees the idle one
  // with its entry but must leave this one alone.
  Ball* inUse = pool.getObjecForPool("Ball_2");
  drain();
  pool.setWantedCounts({{"Ball_1", 1}});
  pool.initPool();
  EXPECT_EQ(pool.getIdleCount("Ball_2"), -1);
  EXPECT_EQ(inUse->getReferenceCount(), 1u) << "in use, so the pool kept it";
  pool.putObjecToPool(inUse);
  EXPECT_EQ(pool.getIdleCount("Ball_2"), 1);
  EXPECT_EQ(pool.getObjecForPool("Ball_2"), inUse);
  pool.putObjecToPool(inUse);
}

TEST_F(ObjecPoolTest, AnObjectThePoolDidNotMakeIsNeverFreedUnderItsOwner) {
  engine::RefPtr<Ball> foreign = engine::makeRef<Ball>("Ball_2");
  // The owner holds one reference and the return adds the same two that a ball made by the pool
  // has when idle. The release then takes back exactly those two, 3 to 1, and leaves the owner's
  // untouched.
  pool.putObjecToPool(foreign.get());
  EXPECT_EQ(foreign->getReferenceCount(), 3u) << "owner, pool and idle stock";
  pool.releasePool();
  EXPECT_EQ(foreign->getReferenceCount(), 1u) << "only its owner's is left";
}

TEST_F(ObjecPoolTest, ANameThatCannotBeMadeAnswersNullAndIsLoggedEachTime) {
  testing_support::expectErrorLog("getClassByName error Ball_unknown");
  testing_support::LogCapture log;
  EXPECT_EQ(pool.getObjecForPool("Ball_unknown"), nullptr);
  // Asking twice shows that a failure isn't remembered: the second request goes to the registry
  // again and logs a second line.
  EXPECT_EQ(pool.getObjecForPool("Ball_unknown"), nullptr);
  EXPECT_EQ(pool.getIdleCount("Ball_unknown"), 0) << "its empty entry stays";
  int lines = 0;
  for (const std::string& line : log.lines())
    lines += line.find("getClassByName error Ball_unknown") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 2);
}

// Makes Ball_1 objects until its budget is spent, then fails.
int budget = 0;
// A spent budget answers null without asking the registry.
Ball* createWithBudget(const std::string& className) {
  if (budget <= 0)
    return nullptr;
  // The budget falls before the registry is asked, so a name that cannot be made uses it up too.
  --budget;
  return createByRegistry(className);
}

TEST_F(ObjecPoolTest, InitPoolStopsFillingANameWhoseCreationFails) {
  testing_support::expectErrorLog("getClassByName error");
  ObjecPool<Ball> failing(&createWithBudget);
  budget = 2;
  // The results below need Ball_1 to be filled first. It takes both units and stops at 2 of 5 on
  // the first null; a name filled before it would have used some of the budget.
  failing.setWantedCounts({{"Ball_1", 5}, {"Ball_unknown", 3}, {"Ball_2", 1}});
  failing.initPool();
  EXPECT_EQ(failing.getIdleCount("Ball_1"), 2);
  EXPECT_EQ(failing.getIdleCount("Ball_unknown"), 0);
  EXPECT_EQ(failing.getIdleCount("Ball_2"), 0) << "the budget was spent on Ball_1";
}

}  // namespace
