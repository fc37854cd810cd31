// One row of the endless ranking, read from "EndlessCell" (root class "EndlessCell").
//
// Loaded, it puts two place labels into "rankNode" (the big digits of places 1 to 3 and the
// small ones of the others) and, unless the build is one without VIP ("code_type" 3 or 6), a
// VIP label into "vipNode". `initWithData` shows a leaderboard row: its place, VIP level, name
// and endless score, the player's own row (id 1) in cyan under the save's "myName"; without a
// row the cell plays "TLNull" and shows "..." (the gap of the ranking).
//
// Owned through reference counting; the table row holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"

class Rank;

class EndlessCell : public Screen<EndlessCell> {
 public:
  static constexpr const char* kFileName = "EndlessCell";
  static constexpr const char* kClassName = "EndlessCell";
  static constexpr const char* kNormalTimeline = "TLNormal";
  static constexpr const char* kEmptyTimeline = "TLNull";
  // The places shown with the big digits.
  static constexpr int kBigPlaces = 3;

  CREATE_FUNC(EndlessCell)
  static const Members& members();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  // Shows the row, or the empty row for null.
  void initWithData(const Rank* row);

  // What the labels show, for the screens' checks.
  [[nodiscard]] engine::LabelAtlas* getBigPlaceLabel() const { return bigPlaceLabel_.get(); }
  [[nodiscard]] engine::LabelAtlas* getSmallPlaceLabel() const { return smallPlaceLabel_.get(); }
  [[nodiscard]] engine::LabelAtlas* getVipLabel() const { return vipLabel_.get(); }

 protected:
  EndlessCell() = default;

 private:
  void playTimeline(const char* name);
  void showPlace(int place);
  void showVip(int level);

  engine::RefPtr<engine::Node> rankNode_;
  engine::RefPtr<engine::Node> vipNode_;
  engine::RefPtr<engine::Sprite> heroSprite_;
  engine::RefPtr<engine::Sprite> vipSprite_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> scoreLabel_;
  engine::RefPtr<engine::LabelAtlas> bigPlaceLabel_;
  engine::RefPtr<engine::LabelAtlas> smallPlaceLabel_;
  engine::RefPtr<engine::LabelAtlas> vipLabel_;
};
