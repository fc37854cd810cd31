// The tutorial's overlays read from the package: the hand's touch rules over the screen
// below, its decorative form on a node, and the talk line's taps and chains.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Guide/TalkDialog.h"
#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GuideService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"

namespace {

// Drives the hand and talk overlays with synthetic touches and judges them by what a player could
// notice: presses counted on buttons underneath, visibility, and the guide index held by
// GuideService. The fixture seeds five steps for one guide and starts it at index 0, so the index
// read back is the number of steps run. Most tests build the button first, then put the overlay
// over it with hand() or talk(), and finish with tap(). GuideService is a singleton shared between
// tests, so its guide is set up and cleared around each one.
constexpr int kGuide = 1;

class GuideOverlaysTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    DataBaseService* db = DataBaseService::getInstance();
    // Existing rows of this guide go first, so exactly the five steps inserted below belong to it.
    ASSERT_TRUE(db->execSql("DELETE FROM GuideInfo WHERE guide_id = ?1",
                            {SqlValue(std::int64_t{kGuide})}, true, false));
    for (int step = 1; step <= 5; ++step) {
      // Row ids run from 901 to 905 for steps 1 to 5. No test here advances more than once, so the
      // guide stays short of its last step.
      ASSERT_TRUE(db->execSql("INSERT INTO GuideInfo (id, guide_id, step) VALUES (?1, ?2, ?3)",
                              {SqlValue(std::int64_t{900 + step}), SqlValue(std::int64_t{kGuide}),
                               SqlValue(std::int64_t{step})},
                              true, false));
    }
    // This local reference ends with SetUp, while stepsRun() reads the guide much later. The tests
    // therefore rely on the service holding a reference of its own.
    engine::RefPtr<Guide> guide(engine::makeRef<Guide>());
    guide->setId(kGuide);
    // Starting at 0 is what lets stepsRun() use the index as a count.
    guide->setGuideindex(0);
    GuideService::getInstance()->setGuide(guide.get());
  }
  void TearDown() override {
    GuideService::getInstance()->setGuide(nullptr);
    ScreenFileFixture::TearDown();
  }
  // Valid only between SetUp and TearDown, because the guide is dereferenced without a null check.
  static int stepsRun() { return GuideService::getInstance()->getGuide()->getGuideindex(); }

  // A push button on the scene that counts its presses.
  engine::ControlButton* button(const engine::Vec2& at, int& presses) {
    engine::ControlButton* made = show(engine::ControlButton::create("under", "", 20));
    // At 80 wide, buttons placed at x 400 and x 600 cannot overlap, so a tap can press one of them
    // at most.
    made->setPreferredSize(engine::Size(80, 60));
    made->setPosition(at);
    // The callback holds the counter by reference, so the caller's variable has to outlive the
    // button's last touch.
    made->addTargetWithActionForControlEvents(
        nullptr, [&presses](engine::Ref*, engine::Control::EventType) { ++presses; },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    return made;
  }
  // A shown hand over the rectangle, on top of the scene.
  GuideDialog* hand(const engine::Rect& rect, bool lockRange, bool autoNext) {
    GuideDialog* dialog = GuideDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
      return nullptr;
    scene->addChild(dialog, 1);
    // The pointer goes to the middle of the rectangle. For kHighlight that is (360 + 40, 200 + 40)
    // = (400, 240), the same point as kInside.
    dialog->initGuide(engine::Vec2(rect.getMidX(), rect.getMidY()), rect, lockRange, autoNext,
                      0.0f);
    dialog->show();
    frame();
    return dialog;
  }
  // Both halves use touch id 1 and the same point, so a button that receives them sees a complete
  // press released inside it. The frame afterwards lets the overlay react before the test looks.
  void tap(const engine::Vec2& at) {
    director->getEventDispatcher()->dispatchTouchBegan(1, at);
    director->getEventDispatcher()->dispatchTouchEnded(1, at);
    frame();
  }
  // Replaces a line that already has this id. A next of 0 ends a chain. A failed insert is
  // reported but leaves only this helper; the calling test carries on.
  static void addLine(int id, int timeline, const char* content, int next) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(
        "INSERT OR REPLACE INTO TalkInfo (id, userId, timelineId, content, next) "
        "VALUES (?1, 1, ?2, ?3, ?4)",
        {SqlValue(std::int64_t{id}), SqlValue(std::int64_t{timeline}), SqlValue(content),
         SqlValue(std::int64_t{next})},
        true, false));
  }
  // The dialog is added but not shown, so tests can look at its initial state and call show() with
  // the line they need. After a failed creation it returns null, which callers must check.
  TalkDialog* talk() {
    TalkDialog* dialog = TalkDialog::createInstance();
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      scene->addChild(dialog, 80);
    frame();
    return dialog;
  }
};

// Covers x 360 to 440 and y 200 to 280. kInside is its centre, and kOutside lies 160 to the right
// of its edge at the same height.
const engine::Rect kHighlight(360, 200, 80, 80);
const engine::Vec2 kInside(400, 240);
const engine::Vec2 kOutside(600, 240);

TEST_F(GuideOverlaysTest, TheHandReadsItsMembersAndTimelines) {
  GuideDialog* dialog = GuideDialog::createInstance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getGuideNode(), nullptr);
  EXPECT_EQ(dialog->getNodeFromMap("guideNode"), dialog->getGuideNode());
  EXPECT_FALSE(dialog->getAdjust()) << "not fitted again on entering a scene";
  for (int number : {1, 2, 3})
    EXPECT_TRUE(dialog->getCCBAnimationManager()->hasSequence("cbGuide_" + std::to_string(number)));
  dialog->playTimeLine(2);
  EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), "cbGuide_2");
  testing_support::LogCapture log;
  // There is no ninth timeline. The request must be reported in the log and must not bring the
  // test down.
  dialog->playTimeLine(9);
  EXPECT_TRUE(log.contains("no timeline cbGuide_9"));
}

TEST_F(GuideOverlaysTest, InitGuidePlacesAndTurnsTheHandAndSetArrowScaleMultiplies) {
  GuideDialog* dialog = GuideDialog::createInstance();
  ASSERT_NE(dialog, nullptr);
  engine::Node* pointer = dialog->getGuideNode();
  // Read before any change, since the scale stored in the screen file need not be 1.
  const float scaleX = pointer->getScaleX();
  dialog->initGuide(engine::Vec2(120, 80), kHighlight, true, false, 45.0f);
  EXPECT_EQ(pointer->getPosition(), engine::Vec2(120, 80));
  EXPECT_FLOAT_EQ(pointer->getRotation(), 45.0f);
  EXPECT_EQ(dialog->getRect(), kHighlight);
  EXPECT_TRUE(dialog->getLockRange());
  EXPECT_FALSE(dialog->getAutoNext());
  dialog->setArrowScale(2.0f, 0.5f);
  dialog->setArrowScale(1.5f, 1.0f);
  // Successive calls build on each other: 2.0 * 1.5 = 3.0 times the original. A setter that
  // replaced the scale would leave 1.5 here.
  EXPECT_FLOAT_EQ(pointer->getScaleX(), scaleX * 3.0f);
}

// Where a tap lands and what it reaches under each pair of touch rules.
struct TouchCase {
  const char* name;
  // When set, a tap outside the rectangle is kept from the screen below.
  bool lockRange;
  // When set, a tap inside the rectangle runs one guide step, and the control below is still
  // pressed.
  bool autoNext;
  engine::Vec2 at;
  int insidePresses;
  int outsidePresses;
  // The guide index expected after the single tap, starting from 0.
  int stepsRun;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const TouchCase& c, std::ostream* out) {
  *out << c.name;
}

class GuideHandTouchTest : public GuideOverlaysTest,
                           public ::testing::WithParamInterface<TouchCase> {};

TEST_P(GuideHandTouchTest, ReachesTheScreenBelowByItsRules) {
  const TouchCase& c = GetParam();
  int inside = 0;
  int outside = 0;
  button(kInside, inside);
  button(kOutside, outside);
  // The hand is added after both buttons so that it lies over them and gets to decide about the
  // touch first.
  ASSERT_NE(hand(kHighlight, c.lockRange, c.autoNext), nullptr);
  tap(c.at);
  EXPECT_EQ(inside, c.insidePresses) << c.name;
  EXPECT_EQ(outside, c.outsidePresses) << c.name;
  EXPECT_EQ(stepsRun(), c.stepsRun) << c.name;
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, GuideHandTouchTest,
    ::testing::Values(TouchCase{"LockAutoNextInsideAdvancesAndReachesTheControl", true, true,
                                kInside, 1, 0, 1},
                      TouchCase{"LockAutoNextOutsideDoesNothing", true, true, kOutside, 0, 0, 0},
                      TouchCase{"LockInsideReachesOnlyTheControl", true, false, kInside, 1, 0, 0},
                      TouchCase{"LockOutsideIsSwallowed", true, false, kOutside, 0, 0, 0},
                      TouchCase{"NoLockOutsideGoesOn", false, true, kOutside, 0, 1, 0},
                      TouchCase{"NoLockAutoNextInsideAdvances", false, true, kInside, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideOverlaysTest, AHiddenHandTakesNoTouch) {
  int outside = 0;
  button(kOutside, outside);
  GuideDialog* dialog = hand(kHighlight, true, true);
  ASSERT_NE(dialog, nullptr);
  // With the same flags and the same point, the table above expects no press while the hand is
  // shown. Hiding it must lift that lock completely.
  dialog->hideHand();
  tap(kOutside);
  EXPECT_EQ(outside, 1);
}

TEST_F(GuideOverlaysTest, OneDecorativeHandAParent) {
  engine::Node* parent = show(engine::Node::create());
  engine::Node* first = engine::Node::create();
  first->setContentSize(engine::Size(100, 40));
  first->setPosition(50, 60);
  parent->addChild(first);
  engine::Node* second = engine::Node::create();
  parent->addChild(second);
  GuideDialog* made = GuideDialog::addGuideDialogToNode(first, 2.0f);
  ASSERT_NE(made, nullptr);
  // The second node shares the first one's parent, so the call hands back the existing dialog
  // instead of adding another.
  EXPECT_EQ(GuideDialog::addGuideDialogToNode(second, 1.0f, 3.0f), made);
  int hands = 0;
  // The hand is a child of the parent, beside the node it points at, so that is where it is
  // counted.
  for (engine::Node* child : parent->getChildren())
    hands += dynamic_cast<GuideDialog*>(child) ? 1 : 0;
  EXPECT_EQ(hands, 1);
  EXPECT_EQ(made->getName(), GuideDialog::kNodeName);
  EXPECT_EQ(made->getLocalZOrder(), GuideDialog::kOnNodeZOrder);
  // This is the centre of the first node: 50 + 100 / 2 and 60 + 40 / 2. It still holds after the
  // call for the second node, so that call did not move the pointer.
  EXPECT_EQ(made->getGuideNode()->getPosition(), engine::Vec2(100, 80));
  EXPECT_FALSE(made->getLockRange());
  EXPECT_FALSE(made->getAutoNext());
  testing_support::LogCapture log;
  // A node without a parent offers nowhere to attach the hand, so the result is null and a log
  // line.
  EXPECT_EQ(GuideDialog::addGuideDialogToNode(engine::Node::create(), 1.0f), nullptr);
  EXPECT_TRUE(log.contains("without a parent"));
}

TEST_F(GuideOverlaysTest, TheTalkLineReadsItsMembersAndStartsHidden) {
  TalkDialog* dialog = talk();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible());
  for (const char* name : {"roleSprite", "dialogueLabel", "nextControl"})
    EXPECT_NE(dialog->getNodeFromMap(name), nullptr) << name;
  EXPECT_NE(dialog->onResolveCCBCCControlSelector(dialog, "On1"), nullptr);
}

TEST_F(GuideOverlaysTest, ALineThatDoesNotAdvanceLetsTouchesThrough) {
  addLine(9001, 1, "TALK_WELCOME", 0);
  int presses = 0;
  button(engine::Vec2(400, 100), presses);
  TalkDialog* dialog = talk();
  ASSERT_NE(dialog, nullptr);
  // False shows the line without making it advance on a tap, so it must neither take the touch nor
  // run a step.
  dialog->show(9001, false);
  EXPECT_TRUE(dialog->isVisible());
  // The content column holds a language key, and the label shows its translation.
  EXPECT_EQ(dialog->getDialogueLabel()->getString(),
            LanguageService::getInstance()->getInternationString("TALK_WELCOME"));
  tap(engine::Vec2(400, 100));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(stepsRun(), 0);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(GuideOverlaysTest, AChainOfThreeLinesAdvancesAfterTheThirdTap) {
  // The lines link 9001 to 9002 to 9003, and the last has no successor. The middle one uses
  // timeline 2, which makes the switch of timeline visible.
  addLine(9001, 1, "TALK_WELCOME", 9002);
  addLine(9002, 2, "TALK_MOVE", 9003);
  addLine(9003, 1, "TALK_WELCOME", 0);
  int presses = 0;
  button(engine::Vec2(400, 100), presses);
  TalkDialog* dialog = talk();
  ASSERT_NE(dialog, nullptr);
  dialog->show(9001, true);
  tap(engine::Vec2(400, 100));
  EXPECT_EQ(dialog->getTalkInfo()->getId(), 9002);
  EXPECT_EQ(dialog->getCCBAnimationManager()->getRunningSequenceName(), "cbDialogue_2");
  tap(engine::Vec2(400, 100));
  EXPECT_EQ(dialog->getTalkInfo()->getId(), 9003);
  // Moving between lines is not progress in the guide; the step runs when the last line is tapped
  // away.
  EXPECT_EQ(stepsRun(), 0);
  tap(engine::Vec2(400, 100));
  EXPECT_EQ(stepsRun(), 1);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(presses, 0) << "a line that advances takes the taps";
}

}  // namespace
