// The network wait: a full-screen looping spinner over a touch barrier, shown while the game
// waits for a server reply or a score report. One process-wide instance, reached only through
// `showLoading` and `hideLoading`.
//
// `showLoading` takes the spinner off the screen if it is there and shows it again 0.1 s later
// (a wait that ends sooner never shows); with a time-out above 0 the spinner then removes
// itself after that many seconds and runs the time-out callback. A second `showLoading` while
// a show is pending keeps the pending show and its remaining delay; the later callback and
// time-out win. `hideLoading` cancels a pending show and takes the spinner away (which also
// cancels its time-out).
//
// Screen file "xunhuanLayer" (root class "XunhuanLayer"): members " tipsNode" (with the
// leading blank), "dataNode" (nodes), "loading1Sprite", "loadingSprite" (sprites), "wenzikuang"
// (label); the looping timeline "onTLIn" runs each time the spinner enters a scene. The dialog
// is never given the one-time fit; its children with tags 1 and 2 get the big-screen factors.
//
// Ownership: the instance is made on the first show and held for the life of the process; a
// scene holds it while it is shown. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class LoadingNetDialog : public Screen<LoadingNetDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "xunhuanLayer";
  static constexpr const char* kClassName = "XunhuanLayer";
  // The overlay name it is added under, and the delay of the show.
  static constexpr const char* kOverlayName = "LoadingNetDialog";
  static constexpr float kShowDelay = 0.1f;
  static constexpr const char* kLoopTimeline = "onTLIn";

  using TimeoutCallback = std::function<void(float elapsed)>;

  CREATE_FUNC(LoadingNetDialog)
  static const Members& members();

  // Shows the spinner 0.1 s from now (see above); answers the instance. Without a running
  // scene nothing is done and the instance (null before the first show) is answered.
  static LoadingNetDialog* showLoading(float timeoutSeconds, TimeoutCallback callback);
  // Cancels a pending show and takes the spinner away; nothing before the first show.
  static void hideLoading();
  // The instance, null before the first show.
  [[nodiscard]] static LoadingNetDialog* getInstance();
  // Whether a show is pending.
  [[nodiscard]] static bool isShowPending();

  // The deferred show: onto the running scene, then the time-out when there is one.
  void addLayer(float elapsed);
  // The time-out: the callback, then the spinner goes away.
  void endExit(float elapsed);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  LoadingNetDialog() = default;

 private:
  static LoadingNetDialog*& instance();

  engine::RefPtr<engine::Node> tipsNode_;
  engine::RefPtr<engine::Sprite> loading1Sprite_;
  engine::RefPtr<engine::Sprite> loadingSprite_;
  engine::RefPtr<engine::Node> dataNode_;
  engine::RefPtr<engine::Label> wenzikuang_;
  TimeoutCallback timeoutCallback_;
  float timeout_ = 0.0f;
};
