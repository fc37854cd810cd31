// The treasure hub, read from "Treasure_1Layer" (root class "TreasureLayer", with the title bar
// "TopCell" and the red-dot cell "TipDialog"), pushed as a scene: a column of three tab buttons
// switches the content area ("nestedNode") between the wingman lottery (tab 1), the roulette
// (tab 2) and the treasure boxes (tab 3). A page is made the first time its tab opens and then
// kept, by name, for the life of the hub; only the current page is a child of "nestedNode", and
// taking a page out cleans up its timers and actions (it restarts them when it enters again).
// While the roulette spins (`TreasureDrawLayer::getIsRunning`) the tabs and back button wait.
//
// Each tab button holds its red dot (tag 1: a free wingman draw, a roulette chest to take, a box
// to start or receive) and its lock sign (tag 2: "isWingmanOpen" 0 for the first two tabs,
// "isBoxOpen" 0 for the boxes). The locks of the first two tabs only show; the boxes tab, locked,
// answers the "not_open8" text and stays. The click guard is set when the file has loaded and
// let go 0.1 s after the opening timeline "TL_1" ends, or at once (logged) when the file has no
// such timeline. The back button waits while the guard is set, and on the boxes tab while the
// box page holds its own guard (a box action under way).
//
// Observes "check_tips" while in the scene. Bound members: "upNode", "nestedNode", "leftNode",
// "bjScale9", "treasureControl", "drawControl", "boxsControl", "topCCB".
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it, and
// it holds one reference to each page it has made. GL thread only.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"

class TreasureLayer : public Screen<TreasureLayer>, public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Treasure_1Layer";
  static constexpr const char* kClassName = "TreasureLayer";
  static constexpr const char* kOpeningTimeline = "TL_1";
  // Tabs (`EM_TREASURE_LAYER_TYPE`).
  static constexpr int kWingmanTab = 1;
  static constexpr int kRouletteTab = 2;
  static constexpr int kBoxTab = 3;
  // The page's tag in "nestedNode"; a tab button's red dot and lock sign.
  static constexpr int kPageTag = 1;
  static constexpr int kRedDotTag = 1;
  static constexpr int kLockTag = 2;

  CREATE_FUNC(TreasureLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()},
            {TipsPoint::kClassName, CCBLayerLoader<TipsPoint>::loader()},
            ownLoader()};
  }

  // The hub read from its file on the tab; null (logged) when the file cannot be read. A tab
  // other than 1 to 3 leaves the content area empty.
  [[nodiscard]] static TreasureLayer* createInstance(int tab);

  // Switches to the tab and answers its page (null for a tab other than 1 to 3).
  engine::Node* initWithType(int tab);
  // Disables the current tab's button (its selected look) and enables the others.
  void setPageButton();
  void checkTips();
  void checkFunction();
  void backCallback();

  void onTreasure(engine::Ref* sender, engine::Control::EventType event);
  void onDraw(engine::Ref* sender, engine::Control::EventType event);
  void onBoxs(engine::Ref* sender, engine::Control::EventType event);

  int getTab() const { return tab_; }
  // The page made for the tab, null while the tab has not been opened.
  [[nodiscard]] engine::Node* findPage(int tab) const;

  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  TreasureLayer() = default;

 private:
  // The page of the tab, made and kept on first use; null for an unknown tab or a page that
  // could not be made (logged).
  engine::Node* pageFor(int tab);
  // A tab's press: nothing while the guard is set; otherwise the click sound and the tab.
  void pressTab(int tab);
  // Whether the box page holds its guard (a box action under way).
  [[nodiscard]] bool boxActionUnderWay() const;
  void runOpening();
  static void showMark(engine::ControlButton* button, int tag, bool shown);

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> nestedNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> bjScale9_;
  engine::RefPtr<engine::ControlButton> treasureControl_;
  engine::RefPtr<engine::ControlButton> drawControl_;
  engine::RefPtr<engine::ControlButton> boxsControl_;
  engine::RefPtr<TopCell> topCCB_;

  std::map<std::string, engine::RefPtr<engine::Node>> pages_;
  int tab_ = kWingmanTab;
  bool opened_ = false;
};
