// The share card of a won stage, read from "ShareVictoryLayer.ccbi" (root class
// "ShareVictoryLayer"): "<chapter name>(<mode name>) <chapter>-<stage>" in "nameLabel" (a hell
// chapter passed as its number + 2000), shared with "share_stage_content".
// A success counts the share and closes the card (`ShareBase`).
//
// Owned as every share card (`ShareBase`). GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Share/ShareBase.h"
#include "engine/ui/Label.h"

class ShareVictoryLayer : public Screen<ShareVictoryLayer, ShareBase> {
 public:
  static constexpr const char* kFileName = "ShareVictoryLayer.ccbi";
  static constexpr const char* kClassName = "ShareVictoryLayer";

  CREATE_FUNC(ShareVictoryLayer)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the stage and the hero figure.
  void initWithData(int chapter, int stage);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ShareVictoryLayer() = default;

  [[nodiscard]] const char* shareTextKey() const override { return "share_stage_content"; }
  [[nodiscard]] engine::Label* shareTextLabel() const override { return nameLabel_.get(); }
  // A failed share only lets the player try again.
  void onShareFailure() override { setClickGuarded(false); }

 private:
  engine::RefPtr<engine::Label> nameLabel_;
};
