// One of the five stage buttons of the world map's selected chapter, read from
// "MapCheckPointCell.ccbi" (root class "MapCheckPointCell"), or bound as part of the map's own
// file: the stage's name ("nameLabel"), the lock of a closed stage ("lockSprite"), the star
// rating once the stage has stars ("ratingSprite", the resource "skin_quality" of the star
// count) and the stage button ("checkPointControl", selector "onCheckPoint"), which hands the
// stage record to the owner's callback.
//
// A cell without a record (a gap in the stage table) is empty: no name, no rating, the lock
// shown and the button shut; its tap does nothing. The record is not retained: the stage
// records live in the configuration cache for the whole run.
//
// Owned through reference counting; the map holds it. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class CrossInfo;

class MapCheckPointCell : public Screen<MapCheckPointCell> {
 public:
  static constexpr const char* kFileName = "MapCheckPointCell.ccbi";
  static constexpr const char* kClassName = "MapCheckPointCell";
  static constexpr const char* kFrame = "ui/Map/Map_Frame_4.png";
  static constexpr const char* kSelectedFrame = "ui/Map/Map_Frame_5.png";
  static constexpr const char* kSelectedHellFrame = "ui/Map/Map_Frame_6.png";
  // A stage record of this id or more is a hell stage.
  static constexpr int kFirstHellStageId = 2000;

  using ClickCallback = std::function<void(CrossInfo* stage)>;

  CREATE_FUNC(MapCheckPointCell)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the stage of the record: open (with its rating once it has stars) or locked; null
  // empties the cell (see the header comment).
  void initWithData(CrossInfo* record);
  // Selected: the button is shut and shows the selected frame (the hell one for a hell stage);
  // otherwise open with the plain frame.
  void setSelected(bool selected);
  void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
  [[nodiscard]] CrossInfo* getCrossInfo() const { return crossInfo_; }

  void onCheckPoint(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  MapCheckPointCell() = default;

 private:
  void showEmpty();
  void showRating(int stars);

  engine::RefPtr<engine::ControlButton> checkPointControl_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Sprite> lockSprite_;
  engine::RefPtr<engine::Sprite> ratingSprite_;
  CrossInfo* crossInfo_ = nullptr;
  ClickCallback clickCallback_;
};
