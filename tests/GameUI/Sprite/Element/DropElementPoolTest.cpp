// The drop pool: elements handed out by name and reset from their description, made by name
// when none is idle (registered names and the debris' per-row names), a new life each time;
// the fill to wanted counts with its failures; `initPool()` keeping only the casings.
#include "GameUI/Sprite/Element/DropElementSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Element/ElementShellSprite.h"
#include "Service/Game/ActorHandles.h"

namespace {

using debris_testing::kInTheAirY;

// Takes elements from the shared drop pool, puts them back, fills it and empties it, and checks
// its counts after each step. The pool is static and outlives a single test, so the fixture
// releases its idle elements in TearDown; the wanted counts survive that release. An idle count of
// 0 stands for a name the pool knows but has nothing idle for, and -1 for a name it no longer
// keeps.
const char* const kBody = "ElementBodySprite_Element_Body";
const char* const kBlood = "ElementBloodSprite_beiji_xue_1";
const char* const kShell = "ElementShellSprite";

class DropElementPoolTest : public debris_testing::DebrisFixture {
 protected:
  // Reading the pool directly gives its counts without taking an element out, which would change
  // them.
  static ObjecPool<DropElementSprite>& pool() { return *DropElementSprite::_objecPool; }
  // The number of captured lines that hold the text.
  static long linesWith(const testing_support::LogCapture& log, const std::string& text) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&text](const std::string& line) { return line.find(text) != line.npos; });
  }
  static DropElementVO at(const char* name, float x, float y) {
    return DropElementVO(name, x, y, 0, 0, 20, 0, 0, 0.0f, "");
  }
};

TEST_F(DropElementPoolTest, EveryKindOfDebrisIsMadeByNameAndPlacedFromItsDescription) {
  for (const char* name : {kShell, kBlood, "ElementBloodSprite_beiji_xue_2", kBody,
                           "ElementBodySprite_beiji_jinshu", "ElementBodySprite_beiji_muxue"}) {
    DropElementSprite* element = DropElementSprite::getDropForPool(at(name, 120.0f, 340.0f));
    ASSERT_NE(element, nullptr) << name;
    EXPECT_EQ(element->getClassName(), name);
    EXPECT_FLOAT_EQ(element->getX(), 120.0f);
    EXPECT_FLOAT_EQ(element->getY(), 340.0f);
    EXPECT_EQ(element->getPosition(), engine::Vec2(120.0f, 340.0f)) << name;
    // Centred on its point: the box of its armature around it.
    EXPECT_FLOAT_EQ(element->getBoundingBox().getMidX(), 120.0f) << name;
    EXPECT_GT(element->getContentSize().width, 0.0f) << name;
    DropElementSprite::putDropToPool(element);
  }
}

TEST_F(DropElementPoolTest, AnElementPutBackIsTheNextHandedOutInANewLife) {
  DropElementSprite* first = DropElementSprite::getDropForPool(at(kBlood, 10.0f, 10.0f));
  ASSERT_NE(first, nullptr);
  // The handle is copied while the element is in use, since putting it back ends the life the
  // handle stands for.
  const ActorHandle firstLife = first->getActorHandle();
  EXPECT_EQ(ActorHandles::getInstance().resolve(firstLife), first);
  DropElementSprite::putDropToPool(first);
  // The second put of the same element must change nothing. If it were listed twice, two later
  // callers would be given one and the same sprite.
  DropElementSprite::putDropToPool(first);
  EXPECT_EQ(pool().getIdleCount(kBlood), 1);
  EXPECT_EQ(ActorHandles::getInstance().resolve(firstLife), nullptr);

  DropElementSprite* again = DropElementSprite::getDropForPool(at(kBlood, 50.0f, kInTheAirY));
  EXPECT_EQ(again, first);
  EXPECT_FLOAT_EQ(again->getX(), 50.0f);
  // The object is the same but its handle is new, so whoever kept the old handle gets null and not
  // the reused element.
  EXPECT_NE(again->getActorHandle(), firstLife);
  EXPECT_EQ(ActorHandles::getInstance().resolve(firstLife), nullptr);
  DropElementSprite::putDropToPool(again);
}

TEST_F(DropElementPoolTest, ANameThatCannotBeMadeAnswersNullAndIsLoggedEachTime) {
  for (const char* name : {"ElementBodySprite_no_such_debris", "ElementBloodSprite_", "Rubble"}) {
    testing_support::LogCapture log;
    testing_support::expectErrorLog(std::string("getClassByName error ") + name);
    EXPECT_EQ(DropElementSprite::getDropForPool(at(name, 0.0f, 0.0f)), nullptr) << name;
    // A failure is not remembered: the second request tries again and logs again, hence two lines
    // for each name.
    EXPECT_EQ(DropElementSprite::getDropForPool(at(name, 0.0f, 0.0f)), nullptr) << name;
    EXPECT_EQ(linesWith(log, std::string("getClassByName error ") + name), 2) << name;
  }
}

TEST_F(DropElementPoolTest, TheFillStopsAtANameThatCannotBeMadeAndTakesANegativeCountAsNone) {
  testing_support::LogCapture log;
  testing_support::expectErrorLog("getClassByName error ElementBodySprite_no_such_debris");
  DropElementSprite::initPool(
      {{"ElementBodySprite_no_such_debris", 3}, {kShell, -4}, {kBlood, 2}, {kBody, 3}});
  // Three were wanted but only one error is logged: the fill gives the name up at its first
  // failure and goes on with the others.
  EXPECT_EQ(linesWith(log, "getClassByName error ElementBodySprite_no_such_debris"), 1);
  EXPECT_EQ(pool().getIdleCount("ElementBodySprite_no_such_debris"), 0);
  EXPECT_EQ(pool().getIdleCount(kShell), 0);
  EXPECT_EQ(pool().getIdleCount(kBlood), 2);
  EXPECT_EQ(pool().getIdleCount(kBody), 3);
}

TEST_F(DropElementPoolTest, TheCasingsAloneAreWantedWithoutCountsSoOtherIdleDebrisIsFreed) {
  DropElementSprite::initPool({{kBody, 3}, {kShell, 2}, {kBlood, 1}});
  DropElementSprite* inUse = DropElementSprite::getDropForPool(at(kBody, 0.0f, 0.0f));
  ASSERT_NE(inUse, nullptr);
  // This reference keeps the element alive whatever the pool does, so that its reference count can
  // be read after the refill.
  const engine::RefPtr<DropElementSprite> held(inUse);

  DropElementSprite::initPool();
  EXPECT_EQ(pool().getWantedCounts(), (std::map<std::string, int>{{kShell, 5}}));
  // The fill tops up to the wanted count and does not add to it: the two casings already idle
  // become five, not seven.
  EXPECT_EQ(pool().getIdleCount(kShell), 5);
  EXPECT_EQ(pool().getIdleCount(kBody), -1);
  EXPECT_EQ(pool().getIdleCount(kBlood), -1);
  // The element in use is not freed; put back it is idle again.
  EXPECT_GE(held->getReferenceCount(), 2u);
  DropElementSprite::putDropToPool(inUse);
  // Putting the element back brings its name into the pool again, from -1 to 1, although the name
  // is no longer wanted.
  EXPECT_EQ(pool().getIdleCount(kBody), 1);

  DropElementSprite::releasePool();
  EXPECT_EQ(pool().getIdleCount(kShell), -1);
  // Releasing drops the idle elements but not the wanted counts.
  EXPECT_EQ(pool().getWantedCounts(), (std::map<std::string, int>{{kShell, 5}}));
}

}  // namespace
