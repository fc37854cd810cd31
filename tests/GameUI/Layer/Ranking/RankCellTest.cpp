// The leaderboard row read from the package: which digits show the place, the player's own row
// (its given place, saved name and colour, the rename it follows), the VIP level, the gap row
// and the form filled from a leaderboard user.
#include "GameUI/Layer/Ranking/RankCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Model/Data/KTUserInfo.h"
#include "Model/Data/Rank.h"
#include "engine/base/FileUtils.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

// Fills a single leaderboard row on a running scene and reads the result back from its labels and
// digit nodes. The tests make the row with `showCell`, feed `initWithData` a `Rank`, a null
// pointer or a `KTUserInfo`, and compare strings, colours and visibility. Several tests fill the
// same row more than once, because what an earlier fill left behind must not show after a later
// one. The player's own name comes from the saved "myName" value and a rename is announced by the
// "update_name" notification, so a test saves the new name first and posts afterwards.
const engine::Color3B kCyan(0, 250, 255);

bool sameColour(const engine::Color3B& a, const engine::Color3B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

class RankCellTest : public engine_testing::ScreenFileFixture {
 protected:
  // The check here is EXPECT because gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns one. The caller may therefore get null and has to assert on
  // the pointer before using it.
  RankCell* showCell() {
    RankCell* cell = RankCell::createInstance();
    EXPECT_NE(cell, nullptr);
    if (cell)
      show(cell);
    frame();
    return cell;
  }
  // Callers pass `.get()` of the returned temporary. It lives until the end of that full
  // expression, so the `Rank` is valid for the whole `initWithData` call even though the test
  // keeps no reference.
  static engine::RefPtr<Rank> row(int id, const std::string& name, int place, int score = 100,
                                  int vip = 0) {
    auto rank = engine::makeRef<Rank>();
    rank->setId(id);
    rank->setName(name);
    rank->setRank(place);
    rank->setScore(score);
    rank->setVipLevel(vip);
    return rank;
  }
  static engine::Label* label(RankCell* cell, const char* name) {
    return dynamic_cast<engine::Label*>(cell->getNodeFromMap(name));
  }
  // A failed ASSERT leaves only this helper: the test is marked as failed but its next lines still
  // run.
  static void saveName(const std::string& name) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(name, "myName", true));
  }
};

TEST_F(RankCellTest, PlacesUpToThreeShowInTheBigDigitsTheOthersInTheSmallOnes) {
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->getBigDigits(), nullptr);
  ASSERT_NE(cell->getSmallDigits(), nullptr);
  const struct {
    int place;
    const char* big;
    // One cell goes through the cases in this order, so each change of digit group also checks
    // that the other group was emptied: 3 to 4 clears the big digits, and 57 to 2 clears the small
    // ones.
    const char* small;
  } cases[] = {{1, "1", ""}, {3, "3", ""}, {4, "", "4"}, {57, "", "57"}, {2, "2", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    cell->initWithData(row(7, "Rival", c.place).get(), false);
    EXPECT_EQ(cell->getBigDigits()->getString(), c.big);
    EXPECT_EQ(cell->getSmallDigits()->getString(), c.small);
    EXPECT_EQ(label(cell, "nameLabel")->getString(), "Rival");
    EXPECT_EQ(label(cell, "powerLabel")->getString(), "100");
  }
}

TEST_F(RankCellTest, ThePlayersRowShowsTheGivenPlaceAndTheSavedNameInCyan) {
  // The apostrophe checks that a name with a quote in it comes back from the save unchanged.
  saveName("Hero'O");
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  // The given place is set before the row is filled. The fill then has two places to choose from,
  // 57 given here and 5 in the row, and 57 must win; the score 4321 still comes from the row.
  cell->initMyRank(57, true);
  cell->initWithData(row(1, "old name", 5, 4321).get(), false);
  EXPECT_TRUE(cell->isMine());
  EXPECT_EQ(cell->getSmallDigits()->getString(), "57");
  EXPECT_EQ(cell->getBigDigits()->getString(), "");
  EXPECT_EQ(label(cell, "nameLabel")->getString(), "Hero'O");
  EXPECT_EQ(label(cell, "powerLabel")->getString(), "4321");
  EXPECT_TRUE(sameColour(label(cell, "nameLabel")->getColor(), kCyan));
  EXPECT_TRUE(sameColour(label(cell, "powerLabel")->getColor(), kCyan));

  saveName("Renamed");
  // The cell is not filled again, so the new name can only reach the label through the
  // notification.
  engine::NotificationCenter::getInstance()->postNotification("update_name");
  EXPECT_EQ(label(cell, "nameLabel")->getString(), "Renamed");
}

TEST_F(RankCellTest, WithoutAGivenPlaceThePlayersRowShowsItsOwn) {
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  // With false as the second argument the 57 is ignored and the row's own place 2 is used, which
  // lands in the big digits.
  cell->initMyRank(57, false);
  cell->initWithData(row(1, "me", 2).get(), false);
  EXPECT_EQ(cell->getBigDigits()->getString(), "2");
  EXPECT_EQ(cell->getSmallDigits()->getString(), "");
}

TEST_F(RankCellTest, AReusedPlayersRowTurnsWhiteAndStopsFollowingTheRename) {
  saveName("Hero");
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  cell->initMyRank(8, true);
  cell->initWithData(row(1, "me", 8).get(), false);
  // The second fill has to undo everything the first one set: the cyan colour, the player flag and
  // the reaction to the rename.
  cell->initWithData(row(9, "Rival", 9).get(), false);
  EXPECT_FALSE(cell->isMine());
  EXPECT_EQ(cell->getSmallDigits()->getString(), "9");
  EXPECT_TRUE(sameColour(label(cell, "nameLabel")->getColor(), engine::Color3B::WHITE));
  EXPECT_TRUE(sameColour(label(cell, "powerLabel")->getColor(), engine::Color3B::WHITE));
  saveName("Renamed");
  // A row still following the rename would replace "Rival" with "Renamed" here.
  engine::NotificationCenter::getInstance()->postNotification("update_name");
  EXPECT_EQ(label(cell, "nameLabel")->getString(), "Rival");
}

TEST_F(RankCellTest, APlayersRowReusedAsTheGapStopsFollowingTheRename) {
  saveName("Hero");
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  cell->initWithData(row(1, "me", 8).get(), false);
  // `initWithData` takes either a `Rank` pointer or a `KTUserInfo`; the cast names the pointer
  // form for the null.
  cell->initWithData(static_cast<Rank*>(nullptr), false);
  EXPECT_FALSE(cell->isMine());
  saveName("Renamed");
  engine::NotificationCenter::getInstance()->postNotification("update_name");
  EXPECT_EQ(label(cell, "nameLabel")->getString(), RankCell::kGapText);
}

TEST_F(RankCellTest, TheVipLevelShowsOnlyAboveZero) {
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->getVipDigits(), nullptr);
  engine::Node* badge = cell->getNodeFromMap("vipSprite");
  ASSERT_NE(badge, nullptr);
  cell->initWithData(row(5, "Rich", 12, 100, 7).get(), false);
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(cell->getVipDigits()->getString(), "7");
  // Level 0 follows level 7 on the same cell, so both the badge and the old "7" must be cleared,
  // not merely left unset.
  cell->initWithData(row(6, "Plain", 13, 100, 0).get(), false);
  EXPECT_FALSE(badge->isVisible());
  EXPECT_EQ(cell->getVipDigits()->getString(), "");
}

TEST_F(RankCellTest, ANullRowIsTheGapRow) {
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  // An ordinary row with a VIP level comes first, so that the gap has a place, a score and a badge
  // to hide.
  cell->initWithData(row(5, "Rival", 12, 100, 7).get(), false);
  cell->initWithData(static_cast<Rank*>(nullptr), false);
  EXPECT_EQ(label(cell, "nameLabel")->getString(), RankCell::kGapText);
  EXPECT_FALSE(cell->isMine());
  EXPECT_FALSE(label(cell, "powerLabel")->isVisible());
  EXPECT_FALSE(cell->getNodeFromMap("rankNode")->isVisible());
  EXPECT_FALSE(cell->getNodeFromMap("vipNode")->isVisible()) << "no VIP level on the gap";
  cell->initWithData(row(5, "Rival", 12).get(), false);
  EXPECT_TRUE(label(cell, "powerLabel")->isVisible()) << "a row after the gap shows again";
}

TEST_F(RankCellTest, ALeaderboardUserShowsItsPlaceCutNameAndScore) {
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  const struct {
    int place;
    const char* big;
    const char* small;
    float smallScale;
    const char* name;
    const char* power;
  } cases[] = {{2, "2", "", 1.0f, "Abcdef...", "300"},
               {999, "", "999", 1.0f, "Abcdef...", "300"},
               {1000, "", "1000", 0.8f, "Abcdef...", "300"},
               {0, "", "", 1.0f, "...", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // Starts each case from full scale, so that the 0.8 of place 1000 cannot carry over into place
    // 0, which expects 1.0.
    cell->getSmallDigits()->setScale(1.0f);
    KTUserInfo user;
    user.setRank(c.place);
    user.setName("Abcdefghij");
    user.setScore(300);
    cell->initWithData(user, false);
    EXPECT_EQ(cell->getBigDigits()->getString(), c.big);
    EXPECT_EQ(cell->getSmallDigits()->getString(), c.small);
    EXPECT_FLOAT_EQ(cell->getSmallDigits()->getScale(), c.smallScale);
    EXPECT_EQ(label(cell, "nameLabel")->getString(), c.name);
    EXPECT_EQ(label(cell, "powerLabel")->getString(), c.power);
  }
}

// The variants without VIP levels: "code_type" is read once a process, so each value is a test
// of its own.
class RankCellVariantTest : public RankCellTest, public ::testing::WithParamInterface<int> {};

TEST_P(RankCellVariantTest, HasNoVipDigitsAndKeepsTheBadgeHidden) {
  // The property file must be written before the cell is made, since the variant is read from it
  // and then kept for the process.
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
      "code_type=" + std::to_string(GetParam()) + "\n",
      testing_support::writableDir() + "property.properties"));
  RankCell* cell = showCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getVipDigits(), nullptr);
  // Level 7 shows the badge in the ordinary variant; here the fill has to cope with null VIP
  // digits and leave the badge hidden.
  cell->initWithData(row(5, "Rich", 12, 100, 7).get(), false);
  EXPECT_FALSE(cell->getNodeFromMap("vipSprite")->isVisible());
}

// Runs the test above twice, once with "code_type=3" and once with "code_type=6".
INSTANTIATE_TEST_SUITE_P(CodeTypes, RankCellVariantTest, ::testing::Values(3, 6));

}  // namespace
