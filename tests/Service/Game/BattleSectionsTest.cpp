#include "Service/Game/BattleSections.h"

#include <gtest/gtest.h>

namespace {

// The way into the portal section and back: a requested section remembers the one it was
// entered from, the next section after it is the one after that, and the way back leaves the
// portal section.
TEST(BattleSectionsTest, ThePortalIsEnteredAndLeftForTheSectionAfterTheOneItWasEnteredFrom) {
  BattleSections sections;
  sections.startStage();
  EXPECT_EQ(sections.nextSectionId(-1, 11), 12) << "without a portal the next one";

  sections.drawPortal(true, 50003);
  sections.enterPortal();
  ASSERT_EQ(sections.nextSectionId(sections.getPortalMapId(), 11), 50003);
  sections.enterSection(50003, 11);
  EXPECT_TRUE(sections.getIsPortal());
  EXPECT_TRUE(sections.getPortalUsed());

  EXPECT_EQ(sections.nextSectionId(-1, 50003), 12);
  sections.enterSection(-1, 50003);
  EXPECT_FALSE(sections.getIsPortal());
  EXPECT_TRUE(sections.getPortalUsed()) << "the portal stays used for the stage";
  EXPECT_EQ(sections.nextSectionId(-1, 12), 13);
}

TEST(BattleSectionsTest, ANewStageStartsOutsideThePortalWithNoWayBack) {
  BattleSections sections;
  sections.enterPortal();
  sections.enterSection(50003, 21);
  sections.startStage();
  EXPECT_FALSE(sections.getIsPortal());
  EXPECT_EQ(sections.nextSectionId(-1, 31), 32);
}

}  // namespace
