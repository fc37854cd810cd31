// The details popup read from the package: the height it takes for an item description, a
// skill and a colour description, the name colour by quality and the skill lines.
#include "GameUI/Layer/Tips/ItemDetails.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

// The file's panel: 200 high, the description's top 130 above its bottom, 20 a line.
constexpr float kBaseHeight = 200.0f;
// The language whose texts the sample package writes in English.
constexpr int kEnglish = 2;

// Drives one details panel through its item, skill and colour description modes and reads the
// result back from the nodes it holds by member name. Each test starts from a fresh panel in
// English, shown on the running scene. Within a test the same panel is usually filled several
// times, so the order of the calls matters: a later call has to undo what an earlier one left in
// height, visibility and text.
class ItemDetailsTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // Set before the panel is created, so that its creation and every later text see English; the
    // skill lines are compared with English strings.
    LanguageService::getInstance()->setLanguage(kEnglish);
    details = ItemDetails::createInstance();
    ASSERT_NE(details, nullptr);
    show(details.get());
    frame();
  }

  // The heights of the background and of the panel and the root node's y, which agree.
  float fittedHeight() const {
    auto* background = dynamic_cast<engine::Scale9Sprite*>(details->getNodeFromMap("bgScale9"));
    engine::Node* root = details->getNodeFromMap("rootNode");
    // No expected height is negative, so a missing node fails the caller's comparison instead of
    // crashing here.
    if (!background || !root)
      return -1.0f;
    EXPECT_EQ(background->getPreferredSize().height, details->getContentSize().height);
    EXPECT_EQ(root->getPositionY(), details->getContentSize().height);
    return details->getContentSize().height;
  }
  engine::Label* label(const char* member) const {
    return dynamic_cast<engine::Label*>(details->getNodeFromMap(member));
  }
  engine::Label* skillLine(int tag) const {
    engine::Node* skills = details->getNodeFromMap("skillNode");
    return skills ? dynamic_cast<engine::Label*>(skills->getChildByTag(tag)) : nullptr;
  }
  // A description of that many lines.
  static std::string lines(int count) {
    std::string text = "line 1";
    for (int i = 2; i <= count; ++i) text += "\nline " + std::to_string(i);
    return text;
  }
  bool shown(const char* member) const {
    engine::Node* node = details->getNodeFromMap(member);
    return node && node->isVisible();
  }

  engine::RefPtr<ItemDetails> details;
};

TEST_F(ItemDetailsTest, IsFittedToTheScreenAndKeepsItsLoadedHeight) {
  EXPECT_FLOAT_EQ(details->getScaleX(), 0.625f);
  EXPECT_FLOAT_EQ(details->getScaleY(), 0.625f);
  // The base height is in the panel's own units, before the scale: it stays 200 and does not
  // become 125 (200 x 0.625).
  EXPECT_EQ(details->getBaseHeight(), kBaseHeight);
}

TEST_F(ItemDetailsTest, TheItemIconIsARewardCellWithoutAmountOrDetailsOfItsOwn) {
  auto* icon = dynamic_cast<EveryDayRewardCell*>(details->getNodeFromMap("iconCCB"));
  ASSERT_NE(icon, nullptr) << "the icon is the embedded reward cell";
  EXPECT_FALSE(icon->getShowTips()) << "a details panel offers no details of its icon";
  const struct {
    const char* picture;
    int quality;
    int goodsId;
  } items[] = {{"ui/common/icon_gold_2.png", 1, 1}, {"ui/props/box_1.png", 3, 810}};
  // The icon was looked up once, before the loop, so both rounds check that the embedded cell is
  // refilled in place and not exchanged for a new one.
  for (const auto& item : items) {
    SCOPED_TRACE(item.goodsId);
    details->showDetails(item.picture, "Name", "Description.", item.quality, item.goodsId);
    EXPECT_EQ(icon->getItemId(), item.goodsId);
    EXPECT_EQ(icon->getPicture(), item.picture);
    EXPECT_EQ(icon->getQuality(), item.quality);
    EXPECT_TRUE(shown("iconCCB"));
    auto* count = dynamic_cast<engine::Label*>(icon->getNodeFromMap("numberLabel"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "") << "the panel shows no amount";
  }
  // Comes after the items on purpose: the icon was visible a moment ago, so the skill itself must
  // hide it.
  details->showSkill(1, 0, "Skill", "Burns.");
  EXPECT_FALSE(shown("iconCCB")) << "a skill shows no goods icon";
}

TEST_F(ItemDetailsTest, AnItemDescriptionEndingUnder24PointsAboveTheBottomGrowsThePanel) {
  struct Case {
    int lines;
    float height;
  };
  const Case cases[] = {
      {1, kBaseHeight},       // ends 110 above the bottom
      {5, kBaseHeight},       // ends 30 above: 24 or more keeps the height
      {6, kBaseHeight + 14},  // ends 10 above: 120 + 24 - 130
      {8, kBaseHeight + 54},  // ends 30 below: 160 + 24 - 130
      {1, kBaseHeight},       // shrinks back
  };
  // One panel takes all the cases in turn, so each height must be worked out from the loaded 200
  // and not from the current height. Growing from the 214 of the 6 line case would give 268 for 8
  // lines instead of 254, and the last case could not come back from 254 to 200.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    details->showDetails("ui/common/icon_gold_2.png", "Gold", lines(c.lines), 1, 1);
    EXPECT_EQ(fittedHeight(), c.height);
    EXPECT_EQ(label("detailsLabel")->getString(), lines(c.lines));
    EXPECT_TRUE(shown("detailsLabel"));
    EXPECT_FALSE(shown("skillNode"));
  }
}

TEST_F(ItemDetailsTest, TheNameIsColouredByQualityOneToFiveOnly) {
  struct Case {
    int quality;
    engine::Color3B colour;
  };
  // The order carries the rule for values outside 1 to 5: they leave the name's colour as it was.
  // Quality 0 follows 2 and expects the colour of 2, and 6 follows 5 and expects the colour of 5.
  // Moving a row changes what its neighbour has to expect.
  const Case cases[] = {
      {1, {136, 136, 136}}, {2, {2, 255, 23}},  {0, {2, 255, 23}},  {3, {13, 103, 255}},
      {4, {221, 15, 255}},  {5, {254, 222, 8}}, {6, {254, 222, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    details->showDetails("ui/props/stone_0.png", "Stone", "A stone.", c.quality, 501);
    EXPECT_EQ(label("nameLabel")->getString(), "Stone");
    EXPECT_EQ(label("nameLabel")->getColor(), c.colour);
  }
}

TEST_F(ItemDetailsTest, ASkillStacksItsThreeLinesAndTakesTheirHeight) {
  details->showSkill(0, 3, "Fire burst", lines(2));
  EXPECT_EQ(label("nameLabel")->getString(), "Fire burst");
  EXPECT_TRUE(shown("skillNode"));
  EXPECT_FALSE(shown("detailsLabel"));
  EXPECT_EQ(skillLine(1)->getString(), "Locked");
  EXPECT_EQ(skillLine(2)->getString(), lines(2));
  EXPECT_EQ(skillLine(2)->getColor(), engine::Color3B::GRAY);
  EXPECT_EQ(skillLine(3)->getString(), "Needs 3 stars to unlock");
  // 18 a line. Line 1 keeps its place; line 2 (two lines) goes under it, line 3 under line 2.
  EXPECT_EQ(skillLine(2)->getPositionY(), skillLine(1)->getPositionY() - 18);
  EXPECT_EQ(skillLine(3)->getPositionY(), skillLine(2)->getPositionY() - 36);
  // The sum is 147, less than the loaded 200: a skill sets the height from its lines alone,
  // without the lower limit an item description has.
  EXPECT_EQ(fittedHeight(), 75 + 18 + 36 + 18);

  details->showSkill(1, 3, "Fire burst", "Burns.");
  EXPECT_EQ(skillLine(1)->getString(), "Unlocked");
  EXPECT_EQ(skillLine(2)->getColor(), engine::Color3B(255, 172, 0));
  EXPECT_EQ(skillLine(3)->getString(), "");
  EXPECT_EQ(skillLine(3)->getPositionY(), skillLine(2)->getPositionY() - 18);
  // The height of the empty third line is read from the label, since it still counts in the sum
  // whatever an empty label measures.
  EXPECT_EQ(fittedHeight(), 75 + 18 + 18 + skillLine(3)->getContentSize().height);
}

TEST_F(ItemDetailsTest, AColourDescriptionShowsItsRunsAndAnItemAfterItClearsThem) {
  // Leaves the panel at 254, so the base height expected below shows that the colour description
  // resets it.
  details->showDetails("ui/common/icon_gold_2.png", "Gold", lines(8), 1, 1);
  // A double bar parts the runs and a single bar the text, colour and size within one. This gives
  // "Win " in red at 24, "3" with blank colour and size, and "stages" with neither field. Blank or
  // absent sizes come out as 24, and the last run is white, so the red does not carry over to it.
  details->showColorDesc("Win |255,0,0|24||3| | ||stages");
  EXPECT_EQ(fittedHeight(), kBaseHeight);
  EXPECT_TRUE(shown("contentNode"));
  EXPECT_FALSE(shown("nameLabel"));
  engine::Node* content = details->getNodeFromMap("contentNode");
  ASSERT_EQ(content->getChildrenCount(), 1u);
  auto* text = dynamic_cast<MultiColorLabel*>(content->getChildren().front());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getViewSize(), content->getContentSize());
  std::vector<std::string> runs;
  for (engine::Node* child : text->getTextLayer()->getChildren()) {
    auto* run = static_cast<engine::Label*>(child);
    runs.push_back(run->getString());
    EXPECT_EQ(run->getSystemFontSize(), 24.0f) << run->getString();
  }
  EXPECT_EQ(runs, (std::vector<std::string>{"Win ", "3", "stages"}));
  EXPECT_EQ(text->getTextLayer()->getChildren().front()->getColor(), engine::Color3B(255, 0, 0));
  EXPECT_EQ(text->getTextLayer()->getChildren().back()->getColor(), engine::Color3B::WHITE);

  // The box is kept and only its text replaced, which also keeps the text pointer valid for the
  // checks below.
  details->showColorDesc("again");
  EXPECT_EQ(content->getChildrenCount(), 1u) << "one text box, made once";
  details->showDetails("ui/common/icon_gold_2.png", "Gold", "Coins.", 1, 1);
  EXPECT_EQ(text->getText(), "");
  EXPECT_EQ(text->getTextLayer()->getChildrenCount(), 0u);
}

TEST_F(ItemDetailsTest, TheColourDescriptionIsSmallerInLanguageZero) {
  // SetUp already built a panel under English, so a second one is made after the switch. The next
  // test's SetUp sets English again.
  LanguageService::getInstance()->setLanguage(0);
  engine::RefPtr<ItemDetails> panel = ItemDetails::createInstance();
  ASSERT_NE(panel, nullptr);
  // The panel is never put on a scene and no frame runs: the runs are built within the call
  // itself.
  panel->showColorDesc("text");
  engine::Node* content = panel->getNodeFromMap("contentNode");
  ASSERT_EQ(content->getChildrenCount(), 1u);
  auto* text = dynamic_cast<MultiColorLabel*>(content->getChildren().front());
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->getTextLayer()->getChildrenCount(), 1u);
  EXPECT_EQ(
      static_cast<engine::Label*>(text->getTextLayer()->getChildren().front())->getSystemFontSize(),
      20.0f);
}

}  // namespace
