// The mail's item getters: by index at and beyond the bounds 1 to 4, and the count of items,
// which must skip an empty slot between filled ones (the mail screen lays out that many cells).
#include "Model/Net/Mail.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Items 1, 2 and 4 filled with distinct ids and counts; slot 3 empty (id 0) but with a stale
// count, as a claimed mail leaves it.
void fillThreeItems(Mail& mail) {
  mail.setItemId1(2);
  mail.setItemCount1(50);
  mail.setItemId2(803);
  mail.setItemCount2(7);
  mail.setItemId3(0);
  mail.setItemCount3(9);
  mail.setItemId4(1110);
  mail.setItemCount4(1);
}

struct IndexCase {
  int index;
  int id;
  int count;
};

TEST(MailTest, ItemsByIndexAnswerSlotsOneToFourAndZeroOutside) {
  Mail mail;
  fillThreeItems(mail);
  const std::vector<IndexCase> cases = {
      {-1, 0, 0}, {0, 0, 0}, {1, 2, 50}, {2, 803, 7}, {3, 0, 9}, {4, 1110, 1}, {5, 0, 0},
  };
  for (const IndexCase& c : cases) {
    EXPECT_EQ(mail.getItemIdByIndex(c.index), c.id) << "index " << c.index;
    EXPECT_EQ(mail.getItemCountByIndex(c.index), c.count) << "index " << c.index;
  }
}

TEST(MailTest, ItemNumCountsTheNonZeroIdsWhereverTheyStand) {
  Mail mail;
  fillThreeItems(mail);
  EXPECT_EQ(mail.getItemNum(), 3);
  mail.setItemId1(0);
  mail.setItemId3(501);
  EXPECT_EQ(mail.getItemNum(), 3);

  Mail empty;
  EXPECT_EQ(empty.getItemNum(), 0);
  EXPECT_EQ(empty.getItemIdByIndex(1), 0);
}

}  // namespace
