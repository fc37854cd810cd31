// The share card of an arena rank change, read from "SharePKLayer.ccbi" (root class
// "SharePKLayer"): the player's name ("nameLabel") and the old and new ranks ("rakingLabel1",
// "rakingLabel2"), shared with "share_stage_content" and the name.
// A success counts the share and closes the card (`ShareBase`).
//
// Owned as every share card (`ShareBase`). GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Share/ShareBase.h"
#include "engine/ui/Label.h"

class SharePVPLayer : public Screen<SharePVPLayer, ShareBase> {
 public:
  static constexpr const char* kFileName = "SharePKLayer.ccbi";
  static constexpr const char* kClassName = "SharePKLayer";

  CREATE_FUNC(SharePVPLayer)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the name, the two ranks and the hero figure.
  void initWithData(const std::string& name, int oldRank, int newRank);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  SharePVPLayer() = default;

  [[nodiscard]] const char* shareTextKey() const override { return "share_stage_content"; }
  [[nodiscard]] engine::Label* shareTextLabel() const override { return nameLabel_.get(); }
  [[nodiscard]] int location() const override { return 1; }

 private:
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> rakingLabel1_;
  engine::RefPtr<engine::Label> rakingLabel2_;
};
