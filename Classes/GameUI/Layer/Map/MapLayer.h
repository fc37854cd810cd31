// The world map and the battle preparation panel on one screen. Its mode says what it shows:
// the stage list (on entry, or back from the panel), the panel of a story stage, or the panel
// of a PVP fight, an endless run or one of the two VIP bosses, whose start loads a fixed stage.
//
// Openers make it with `createInstance`, set the mode (and for the VIP bosses their diamond
// price) with `setMode` before it enters a scene, and push or replace a scene with it.
// `setIsReturnToMain` makes its back button return to the lobby instead of popping.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

// The screen's modes, each shown by its own timeline (`playTimeLine`).
enum EM_MAPLAYER_TIMELINE {
  EM_MAPLAYER_TIMELINE_MAP = 0,
  EM_MAPLAYER_TIMELINE_READY = 1,
  EM_MAPLAYER_TIMELINE_MAP_BACK = 2,
  EM_MAPLAYER_TIMELINE_PVP = 3,
  EM_MAPLAYER_TIMELINE_ENDLESS = 4,
  EM_MAPLAYER_TIMELINE_VIP_BOSS = 5,
  EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS = 6,
};

class MapLayer : public UnbuiltPage {
 public:
  CREATE_FUNC(MapLayer)
  [[nodiscard]] static MapLayer* createInstance();

  // Stores the mode; for the two VIP bosses `value` is the diamond price of the start.
  void setMode(EM_MAPLAYER_TIMELINE mode, int value = 0);
  [[nodiscard]] EM_MAPLAYER_TIMELINE getMode() const { return mode_; }
  [[nodiscard]] int getCostDiamond() const { return costDiamond_; }
  // Fills the five stage cells of a chapter key (chapter, or chapter + 2000 in hell difficulty)
  // and selects the stage, handing its records to the battle controller.
  void setStageInfo(int chapterKey, int stage);
  // True: the back button returns to the lobby (modes other than PVP).
  void setIsReturnToMain(bool returnToMain) { isReturnToMain_ = returnToMain; }
  [[nodiscard]] bool getIsReturnToMain() const { return isReturnToMain_; }
  // Shows the current mode.
  void playTimeLine();

 protected:
  MapLayer() = default;

 private:
  EM_MAPLAYER_TIMELINE mode_ = EM_MAPLAYER_TIMELINE_MAP;
  int costDiamond_ = 0;
  bool isReturnToMain_ = false;
};
