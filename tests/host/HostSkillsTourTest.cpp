// The skills tour (host/scripts/skills.txt): on stage 11 the knife's three-strike combo on the
// soldier, a grenade held and thrown by the gunner's platform and the plain big skill of skin
// 1110; then on fresh starts of stage 15 the big skill of each other skin family worn through
// the `skin` step (1120 stealth, 1130 the big-skill gun fired, 1140 wind, 1150 the timed skill
// sprites). The big-skill gun's configuration row lets its trial start: no "gun 170" warning.
// A picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

TEST(HostSkillsTourTest, StrikesThrowsAndPlaysEachBigSkillTheSameWayTwice) {
  const std::vector<std::string> steps = {"host: native receiveReward 3,5",
                                          "host: stage 11",
                                          "host: press knife",
                                          "host: press grenade",
                                          "host: release grenade",
                                          "host: the character has 10000 skill points",
                                          "engine: battle: the big skill plays",
                                          "host: skin 1120 is worn",
                                          "host: stage 15",
                                          "engine: battle: the big skill plays",
                                          "host: skin 1130 is worn",
                                          "engine: battle: the big skill plays",
                                          "host: press fire",
                                          "host: skin 1140 is worn",
                                          "engine: battle: the big skill plays",
                                          "host: skin 1150 is worn",
                                          "engine: battle: the big skill plays"};
  const host_tests::ScreenTourRun first = host_tests::expectRepeatableTour(
      "skills", steps, {494, 507, 520,  540,  609,  635,  650,  670,  694,  700,  740, 934,
                        945, 980, 1184, 1195, 1230, 1434, 1445, 1480, 1684, 1695, 1730});
  if (::testing::Test::HasFatalFailure())
    return;
  EXPECT_EQ(first.log.find("gun 170 has no configuration row"), std::string::npos) << first.log;
}

}  // namespace
