// The loading screen that covers the wait between a menu and the first frame of a battle, read
// from "LoadingLayer.ccbi" (root class "LoadingLayer"). The battle controller shows it when a
// battle starts and replaces it with the battle scene once the battle has loaded.
//
// Once the file is read: the background "bjScale9" gets the big-screen factors and the bottom
// panel "downNode" the small-screen factors; a left-to-right bar over "ui/zhuye/
// zhuye_jindutiao_2.png" is put under "spriteNode" at 0 % and fills to 100 % in 0.3 s, however
// long the loading takes. The label "wenzikuang" shows one tip, a `TipsInfo` row drawn with the
// game's random source, in the player's language (no row: the label stays as the file has it).
//
// The save database comes first: when a migration of it is still pending the screen shows the
// dictionary text "LOADING_DATABASE" instead of a tip and, 0.4 s later (`startLoad`), abandons
// the battle being loaded, runs the migration and starts the game again at the logo screen.
// That step is kept by the scheduler, not by the screen, so it runs even when the loading has
// already replaced the screen: no battle starts on a save that is not migrated.
//
// Owned through reference counting (autoreleased by `create` and `createInstance`; its scene
// retains it). GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"

class LoadingLayer : public Screen<LoadingLayer> {
 public:
  static constexpr const char* kFileName = "LoadingLayer";
  static constexpr const char* kClassName = "LoadingLayer";
  static constexpr const char* kBarImage = "ui/zhuye/zhuye_jindutiao_2.png";
  static constexpr float kFillSeconds = 0.3f;
  static constexpr float kMigrationDelay = 0.4f;
  // The dictionary key of the text shown while the save database is migrated.
  static constexpr const char* kMigrationTextKey = "LOADING_DATABASE";

  CREATE_FUNC(LoadingLayer)
  static const Members& members();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  // Only the engine layer's entry and exit: the screen has no controls, so it neither clears the
  // control lock nor sets the push buttons' push-down flag again.
  void onEnter() override { enterAsLayer(); }
  void onExit() override { exitAsLayer(); }

  // Sets the bar (0 to 100); the screen's own fill does not wait for it.
  void setPercentage(float percentage);
  // The bar's percentage; -1 when the screen has no bar.
  float getPercentage() const;

  // The delayed migration step: the battle being loaded is abandoned (`GameService::destroy`,
  // which also commits its queued writes), the save database is migrated and a new logo screen
  // replaces the running scene.
  static void startLoad(float elapsed);

 protected:
  LoadingLayer() = default;

 private:
  void buildProgressBar();
  void showMigrationText();
  void showRandomTip();

  engine::RefPtr<engine::Scale9Sprite> bjScale9_;
  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Node> spriteNode_;
  engine::RefPtr<engine::Label> wenzikuang_;
  engine::RefPtr<engine::ProgressTimer> bar_;
};
