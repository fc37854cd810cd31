// The wingmen that guard their character through its hooks (slowing, poison, falling and the
// fall's end): each hook answers true and shows its effect, and goes when its wingman goes,
// but never takes away the hook a later wingman installed. The poison guard's cast runs on
// its cooldown and keeps its immunity for its time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/DecoratorBattle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFloating.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanImmuneDeceleration.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanImmunePoison.h"

namespace {

using engine::RefPtr;
using wingman_test::kFrame;

// Wraps guards around one standing wingman and calls the hooks they put on the role directly, in
// place of the character being slowed, poisoned or dropped. Guards made in the same test sit side
// by side on that base, not inside each other; what they share is the role's hook slots, where the
// latest one installed is kept. The tests read the slots after wrapping and after `destroy`, watch
// the effects that a hook call shows, and drive the poison guard's cast through `AI` frame by
// frame.
class WingmanGuardTest : public wingman_test::DecoratorBattleTest {
 protected:
  void SetUp() override {
    DecoratorBattleTest::SetUp();
    wingman = standingWingman(150.0f, 150.0f);
    ASSERT_TRUE(wingman);
  }
  // A guard of the kind made around the wingman with the sample row 1.
  RefPtr<WingmanDecorator> guard(const std::string& kind) {
    if (kind == WingmanImmuneDeceleration::CLAZZ)
      return wrap<WingmanImmuneDeceleration>(wingman.get(), 1);
    if (kind == WingmanImmunePoison::CLAZZ)
      return wrap<WingmanImmunePoison>(wingman.get(), 1);
    // Other kinds end here, so the two "WingmanFloating" entries of the table get the same guard
    // and differ in the hook they look at.
    return wrap<WingmanFloating>(wingman.get(), 1);
  }

  RefPtr<WingmanBase> wingman;
};

// Pairs a guard's class name with the role's getter for one hook, as a member pointer, so that one
// loop can test the different slots.
struct HookCase {
  const char* kind;
  UserRole::Hook (UserRole::*hook)() const;
};

const HookCase kHooks[] = {
    {"WingmanImmuneDeceleration", &UserRole::getOnDecelerationing},
    {"WingmanImmunePoison", &UserRole::getOnPoisoning},
    {"WingmanFloating", &UserRole::getOnDroping},
    {"WingmanFloating", &UserRole::getOnDropEnd},
};

TEST_F(WingmanGuardTest, EachHookAnswersTrueAndGoesWithItsWingman) {
  for (const HookCase& c : kHooks) {
    SCOPED_TRACE(c.kind);
    RefPtr<WingmanDecorator> made = guard(c.kind);
    ASSERT_TRUE(made);
    // The getter hands out a copy of the hook, so after `destroy` the slot is asked again instead
    // of looking at this copy.
    const UserRole::Hook hook = (role.get()->*c.hook)();
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook());
    made->destroy();
    EXPECT_FALSE((role.get()->*c.hook)()) << "a destroyed wingman's hook is taken away";
  }
}

TEST_F(WingmanGuardTest, AGuardGoingLeavesTheHookOfALaterOne) {
  for (const HookCase& c : kHooks) {
    SCOPED_TRACE(c.kind);
    RefPtr<WingmanDecorator> first = guard(c.kind);
    // Made while the first guard is still there, so its hook replaces the first one's in the slot.
    RefPtr<WingmanDecorator> second = guard(c.kind);
    ASSERT_TRUE(first && second);
    // The first guard has to notice that the slot no longer holds its own hook; clearing it
    // blindly would leave the second guard without effect.
    first->destroy();
    EXPECT_TRUE((role.get()->*c.hook)()) << "the later wingman's hook stays";
    second->destroy();
    // The slot ends empty: the first guard's hook is not put back when the second goes.
    EXPECT_FALSE((role.get()->*c.hook)());
  }
}

TEST_F(WingmanGuardTest, TheHooksShowTheirEffects) {
  RefPtr<WingmanImmunePoison> poison = wrap<WingmanImmunePoison>(wingman.get(), 1);
  RefPtr<WingmanFloating> floating = wrap<WingmanFloating>(wingman.get(), 1);
  RefPtr<WingmanImmuneDeceleration> slowing = wrap<WingmanImmuneDeceleration>(wingman.get(), 1);
  ASSERT_TRUE(poison && floating && slowing);
  ASSERT_TRUE(poison->getEffect() && floating->getEffect() && slowing->getEffect());
  EXPECT_EQ(poison->getEffect()->getParent(), wingman.get());
  EXPECT_EQ(slowing->getEffect()->getParent(), wingman.get());
  // The floating effect belongs to the falling character and hangs on the role, the other two on
  // the wingman.
  EXPECT_EQ(floating->getEffect()->getParent(), role.get());
  EXPECT_FALSE(poison->getEffect()->isVisible());
  // The first pair of brackets fetches the hook, the second calls it.
  EXPECT_TRUE(role->getOnPoisoning()());
  EXPECT_TRUE(poison->getEffect()->isVisible());
  EXPECT_TRUE(poison->getEffect()->getAnimation()->isPlaying());
  EXPECT_FALSE(floating->getEffect()->isVisible());
  EXPECT_TRUE(role->getOnDroping()());
  EXPECT_TRUE(floating->getEffect()->isVisible());
  // The falling hook also changes the wingman's own movement, not just the effect on the role.
  EXPECT_EQ(playing(*wingman), "float");
  EXPECT_TRUE(role->getOnDropEnd()());
  EXPECT_FALSE(floating->getEffect()->isVisible());
  EXPECT_TRUE(role->getOnDecelerationing()());
  EXPECT_TRUE(slowing->getEffect()->getAnimation()->isPlaying());
  floating->destroy();
  // The decorator still holds its effect after `destroy`, but the role must not keep showing it.
  EXPECT_EQ(floating->getEffect()->getParent(), nullptr);
}

TEST_F(WingmanGuardTest, ThePoisonGuardsCastRunsOnItsCooldownForItsTime) {
  // The sample row: immunity 5000 ms, cooldown 30000 ms, cast "immune".
  RefPtr<WingmanImmunePoison> poison = wrap<WingmanImmunePoison>(wingman.get(), 1);
  ASSERT_TRUE(poison);
  // A new guard has no cooldown to wait for, so its first `AI` frame casts at once.
  poison->AI(kFrame);
  EXPECT_EQ(playing(*wingman), "immune");
  EXPECT_TRUE(poison->isImmuneActive());
  float active = 0.0f;
  // The limit of 10 seconds ends the loop if the immunity never runs out.
  while (poison->isImmuneActive() && active < 10.0f) {
    poison->AI(kFrame);
    active += kFrame;
  }
  // 5000 ms are 5 seconds; the immunity is counted in whole frames, hence the tolerance of two.
  EXPECT_NEAR(active, 5.0f, 2.0f * kFrame);
  // With the cast movement over, the cooldown alone can hold back the next cast.
  finishMovement(*wingman);
  poison->AI(kFrame);
  EXPECT_FALSE(poison->isImmuneActive()) << "the cooldown is still running";
  // About 5000 of the 30000 ms have passed, so some 25000 are left.
  EXPECT_GT(poison->getSkill().getCoolingTime(), 20000);
}

}  // namespace
