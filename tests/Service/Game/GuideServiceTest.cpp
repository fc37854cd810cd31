// Which guide the screens see running, the check that starts a guide, and the steps the
// runner shows through the overlays' faces (recorded by stand-ins here).
#include "Service/Game/GuideService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Model/Data/Guide.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GuideFinder.h"
#include "Service/Game/GuideOverlays.h"
#include "Util/ScreenLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "support/JavaCalls.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

using testing_support::javaHost;

// A screen's root layer as the guide check is handed it, with named nodes the steps find.
class ProbeScreen : public ScreenLayer {
 public:
  CREATE_FUNC(ProbeScreen)
  void setCCBAnimationManager(engine::CCBAnimationManager* /*manager*/) override {}
  // An unknown name gives null, which is what lets the fault cases name a node the screen lacks.
  engine::Node* getNodeFromMap(const std::string& name) const override {
    auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
  }
  // A child of the screen under that name, with the box (in the screen's space).
  engine::Node* addNamed(const std::string& name, const engine::Rect& box) {
    // The box's origin becomes the node's position, so its place in the world also depends on
    // where the screen stands.
    engine::Node* node = engine::Node::create();
    node->setContentSize(box.size);
    node->setPosition(box.origin);
    addChild(node);
    // The map holds a plain pointer, and the child list is what keeps the node alive. A second
    // node under the same name takes over the entry, though the first stays a child.
    named_[name] = node;
    return node;
  }

 private:
  std::map<std::string, engine::Node*> named_;
};

// The hand as the runner drives it: what it was last told.
class FakeHand : public engine::Node, public GuideHand {
 public:
  CREATE_FUNC(FakeHand)
  void initGuide(const engine::Vec2& at, const engine::Rect& box, bool lock, bool next,
                 float turn) override {
    // Tells a hand that was given a place from one that was merely shown, as happens on a step
    // whose range cannot be read.
    pointed = true;
    position = at;
    rect = box;
    lockRange = lock;
    autoNext = next;
    rotation = turn;
  }
  void playTimeLine(int number) override { timeline = number; }
  // `shown` records the call and the node's visibility records the effect. The two part when the
  // service hides the node after showing the hand, and the visibility tests rely on that
  // difference.
  void showHand() override {
    shown = true;
    setVisible(true);
  }
  // Clears `pointed` and `timeline`, so what one step set cannot pass for the work of the next.
  // The last position and box stay as they were.
  void hideHand() override {
    shown = false;
    pointed = false;
    timeline = 0;
    setVisible(false);
  }

  bool shown = false;
  bool pointed = false;
  engine::Vec2 position;
  engine::Rect rect;
  bool lockRange = false;
  bool autoNext = false;
  float rotation = 0.0f;
  int timeline = 0;
};

class FakeTalk : public engine::Node, public GuideTalk {
 public:
  CREATE_FUNC(FakeTalk)
  void showLine(int id, bool advances) override {
    lineId = id;
    tapAdvances = advances;
  }
  // 0 stands for no line. `tapAdvances` keeps its last value, so it means something only while a
  // line is shown.
  void hideLine() override { lineId = 0; }

  int lineId = 0;
  bool tapAdvances = false;
};

// Both makers add to one counter, so a hand and a talk made once each give 2, and a second making
// of either would show.
class FakeOverlays : public GuideOverlays {
 public:
  engine::Node* makeHand() override {
    ++made;
    return FakeHand::create();
  }
  engine::Node* makeTalk() override {
    ++made;
    return FakeTalk::create();
  }
  int made = 0;
};

// One `GuideInfo` row; the columns a test does not name are 0 or empty.
struct Step {
  // The tests fill these fields by position, so their order is part of the test data. In Step{1,
  // 0, 0, "", 0, "", "", 0, 0, 0, 0, 0, 1500} the thirteenth value is `next`, and a fourteenth
  // would be `isEnd`.
  int step = 0;
  int talkId = 0;
  int talkType = 0;
  std::string showNodeName = "";
  int giftId = 0;
  std::string targetNodeName = "";
  // Written as "x,y,width,height". Text with fewer numbers is logged and gives the hand no place
  // to point at.
  std::string customRange = "";
  int timeLine = 0;
  int rotation = 0;
  int lockRange = 0;
  int autoNext = 0;
  int isPause = 0;
  // The wait in milliseconds before the following step runs by itself. With 0 the guide stays on
  // this step until nextGuide() is called.
  int next = 0;
  int isEnd = 0;
};

constexpr int kGuide = 1;

// -1 matches whatever is running, for the guide as well as for the step.
struct GuidingCase {
  int guideId;
  int index;
  bool expected;
};

// The service is one object for the whole process, so this holds only if no test run earlier has
// left a guide set.
TEST(GuideService, NoGuideRunsAtFirst) {
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(1, -1));
}

TEST(GuideService, IsGuidingMatchesTheRunningGuideAndItsSteps) {
  Guide* guide = new Guide();
  guide->setId(3);
  guide->setGuideindex(2);
  GuideService::getInstance()->setGuide(guide);
  // The service holds its own reference after setGuide(), so the test can give up the one that
  // came with `new`.
  guide->release();
  // Guide 3 at step 2 is running, so {3, 1} fails on the step and {4, 2} fails on the guide
  // although the step fits.
  const GuidingCase cases[] = {
      {-1, -1, true}, {3, -1, true}, {3, 2, true}, {3, 1, false}, {4, -1, false}, {4, 2, false},
  };
  for (const GuidingCase& c : cases) {
    EXPECT_EQ(GuideService::getInstance()->isGuiding(c.guideId, c.index), c.expected)
        << "guide " << c.guideId << " index " << c.index;
  }
  GuideService::getInstance()->setGuide(nullptr);
  EXPECT_FALSE(GuideService::getInstance()->isGuiding(-1, -1));
}

TEST(GuideService, TheMilestonesOfTheFirstGuide) {
  const std::map<int, int> milestones = {{2, 1},  {4, 2},  {6, 3},  {11, 4}, {13, 5},
                                         {15, 6}, {20, 7}, {23, 8}, {31, 9}, {36, 10}};
  // Goes through each step from 0 to 40, so the steps without a milestone are checked to give 0 as
  // well.
  for (int step = 0; step <= 40; ++step) {
    auto found = milestones.find(step);
    EXPECT_EQ(GuideService::milestoneOf(step), found == milestones.end() ? 0 : found->second)
        << "step " << step;
  }
}

// The properties of the test (read on their first use) and a saved step for guide 1.
class GuideCheckTest : public ::testing::Test {
 protected:
  static void saveIndex(int guideId, int index) {
    Guide* row = GuideFinder::byId(guideId).record();
    ASSERT_NE(row, nullptr);
    row->setGuideindex(index);
    ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(row, true, true));
  }
  // The properties come first because they are read once, on their first use; a later change would
  // not be seen.
  static void start(const std::string& properties, int savedIndex) {
    ASSERT_TRUE(testing_support::useProperties(properties));
    saveIndex(kGuide, savedIndex);
  }
  void TearDown() override {
    // The service outlives the test, so its guide and check node are taken away before the pool
    // drops the screens the test made.
    guides()->setGuide(nullptr);
    guides()->setCheckNode(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GuideService* guides() { return GuideService::getInstance(); }
};

struct CheckCase {
  const char* name;
  const char* properties;
  int savedIndex;  // of guide 1
  int guideId;
  // `start` says whether the check may also begin the guide, and `answer` is what it returns. With
  // `start` false, a guide that is due still answers true but does not run.
  bool start;
  bool answer;
  int runningId;  // -2: no guide runs
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const CheckCase& checkCase, std::ostream* out) {
  *out << checkCase.name;
}

class GuideCheckCaseTest : public GuideCheckTest,
                           public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GuideCheckCaseTest, AnswersAndStartsByTheSavedStep) {
  const CheckCase& c = GetParam();
  start(c.properties, c.savedIndex);
  ProbeScreen* layer = ProbeScreen::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(guides()->checkNeedGuide(layer, c.guideId, c.start), c.answer);
  const bool runs = c.runningId != -2;
  ASSERT_EQ(guides()->isGuiding(-1, -1), runs);
  if (runs) {
    EXPECT_EQ(guides()->getGuide()->getId(), c.runningId);
    EXPECT_EQ(guides()->getCheckNode(), layer);
  } else {
    // A check that starts no guide must not keep the layer it was handed either.
    EXPECT_EQ(guides()->getCheckNode(), nullptr);
  }
}

// A saved step of 0 means the guide has not run, and 3 means it has. In the last case the saved
// step belongs to guide 1 and has no bearing on guide 99, which has no row. The names become part
// of the test names, so they hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SavedSteps, GuideCheckCaseTest,
    ::testing::Values(
        CheckCase{"NeverRunStarts", "debug_closeGuide=0\n", 0, 1, true, true, 1},
        CheckCase{"NeverRunWithoutStartOnlyAnswers", "debug_closeGuide=0\n", 0, 1, false, true, -2},
        CheckCase{"RunBeforeNeverAgain", "debug_closeGuide=0\n", 3, 1, true, false, -2},
        CheckCase{"ClosedByTheDeveloperSwitch", "debug_closeGuide=1\n", 0, 1, true, false, -2},
        CheckCase{"AGuideWithoutARowStartsUnderItsId", "debug_closeGuide=0\n", 0, 99, true, true,
                  99}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideCheckTest, WhileAGuideRunsAnotherLayerBecomesTheCheckNode) {
  start("debug_closeGuide=0\n", 0);
  ProbeScreen* first = ProbeScreen::create();
  ProbeScreen* second = ProbeScreen::create();
  ASSERT_TRUE(guides()->checkNeedGuide(first, 1, true));
  // Guide 4 is asked for while guide 1 runs. The answer is true because a guide is running, and
  // the call only moves the check node to the new layer.
  EXPECT_TRUE(guides()->checkNeedGuide(second, 4, true));
  EXPECT_EQ(guides()->getCheckNode(), second);
  EXPECT_TRUE(guides()->isGuiding(1, 0)) << "the running guide stays";
  EXPECT_TRUE(guides()->checkNeedGuide(nullptr, 4, true));
  EXPECT_EQ(guides()->getCheckNode(), second) << "no layer keeps the check node";
}

// A guide left running must not keep a screen that has left for good (a finished battle's, and
// everything it holds): a screen cleaned up is forgotten, one only taken off is kept.
TEST_F(GuideCheckTest, AScreenCleanedUpIsNoLongerTheCheckNode) {
  start("debug_closeGuide=0\n", 0);
  const engine::RefPtr<engine::Node> parent = engine::Node::create();
  ProbeScreen* layer = ProbeScreen::create();
  parent->addChild(layer);
  ASSERT_TRUE(guides()->checkNeedGuide(layer, 1, true));
  layer->removeFromParentAndCleanup(false);
  EXPECT_EQ(guides()->getCheckNode(), layer) << "taken off without a clean-up";
  parent->addChild(layer);
  // Cleaning up the parent reaches its children, so the layer is cleaned up without being
  // addressed itself.
  parent->cleanup();
  EXPECT_EQ(guides()->getCheckNode(), nullptr);
  EXPECT_TRUE(guides()->isGuiding(1, 0)) << "the guide itself runs on";
}

TEST_F(GuideCheckTest, AGuideWithoutARowGetsOneAndIsNotStartedAgain) {
  ASSERT_TRUE(testing_support::useProperties("debug_closeGuide=0\n"));
  ASSERT_TRUE(GuideFinder::byId(99).missing());
  ASSERT_TRUE(guides()->checkNeedGuide(nullptr, 99, true));
  // Read with Cache::kSkip, so that the answer comes from the stored row and not from a record
  // kept in memory.
  Guide* stored = GuideFinder::byId(99, Cache::kSkip).record();
  ASSERT_NE(stored, nullptr) << "the row is written";
  EXPECT_EQ(stored->getGuideindex(), 0);
  // endGuide() saves this step. Being above 0, it is what makes the later check refuse the guide.
  guides()->getGuide()->setGuideindex(2);
  guides()->endGuide();
  EXPECT_FALSE(guides()->isGuiding(-1, -1));
  EXPECT_FALSE(guides()->checkNeedGuide(nullptr, 99, true)) << "its progress was saved";
}

// The steps of a guide of the test's own rows, on a running scene, with recorded overlays.
class GuideStepsTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    GuideOverlays::registerPresenter(&overlays);
    DataBaseService* db = DataBaseService::getInstance();
    // The package's own steps of guide 1 are removed, so that a test sees only the rows it adds
    // and a missing step is really missing.
    ASSERT_TRUE(db->execSql("DELETE FROM GuideInfo WHERE guide_id = ?1",
                            {SqlValue(std::int64_t{kGuide})}, true, false));
    // The screen is added to no scene, so this reference keeps it alive through the test.
    screen = ProbeScreen::create();
    // Calls recorded before the test itself would otherwise turn up in the first events().
    javaHost()->clearCalls();
  }
  void TearDown() override {
    guides()->setGuide(nullptr);
    guides()->setCheckNode(nullptr);
    GuideOverlays::registerPresenter(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
  static GuideService* guides() { return GuideService::getInstance(); }

  // Writes the steps of guide 1 (ids 900 + step).
  static void addSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(
          "INSERT INTO GuideInfo (id, guide_id, step, talkId, talkType, showNodeName, giftId, "
          "targetNodeName, customRange, timeLine, rotation, lockRange, autoNext, isPause, next, "
          "delayTime, isEnd) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
          "?14, ?15, 0, ?16)",
          {SqlValue(std::int64_t{900 + s.step}), SqlValue(std::int64_t{kGuide}),
           SqlValue(std::int64_t{s.step}), SqlValue(std::int64_t{s.talkId}),
           SqlValue(std::int64_t{s.talkType}), SqlValue(s.showNodeName),
           SqlValue(std::int64_t{s.giftId}), SqlValue(s.targetNodeName), SqlValue(s.customRange),
           SqlValue(std::int64_t{s.timeLine}), SqlValue(std::int64_t{s.rotation}),
           SqlValue(std::int64_t{s.lockRange}), SqlValue(std::int64_t{s.autoNext}),
           SqlValue(std::int64_t{s.isPause}), SqlValue(std::int64_t{s.next}),
           SqlValue(std::int64_t{s.isEnd})},
          true, false));
    }
  }
  // Steps 1 to count that only count.
  static void addPlainSteps(int count) {
    std::vector<Step> steps;
    for (int step = 1; step <= count; ++step) steps.push_back(Step{step});
    addSteps(steps);
  }
  // Starts guide 1 from a row at step 0 and runs the first step in the next frame.
  void startGuide() {
    Guide* row = GuideFinder::byId(kGuide).record();
    ASSERT_NE(row, nullptr);
    // The stored row must say 0, or checkNeedGuide() would take the guide as already run and not
    // start it.
    row->setGuideindex(0);
    ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(row, true, true));
    ASSERT_TRUE(guides()->checkNeedGuide(screen.get(), kGuide, true));
    EXPECT_TRUE(guides()->isGuiding(kGuide, 0));
    // The check only sets the guide up at index 0. This frame runs the first step and takes the
    // index to 1.
    frame();
  }
  // Gives null when the service has no overlay, so tests assert on it before they look inside.
  FakeHand* hand() const { return dynamic_cast<FakeHand*>(guides()->getGuideDialog()); }
  FakeTalk* talk() const { return dynamic_cast<FakeTalk*>(guides()->getTalkDialog()); }
  // Reads the stored row, unlike isGuiding(), which answers from the guide in memory. -1 means
  // that there is no row.
  static int savedIndex() {
    Guide* row = GuideFinder::byId(kGuide, Cache::kSkip).record();
    return row ? row->getGuideindex() : -1;
  }
  // The analytics events sent since the last look, as "event text" of `onEventNew`.
  std::vector<std::string> events() {
    std::vector<std::string> found;
    for (const std::string& call : javaHost()->getCallTexts()) {
      // The event's arguments follow the method signature, which ends in ")V ". Skipping those
      // three characters leaves text such as 200000 "teach_step,901,,".
      if (call.find("onEventNew(") != std::string::npos)
        found.push_back(call.substr(call.find(")V ") + 3));
    }
    javaHost()->clearCalls();
    return found;
  }

  FakeOverlays overlays;
  engine::RefPtr<ProbeScreen> screen;
};

TEST_F(GuideStepsTest, TheFirstStepRunsInTheNextFrameAndEachStepIsCounted) {
  addPlainSteps(4);
  startGuide();
  EXPECT_TRUE(guides()->isGuiding(kGuide, 1));
  guides()->nextGuide(0.0f);
  guides()->nextGuide(0.0f);
  // The index is the number of steps already run: one in the first frame and two by the calls
  // above.
  EXPECT_TRUE(guides()->isGuiding(kGuide, 3)) << "after the third step, before the fourth";
  EXPECT_FALSE(guides()->isGuiding(kGuide, 4));
  EXPECT_EQ(savedIndex(), 0) << "counted in memory only";
  EXPECT_TRUE(
      DataBaseService::getInstance()->writesQueuedBy(DataBaseService::WriteHolder::TUTORIAL));
}

TEST_F(GuideStepsTest, AStepWithNextRunsTheFollowingOneByItself) {
  addSteps({Step{1, 0, 0, "", 0, "", "", 0, 0, 0, 0, 0, 1500}, Step{2}, Step{3}});
  startGuide();
  ASSERT_TRUE(guides()->isGuiding(kGuide, 1));
  frames(88);  // 1.47 s
  EXPECT_TRUE(guides()->isGuiding(kGuide, 1));
  // At 60 frames a second, the 88 frames so far are just under the 1500 ms of the step, and 92 are
  // just over.
  frames(4);
  EXPECT_TRUE(guides()->isGuiding(kGuide, 2)) << "1.5 s after, without a tap";
  // Step 2 has no `next` of its own, so two more seconds must leave the guide where it is.
  frames(120);
  EXPECT_TRUE(guides()->isGuiding(kGuide, 2)) << "only once";
}

TEST_F(GuideStepsTest, AnEndingStepSavesTheStepsBeforeItAndReleasesTheQueue) {
  addPlainSteps(4);
  // Step 6 is there so that the end can only come from step 5's `isEnd`, and not from running out
  // of rows.
  addSteps({Step{5, 0, 0, "", 0, "", "", 0, 0, 0, 0, 0, 0, 2}, Step{6}});
  startGuide();
  for (int step = 2; step <= 5; ++step) guides()->nextGuide(0.0f);
  EXPECT_FALSE(guides()->isGuiding(-1, -1));
  // The ending step is not counted: steps 1 to 4 are saved although step 5 ran.
  EXPECT_EQ(savedIndex(), 4);
  EXPECT_FALSE(
      DataBaseService::getInstance()->writesQueuedBy(DataBaseService::WriteHolder::TUTORIAL));
  EXPECT_EQ(guides()->getGuideDialog(), nullptr);
  EXPECT_EQ(guides()->getTalkDialog(), nullptr);
  EXPECT_EQ(scene->getChildByName(GuideService::kHandName), nullptr);
  // The hand is no longer found by name at once, but the children are counted only after a frame
  // has run.
  frame();
  EXPECT_EQ(scene->getChildrenCount(), 0u) << "both overlays left the scene";
}

TEST_F(GuideStepsTest, AMissingStepEndsTheGuideWithItsProgressSaved) {
  addPlainSteps(2);
  startGuide();
  guides()->nextGuide(0.0f);
  testing_support::LogCapture log;
  guides()->nextGuide(0.0f);
  EXPECT_TRUE(log.contains("guide 1 has no step 3"));
  EXPECT_FALSE(guides()->isGuiding(-1, -1));
  // Steps 1 and 2 ran and were counted. The missing third adds nothing, so 2 is saved.
  EXPECT_EQ(savedIndex(), 2);
  EXPECT_FALSE(
      DataBaseService::getInstance()->writesQueuedBy(DataBaseService::WriteHolder::TUTORIAL));
  EXPECT_EQ(guides()->getGuideDialog(), nullptr);
  EXPECT_EQ(guides()->getTalkDialog(), nullptr);
}

TEST_F(GuideStepsTest, TheOverlaysGoOnTheRunningSceneAndFollowItToANewScene) {
  addPlainSteps(3);
  startGuide();
  ASSERT_NE(hand(), nullptr);
  ASSERT_NE(talk(), nullptr);
  EXPECT_EQ(hand()->getParent(), scene);
  EXPECT_EQ(hand()->getLocalZOrder(), 1);
  EXPECT_EQ(talk()->getLocalZOrder(), 80);
  engine::Scene* next = engine::Scene::create();
  director->replaceScene(next);
  // The new scene takes over in this frame. The overlays are moved there by the next step, not by
  // the change of scene.
  frame();
  guides()->nextGuide(0.0f);
  EXPECT_EQ(hand()->getParent(), next);
  EXPECT_EQ(talk()->getParent(), next);
  EXPECT_EQ(overlays.made, 2) << "made once";
}

TEST_F(GuideStepsTest, TheHandPointsAtTheTargetNodeOrTheCustomRange) {
  // The screen is moved off the origin so that a box left in the screen's own space would give a
  // different result from one in world space.
  screen->setPosition(100, 50);
  screen->addNamed("fire", engine::Rect(600, 40, 80, 60));
  addSteps({Step{1, 0, 0, "", 0, "fire", "", 1, 30, 1, 1},
            Step{2, 0, 0, "", 0, "", "10,20,300,40", 3, 90, 0, 1}, Step{3}});
  guides()->setAdjustScale(1.0f, 1.0f);
  startGuide();
  ASSERT_TRUE(hand()->shown);
  // The box is taken in world space, shrunk by 5, the hand at its centre.
  EXPECT_EQ(hand()->rect, engine::Rect(700, 90, 75, 55));
  // The node at (600, 40) on a screen at (100, 50) lies at (700, 90). Its 80 by 60 box shrinks to
  // 75 by 55, so the centre is 700 + 37.5 and 90 + 27.5.
  EXPECT_EQ(hand()->position, engine::Vec2(737.5f, 117.5f));
  EXPECT_TRUE(hand()->lockRange);
  EXPECT_TRUE(hand()->autoNext);
  EXPECT_FLOAT_EQ(hand()->rotation, 30.0f);
  EXPECT_EQ(hand()->timeline, 1);
  guides()->nextGuide(0.0f);
  // A custom range is taken as written, without the screen's offset or the shrinking. Its centre
  // is 10 + 150 and 20 + 20.
  EXPECT_EQ(hand()->rect, engine::Rect(10, 20, 300, 40));
  EXPECT_EQ(hand()->position, engine::Vec2(160, 40));
  EXPECT_FALSE(hand()->lockRange);
  EXPECT_EQ(hand()->timeline, 3);
  guides()->nextGuide(0.0f);
  EXPECT_FALSE(hand()->shown) << "a step without target or timeline hides the hand";
}

TEST_F(GuideStepsTest, TheTargetsScaleByTheAdjustFactors) {
  screen->addNamed("fire", engine::Rect(0, 0, 100, 50));
  addSteps({Step{1, 0, 0, "", 0, "fire"}, Step{2}});
  guides()->setAdjustScale(0.5f, 2.0f);
  startGuide();
  // The size is scaled first and shrunk afterwards: 100 * 0.5 - 5 = 45 and 50 * 2 - 5 = 95. The
  // other order would give a width of 47.5.
  EXPECT_EQ(hand()->rect, engine::Rect(0, 0, 45, 95));
  // The factors live in the shared service, so they are put back for the tests that follow.
  guides()->initAdjustScale();
}

TEST_F(GuideStepsTest, AStepShowsItsNodeAndItsTalkLine) {
  engine::Node* stick = screen->addNamed("stick", engine::Rect(0, 0, 10, 10));
  // Hidden beforehand, so that finding it visible shows that the step did it.
  stick->setVisible(false);
  addSteps({Step{1, 4, 1, "stick"}, Step{2, 5, 0}, Step{3}});
  startGuide();
  EXPECT_TRUE(stick->isVisible());
  EXPECT_EQ(talk()->lineId, 4);
  // A `talkType` of 1 lets a tap on the line go on to the next step, and 0, as on step 2, does
  // not.
  EXPECT_TRUE(talk()->tapAdvances);
  guides()->nextGuide(0.0f);
  EXPECT_EQ(talk()->lineId, 5);
  EXPECT_FALSE(talk()->tapAdvances);
  guides()->nextGuide(0.0f);
  EXPECT_EQ(talk()->lineId, 0) << "hidden on a step without a line";
}

// The steps whose data cannot be shown as it says: each shows what it can and is logged.
struct FaultCase {
  const char* name;
  Step step;
  bool withCheckNode;
  const char* logged;
  // A hand can be shown without being pointed: an unreadable range still plays its timeline, while
  // a target that is not found leaves the hand hidden.
  bool handShown;
  bool pointed;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class GuideStepFaultTest : public GuideStepsTest,
                           public ::testing::WithParamInterface<FaultCase> {};

TEST_P(GuideStepFaultTest, ShowsWhatItCanAndLogs) {
  const FaultCase& c = GetParam();
  screen->addNamed("fire", engine::Rect(0, 0, 100, 50));
  // The check is then handed null, so the guide starts without a check node and no name can be
  // looked up.
  if (!c.withCheckNode)
    screen = nullptr;
  addSteps({c.step, Step{2}});
  testing_support::LogCapture log;
  startGuide();
  EXPECT_TRUE(log.contains(c.logged)) << c.name;
  ASSERT_NE(hand(), nullptr);
  EXPECT_EQ(hand()->shown, c.handShown);
  EXPECT_EQ(hand()->pointed, c.pointed);
  EXPECT_TRUE(guides()->isGuiding(kGuide, 1)) << "the step is counted";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GuideStepFaultTest,
    ::testing::Values(FaultCase{"ARangeOfThreeNumbers", Step{1, 0, 0, "", 0, "", "10,20,30", 2},
                                true, "is not four numbers", true, false},
                      FaultCase{"ATargetTheScreenLacks", Step{1, 0, 0, "", 0, "jump", "", 2}, true,
                                "jump names no node", false, false},
                      FaultCase{"ATargetWithoutACheckNode", Step{1, 0, 0, "", 0, "fire", "", 2},
                                false, "fire names no node", false, false},
                      FaultCase{"AShownNodeTheScreenLacks", Step{1, 0, 0, "stick", 0, "fire"}, true,
                                "stick names no node", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideStepsTest, AHiddenHandBeforeTheFirstStepHidesOnlyTheFirstHand) {
  addSteps({Step{1, 0, 0, "", 0, "", "", 1}, Step{2, 0, 0, "", 0, "", "", 1}, Step{3}});
  // There is no hand yet, so the service has to remember the wish and apply it to the first hand
  // it shows.
  guides()->setGuideDialogVisible(false);
  startGuide();
  // The step did show the hand, and only its node was made invisible afterwards. The second step
  // shows it normally, so the wish is used up after one hand.
  ASSERT_TRUE(hand()->shown);
  EXPECT_FALSE(hand()->isVisible());
  guides()->nextGuide(0.0f);
  EXPECT_TRUE(hand()->isVisible());
}

TEST_F(GuideStepsTest, WithAHandTheVisibilityChangesAtOnce) {
  addSteps({Step{1, 0, 0, "", 0, "", "", 1}, Step{2, 0, 0, "", 0, "", "", 1}, Step{3}});
  startGuide();
  // The hand exists already, so its node is hidden at once and nothing is kept for later: the next
  // step shows it again.
  guides()->setGuideDialogVisible(false);
  EXPECT_FALSE(hand()->isVisible());
  guides()->nextGuide(0.0f);
  EXPECT_TRUE(hand()->isVisible());
}

TEST_F(GuideStepsTest, EachStepReportsItselfAndTheFirstGuidesMilestones) {
  addPlainSteps(4);
  startGuide();
  // Step 1 has no milestone, so only its own event is sent, with the row id 901.
  EXPECT_EQ(events(), std::vector<std::string>{"200000 \"teach_step,901,,\""});
  guides()->nextGuide(0.0f);
  // Step 2 reaches milestone 1, which is reported before the step itself. Step 3 has none and
  // again sends a single event.
  EXPECT_EQ(events(),
            (std::vector<std::string>{"200101 \"teach_step,1,,\"", "200000 \"teach_step,902,,\""}));
  guides()->nextGuide(0.0f);
  EXPECT_EQ(events(), std::vector<std::string>{"200000 \"teach_step,903,,\""});
}

TEST_F(GuideStepsTest, EndGuideSavesTakesTheOverlaysAwayAndReleasesTheQueue) {
  addPlainSteps(3);
  startGuide();
  guides()->nextGuide(0.0f);
  guides()->endGuide();
  EXPECT_FALSE(guides()->isGuiding(-1, -1));
  // Both steps that ran are saved, since neither was an ending step.
  EXPECT_EQ(savedIndex(), 2);
  EXPECT_EQ(guides()->getGuideDialog(), nullptr);
  EXPECT_FALSE(
      DataBaseService::getInstance()->writesQueuedBy(DataBaseService::WriteHolder::TUTORIAL));
}

}  // namespace
