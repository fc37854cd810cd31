// The goods-received dialog read from the package: the timeline and the slots by the number
// and ids of the goods, the pair form, the fit and the OK button; and the message toast as the
// grants use it: a message replacing another.
#include "GameUI/Layer/Tips/GetDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

// The language whose texts the sample package writes in English.
constexpr int kEnglish = 2;

// The tests compare a whole dialog as one line of text, such as "Diamonds x60 | - | - | -". That
// needs a fixed language, chosen before any dialog is made, because the slots are filled with
// translated names as it opens.
class GetDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }

  // The reward icon cell of slot 1 to 4.
  static EveryDayRewardCell* iconCell(const GetDialog* dialog, int number) {
    // A null result covers a missing slot and a slot without a reward cell; slotText tells them
    // apart in its text.
    engine::Node* slot = dialog->getSlot(number);
    return slot ? dynamic_cast<EveryDayRewardCell*>(slot->getChildByTag(GetDialog::kIconTag))
                : nullptr;
  }
  // What slot 1 to 4 shows: its name and the count its icon cell shows (none below 2), or
  // "-" when hidden.
  static std::string slotText(const GetDialog* dialog, int number) {
    // Each way a slot can fail gets a text of its own, so a failed comparison names the cause: no
    // slot, hidden, labels missing, or visible with nothing in it.
    engine::Node* slot = dialog->getSlot(number);
    if (!slot)
      return "<no slot>";
    if (!slot->isVisible())
      return "-";
    auto* name = dynamic_cast<engine::Label*>(slot->getChildByTag(GetDialog::kNameTag));
    EveryDayRewardCell* cell = iconCell(dialog, number);
    // The count label belongs to the reward cell inside the slot, while the name label is a direct
    // child of the slot.
    auto* count =
        cell ? dynamic_cast<engine::Label*>(cell->getNodeFromMap("numberLabel")) : nullptr;
    if (!name || !count)
      return "<no labels>";
    if (name->getString().empty() && count->getString().empty())
      return "(empty)";
    // The count already carries its x, so goods 2 with 60 reads "Diamonds x60" and a single blood
    // bag just "Blood bag".
    return name->getString() + (count->getString().empty() ? "" : " " + count->getString());
  }
  static std::string slotsText(const GetDialog* dialog) {
    std::string text;
    for (int number = 1; number <= GetDialog::kSlotCount; ++number)
      text += (number > 1 ? " | " : "") + slotText(dialog, number);
    return text;
  }
  // Gives the timeline running at the moment of the call, so the tests ask right after opening the
  // dialog, before frames can move it on.
  static std::string timeline(GetDialog* dialog) {
    engine::CCBAnimationManager* manager = dialog->getCCBAnimationManager();
    return manager ? manager->getRunningSequenceName() : "<no manager>";
  }
};

TEST_F(GetDialogTest, ReadsItsMembersAndFitsItsFrameAndContentOnItsOwn) {
  GetDialog* dialog = GetDialog::showGetDialog({{1, 10}});
  ASSERT_NE(dialog, nullptr);
  frame();
  EXPECT_EQ(dialog->getTag(), 5000);
  EXPECT_FALSE(dialog->getAdjust());
  // One above the 90 of the weapon reveal, so the goods dialog lies over it when both are in the
  // scene.
  EXPECT_EQ(dialog->getLocalZOrder(), 91);
  EXPECT_EQ(dialog->getPosition(), engine::Vec2(0, 0));
  // On 800 x 480 the frame fills the height (480 / 720) and the content fits (800 / 1280).
  engine::Node* frameNode = dialog->getNodeFromMap("middleNode");
  ASSERT_NE(frameNode, nullptr);
  EXPECT_FLOAT_EQ(frameNode->getScaleX(), 480.0f / 720.0f);
  for (const char* inner : {"middleNode1", "middleNode4", "middleNode5"}) {
    engine::Node* node = dialog->getNodeFromMap(inner);
    ASSERT_NE(node, nullptr) << inner;
    // Both axes are checked because the content must keep its proportions: 800 / 1280 = 0.625,
    // less than the 480 / 720 of the frame.
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.625f) << inner;
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.625f) << inner;
  }
  auto* ok = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("determineControl"));
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(ok->getTitleLabel(), nullptr);
  EXPECT_EQ(ok->getTitleLabel()->getOutlineWidth(), 2) << "the OK title is outlined";
}

TEST_F(GetDialogTest, RunsTheTimelineOfTheCountAndFillsTheSlotsInAscendingIds) {
  // The goods are a std::map, so the order in which a case writes them is lost and the slots
  // follow the ascending ids: {501, 3}, {1, 5000} puts the gold first.
  struct Case {
    std::map<int, int> goods;
    const char* timeline;
    const char* slots;
    const char* firstIcon;
  };
  const char* gold = "ui/common/icon_gold_2.png";
  const Case cases[] = {
      {{{2, 60}}, "tlOne", "Diamonds x60 | - | - | -", "ui/common/icon_diamond.png"},
      {{{501, 3}, {1, 5000}}, "tlTwo", "Gold x5000 | Strengthening stone I x3 | - | -", gold},
      {{{501, 1}, {2, 10}, {1, 100}},
       "tlThree",
       "Gold x100 | Diamonds x10 | Strengthening stone I | -",
       gold},
      {{{4, 1}, {3, 2}, {2, 3}, {1, 4}},
       "tlFour",
       "Gold x4 | Diamonds x3 | Grenade x2 | Blood bag",
       gold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeline);
    GetDialog* dialog = GetDialog::showGetDialog(c.goods);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getGoods(), c.goods);
    EXPECT_EQ(timeline(dialog), c.timeline);
    EXPECT_EQ(slotsText(dialog), c.slots);
    // Each slot's icon cell holds its goods, with the details its popup shows.
    int number = 1;
    // Walking the map gives the same ascending order as the slots, which is why a plain counter
    // pairs each goods with its cell.
    for (const auto& [goodsId, count] : c.goods) {
      EveryDayRewardCell* cell = iconCell(dialog, number++);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->getItemId(), goodsId);
      EXPECT_FALSE(cell->getNameText().empty());
      EXPECT_TRUE(cell->getShowTips()) << "the goods offer their details";
    }
    EXPECT_EQ(iconCell(dialog, 1)->getPicture(), c.firstIcon);
    // Goes down to the sprite itself, since getPicture tells only what the cell remembers and not
    // what it draws.
    auto* icon = dynamic_cast<engine::Sprite*>(
        iconCell(dialog, 1)->getChildByTag(1)->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getResourceName(), c.firstIcon);
    // Each case takes its dialog out again, so the next one opens into an empty scene.
    dialog->removeFromParent();
  }
}

TEST_F(GetDialogTest, ThePairFormSkipsEmptyIdsAndAddsEqualOnes) {
  struct Case {
    // Four pairs of goods id and count, laid out flat in the order of the call's parameters.
    int pairs[8];
    std::map<int, int> goods;
    const char* slots;
  };
  // In the first case goods 2 appears twice and adds up to 2 + 5 = 7, while the 9 behind id 0 is
  // dropped. In the second no id is left, yet the dialog still opens, with its first slot visible
  // and blank.
  const Case cases[] = {
      {{2, 2, 2, 5, 0, 9, 0, 0}, {{2, 7}}, "Diamonds x7 | - | - | -"},
      {{0, 1, 0, 2, 0, 3, 0, 4}, {}, "(empty) | - | - | -"},
      {{501, 1, 2, 10, 1, 100, 0, 0},
       {{1, 100}, {2, 10}, {501, 1}},
       "Gold x100 | Diamonds x10 | Strengthening stone I | -"},
  };
  for (const Case& c : cases) {
    const int* p = c.pairs;
    GetDialog* dialog = GetDialog::showGetDialog(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getGoods(), c.goods);
    // An empty map runs the same timeline as a single goods, so three goods is the one case here
    // that differs.
    EXPECT_EQ(timeline(dialog), c.goods.size() == 3 ? "tlThree" : "tlOne");
    EXPECT_EQ(slotsText(dialog), c.slots) << "an empty map fills no slot";
    EXPECT_EQ(dialog->getParent(), scene);
    // Calls the handler directly. No frame may run before the parent is read: the test holds a
    // bare pointer, and nothing here would keep a removed dialog alive.
    dialog->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getParent(), nullptr) << "the OK button closes it";
  }
}

TEST_F(GetDialogTest, AGoodsWithoutItsCatalogueRowKeepsItsSlotEmpty) {
  testing_support::LogCapture log;
  GetDialog* dialog = GetDialog::showGetDialog({{2, 60}, {99999, 4}});
  ASSERT_NE(dialog, nullptr);
  // The timeline is chosen by the number of goods asked for, with or without a row. The unknown
  // one therefore keeps the second slot visible, and its cell holds goods 0.
  EXPECT_EQ(timeline(dialog), "tlTwo");
  EXPECT_EQ(slotsText(dialog), "Diamonds x60 | (empty) | - | -");
  EXPECT_EQ(iconCell(dialog, 2)->getItemId(), 0);
  EXPECT_TRUE(log.contains("the goods dialog: goods 99999 has no catalogue row"));
}

TEST_F(GetDialogTest, GoodsBeyondTheFourthAreLeftOut) {
  testing_support::LogCapture log;
  // Five goods are more than the slots can take. The timeline falls back to tlOne, and the warning
  // gives both numbers so that the loss can be seen in the log.
  GetDialog* dialog = GetDialog::showGetDialog({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {501, 5}});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(timeline(dialog), "tlOne");
  EXPECT_EQ(slotText(dialog, 1), "Gold");
  EXPECT_TRUE(log.contains("the goods dialog shows 4 goods of 5"));
}

TEST_F(GetDialogTest, TheOkButtonClosesItAndItsCloseCallbackRunsOnceItIsGone) {
  GetDialog* dialog = GetDialog::showGetDialog({{1, 100}});
  ASSERT_NE(dialog, nullptr);
  int closed = 0;
  dialog->setCloseCallback([&closed] { ++closed; });
  frame();
  auto* ok = dynamic_cast<engine::ControlButton*>(dialog->getNodeFromMap("determineControl"));
  ASSERT_NE(ok, nullptr);
  // Sends the event through the button instead of calling the handler, so the link the screen file
  // makes between the two is tested as well.
  ok->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // The dialog leaves the scene at once, but its callback is counted after one more frame, when
  // the dialog is gone.
  frame();
  EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

// Runs the toast in a bare scene of its own. The toast is one shared instance, so each test takes
// it as the test before left it and ends with it out of the scene.
class TipsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene.get());
  }
  void TearDown() override {
    // The fixture gives up its own hold first; clearing the pool then lets go of what was waiting
    // there, so it does not carry over into the next test.
    scene.reset();
    engine::AutoreleasePool::getInstance()->clear();
  }
  engine::RefPtr<engine::Scene> scene;
};

TEST_F(TipsDialogTest, ANewMessageReplacesTheOneShownAndDropsItsCallback) {
  int firstDone = 0;
  int secondDone = 0;
  PopUpDialog* toast = PopUpDialog::getInstance();
  toast->showMessage("first", [&firstDone] { ++firstDone; });
  // No frame runs between the two calls, so the second message meets the first while it is still
  // up. The first callback must then never run, neither now nor when the toast ends.
  toast->showMessage("second", [&secondDone] { ++secondDone; });
  EXPECT_EQ(toast->getText(), "second");
  EXPECT_EQ(toast->getParent(), scene.get());
  // 180 frames of 1/60 s make 3 s, longer than the message stays up.
  for (int frame = 0; frame < 3 * 60; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1) << "the second message ran its course";
  EXPECT_EQ(toast->getParent(), nullptr);
  toast->showMessage("");
  EXPECT_EQ(toast->getParent(), nullptr) << "an empty text shows nothing";
}

TEST_F(TipsDialogTest, AMessageWaitingForItsDelayIsGoneWithTheOneThatReplacesItOrWithDestroy) {
  // Runs whole frames of 1/60 s: 1.5 s gives 90 of them and 2.5 s gives 150.
  auto runSeconds = [](float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame)
      engine::Director::getInstance()->mainLoop(1.0f / 60);
  };
  PopUpDialog* toast = PopUpDialog::getInstance();
  int lateDone = 0;
  toast->showMessage(
      "late", [&lateDone] { ++lateDone; }, 2.0f, 1.0f);
  toast->destroy();
  // Runs past the 1 s delay, so a start that destroy had left pending would show up here.
  runSeconds(1.5f);
  EXPECT_EQ(toast->getParent(), nullptr) << "destroyed before its delay ended";

  toast->showMessage("late", {}, 2.0f, 1.0f);
  toast->showMessage("now");
  // The late message, had it survived, would be up from 1 s to 3 s and so still visible at 2.5 s.
  // The toast being gone by then proves that its pending start was dropped too.
  runSeconds(2.5f);
  EXPECT_EQ(toast->getParent(), nullptr) << "the replacing message ends after its own 2 s";
  EXPECT_EQ(toast->getText(), "now");
  EXPECT_EQ(lateDone, 0);
}

}  // namespace
