// The activity centre's month-card page on the sample cards (10:00 on 9 January 2026): the
// face of each card read by date as the mall reads it, and what its button does on each face.
#include "GameUI/Layer/Notice/ActivityMonthCardCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;

constexpr int kWeekCard = 2;  // the page's second card: pay type 16, save row 1
constexpr int kWeekCardRow = 1;

// Replaces the row whole, so it holds just these values whether or not the save had one before.
// The claim's year and month are fixed to January 2026; only the day varies, with 0 for a card
// never claimed.
void cardRow(int id, int status, int getNum, int day) {
  runSave("DELETE FROM MonthCard WHERE id = " + std::to_string(id));
  runSave("INSERT INTO MonthCard (id, status, getNum, year, month, day) VALUES (" +
          std::to_string(id) + ", " + std::to_string(status) + ", " + std::to_string(getNum) +
          ", 2026, 1, " + std::to_string(day) + ")");
}

// The caption is a picture, so it is told apart by its texture's name. A missing sprite or texture
// gives an empty string, which fails the searches below instead of crashing.
std::string captionOf(const engine::ControlButton& button) {
  auto* caption =
      dynamic_cast<engine::Sprite*>(button.getChildByTag(ActivityMonthCardCell::kCaptionTag));
  return caption && caption->getTexture() ? caption->getTexture()->getName() : "";
}

// The days left follow from getNum, the days already claimed out of 30: 0 gives 30, 4 gives 26,
// and one more claim gives 25.
struct FaceCase {
  const char* name;
  int status;
  int getNum;
  int day;  // of January 2026, the date of the last claim; today is the 9th
  const char* caption;
  bool enabled;
  const char* daysLeft;  // after the card's text; "" for a card to buy
};

class ActivityMonthCardCellTest : public shop_test::ShopFixture {
 protected:
  // Shows the page in the running scene and also returns a counted reference. The card row must be
  // written before this call, as the page reads it when it is built.
  engine::RefPtr<ActivityMonthCardCell> page() {
    engine::RefPtr<ActivityMonthCardCell> cell(ActivityMonthCardCell::createInstance());
    EXPECT_NE(cell, nullptr);
    if (cell)
      show(cell.get());
    return cell;
  }
  static std::string weekCardText() {
    return LanguageService::getInstance()->getInternationString("week_card_desc");
  }
};

class ActivityMonthCardFaceTest : public ActivityMonthCardCellTest,
                                  public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ActivityMonthCardFaceTest, TheCardShowsItsFaceByDateAsTheRedDotDoes) {
  const FaceCase& c = GetParam();
  cardRow(kWeekCardRow, c.status, c.getNum, c.day);
  engine::RefPtr<ActivityMonthCardCell> cell = page();
  ASSERT_NE(cell, nullptr);
  engine::ControlButton* button = cell->buyControl(kWeekCard);
  ASSERT_NE(button, nullptr);
  // The texture's name may hold more than the caption's key, so the key is searched for within it
  // and not compared whole.
  EXPECT_NE(captionOf(*button).find(c.caption), std::string::npos) << captionOf(*button);
  EXPECT_EQ(button->isEnabled(), c.enabled);
  const std::string days = c.daysLeft;
  EXPECT_EQ(cell->textLabel(kWeekCard)->getString(),
            days.empty() ? weekCardText() : weekCardText() + "," + days);
  // The Dao behind the red dot must agree with the page: it reports a reward just for the face
  // with the claim caption.
  EXPECT_EQ(NoticeDao::getInstance()->isMonthCardCanReward(),
            std::string(c.caption) == "Home_Text_Receive_1");
}

// The last two rows share status 2 and getNum 4 and differ only in the day. Day 9 is today, so the
// button is off; day 8 was yesterday, so it can be claimed again. The status alone does not decide
// the face.
INSTANTIATE_TEST_SUITE_P(
    Rows, ActivityMonthCardFaceTest,
    ::testing::Values(
        FaceCase{"NeverBought", 0, 0, 0, "Hero_Text_Buy", true, ""},
        FaceCase{"BoughtToday", 1, 0, 0, "Home_Text_Receive_1", true, "30 days left"},
        FaceCase{"ClaimedToday", 2, 4, 9, "Home_Text_Receive_5", false, "26 days left"},
        FaceCase{"ClaimedYesterday", 2, 4, 8, "Home_Text_Receive_1", true, "26 days left"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivityMonthCardCellTest, ACardToBuyOpensTheMallsCardPage) {
  cardRow(kWeekCardRow, 0, 0, 0);
  engine::RefPtr<ActivityMonthCardCell> cell = page();
  ASSERT_NE(cell, nullptr);
  cell->onBuy2(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // With a null parent, openMall hands back the mall already on screen and null when there is
  // none, so it serves here as a query.
  MallDialog* mall = MallDialog::openMall(nullptr);
  ASSERT_NE(mall, nullptr);
  EXPECT_EQ(mall->getPage(), ActivityMonthCardCell::kMallCardPage);
  // Opening the mall buys nothing: the card's status stays 0.
  EXPECT_EQ(saveInt("SELECT status FROM MonthCard WHERE id = 1"), 0);
}

TEST_F(ActivityMonthCardCellTest, AClaimableCardIsClaimedOnceAndTheClaimedOneDoesNothing) {
  cardRow(kWeekCardRow, 2, 4, 8);  // claimed yesterday: today's day is waiting
  engine::RefPtr<ActivityMonthCardCell> cell = page();
  ASSERT_NE(cell, nullptr);
  const int before = savedDiamonds();
  // The second call finds the card already claimed today. It must neither pay again nor fall
  // through to opening the mall, so the gain is 100 and not 200.
  cell->onBuy2(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  cell->onBuy2(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(savedDiamonds() - before, 100) << "the day's diamonds, once";
  EXPECT_EQ(saveInt("SELECT getNum FROM MonthCard WHERE id = 1"), 5);
  engine::ControlButton* button = cell->buyControl(kWeekCard);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_NE(captionOf(*button).find("Home_Text_Receive_5"), std::string::npos);
  // The label is refreshed in place after the claim: getNum went from 4 to 5, which leaves 30 - 5
  // = 25 days.
  EXPECT_EQ(cell->textLabel(kWeekCard)->getString(), weekCardText() + ",25 days left");
  EXPECT_EQ(MallDialog::openMall(nullptr), nullptr) << "a claimed card opens no mall";
  EXPECT_FALSE(NoticeDao::getInstance()->isMonthCardCanReward());
}

}  // namespace
