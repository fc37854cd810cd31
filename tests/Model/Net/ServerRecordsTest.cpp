// The records of the server messages: the slots of a redeem code's reward, and the lists made by
// name.
#include <gtest/gtest.h>

#include <string>

#include "Model/Base/ClassFactory.h"
#include "Model/Config/NoticeInfo.h"
#include "Model/Net/ArrayBaseNet.h"
#include "Model/Net/CDKey.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

class ServerRecordsTest : public ::testing::Test {
 protected:
  // Empties the pool after each test, so that autoreleased objects do not reach the next one.
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// Slots 1 and 3 are filled and slot 2 is left empty between them, so the count of 2 shows that
// counting does not stop at the first gap.
TEST_F(ServerRecordsTest, ARedeemCodesSlotsAreOneToFour) {
  auto key = engine::makeRef<CDKey>();
  key->setItemId1(3);
  key->setItemCount1(30);
  key->setItemId3(7);
  key->setItemCount3(70);
  struct Case {
    int index;
    int id;
    int count;
  };
  // Indexes 0 and 5 lie just outside the slots and must answer 0, as the unfilled slots 2 and 4
  // do.
  const Case cases[] = {{0, 0, 0}, {1, 3, 30}, {2, 0, 0}, {3, 7, 70}, {4, 0, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(key->getItemIdByIndex(c.index), c.id);
    EXPECT_EQ(key->getItemCountByIndex(c.index), c.count);
  }
  EXPECT_EQ(key->getItemNum(), 2);
}

TEST_F(ServerRecordsTest, AListMadeByNameReadsRecordsOfItsElementClass) {
  // The part after the underscore names the element class, while the list's own class name stays
  // ArrayBaseNet.
  auto* list = ClassFactory::getInstance()->getClassByName<ArrayBaseNet>("ArrayBaseNet_NoticeInfo");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getClassName(), "ArrayBaseNet");
  ASSERT_TRUE(list->deSerialize(R"({"value":[{"id":1,"noticeType":7},{"id":2,"noticeType":6}]})"));
  // Fatal on a wrong size, because element 1 is read next.
  ASSERT_EQ(list->getValue()->size(), 2);
  auto* second = dynamic_cast<NoticeInfo*>(list->getValue()->at(1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getNoticeType(), 6);
}

}  // namespace
