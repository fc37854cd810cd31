/*
 * Checks how a leaderboard entry is built, either from one separated text or from a Rank row, and
 * how its name is shortened for display. The text cases are put together with the entry's own
 * separator and compared field by field through a shared helper. The number tag shown beside an
 * entry is covered at the end.
 */
#include "Model/Data/KTUserInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "Model/Data/KTTag.h"
#include "Model/Data/Rank.h"

namespace {

// The pieces joined by the entry separator.
std::string joined(std::initializer_list<const char*> pieces) {
  // A flag marks the first piece, because testing whether the text is still empty would drop the
  // separator after an empty leading piece.
  std::string text;
  bool first = true;
  for (const char* piece : pieces) {
    if (!first)
      text.push_back(KTUserInfo::kFieldSeparator);
    first = false;
    text += piece;
  }
  return text;
}

// Compares all five fields, so a value that slipped into its neighbour's place is noticed.
void expectFields(const KTUserInfo& info, int rank, const std::string& userName,
                  const std::string& name, int score, int tag) {
  EXPECT_EQ(info.getRank(), rank);
  EXPECT_EQ(info.getUserName(), userName);
  EXPECT_EQ(info.getName(), name);
  EXPECT_EQ(info.getScore(), score);
  EXPECT_EQ(info.getTag(), tag);
}

TEST(KTUserInfoTest, FromTheTextOfFivePieces) {
  expectFields(KTUserInfo(joined({"3", "a", "b", "100", "2"})), 3, "a", "b", 100, 2);
}

TEST(KTUserInfoTest, EmptyPiecesKeepTheirPlace) {
  expectFields(KTUserInfo(joined({"3", "", "b", "100", "2"})), 3, "", "b", 100, 2);
}

// Four pieces are still too few, and the comma text counts as a single piece because the comma is
// not the separator. No field is filled in part: even the rank 3 stays 0.
TEST(KTUserInfoTest, FewerThanFivePiecesLeaveItEmpty) {
  for (const std::string& text : {joined({"3", "a"}), joined({"3", "a", "b", "100"}),
                                  std::string("3,a,b,100,2"), std::string()}) {
    SCOPED_TRACE(text);
    expectFields(KTUserInfo(text), 0, "", "", 0, 0);
  }
}

TEST(KTUserInfoTest, FromARowByTheListItServes) {
  // The ordinary and the endless numbers all differ, so a mix-up shows: false takes score 4200 and
  // tag 3 from the VIP level, true takes 900 and 12. The one name fills both name fields.
  Rank row;
  row.setName("Vesna");
  row.setRank(7);
  row.setScore(4200);
  row.setVipLevel(3);
  row.setEndlessScore(900);
  row.setEndlessNum(12);
  expectFields(KTUserInfo(row, false), 7, "Vesna", "Vesna", 4200, 3);
  expectFields(KTUserInfo(row, true), 7, "Vesna", "Vesna", 900, 12);
}

struct CutCase {
  const char* name;
  int characters;
  const char* cut;
};

// A name above the limit keeps one character fewer than the limit and gains three dots: six
// characters at limit 4 keep three. At limits 1 and 0 one character remains, so "a" at 0 becomes
// "a...", while the empty name stays empty.
TEST(KTUserInfoTest, TheCutNameCountsUtf8Characters) {
  const CutCase cases[] = {
      {"Ærøskø", 4, "Ærø..."},           // six characters, some of two bytes
      {"Ærøs", 4, "Ærøs"},               // four characters: the whole name
      {"瓦尔诺克战士", 4, "瓦尔诺..."},  // three bytes a character
      {"abcdef", 6, "abcdef"},
      {"abcdef", 5, "abcd..."},
      {"abcdef", 1, "a..."},  // at least one character is kept
      {"ab", 0, "a..."},
      {"a", 0, "a..."},
      {"", 0, ""},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.characters));
    KTUserInfo info;
    info.setName(c.name);
    EXPECT_EQ(info.getCutName(c.characters), c.cut);
  }
}

TEST(KTTagTest, MadeEmptyFromANumberOrFromAText) {
  EXPECT_EQ(KTTag().getVipLevel(), 0);
  EXPECT_EQ(KTTag(4).getText(), "4");
  EXPECT_EQ(KTTag(std::string("12")).getVipLevel(), 12);
  // Text that is not a number gives level 0.
  EXPECT_EQ(KTTag(std::string("x")).getVipLevel(), 0);
}

}  // namespace
