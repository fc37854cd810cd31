// The scrolling news banner's keeper: it holds the banner view and carries it from scene to
// scene.
//
// At every scene switch `resetMessageLayer` takes the banner view off the scene being left and,
// while the view still has a line to show, adds it 0.1 s later to the scene then running (as
// "WorldMessageLayer" at the origin, through SceneManager's overlay order), so the line scrolls
// on there.
//
// The manager is itself an engine node so that it can own timers; it is entered at creation
// and so runs without lying in a scene. Singleton made on first use, never destroyed; it
// retains the banner view while it holds it. GL thread only.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class WorldMessageManager : public engine::Node {
 public:
  static constexpr float kContinueDelay = 0.1f;
  static constexpr const char* kLayerName = "WorldMessageLayer";

  [[nodiscard]] static WorldMessageManager* getInstance();

  // Takes the banner view off its parent, then `continueAction`.
  void resetMessageLayer();
  // While the view still has a line to show, adds it to the running scene 0.1 s later.
  void continueAction();
  // True when there is no banner view (the view is let go once its lines are done).
  [[nodiscard]] bool isMessageOver() const { return messageLayer_ == nullptr; }
  // Stops the banner: the view leaves its parent and is let go.
  void closeWorldMessage();

  // Holds the banner view (retained; the one held before is let go); null lets go.
  void setMessageLayer(engine::Node* layer);
  [[nodiscard]] engine::Node* getMessageLayer() const { return messageLayer_.get(); }

 private:
  WorldMessageManager() = default;
  void showLayerOnRunningScene();

  engine::RefPtr<engine::Node> messageLayer_;
};
