// One spending tier on the sample's first diamond tier (500 diamonds): its progress text, bar
// and button as the diamonds spent grow, the received caption once taken, the claim taken
// once, and the money target's amount by "code_type".
#include "GameUI/Layer/Notice/ConsumeRewardCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace {

DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// Each test first writes its counters through dictionary(), then makes the cell and checks what it
// shows. That order matters, because the cell reads the dictionary when it is filled.
class ConsumeRewardCellTest : public shop_test::ShopFixture {
 protected:
  // Uses EXPECT_NE since the ASSERT macros need a function returning void. A failed creation
  // therefore hands back a null pointer, and callers have to check it before use.
  engine::RefPtr<ConsumeRewardCell> firstDiamondTier() {
    engine::RefPtr<ConsumeRewardCell> cell(ConsumeRewardCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell) {
      cell->initWithData(
          NoticeDao::getInstance()->getItemBundlesByNoticeType(NoticeDao::kDiamondSpendGift).at(0));
      show(cell.get());
    }
    return cell;
  }
  // Names the picture on the button by its texture. A missing caption, or one without a texture,
  // gives an empty name, in which no search finds the received picture, so it counts as "not
  // received".
  static std::string captionOf(const ConsumeRewardCell& cell) {
    auto* caption = dynamic_cast<engine::Sprite*>(
        cell.getReceiveControl()->getChildByTag(ConsumeRewardCell::kCaptionTag));
    return caption && caption->getTexture() ? caption->getTexture()->getName() : "";
  }
};

TEST_F(ConsumeRewardCellTest, TheDiamondTierShowsItsWayThenLightsThenShowsReceived) {
  struct Case {
    const char* what;
    int spent;
    int taken;
    const char* progress;  // "" where the text is not written
    float percent;
    bool lit;
    bool received;
  };
  // 120 of 500 is 24 percent. 800 of 500 would be 160 percent, so the last row also shows that the
  // bar stops at 100. It shows too that a taken tier stays dark although enough was spent.
  const Case cases[] = {{"on the way", 120, 0, "120/500", 24.0f, false, false},
                        {"reached", 500, 0, "", 100.0f, true, false},
                        {"taken", 800, 1, "", 100.0f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(dictionary()->setValue(c.spent, "cost_diamond", true));
    ASSERT_TRUE(dictionary()->setValue(c.taken, "diamond_gift_1", true));
    engine::RefPtr<ConsumeRewardCell> cell = firstDiamondTier();
    ASSERT_NE(cell, nullptr);
    // The rows with an empty text skip this check, so they say nothing about what the label holds
    // then.
    if (*c.progress) {
      EXPECT_EQ(cell->getProgressLabel()->getString(), c.progress);
    }
    EXPECT_FLOAT_EQ(cell->getPercent(), c.percent);
    ASSERT_NE(cell->getBar(), nullptr);
    EXPECT_FLOAT_EQ(cell->getBar()->getPercentage(), c.percent);
    EXPECT_EQ(cell->getReceiveControl()->isEnabled(), c.lit);
    EXPECT_EQ(captionOf(*cell).find("Home_Text_Receive_5") != std::string::npos, c.received);
    EXPECT_EQ(cell->getTargetLabel()->getString(), "Spend 500 diamonds in total");
  }
}

TEST_F(ConsumeRewardCellTest, AReachedTierIsTakenOnceAndShowsReceived) {
  ASSERT_TRUE(dictionary()->setValue(500, "cost_diamond", true));
  ASSERT_TRUE(dictionary()->setValue(0, "diamond_gift_1", true));
  engine::RefPtr<ConsumeRewardCell> cell = firstDiamondTier();
  ASSERT_NE(cell, nullptr);
  cell->onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // The handler is called directly, so the disabled button does not stop this second call. The
  // claim itself has to refuse it, otherwise the counter could pass 1.
  cell->onReceive(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(dictionary()->findIntValue("diamond_gift_1"), 1) << "taken once";
  EXPECT_FALSE(cell->getReceiveControl()->isEnabled());
  EXPECT_NE(captionOf(*cell).find("Home_Text_Receive_5"), std::string::npos);
}

TEST_F(ConsumeRewardCellTest, AMoneyTargetWithCodeType5ShowsTheCurrencyPartOnlyWhenThereIsOne) {
  withProperties("code_type=5\n");
  EXPECT_EQ(ConsumeRewardCell::moneyText(6.0f), "6.00") << "the sample's price text has no blank";
  // With a blank in the mark, the part before it is kept and the amount takes the place of the
  // rest: "US$ 0.99" and 6 give "US$ 6.00".
  economy_test::runConfig("UPDATE ShopInfo SET priceMark = 'US$ 0.99' WHERE id = 1");
  EXPECT_EQ(ConsumeRewardCell::moneyText(6.0f), "US$ 6.00");
  economy_test::runConfig("DELETE FROM ShopInfo WHERE id = 1");
  EXPECT_EQ(ConsumeRewardCell::moneyText(6.0f), "6.00") << "without ShopInfo 1";
}

}  // namespace
