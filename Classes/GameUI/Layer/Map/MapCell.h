// One chapter of the world map's vertical chapter list, read from "MapCell.ccbi" (root class
// "MapCell"): the chapter's picture ("checkPointSprite", "ui/Map/Map_CheckPoint_<chapter>.png"),
// its name ("checkPointLabel", the dictionary text "CROSSNAME<chapter>"), the lock of a closed
// chapter ("lockNode") and the button over the whole cell ("clickButton", selector "onClick"),
// which reports the chapter to the owner's callback with stage 0. The cell decides nothing about
// progress: the map says whether it is open (`setClickEnable`) and selected (`setSelected`).
//
// The button does not swallow touches, so a drag that starts on a cell still scrolls the list;
// tied to the list (`setScrollView`) it takes only touches inside the list's view.
//
// Owned through reference counting (autoreleased by `createInstance`); the list's container
// holds it. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScrollView;
}

class MapCell : public Screen<MapCell> {
 public:
  static constexpr const char* kFileName = "MapCell.ccbi";
  static constexpr const char* kClassName = "MapCell";
  static constexpr const char* kFrame = "ui/Map/Map_Frame_2.png";
  static constexpr const char* kSelectedFrame = "ui/Map/Map_Frame_3.png";

  // Gets the chapter and the stage (always 0: the owner picks the stage).
  using ClickCallback = std::function<void(int chapter, int stage)>;

  CREATE_FUNC(MapCell)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the chapter's picture and name; the stage has no effect.
  void initWithData(int chapter, int stage);
  void setScrollView(engine::ScrollView* view);
  void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
  // Selected: the button is shut and shows the selected frame; otherwise open with the plain one.
  void setSelected(bool selected);
  // Opens or shuts the button; the lock shows exactly while it is shut.
  void setClickEnable(bool enabled);
  int getBcrossId() const { return bcrossId_; }

  void onClick(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  MapCell() = default;

 private:
  engine::RefPtr<engine::Sprite> checkPointSprite_;
  engine::RefPtr<engine::Label> checkPointLabel_;
  engine::RefPtr<engine::ControlButton> clickButton_;
  engine::RefPtr<engine::Node> lockNode_;
  int bcrossId_ = 1;
  ClickCallback clickCallback_;
};
