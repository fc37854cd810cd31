// The skills tour (host/scripts/skills.txt): on stage 11 the knife's three-strike combo on the
// soldier, a grenade held and thrown by the gunner's platform and the plain big skill of skin
// 1110; then on fresh starts of stage 15 the big skill of each other skin family worn through
// the `skin` step (1120 stealth, 1130 the big-skill gun fired, 1140 wind, 1150 the timed skill
// sprites). The big-skill gun's configuration row lets its trial start: no "gun 170" warning.
// A picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostSkillsTourTest, StrikesThrowsAndPlaysEachBigSkillTheSameWayTwice) {
  const host_tests::ScreenTourRun first = host_tests::playScreenTour("skills", "skills-a");
  const host_tests::ScreenTourRun second = host_tests::playScreenTour("skills", "skills-b");
  ASSERT_EQ(first.status, 0) << first.log;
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
  const std::size_t missing = host_tests::firstMissing(first.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << first.log;
  EXPECT_EQ(first.log.find("gun 170 has no configuration row"), std::string::npos) << first.log;
  EXPECT_EQ(first.log, second.log);
  for (int frame : {494, 507, 520,  540,  609,  635,  650,  670,  694,  700,  740, 934,
                    945, 980, 1184, 1195, 1230, 1434, 1445, 1480, 1684, 1695, 1730}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = first.snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace
