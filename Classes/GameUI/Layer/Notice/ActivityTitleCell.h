// The header above a page of the activity centre, read from "ActivityCell.ccbi" (root class
// "ActivityCell"): the notice's title on a nine-patch plate and its description in a coloured
// label (`MultiColorLabel`, its markup) that grows with the text. The cell grows by the same
// amount d as the description (d = the description's height minus its loaded height, negative
// for a short one), and the title, its plate and the description move up by d, so the title
// stays above the description and the cell's top edge (where the centre anchors it) holds the
// title.
//
// Bound members: "titleSprite9" (nine-patch), "titleLabel" (label), "contentLayer" (the
// description's area). Owned through reference counting (autoreleased by `createInstance`);
// the activity centre holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "Util/MultiColorLabel.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

class ActivityTitleCell : public Screen<ActivityTitleCell> {
 public:
  static constexpr const char* kFileName = "ActivityCell.ccbi";
  static constexpr const char* kClassName = "ActivityCell";
  // The plate is this much wider than the title.
  static constexpr float kPlateMargin = 500.0f;

  CREATE_FUNC(ActivityTitleCell)
  static const Members& members();

  // Shows the title and the description of the text keys (an empty description key shows no
  // description) and grows the cell to the description.
  void setContent(const std::string& titleKey, const std::string& descriptionKey);
  [[nodiscard]] MultiColorLabel* getDescription() const { return description_.get(); }
  // The growth of the last `setContent`.
  [[nodiscard]] float getGrowth() const { return growth_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ActivityTitleCell() = default;

 private:
  engine::RefPtr<engine::Scale9Sprite> titleSprite9_;
  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<MultiColorLabel> description_;
  float titleY_ = 0.0f;
  float plateY_ = 0.0f;
  float contentY_ = 0.0f;
  float contentHeight_ = 0.0f;
  float cellHeight_ = 0.0f;
  float growth_ = 0.0f;
};
