// One chapter page of the alternative story map, read from "Map_2Layer" (root class
// "Map_2Layer"): the chapter picture "mapSprite", the five stage icons (`StageIcon`, the
// children tagged 1 to 5, class "Map_3Layer"), a light that sweeps across the page and the
// chapter gift button "giftControl".
//
// The page shows a chapter (1 to 10) in a difficulty (1 normal, 2 hell); its chapter key is the
// chapter, plus 2000 in hell difficulty (`getMapBrossId`). The first `openCount` icons are open.
// The gift button is hidden when the property "show_share" is 0; otherwise it shows, and takes
// taps only once the chapter's fifth stage has stars and its gift has not been taken. A tap
// (click-guarded) opens the chapter's gift dialog through `GiftShareOpener`; the guard clears
// and the button is refreshed when that dialog closes.
//
// Entering a scene starts the light and the timeline "tlChapter_<chapter>" and sizes the page's
// children (but its first one, the backdrop, and the light) for small screens against the
// scale of the root node given with `setRootNode`. The root node is not held: it is the node
// that holds the page and must outlive the page's time on a scene.
//
// Owned through reference counting (autoreleased by `createInstance`). GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Map/StageIcon.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"

class MapBackground : public Screen<MapBackground> {
 public:
  static constexpr const char* kFileName = "Map_2Layer";
  static constexpr const char* kClassName = "Map_2Layer";
  static constexpr int kStageCount = 5;
  static constexpr int kNormalMode = 1;
  static constexpr int kHellMode = 2;
  static constexpr const char* kLightName = "light";
  // The light's rest and end positions on the page and its size.
  static constexpr float kLightStartX = -210.0f;
  static constexpr float kLightEndX = 1000.0f;
  static constexpr float kLightY = 285.0f;
  static constexpr float kLightWidth = 198.0f;
  static constexpr float kLightHeight = 570.0f;

  // Opens the gift dialog of a chapter key; `closed` must run when that dialog closes.
  using GiftShareOpener = std::function<void(int chapterKey, std::function<void()> closed)>;

  CREATE_FUNC(MapBackground)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // A page read from its file and shown with `initWithIndex`, sized against `rootNode`; null
  // (logged) when the file cannot be read.
  [[nodiscard]] static MapBackground* createInstance(int chapter, int openCount, int mode,
                                                     StageIcon::ClickCallback callback,
                                                     engine::Node* rootNode);

  // Shows the chapter in the difficulty with its first `openCount` stages open; the icons call
  // `callback` when tapped.
  void initWithIndex(int chapter, int openCount, int mode, StageIcon::ClickCallback callback);
  // Selects the icon of that stage and deselects the others.
  void setSelectedStage(int stage);
  // Starts or stops the light, plays the chapter's timeline and every icon's own.
  void playAnimation(bool light);
  // The light sweeps the page, again and again.
  void playLight();
  // The light hides at its rest position.
  void stopLight();
  // The light's picture of the difficulty; other modes keep it.
  void changeLight(int mode);
  // The chapter key: the chapter, plus 2000 in hell difficulty.
  [[nodiscard]] int getMapBrossId() const;
  // Shows, hides, enables or disables the gift button (see above).
  void setShareButton();
  void setRootNode(engine::Node* rootNode) { rootNode_ = rootNode; }

  [[nodiscard]] int getBcrossId() const { return bcrossId_; }
  [[nodiscard]] int getCrossMode() const { return crossMode_; }
  [[nodiscard]] engine::Scale9Sprite* getLight() const { return light_.get(); }
  [[nodiscard]] StageIcon* getStageIcon(int stage) const;

  // Replaces the gift dialog's opener (null restores the default, which adds the chapter's
  // `GiftShareDialog` to the scene with `closed` as its close callback).
  static void setGiftShareOpener(GiftShareOpener opener);

  void onGift(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  MapBackground() = default;

 private:
  static GiftShareOpener& giftShareOpener();
  // Sizes the children for small screens against the root node's scale.
  void fitChildrenToRoot();

  engine::RefPtr<engine::Sprite> mapSprite_;
  engine::RefPtr<engine::ControlButton> giftControl_;
  engine::RefPtr<engine::Scale9Sprite> light_;
  engine::Node* rootNode_ = nullptr;
  int bcrossId_ = 1;
  int crossMode_ = 0;
};
