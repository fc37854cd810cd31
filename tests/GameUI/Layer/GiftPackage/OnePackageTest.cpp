// The single and timed pack page and the value page's looks: the countdown of a timed pack,
// its video, the timelines by pack type and the price texts.
#include "GameUI/Layer/GiftPackage/OnePackage.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/GiftPackage/GiftPackFixture.h"
#include "GameUI/Layer/GiftPackage/GiftPrices.h"
#include "GameUI/Layer/GiftPackage/ValuePackage.h"
#include "Model/Config/GiftBagInfo.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"
#include "support/JavaCalls.h"

namespace {

using testing_support::javaHost;

class OnePackageTest : public gift_test::GiftPackFixture {
 protected:
  std::string label(PackageBase* shown, const char* member) const {
    auto* text = dynamic_cast<engine::Label*>(shown->getNodeFromMap(member));
    return text ? text->getString() : "<none>";
  }
};

TEST_F(OnePackageTest, TheCountdownShowsSecondsAndThousandthsAndEndsTheOfferOnce) {
  ASSERT_NE(openOne(11, 1), nullptr);
  auto* timed = static_cast<OnePackage*>(page(0));
  int ends = 0;
  // The end of the countdown is told through the buy callback, so counting its calls counts how
  // often the offer ended.
  timed->setBuyCallback([&ends](PackageBase*) { ++ends; });
  // With the frame of the opening this makes 30 frames or 0.5 s, which leaves 59.5 of the 60
  // seconds. The second label reads 499 and not 500 because the summed float steps end just under
  // the half and the rest is cut off.
  frames(29);  // the frame that showed the page ran the first 1/60 s
  EXPECT_NEAR(timed->getRemainingSeconds(), 59.5f, 0.001f);
  EXPECT_EQ(label(timed, "timeLabel"), "59");
  EXPECT_EQ(label(timed, "timeLabel2"), ": 499");
  // Another 3600 frames are a full minute, more than the 59.5 s that remain, so the end is
  // certainly reached.
  frames(60 * 60);
  EXPECT_EQ(ends, 1);
  frames(60);
  EXPECT_EQ(ends, 1) << "the timer stopped before the callback ran";
}

// The first page uses up two seconds before it is removed. The second must not continue from
// there: it shows 60 s less the single frame that the opening runs.
TEST_F(OnePackageTest, EveryNewTimedPageStartsAtSixtySeconds) {
  ASSERT_NE(openOne(11, 1), nullptr);
  frames(120);
  carousel_->removeFromParent();
  ASSERT_NE(openOne(11, 1), nullptr);
  EXPECT_FLOAT_EQ(static_cast<OnePackage*>(page(0))->getRemainingSeconds(),
                  OnePackage::kCountdownSeconds - 1.0f / 60.0f);
}

TEST_F(OnePackageTest, AWatchedVideoBuysThePack) {
  // The native methods must be registered first, or the "videoPlayOver" call below would find no
  // receiver.
  JniService::registerNatives();
  ASSERT_NE(openOne(11, 1), nullptr);
  auto* timed = static_cast<OnePackage*>(page(0));
  timed->onPlay(nullptr, gift_test::kUp);
  // The button stays guarded while the video plays, so a second press cannot start another one.
  EXPECT_TRUE(timed->isClickGuarded());
  // Plays the Java side's part and reports a video watched to its end. The purchase follows in the
  // next frame and still goes through toPay.
  ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative(
      "videoPlayOver", {engine::jni::JniValue(true)}));
  frame();
  EXPECT_EQ(javaHost()->countCalls("toPay"), 1);
  EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 213001 \"video,0,,\""));
}

TEST_F(OnePackageTest, ARefusedVideoFreesTheButton) {
  // With this flag set onPlay starts no wait for a video, so the guard must be off as soon as the
  // call returns.
  JniService::todayVideoOver = true;
  ASSERT_NE(openOne(11, 1), nullptr);
  static_cast<OnePackage*>(page(0))->onPlay(nullptr, gift_test::kUp);
  EXPECT_FALSE(page(0)->isClickGuarded());
}

// Types 11 and 19 share one timeline, while 4 and 10 each have their own.
TEST_F(OnePackageTest, EachPackTypeRunsItsTimeline) {
  const struct {
    int packType;
    const char* timeline;
  } cases[] = {{4, "TL1"}, {10, "TL2"}, {11, "TL3_Play"}, {19, "TL3_Play"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packType);
    ASSERT_NE(openOne(c.packType, 1), nullptr);
    EXPECT_EQ(static_cast<OnePackage*>(page(0))->timelineName(), c.timeline);
    carousel_->removeFromParent();
    frame();
  }
}

TEST_F(OnePackageTest, PricesFollowThePackAndItsBag) {
  // A pack priced 0 still shows a money price, here $0.10. The pack sold for diamonds shows the
  // amount alone, without the "Buy for" text.
  const struct {
    const char* name;
    int packType;
    const char* priceLabel;
  } cases[] = {{"priced 0", 14, "Buy for $0.10"},
               {"timed", 11, "Buy for $1.99"},
               {"for diamonds", 13, "120 diamonds"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(openOne(c.packType, 1), nullptr);
    EXPECT_EQ(label(page(0), "priceLabel"), c.priceLabel);
    carousel_->removeFromParent();
    frame();
  }
}

TEST_F(OnePackageTest, TheBlackValuePageWritesTheFullPriceAndThePrice) {
  // Layout 1 is the black one, where the value page has two price labels instead of a single buy
  // text.
  setSwitch(2, 1);
  ASSERT_NE(openOne(1, 1), nullptr);  // the rifle's bag: $2.99 of $9.99
  EXPECT_EQ(label(page(0), "priceLabel1"), "$9.99");
  EXPECT_EQ(label(page(0), "priceLabel2"), "$2.99");
}

// No page is opened, since the figure depends on the skin id alone. The figures do not rise with
// the ids: 1150 gives 5 and 1160 gives 4.
TEST_F(OnePackageTest, ASkinFamilyShowsItsFigure) {
  const struct {
    int skinId;
    int figure;
  } cases[] = {{1110, 1}, {1125, 2}, {1140, 3}, {1150, 5}, {1160, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skinId);
    EXPECT_EQ(ValuePackage::skinFigureNumber(c.skinId), c.figure);
  }
}

TEST_F(OnePackageTest, TheSkinPageRunsTheTimelineOfTheLanguage) {
  ASSERT_NE(openOne(3, 1), nullptr);
  const std::string running = page(0)->getCCBAnimationManager()->getRunningSequenceName();
  // The timeline's name ends in the language, English here, after the part that belongs to the
  // skin page.
  EXPECT_EQ(running, "TL3_EN");
}

class TwoLabelPriceTest : public gift_test::GiftPackFixture {};

// With "code_type" 5 the price marks are written: the full price computed from the discount
// (tenths) into a copy of the price mark.
TEST_F(TwoLabelPriceTest, PriceMarksWithTheFullPriceFromTheDiscount) {
  withProperties("code_type=5\n");
  // Gives the mark a visible placeholder, so the test can see where each price was written.
  economy_test::runConfig("UPDATE LanguageStringInfo SET EN = 'was %s' WHERE key = 'rmb_2f'");
  // A discount of 5 tenths means half price, so the full price is 2.99 * 10 / 5 = 5.98. It
  // replaces the $9.99 that the page shows without this "code_type".
  economy_test::runConfig("UPDATE GiftBagInfo SET zhekou = 5 WHERE id = 6102");
  setSwitch(2, 1);
  ASSERT_NE(openOne(1, 1), nullptr);
  auto* price1 = dynamic_cast<engine::Label*>(page(0)->getNodeFromMap("priceLabel1"));
  auto* price2 = dynamic_cast<engine::Label*>(page(0)->getNodeFromMap("priceLabel2"));
  ASSERT_NE(price1, nullptr);
  ASSERT_NE(price2, nullptr);
  // Both labels start from the same mark. Each needs the placeholder intact, which is why the
  // first price goes into a copy: written into the mark itself, it would leave no place for the
  // second.
  EXPECT_EQ(price1->getString(), "was $5.98");
  EXPECT_EQ(price2->getString(), "was $2.99");
}

// Dividing by a discount of 0 tenths would give no usable price, so the bag's own price stands as
// the full price.
TEST_F(TwoLabelPriceTest, ADiscountOfZeroNeverDivides) {
  economy_test::runConfig("UPDATE GiftBagInfo SET zhekou = 0 WHERE id = 6102");
  GiftBagInfo* bag = PayInfoDao::getInstance()->findGiftBagInfoById(6102);
  ASSERT_NE(bag, nullptr);
  EXPECT_FLOAT_EQ(GiftPrices::fullPrice(*bag), bag->getPrice());
}

}  // namespace
