// The director: the frame loop, the scene stack and the process-wide engine services (the
// scheduler, the event dispatcher, the window view).
//
// Frame: `mainLoop(dt)` runs one frame when the frame loop is on (`startAnimation`, the
// default): the scheduler's update with dt (the scheduler applies its time scale and first
// runs the functions queued from other threads), then a pending scene switch, then the drain
// of the autorelease pool. While the loop is stopped (`stopAnimation`) `mainLoop` does nothing
// at all, not even the drain.
//
// Scenes: the stack holds the scenes (bottom = root) and retains them. `runWithScene`,
// `replaceScene`, `pushScene`, `popScene` and `popToRootScene` change the stack at once, but the
// running scene switches only in the next frame, after the scheduler, as engines do: until
// then `getRunningScene` answers the scene that was running before the call (null before the
// first frame after `runWithScene`), and `getTopScene` answers the scene that will run. At the
// switch the old scene exits; it is also cleaned up when it is no longer on the stack (a
// replaced or popped scene), but keeps its scheduled work when it was only covered by a push.
// The new scene then enters. A scene taken off the stack that is not running is cleaned up at
// once. The last scene cannot be popped (nothing would be left to run): such a pop is logged
// and ignored.
//
// Per-frame systems (actions, armatures) register a per-frame update on the scheduler with
// `Scheduler::PRIORITY_SYSTEM`, skip the targets the scheduler reports paused, and add a
// node-cleanup handler here to drop a node's work when the node is cleaned up.
//
// Ownership: a process-wide singleton made on first use and never destroyed; it owns its
// scheduler and event dispatcher and retains the view. Thread: GL thread only (other threads use
// `getScheduler()->performFunctionInGLThread`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class EventDispatcher;
class GLView;
class Node;
class Scene;
class Scheduler;

class Director {
 public:
  enum class Projection { TWO_D, THREE_D };

  static Director* getInstance();

  // Scenes.
  Scene* getRunningScene() const { return runningScene_.get(); }
  Scene* getTopScene() const;
  std::size_t getSceneCount() const { return scenes_.size(); }
  // Starts the first scene; with a scene already on the stack it replaces the top (logged).
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();

  // Frame loop.
  void mainLoop(float dt);
  void stopAnimation() { animationRunning_ = false; }
  void startAnimation() { animationRunning_ = true; }
  bool isAnimationRunning() const { return animationRunning_; }
  // Frames run by `mainLoop` since the start of the process.
  std::uint64_t getTotalFrames() const { return totalFrames_; }
  // Recorded for the host's frame pacing; `mainLoop` takes the time it is given.
  void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
  float getAnimationInterval() const { return animationInterval_; }

  // Services.
  Scheduler* getScheduler() const { return scheduler_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  GLView* getOpenGLView() const { return view_.get(); }
  void setOpenGLView(GLView* view);
  // The design size of the view (the window in design units); zero without a view.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  void setProjection(Projection projection) { projection_ = projection; }
  Projection getProjection() const { return projection_; }

  // Called by Node::cleanup for every node cleaned up.
  void addNodeCleanupHandler(std::function<void(Node*)> handler);
  void runNodeCleanupHandlers(Node* node) const;

 private:
  Director();
  bool isOnStack(const Scene* scene) const;
  void takeTopSceneOff();
  void switchToTopScene();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  RefPtr<GLView> view_;
  std::vector<RefPtr<Scene>> scenes_;
  RefPtr<Scene> runningScene_;
  std::vector<std::function<void(Node*)>> nodeCleanupHandlers_;
  bool animationRunning_ = true;
  bool inFrame_ = false;
  std::uint64_t totalFrames_ = 0;
  float animationInterval_ = 1.0f / 60.0f;
  bool displayStats_ = false;
  Projection projection_ = Projection::THREE_D;
};

}  // namespace engine
