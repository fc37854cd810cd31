// The start screen, read from "StartLayer.ccbi" (root class "StartLayer"): the title picture,
// a progress bar that fills while the lobby's data is preloaded, and the first touch after
// loading that opens the lobby.
//
// Title: the armature "shouye" (still until loading ends, then playing its movement 0) under
// "armatureNode", and the logo armature "logo" under "upNode", which plays movement 0 and
// switches to movement 1 once a loop of it completes. A missing armature file leaves its node
// empty (logged).
//
// Loading: once the file is read the bar (a left-to-right bar under "spriteNode") starts at
// 5 % and is animated in steps of 0.3 s to 20, 30, 40, 60, 70, 80, 90 and 100 %; each step's
// preload work runs when the bar reaches the step's lower value: the armature and sprite-frame
// files of the player's guns (by their level's stage) and knives, of every wingman kind, of the
// four character skins, of the lobby and its props and of the festival characters, with the
// data work between (the gun rows, then the knife rows, then one wingman row per kind; the PVP
// ladder's check and the network time; the news banner's keeper). A file the package lacks is
// logged and the step goes on. At 100 % the timeline "tlInto" runs, the title starts moving
// and the touch lock (the click guard) is cleared.
//
// Touch: a swallowing one-by-one touch listener of this layer. While the lock is set a touch
// does nothing; the first touch after loading sets it again and replaces the scene with the
// lobby (`MainLayer`, set to open one dialog by itself on its first entry) through
// SceneManager and starts the scrolling news.
//
// Bound members: "upNode", "middleNode", "armatureNode", "spriteNode", "codeNode". The layer
// also holds the bar (a child of "spriteNode") and `data`, the rows the next step walks.
//
// Owned through reference counting (autoreleased by `create` and `createInstance`; its scene
// retains it). GL thread only.
#pragma once

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ProgressTimer.h"

class FirstBgLayer : public Screen<FirstBgLayer> {
 public:
  static constexpr const char* kFileName = "StartLayer.ccbi";
  static constexpr const char* kClassName = "StartLayer";
  static constexpr const char* kName = "FirstBgLayer";
  static constexpr const char* kAnalyticsPage = analytics_page::kFirstBg;
  static constexpr const char* kTitleTrack = "bj_youxijiemian";
  static constexpr const char* kOpeningEffect = "zy_app";
  static constexpr const char* kBarImage = "ui/zhuye/zhuye_jindutiao_2.png";
  static constexpr const char* kIntoTimeline = "tlInto";
  static constexpr float kStartPercentage = 5.0f;
  static constexpr float kFirstTarget = 20.0f;
  static constexpr float kFullPercentage = 100.0f;
  static constexpr float kStepSeconds = 0.3f;
  static constexpr const char* kTitleArmature = "shouye";
  static constexpr const char* kLogoArmature = "logo";
  // The logo's place: this far below the top of "upNode".
  static constexpr float kLogoBelowTop = 240.0f;

  CREATE_FUNC(FirstBgLayer)
  static const Members& members();
  // Stops the bar's animation, whose end calls back into this layer.
  ~FirstBgLayer() override;

  // The engine layer's set-up; then the touch lock is set, the title track starts looping, the
  // opening effect plays once and the touch listener is registered.
  [[nodiscard]] bool init() override;
  // Reports the page "FirstBgLayerPage" as entered.
  void onEnter() override;
  // Stops every running sound effect and reports the page as left.
  void onExit() override;
  // Builds the screen: the screen fit of the four placed nodes, the codeNode switch, the bar at
  // 5 %, the gun rows, `runAction(20)`, then the interstitial advert preload.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

  // Animates the bar to the percentage in 0.3 s (its running actions stopped first), then
  // `startLoad`.
  void runAction(float percentage);
  // At exactly 100 % finishes loading; otherwise `loadRes`.
  void startLoad();
  // The preload step of the bar's current percentage, then the bar's next animation.
  void loadRes();

  // The logo armature's movement events: a completed loop of movement 0 moves it to movement 1.
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movement);

  // The rows the next preload step walks.
  const ModelArray& getData() const { return data_; }
  void setData(const ModelArray& rows) { data_ = rows; }

  // The bar's percentage; -1 when the screen has no bar.
  float getPercentage() const;
  [[nodiscard]] engine::ProgressTimer* getProgressBar() const { return bar_.get(); }
  [[nodiscard]] engine::Armature* getTitleArmature() const { return title_.get(); }
  [[nodiscard]] engine::Armature* getLogoArmature() const { return logo_.get(); }

 protected:
  FirstBgLayer() = default;

 private:
  // One row of the staged preload: the step runs while the percentage is at most `bound`,
  // then the bar goes on to `next`.
  struct PreloadStep {
    float bound;
    float next;
    void (FirstBgLayer::*work)();  // null when it has no work
  };
  static const PreloadStep kPreloadSteps[];

  void addTouchListener();
  // The first touch after loading: the lock is set again and the lobby replaces the scene.
  void openLobby();
  void buildProgressBar();
  void addTitleArmatures();
  void finishLoading();
  // The preload steps, in bar order.
  void loadGuns();
  void loadKnives();
  void loadWingmen();
  void loadSkins();
  void loadLobby();
  void loadFestivalRoles();

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> armatureNode_;
  engine::RefPtr<engine::Node> spriteNode_;
  engine::RefPtr<engine::Node> codeNode_;
  engine::RefPtr<engine::ProgressTimer> bar_;
  engine::RefPtr<engine::Armature> title_;
  engine::RefPtr<engine::Armature> logo_;
  ModelArray data_;
};
