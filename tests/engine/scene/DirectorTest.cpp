/*
 * Drives the engine's Director by hand, a frame at a time, and checks when scene changes, timers
 * and the autorelease pool take effect. JournalScene appends its hooks and its destruction to a
 * vector the fixture owns, so a test can compare the exact order of events across a switch.
 * Requests such as replaceScene() alter the scene stack at once, while the running scene changes
 * inside the next frame, so tests look both before and after frame(). Callbacks that capture a
 * test's locals are unscheduled before it ends.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Director;
using engine::Scene;

constexpr float kFrame = 1.0f / 60;

// A scene that writes its entries, exits, cleanups and death into a journal.
class JournalScene : public Scene {
 public:
  // The new reference goes to the pool, so a scene that nothing else retains by the end of the
  // frame is freed there.
  static JournalScene* create(const std::string& name, std::vector<std::string>* journal) {
    auto* scene = new JournalScene(journal);
    scene->init();
    scene->setName(name);
    scene->autorelease();
    return scene;
  }
  ~JournalScene() override { note("freed"); }
  void onEnter() override {
    Scene::onEnter();
    note("enter");
  }
  void onExit() override {
    Scene::onExit();
    note("exit");
  }
  void cleanup() override {
    Scene::cleanup();
    note("cleanup");
  }

 private:
  explicit JournalScene(std::vector<std::string>* journal) : journal_(journal) {}
  void note(const char* what) { journal_->push_back(getName() + " " + what); }
  // Not owned; the destructor still writes through it, so the vector must outlive the scene.
  std::vector<std::string>* journal_;
};

class DirectorTest : public ::testing::Test {
 protected:
  Director* director = Director::getInstance();
  std::vector<std::string> journal;

  JournalScene* scene(const std::string& name) { return JournalScene::create(name, &journal); }
  // One frame runs the scheduler, then carries out a pending scene switch, then drains the
  // autorelease pool; the expectations below rest on that order.
  void frame() { director->mainLoop(kFrame); }
  std::vector<std::string> takeJournal() {
    std::vector<std::string> taken;
    taken.swap(journal);
    return taken;
  }
};

TEST_F(DirectorTest, TheFrameDrainsThePoolUnlessSomethingRetained) {
  class Counted : public engine::Ref {
   public:
    explicit Counted(int* freed) : freed_(freed) {}
    ~Counted() override { ++*freed_; }

   private:
    int* freed_;
  };
  int freed = 0;
  (new Counted(&freed))->autorelease();
  auto* kept = new Counted(&freed);
  kept->autorelease();
  // The pool's drain takes one of the two references and leaves this one; the release() further
  // down is then the last and raises freed from 1 to 2.
  kept->retain();
  EXPECT_EQ(freed, 0);
  frame();
  EXPECT_EQ(freed, 1);
  kept->release();
  EXPECT_EQ(freed, 2);
}

TEST_F(DirectorTest, AStoppedFrameLoopDoesNothing) {
  int ticks = 0;
  director->getScheduler()->schedule([&ticks](float) { ++ticks; }, this, 0, false, "tick");
  director->runWithScene(scene("first"));
  engine::Ref* pending = engine::Node::create();
  // The extra reference keeps the pointer valid for release() after the second frame has drained
  // the pool.
  pending->retain();
  director->stopAnimation();
  std::uint64_t frames = director->getTotalFrames();
  frame();
  EXPECT_FALSE(director->isAnimationRunning());
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getTotalFrames(), frames);
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(pending));
  director->startAnimation();
  frame();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(director->getRunningScene()->getName(), "first");
  EXPECT_EQ(director->getTotalFrames(), frames + 1);
  pending->release();
  // The callback refers to the local ticks, so it must be gone before the test returns.
  director->getScheduler()->unscheduleAllForTarget(this);
}

TEST_F(DirectorTest, TheFirstSceneRunsFromTheNextFrame) {
  JournalScene* first = scene("first");
  director->runWithScene(first);
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getTopScene(), first);
  frame();
  EXPECT_EQ(director->getRunningScene(), first);
  EXPECT_TRUE(first->isRunning());
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"first enter"}));
}

TEST_F(DirectorTest, ReplaceSwitchesAtTheNextFrameAndFreesTheOldScene) {
  director->runWithScene(scene("first"));
  frame();
  takeJournal();
  JournalScene* second = scene("second");
  director->replaceScene(second);
  EXPECT_EQ(director->getRunningScene()->getName(), "first");
  // The pending scene has taken the old one's place on the stack, so the count stays 1 although
  // the first scene still runs.
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_TRUE(takeJournal().empty());
  frame();
  EXPECT_EQ(director->getRunningScene(), second);
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"first exit", "first cleanup", "second enter",
                                                     "first freed"}));
}

TEST_F(DirectorTest, ACoveredSceneKeepsItsWorkAndResumesAfterThePop) {
  JournalScene* below = scene("below");
  director->runWithScene(below);
  frame();
  int ticks = 0;
  below->schedule([&ticks](float) { ++ticks; }, "tick");
  director->pushScene(scene("above"));
  frame();
  EXPECT_EQ(ticks, 1);  // the switch comes after the frame's scheduler run
  frame();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(director->getSceneCount(), 2u);
  // The popping frame still runs the scheduler while the lower scene is paused, so ticks stays 1
  // until the frame after it. No "below cleanup" is expected, since that would have dropped the
  // timer.
  director->popScene();
  frame();
  EXPECT_EQ(director->getRunningScene(), below);
  frame();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(takeJournal(),
            (std::vector<std::string>{"below enter", "below exit", "above enter", "above exit",
                                      "above cleanup", "below enter", "above freed"}));
  below->unschedule("tick");
}

TEST_F(DirectorTest, PopToRootLeavesOneSceneAndCleansTheCoveredOnes) {
  director->runWithScene(scene("root"));
  frame();
  for (const char* name : {"a", "b", "c"}) {
    director->pushScene(scene(name));
    // Each pushed scene gets a frame of its own, so it enters, covers the one below and loses its
    // pool reference. That is why a, b and root later show a cleanup and an immediate free but no
    // exit.
    frame();
  }
  takeJournal();
  director->popToRootScene();
  EXPECT_EQ(director->getSceneCount(), 1u);
  director->replaceScene(scene("lobby"));
  frame();
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_EQ(director->getRunningScene()->getName(), "lobby");
  std::vector<std::string> expected = {"b cleanup",    "b freed",    "a cleanup", "a freed",
                                       "root cleanup", "root freed", "c exit",    "c cleanup",
                                       "lobby enter",  "c freed"};
  EXPECT_EQ(takeJournal(), expected);
}

TEST_F(DirectorTest, SwitchesWithinOneFrameLeaveOnlyTheLastStanding) {
  director->runWithScene(scene("first"));
  frame();
  takeJournal();
  // Neither "never" nor "pushed" is on top when a frame runs, so each is cleaned up without
  // entering or exiting. The pool still holds both until the frame's end, so they are freed after
  // "first".
  director->replaceScene(scene("never"));
  director->replaceScene(scene("second"));
  director->pushScene(scene("pushed"));
  director->popScene();
  frame();
  EXPECT_EQ(director->getRunningScene()->getName(), "second");
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{
                               "never cleanup", "pushed cleanup", "first exit", "first cleanup",
                               "second enter", "first freed", "never freed", "pushed freed"}));
}

TEST_F(DirectorTest, ThreeDialogsAndBackAgain) {
  JournalScene* root = scene("root");
  director->runWithScene(root);
  frame();
  director->pushScene(scene("a"));
  director->pushScene(scene("b"));
  director->pushScene(scene("c"));
  frame();
  // After three pops the stack is back at the root while c is still the running scene, so the
  // frame must let the root enter again.
  director->popScene();
  director->popScene();
  director->popScene();
  frame();
  EXPECT_EQ(director->getRunningScene(), root);
  EXPECT_TRUE(root->isRunning());
}

TEST_F(DirectorTest, TheLastSceneCannotBePopped) {
  testing_support::LogCapture log;
  director->runWithScene(scene("only"));
  frame();
  director->popScene();
  frame();
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_EQ(director->getRunningScene()->getName(), "only");
  EXPECT_TRUE(log.contains("popScene"));
}

TEST_F(DirectorTest, NullScenesAndBadFrameTimesAreRefused) {
  testing_support::LogCapture log;
  director->runWithScene(nullptr);
  director->replaceScene(nullptr);
  director->pushScene(nullptr);
  EXPECT_EQ(director->getSceneCount(), 0u);
  // No accepted frame time is negative, so 0 afterwards shows that the callback ran and got the
  // corrected value.
  float seen = -1;
  director->getScheduler()->scheduleUpdate(this, 0, false, [&seen](float dt) { seen = dt; });
  director->mainLoop(-5.0f);
  EXPECT_EQ(seen, 0.0f);
  director->getScheduler()->unscheduleUpdate(this);
  EXPECT_TRUE(log.contains("taken as 0"));
}

TEST_F(DirectorTest, TheFrameTimeIsScaledByTheSchedulersTimeScale) {
  float seen = 0;
  director->getScheduler()->scheduleUpdate(this, 0, false, [&seen](float dt) { seen = dt; });
  director->getScheduler()->setTimeScale(0.3f);
  director->mainLoop(0.5f);
  EXPECT_FLOAT_EQ(seen, 0.15f);
  director->getScheduler()->unscheduleUpdate(this);
}

TEST_F(DirectorTest, WindowSizesComeFromTheView) {
  EXPECT_EQ(director->getWinSize(), engine::Size::ZERO);
  engine::GLView* view = engine::GLView::createWithRect("view", engine::Rect(0, 0, 1600, 960));
  // The 1600 by 960 view is twice the design size on both axes, so the whole design area stays
  // visible from the origin.
  view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
  director->setOpenGLView(view);
  EXPECT_EQ(director->getOpenGLView(), view);
  EXPECT_EQ(director->getWinSize(), engine::Size(800, 480));
  EXPECT_EQ(director->getVisibleSize(), engine::Size(800, 480));
  EXPECT_EQ(director->getVisibleOrigin(), engine::Vec2::ZERO);
  // A layer takes its size from the director, so the view has to be set first.
  engine::Layer* layer = engine::Layer::create();
  EXPECT_EQ(layer->getContentSize(), engine::Size(800, 480));
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
}

}  // namespace
