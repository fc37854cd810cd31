// The rules dialog read from the package: the text of each kind in its label, the plain texts
// wrapped at the text area's width, the lucky points of the roulette's text taken at opening,
// and a missing text key shown as it stands.
#include "GameUI/Layer/Rule/RuleDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/Language/LanguageService.h"
#include "Util/MultiColorLabel.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace {

constexpr int kEnglish = 2;

// Each test opens the dialog by the number of its kind and looks at its two labels: the plain one
// serves kinds 1, 3, 4 and 5, the coloured one serves kind 2.
class RuleDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  // Takes a plain int and casts it, so that the tests can also ask for the numbers 0 and 6, which
  // have no text. Null is returned after the failure is recorded, so callers assert the result.
  RuleDialog* open(int kind) {
    RuleDialog* dialog = RuleDialog::createInstance(static_cast<EM_RULEDIALOG_TYPE>(kind));
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frame();
    return dialog;
  }
  static float areaWidth(RuleDialog* dialog) {
    return dialog->getNodeFromMap("contentLayer")->getContentSize().width;
  }
};

TEST_F(RuleDialogTest, KindsWithoutATextShowAnEmptyPanel) {
  // 0 and 6 lie just below and just above the kinds with a text, 1 to 5. Both labels must still
  // exist, only empty.
  for (int kind : {0, 6}) {
    RuleDialog* dialog = open(kind);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getPlainLabel(), nullptr);
    ASSERT_NE(dialog->getColourLabel(), nullptr);
    EXPECT_EQ(dialog->getPlainLabel()->getString(), "") << kind;
    EXPECT_EQ(dialog->getColourLabel()->getText(), "") << kind;
  }
}

TEST_F(RuleDialogTest, PlainTextsWrapAtTheAreasWidthAndGrowInHeight) {
  // Kind 2 is left out because its text goes to the coloured label; it has a test of its own
  // below.
  const struct {
    int kind;
    const char* key;
  } cases[] = {{1, "pvp_rule"}, {3, "endless_rule"}, {4, "rule_desc"}, {5, "world_boss_rule_desc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    RuleDialog* dialog = open(c.kind);
    ASSERT_NE(dialog, nullptr);
    engine::Label* label = dialog->getPlainLabel();
    const std::string text = LanguageService::getInstance()->getInternationString(c.key);
    // A key without a text comes back as the key itself, so a text that differs from its key
    // proves that the table has an entry. The comparison is by content, since one side is a
    // std::string.
    EXPECT_NE(text, c.key);  // the package has the text
    EXPECT_EQ(label->getString(), text);
    EXPECT_FLOAT_EQ(label->getContentSize().width, areaWidth(dialog));
    // Every sample text is longer than one line of the area.
    EXPECT_GT(label->getContentSize().height, 2 * RuleDialog::kFontSize);
    // Only one of the two labels may carry the text, otherwise both would be drawn over the same
    // panel.
    EXPECT_EQ(dialog->getColourLabel()->getText(), "");
  }
}

TEST_F(RuleDialogTest, TheRouletteTextShowsTheLuckyPointsOfTheOpening) {
  GoodsDao* goods = GoodsDao::getInstance();
  // Set before the dialog opens, because the count is put into the text at that moment.
  goods->setPlayerProps(RuleDialog::kLuckyPoints, 37, true);
  RuleDialog* dialog = open(2);
  ASSERT_NE(dialog, nullptr);
  const std::string shown = dialog->getColourLabel()->getText();
  // The bars around the number tie the match to the filled-in field, so a 37 inside some longer
  // number does not count.
  EXPECT_NE(shown.find("||37|"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("%d"), std::string::npos) << shown;
  EXPECT_EQ(dialog->getPlainLabel()->getString(), "");

  // The count drops from 37 to 5 while the dialog is open. The text must stay equal to the one
  // read before, so an open dialog does not follow the change.
  goods->setPlayerProps(RuleDialog::kLuckyPoints, 5, true);
  frame();
  EXPECT_EQ(dialog->getColourLabel()->getText(), shown);
}

TEST_F(RuleDialogTest, AKeyMissingFromTheTextTableShowsTheKey) {
  // One key of each label is removed: endless_rule is shown by the plain label (kind 3) and
  // active_rule by the coloured one (kind 2).
  economy_test::runConfig(
      "DELETE FROM LanguageStringInfo WHERE \"key\" IN ('endless_rule', 'active_rule')");
  // Dropped after the delete, so that the next lookup reads the table without the two rows and not
  // a copy cached earlier.
  DataBaseCache::getInstance()->delCache("LanguageStringInfo");
  RuleDialog* endless = open(3);
  ASSERT_NE(endless, nullptr);
  EXPECT_EQ(endless->getPlainLabel()->getString(), "endless_rule");
  RuleDialog* roulette = open(2);
  ASSERT_NE(roulette, nullptr);
  EXPECT_EQ(roulette->getColourLabel()->getText(), "active_rule");
}

TEST_F(RuleDialogTest, CloseAndATapOutsideThePanelTakeTheDialogAway) {
  RuleDialog* dialog = open(1);
  ASSERT_NE(dialog, nullptr);
  auto* close = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("closeControl"));
  ASSERT_NE(close, nullptr);
  // Sent through the button instead of calling the handler, so the link from the button in the
  // screen file to the dialog is tested as well.
  close->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(dialog->getParent(), nullptr);

  // Held here: taken off the scene, the dialog is let go at the end of the frame.
  const engine::RefPtr<RuleDialog> tapped(open(1));
  ASSERT_NE(tapped, nullptr);
  // The tap begins and ends at the same point near a corner of the screen, outside the panel,
  // under the same touch id.
  director->getEventDispatcher()->dispatchTouchBegan(1, engine::Vec2(5, 5));
  director->getEventDispatcher()->dispatchTouchEnded(1, engine::Vec2(5, 5));
  frame();
  EXPECT_EQ(tapped->getParent(), nullptr);
}

}  // namespace
