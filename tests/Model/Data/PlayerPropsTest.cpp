// The counted items and pre-battle items change their counts by a delta: items never go below
// 0, pre-battle items have no floor.
#include "Model/Data/PlayerProps.h"

#include <gtest/gtest.h>

#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerReady.h"

namespace {

TEST(PlayerPropsTest, CountChangesAreFlooredAtZeroAndAnswered) {
  struct Case {
    int start;
    int delta;
    int count;
  };
  const Case cases[] = {
      {5, 3, 8}, {5, -5, 0}, {5, -6, 0}, {0, -1, 0}, {2147483000, 1000, 2147483647}};
  for (const Case& c : cases) {
    PlayerProps props;
    props.setNum(c.start);
    EXPECT_EQ(props.setNumberValue(c.delta), c.count) << c.start << " + " << c.delta;
    EXPECT_EQ(props.getNum(), c.count);
  }
}

TEST(PlayerPropsTest, PowerIsTheHeldGoodsPower) {
  PlayerProps props;
  props.getGoodsInfo()->setPower(35);
  EXPECT_EQ(props.getPropsPower(true, 4, 9), 35);
}

TEST(PlayerReadyTest, CountChangesHaveNoFloor) {
  PlayerReady ready;
  ready.setNumber(1);
  ready.setNumberValue(-3);
  EXPECT_EQ(ready.getNumber(), -2);
  ready.setNumberValue(5);
  EXPECT_EQ(ready.getNumber(), 3);
}

}  // namespace
