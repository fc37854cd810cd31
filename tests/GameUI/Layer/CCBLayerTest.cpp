// The screen base: member binding and the name map, the back key, the click guard, the
// push-button tracker, the close callback, particles read from a file, and leaving the scene.
#include "GameUI/Layer/CCBLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameUI/Layer/Setting/ExitDialog.h"
#include "GameUI/ScreenTestLayers.h"
#include "Model/Data/Guide.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Util/SceneFactory.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

namespace {

using screen_testing::ProbeDialog;
using screen_testing::ProbeLayer;
using EventType = engine::Control::EventType;

// Drives the screen base through small probe layers and dialogs. Some are read from a JSON screen
// file that the test writes, others are created in code; they are shown on the running scene and
// then given key releases, touches or control events. What happened is read from the layer's
// members, reference counts, the captured log and the scene's children. GuideService and
// GameService are shared by the cases of the back-key test, which resets them before it arranges
// each one.
class CCBLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  // Writes the text as the screen Probe and reads it back with a loader for the class name
  // ProbeLayer. The layer is not on the scene yet, and the result is null if the root is of
  // another type.
  ProbeLayer* readProbe(const std::string& json) {
    writeScreen("Probe", json);
    return dynamic_cast<ProbeLayer*>(
        SceneFactory::getLayer("Probe", {{"ProbeLayer", CCBLayerLoader<ProbeLayer>::loader()}}));
  }
  ProbeLayer* showProbe() {
    ProbeLayer* layer = readProbe(screen_testing::probeScreen("probe"));
    EXPECT_NE(layer, nullptr);
    if (layer)
      show(layer);
    return layer;
  }
  void pressKey(engine::KeyCode key) { director->getEventDispatcher()->dispatchKeyReleased(key); }
  // Looks at the direct children of the scene only, not at deeper nodes.
  int exitDialogs() const {
    int count = 0;
    for (engine::Node* child : scene->getChildren())
      count += dynamic_cast<ExitDialog*>(child) != nullptr;
    return count;
  }
};

TEST_F(CCBLayerTest, BoundMembersAreHeldAndEnteredInTheNameMap) {
  ProbeLayer* layer = readProbe(screen_testing::probeScreen("probe"));
  ASSERT_NE(layer, nullptr);
  show(layer);
  frame();
  ASSERT_NE(layer->title, nullptr);
  ASSERT_NE(layer->okButton, nullptr);
  EXPECT_EQ(layer->getNodeFromMap("title"), layer->title.get());
  EXPECT_EQ(layer->getNodeFromMap("okButton"), layer->okButton.get());
  // Two references in all, so the name map adds none of its own.
  EXPECT_EQ(layer->title->getReferenceCount(), 2u);  // its parent and the member
}

TEST_F(CCBLayerTest, AMemberOfTheWrongKindLogsAndStaysEmpty) {
  testing_support::LogCapture log;
  // The file names a Sprite for title, a member that holds a Label. The binding is refused, and
  // the name is left out of the map too, so a later lookup logs the missing key.
  ProbeLayer* layer = readProbe(R"({"root": {"kind": "Layer", "class": "ProbeLayer",
      "children": [{"kind": "Sprite", "member": "title", "size": [10, 10]}]}})");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->title, nullptr);
  EXPECT_TRUE(log.contains("the member title of the screen file is of the wrong kind"));
  EXPECT_EQ(layer->getNodeFromMap("title"), nullptr);
  EXPECT_TRUE(log.contains("CCBLayer::getNodeFromMap not find key title"));
}

TEST_F(CCBLayerTest, ReleasingTheMapTwiceGivesEachReferenceBackOnce) {
  ProbeLayer* layer = readProbe(screen_testing::probeScreen("probe"));
  ASSERT_NE(layer, nullptr);
  // The raw pointer outlives the release of the member, because the parent still holds the label.
  engine::Label* title = layer->title.get();
  show(layer);
  frame();
  ASSERT_EQ(title->getReferenceCount(), 2u);
  layer->releaseCCBNode();
  // The second call must find nothing left to give back. If it released again, the count of 1 that
  // belongs to the parent would drop to 0.
  layer->releaseCCBNode();
  EXPECT_EQ(title->getReferenceCount(), 1u);
  EXPECT_EQ(layer->getNodeFromMap("title"), nullptr);
}

TEST_F(CCBLayerTest, EveryLayerHasTag5000) {
  EXPECT_EQ(ProbeLayer::create()->getTag(), 5000);
  EXPECT_EQ(ProbeDialog::create()->getTag(), 5000);
}

// The back key, by what the scene holds when it is released.
struct BackKeyCase {
  const char* name;
  // Runs after the scene and the services have been reset, so it builds the whole situation for
  // its case.
  std::function<void()> arrange;
  engine::KeyCode key;
  int presses;
  int exitDialogs;
  bool battlePaused;
};

TEST_F(CCBLayerTest, BackKeyOpensOneQuitDialogUnlessSomethingStopsIt) {
  // The cell hears the back key as well as the screen, so one press reaches two listeners and must
  // still open one dialog.
  auto screenWithCell = [this] {
    ProbeLayer* screen = showProbe();
    screen->addChild(screen_testing::ProbeCell::create());
  };
  // A guide that is set in GuideService is what makes the press count as made during a tutorial.
  auto guiding = [this] {
    showProbe();
    engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
    guide->setId(1);
    GuideService::getInstance()->setGuide(guide.get());
  };
  // The game is started and its data reported as loaded, so the press meets a running battle and
  // should pause it instead of opening the quit dialog.
  auto inBattle = [this] {
    showProbe();
    GameService::getInstance()->startGame(false);
    GameService::getInstance()->dataLoaded(1.0f);
  };
  // show() makes the difference: a dialog that was shown ignores the key, while one merely added
  // to the scene, as in dialogNotShown, reacts like a screen.
  auto shownDialogAlone = [this] {
    ProbeDialog* dialog = show(ProbeDialog::create());
    dialog->show();
  };
  auto shownDialogOverAScreen = [this] {
    showProbe();
    show(ProbeDialog::create())->show();
  };
  auto dialogNotShown = [this] { show(ProbeDialog::create()); };
  // Where the key is pressed twice, the second press must change nothing: the quit dialog stays
  // the only one, and the battle stays paused and does not resume.
  const std::vector<BackKeyCase> cases = {
      {"a screen", [this] { showProbe(); }, engine::KeyCode::KEY_BACK, 1, 1, false},
      {"pressed twice quickly", [this] { showProbe(); }, engine::KeyCode::KEY_BACK, 2, 1, false},
      {"a screen and its cell hear the same press", screenWithCell, engine::KeyCode::KEY_BACK, 1, 1,
       false},
      {"another key", [this] { showProbe(); }, engine::KeyCode::KEY_MENU, 1, 0, false},
      {"during a tutorial", guiding, engine::KeyCode::KEY_BACK, 1, 0, false},
      {"during a battle", inBattle, engine::KeyCode::KEY_BACK, 2, 0, true},
      {"a shown dialog does not hear it", shownDialogAlone, engine::KeyCode::KEY_BACK, 1, 0, false},
      {"the screen beneath a shown dialog hears it", shownDialogOverAScreen,
       engine::KeyCode::KEY_BACK, 1, 1, false},
      {"a dialog not yet shown hears it", dialogNotShown, engine::KeyCode::KEY_BACK, 1, 1, false},
  };
  for (const BackKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the screens and quit dialogs of the case before, which would otherwise hear the key
    // or be counted again.
    scene->removeAllChildren();
    GuideService::getInstance()->setGuide(nullptr);
    GameService::getInstance()->destroy(true);
    c.arrange();
    frame();
    for (int i = 0; i < c.presses; ++i) {
      pressKey(c.key);
      // A frame passes after each press, so the second press meets what the first one opened.
      frame();
    }
    EXPECT_EQ(exitDialogs(), c.exitDialogs);
    // Both flags are needed: the battle must still be running and be paused.
    EXPECT_EQ(GameService::getInstance()->getGameing() && GameService::getInstance()->getPause(),
              c.battlePaused);
    if (c.exitDialogs > 0) {
      EXPECT_NE(scene->getChildByName("exitDialog"), nullptr);
    }
  }
}

TEST_F(CCBLayerTest, AClickHandlerPressedTwiceWithin0Point1SecondsRunsOnce) {
  ProbeLayer* layer = showProbe();
  ASSERT_NE(layer->okButton, nullptr);
  layer->okButton->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  frames(3);  // 0.05 s
  layer->okButton->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(layer->okRuns, 1);
  // Seven frames have passed since the first click, about 0.117 s. The refused click was only four
  // frames ago, about 0.067 s, so the open guard also shows that a refused click does not extend
  // it.
  frames(4);  // past 0.1 s after the first click
  EXPECT_FALSE(layer->isClickGuarded());
  layer->okButton->sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(layer->okRuns, 2);
}

TEST_F(CCBLayerTest, ATouchOfTheButtonReachesItsHandler) {
  ProbeLayer* layer = showProbe();
  // The point has to lie on the probe screen's button, and both calls use touch id 1 so that they
  // form one touch. Unlike the test above, this goes through the dispatcher.
  director->getEventDispatcher()->dispatchTouchBegan(1, engine::Vec2(400, 100));
  director->getEventDispatcher()->dispatchTouchEnded(1, engine::Vec2(400, 100));
  EXPECT_EQ(layer->okRuns, 1);
}

// One event sent to the tracker, with the answer it must return and the status it must leave
// behind.
struct TrackerStep {
  EventType event;
  bool keepUnlocked;
  bool answer;
  int status;
};

TEST_F(CCBLayerTest, ControlTouchStatusTracksAClickAndThenLocks) {
  ProbeLayer* layer = ProbeLayer::create();
  // A plain node serves as the sender; it need not be a button.
  engine::Ref* button = engine::Node::create();
  // The steps share one layer, so each starts from the status and lock left by the one before. The
  // answer is true only for a release inside while the tracker is unlocked or told to keep
  // unlocked. Dragging back inside does not restore the pressed status, and a refused event leaves
  // the status as it was.
  const std::vector<TrackerStep> steps = {
      {EventType::TOUCH_DOWN, false, false, CCBLayer::kTouchPressed},
      {EventType::DRAG_EXIT, false, false, CCBLayer::kTouchLeft},
      {EventType::TOUCH_DOWN, false, false, CCBLayer::kTouchPressed},
      {EventType::TOUCH_UP_OUTSIDE, false, false, CCBLayer::kTouchLeft},
      {EventType::DRAG_INSIDE, false, false, CCBLayer::kTouchLeft},
      {EventType::TOUCH_UP_INSIDE, true, true, CCBLayer::kTouchClicked},  // no lock
      {EventType::TOUCH_DOWN, false, false, CCBLayer::kTouchPressed},
      {EventType::TOUCH_UP_INSIDE, false, true, CCBLayer::kTouchClicked},  // locks
      {EventType::TOUCH_DOWN, false, false, CCBLayer::kTouchClicked},      // refused
      {EventType::TOUCH_UP_INSIDE, false, false, CCBLayer::kTouchClicked},
      {EventType::TOUCH_DOWN, true, false, CCBLayer::kTouchPressed},  // keep-unlocked passes
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const TrackerStep& step = steps[i];
    EXPECT_EQ(layer->getControlTouchStauts(button, step.event, step.keepUnlocked), step.answer);
    EXPECT_EQ(layer->getControlTouchStatus(), step.status);
  }
  show(layer);  // entering clears the lock
  // The release is accepted without a touch down before it, so the lock alone decided the refusals
  // above.
  EXPECT_TRUE(layer->getControlTouchStauts(button, EventType::TOUCH_UP_INSIDE, false));
}

TEST_F(CCBLayerTest, TheCloseCallbackRunsOnceWhenTheLayerIsDestroyed) {
  int first = 0;
  int second = 0;
  ProbeLayer* layer = ProbeLayer::create();
  // This extra reference keeps the layer alive after its removal, which separates leaving the
  // scene from being destroyed.
  engine::RefPtr<ProbeLayer> kept(layer);
  layer->setCloseCallback([&] { ++first; });
  // Replaces the first callback and does not add to it, so first must stay 0.
  layer->setCloseCallback([&] { ++second; });
  show(layer);
  layer->removeFromParent();
  frame();
  EXPECT_EQ(second, 0);  // hidden and removed, but still alive
  // Gives up the last reference; the destruction that follows is what runs the callback.
  kept.reset();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(CCBLayerTest, TheAnimationManagerIsHeldAndFallsBackToTheUserObject) {
  ProbeLayer* layer = ProbeLayer::create();
  EXPECT_EQ(layer->getCCBAnimationManager(), nullptr);
  engine::CCBAnimationManager* fromFile = engine::CCBAnimationManager::create();
  // With no manager set, the getter takes the one stored as the user object. A manager set
  // directly goes before it, as the next checks show.
  layer->setUserObject(fromFile);
  EXPECT_EQ(layer->getCCBAnimationManager(), fromFile);
  engine::CCBAnimationManager* held = engine::CCBAnimationManager::create();
  const unsigned int before = held->getReferenceCount();
  layer->setCCBAnimationManager(held);
  EXPECT_EQ(layer->getCCBAnimationManager(), held);
  EXPECT_EQ(held->getReferenceCount(), before + 1);
  layer->setCCBAnimationManager(nullptr);
  // Setting null must give back exactly the one reference that was taken.
  EXPECT_EQ(held->getReferenceCount(), before);
}

TEST_F(CCBLayerTest, ResetParticlesRestartsTheSystemInItsPlace) {
  engine::Node* parent = show(engine::Node::create());
  engine::Node* before = engine::Node::create();
  engine::Node* after = engine::Node::create();
  auto* particles = engine::ParticleSystemQuad::createWithTotalParticles(30);
  // The siblings share z-order 3 with the particles, so the system is not alone at its level when
  // it is restarted.
  parent->addChild(before, 3);
  parent->addChild(particles, 3);
  parent->addChild(after, 3);
  frame();
  const int starts = particles->getStartCount();
  CCBLayer::resetParticles(particles);
  EXPECT_EQ(particles->getParent(), parent);
  EXPECT_EQ(particles->getLocalZOrder(), 3);
  EXPECT_EQ(particles->getTotalParticles(), 30);
  EXPECT_EQ(particles->getStartCount(), starts + 1);
  // Just the parent's reference is left, so the restart neither keeps an extra one nor gives one
  // too many back.
  EXPECT_EQ(particles->getReferenceCount(), 1u);
  // Null is accepted, and the call has to return without touching anything.
  CCBLayer::resetParticles(nullptr);
}

TEST_F(CCBLayerTest, AFullScreenLeavingTheSceneFreesThePushedButtonFlag) {
  engine::ControlButton* held = show(engine::ControlButton::create("held", "", 20));
  held->setPreferredSize(engine::Size(100, 50));
  // The button is centred on the point touched below, so the touch presses it and takes the flag.
  held->setPosition(400, 240);
  ProbeLayer* small = show(ProbeLayer::create());
  small->setContentSize(engine::Size(100, 100));
  ProbeLayer* full = show(ProbeLayer::create());
  director->getEventDispatcher()->dispatchTouchBegan(1, engine::Vec2(400, 240));
  ASSERT_FALSE(engine::ControlButton::isPushDownReady());
  // A layer of 100 x 100 does not count as a full screen, so the flag stays taken when it leaves.
  small->removeFromParent();
  EXPECT_FALSE(engine::ControlButton::isPushDownReady());
  // The touch has never ended, so it is the full-size layer leaving that frees the flag; otherwise
  // other buttons would stay blocked.
  full->removeFromParent();
  EXPECT_TRUE(engine::ControlButton::isPushDownReady());
}

}  // namespace
