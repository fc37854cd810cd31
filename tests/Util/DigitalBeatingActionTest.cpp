// The count from the number a label shows to a final number.
#include "Util/DigitalBeatingAction.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"

namespace {

class DigitalBeatingActionTest : public engine_testing::RunningScene {};

// The value shown is start + (final - start) × progress, cut to a whole number: from 120 to 20 it
// is 70 at half time. The first frame already rewrites the label, so an empty text becomes 0 and
// "120 pts" loses its unit.
TEST_F(DigitalBeatingActionTest, CountsFromTheShownNumberToTheFinalOne) {
  const struct {
    const char* shown;
    int finalNumber;
    const char* start;   // after the first step of 0 s
    const char* middle;  // at half of the 1 s
  } cases[] = {
      {"40", 100, "40", "70"},
      {"no number", 100, "0", "50"},
      {"", 9, "0", "4"},  // 4.5 truncated
      {"120 pts", 20, "120", "70"},
      {"-10", 10, "-10", "0"},
  };
  for (const auto& c : cases) {
    engine::Label* label = show(engine::Label::createWithSystemFont(c.shown, "Arial", 20));
    label->runAction(DigitalBeatingAction::create(1.0f, c.finalNumber));
    frame(0.0f);
    EXPECT_EQ(label->getString(), c.start) << c.shown;
    frame(0.5f);
    EXPECT_EQ(label->getString(), c.middle) << c.shown;
    frame(0.5f);
    EXPECT_EQ(label->getString(), std::to_string(c.finalNumber)) << c.shown;
  }
}

// Leading spaces are skipped and reading stops at the first character that is no digit. A text
// that starts with letters gives 0, and numbers beyond the int range stop at its ends instead of
// wrapping.
TEST(DigitalBeatingActionText, TheLeadingNumberIsHeldToTheIntRange) {
  EXPECT_EQ(DigitalBeatingAction::leadingNumber("  42abc"), 42);
  EXPECT_EQ(DigitalBeatingAction::leadingNumber("abc42"), 0);
  EXPECT_EQ(DigitalBeatingAction::leadingNumber("99999999999999"), INT_MAX);
  EXPECT_EQ(DigitalBeatingAction::leadingNumber("-99999999999999"), INT_MIN);
}

}  // namespace
