// The getters that read numbered columns by index, in their three shapes, at and beyond their
// bounds: one-based (1 to N), zero-based (0 to N - 1), and the slot getters of gift packs and the
// other numbered tables. Every case fills the numbered columns with 10, 20, 30 ... by name.
#include "Model/Config/ColumnIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GunHaveSkillInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/NSNeedHurtInfo.h"
#include "Model/Config/NewYearInfo.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Model/Config/ReturnTaskInfo.h"
#include "Model/Config/TreasureInfo.h"
#include "Model/Config/VipInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WorldBossRewardInfo.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Describes each index getter as data and runs one pair of range checks over the whole list. A
// case names its record class, the columns to fill and the index that answers the first of them;
// the fixture creates the record by name, writes the columns as text, and the type-erased reader
// calls the getter. One-based and zero-based getters therefore share the same loops and differ
// just in their first index. The later tests cover what the list cannot express: path texts, item
// counts and writing by index.
struct IndexGetter {
  const char* name;
  const char* table;
  std::vector<std::string> columns;  // filled with 10, 20, 30 ... in this order
  // Either 1 or 0 in this list. The range tests derive both bounds from it and the number of
  // columns, so a wrong value shifts all expected answers.
  int firstIndex;                    // the index that answers the first column
  // Takes the base class so that getters of unrelated record classes fit in one list.
  std::function<int(ModelBase*, int)> read;
};

// Wraps a const member getter as a function over ModelBase. The downcast is unchecked, so the
// table name in the same entry must create a Record; pairing a getter with another class's table
// would be undefined behaviour.
template <typename Record>
std::function<int(ModelBase*, int)> reader(int (Record::*getter)(int) const) {
  return [getter](ModelBase* record, int index) {
    return (static_cast<Record*>(record)->*getter)(index);
  };
}

// Builds names with numbers starting at 1, whatever base the getter uses. For example,
// numbered("rewords", 4, "Count") gives rewords1Count to rewords4Count.
std::vector<std::string> numbered(const std::string& stem, int count,
                                  const std::string& tail = "") {
  std::vector<std::string> columns;
  for (int i = 1; i <= count; ++i) columns.push_back(stem + std::to_string(i) + tail);
  return columns;
}

// Built once on first use and shared by the range tests. Columns that do not follow the
// stem-number-tail pattern, or that start at 0 such as star0_skillId, are spelled out in getter
// order.
const std::vector<IndexGetter>& getters() {
  static const std::vector<IndexGetter> all = {
      {"ActivityRewardInfo ids", "ActivityRewardInfo", numbered("itemId", 4), 1,
       reader(&ActivityRewardInfo::getItemIdByIndex)},
      {"ActivityRewardInfo counts", "ActivityRewardInfo", numbered("itemCount", 4), 1,
       reader(&ActivityRewardInfo::getItemCountByIndex)},
      {"ReturnTaskInfo ids", "ReturnTaskInfo", numbered("itemId", 4), 1,
       reader(&ReturnTaskInfo::getItemIdByIndex)},
      {"ReturnTaskInfo counts", "ReturnTaskInfo", numbered("itemCount", 4), 1,
       reader(&ReturnTaskInfo::getItemCountByIndex)},
      {"TreasureInfo ids", "TreasureInfo", numbered("itemId", 4), 1,
       reader(&TreasureInfo::getItemIdByIndex)},
      {"TreasureInfo counts", "TreasureInfo", numbered("itemCount", 4), 1,
       reader(&TreasureInfo::getItemCountByIndex)},
      {"WorldBossRewardInfo ids", "WorldBossRewardInfo", numbered("itemId", 4), 1,
       reader(&WorldBossRewardInfo::getItemIdByIndex)},
      {"WorldBossRewardInfo counts", "WorldBossRewardInfo", numbered("itemCount", 4), 1,
       reader(&WorldBossRewardInfo::getItemCountByIndex)},
      {"VipInfo ids", "VipInfo", numbered("rewords", 4), 1, reader(&VipInfo::getRewordsId)},
      {"VipInfo counts", "VipInfo", numbered("rewords", 4, "Count"), 1,
       reader(&VipInfo::getRewordsCount)},
      {"AchievementInfo ids", "AchievementInfo", numbered("itemId", 3), 0,
       reader(&AchievementInfo::getItemIdByIndex)},
      {"AchievementInfo counts", "AchievementInfo", numbered("itemCount", 3), 0,
       reader(&AchievementInfo::getItemCountByIndex)},
      {"PVPRewardInfo ids",
       "PVPRewardInfo",
       {"item1_id", "item2_id", "item3_id"},
       0,
       reader(&PVPRewardInfo::getItemId)},
      {"PVPRewardInfo counts",
       "PVPRewardInfo",
       {"item1_count", "item2_count", "item3_count"},
       0,
       reader(&PVPRewardInfo::getItemCount)},
      {"GiftBagInfo slots", "GiftBagInfo", numbered("item", 7), 0,
       reader(&GiftBagInfo::getItemByIndex)},
      {"NewYearInfo packs", "NewYearInfo", numbered("gift_bag_id", 5), 0,
       reader(&NewYearInfo::getGiftBagId)},
      {"NewYearInfo amounts", "NewYearInfo", numbered("need_meal", 5), 0,
       reader(&NewYearInfo::getNeedMeal)},
      {"NSNeedHurtInfo thresholds", "NSNeedHurtInfo", numbered("needHurt", 5), 0,
       reader(&NSNeedHurtInfo::getNeedHurt)},
      {"GunInfo level-up pieces", "GunInfo", numbered("upNeedPiece", 5), 0,
       reader(&GunInfo::getUpNeedPieceByIndex)},
      {"WeaponInfo level-up pieces", "WeaponInfo", numbered("upNeedPiece", 5), 0,
       reader(&WeaponInfo::getUpNeedPieceByIndex)},
      {"GunHaveSkillInfo skills",
       "GunHaveSkillInfo",
       {"star0_skillId", "star1_skillId", "star2_skillId", "star3_skillId", "star4_skillId",
        "star5_skillId"},
       0,
       reader(&GunHaveSkillInfo::getSkillIdByStar)},
  };
  return all;
}

class ColumnIndexTest : public ::testing::Test {
 protected:
  // The tests never release the factory's records themselves, so the engine's pool is cleared
  // after each case.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Writes a different value to each column, so a getter that is off by one gives a neighbour's
  // number instead of passing by chance. With seven gift slots, item1 holds 10 and item7 holds 70.
  static ModelBase* filled(const IndexGetter& getter) {
    auto* record = ClassFactory::getInstance()->getClassByName<ModelBase>(getter.table);
    for (std::size_t i = 0; i < getter.columns.size(); ++i)
      record->setPropertyValue(getter.columns[i], std::to_string(10 * (i + 1)));
    return record;
  }
};

TEST_F(ColumnIndexTest, EveryIndexInRangeAnswersItsColumnInOrder) {
  for (const IndexGetter& getter : getters()) {
    ModelBase* record = filled(getter);
    for (std::size_t i = 0; i < getter.columns.size(); ++i) {
      // For a one-based getter with four columns, i = 3 reads index 4 and expects 40. For a
      // zero-based one with three columns, i = 2 reads index 2 and expects 30.
      EXPECT_EQ(getter.read(record, getter.firstIndex + static_cast<int>(i)),
                static_cast<int>(10 * (i + 1)))
          << getter.name << " index " << getter.firstIndex + static_cast<int>(i);
    }
  }
}

TEST_F(ColumnIndexTest, IndexesJustOutsideTheRangeAnswerZero) {
  for (const IndexGetter& getter : getters()) {
    ModelBase* record = filled(getter);
    // Last valid index: 1 + 4 - 1 = 4 for four one-based columns, 0 + 7 - 1 = 6 for the seven gift
    // slots.
    const int last = getter.firstIndex + static_cast<int>(getter.columns.size()) - 1;
    // Probes one step past each end, where a wrong base or comparison shows, and two far values.
    // For the gift slots the near probes are -1 and 7. As the columns hold 10 or more, a 0 cannot
    // have come from one of them.
    for (int index : {getter.firstIndex - 1, last + 1, -1000, 1000}) {
      EXPECT_EQ(getter.read(record, index), 0) << getter.name << " index " << index;
    }
  }
}

// Fills just the first and last path, so the valid ends and the indexes next to them are checked
// together.
TEST_F(ColumnIndexTest, VipRewardPathsAnswerAnEmptyTextOutsideOneToFour) {
  VipInfo vip;
  vip.setRewords1Url("ui/vip/1.png");
  vip.setRewords4Url("ui/vip/4.png");
  EXPECT_EQ(vip.getRewordsPath(1), "ui/vip/1.png");
  EXPECT_EQ(vip.getRewordsPath(4), "ui/vip/4.png");
  EXPECT_EQ(vip.getRewordsPath(0), "");
  EXPECT_EQ(vip.getRewordsPath(5), "");
}

TEST_F(ColumnIndexTest, ItemCountsCountTheNonZeroIds) {
  GiftBagInfo pack;
  for (const char* slot : {"item1", "item2", "item3"}) pack.setPropertyValue(slot, "7");
  EXPECT_EQ(pack.getItemNum(), 3);
  // The setter is zero-based while the column names start at 1, so index 6 writes item7. The
  // fourth item raises the count although item4 to item6 are still zero.
  pack.setItemByIndex(6, 9);
  EXPECT_EQ(pack.getItemNum(), 4);
  EXPECT_EQ(pack.getPropertyValue<IntEnc>("item7").getValue(), 9);

  // The ids sit in slots 2 and 4 with gaps before and between them. A count that stopped at the
  // first zero would give 0 here, not 2.
  ActivityRewardInfo reward;
  reward.setItemId2(803);
  reward.setItemId4(2);
  EXPECT_EQ(reward.getItemNum(), 2);
  WorldBossRewardInfo boss;
  EXPECT_EQ(boss.getItemNum(), 0);
}

// Index 7 is one past item7 and -1 is one before item1. The count stays 0, so neither write has
// landed in a counted slot.
TEST_F(ColumnIndexTest, AGiftPackSlotOutsideZeroToSixIsNeverWritten) {
  GiftBagInfo pack;
  pack.setItemByIndex(7, 5);
  pack.setItemByIndex(-1, 5);
  EXPECT_EQ(pack.getItemNum(), 0);
}

}  // namespace
