// An icon-and-amount cell read from "ItemCell" (root class "ItemCell"); screens embed it in
// their files by that class name. `initWithData` shows a picture on the icon sprite
// "itemSprite"; the frame "itemFrameSprite" and the label "amountLabel" show what the file
// draws.
//
// Owned through reference counting; its parent holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class ItemCell : public Screen<ItemCell> {
 public:
  static constexpr const char* kFileName = "ItemCell";
  static constexpr const char* kClassName = "ItemCell";

  CREATE_FUNC(ItemCell)
  static const Members& members();

  // The icon shows the picture of the path; the amount and the flag are not shown.
  void initWithData(const std::string& iconPath, int amount, bool flag);

 protected:
  ItemCell() = default;

 private:
  engine::RefPtr<engine::Sprite> itemFrameSprite_;
  engine::RefPtr<engine::Sprite> itemSprite_;
  engine::RefPtr<engine::Label> amountLabel_;
};
