// The share card of a power rise, read from "SharePowerLayer.ccbi" (root class
// "SharePowerLayer"): two texts ("rakingLabel1", "rakingLabel2", the power before and after),
// shared with "share_power_content" and the second text, 0.2 s after the press.
// A success counts the share and closes the card (`ShareBase`).
//
// Owned as every share card (`ShareBase`). GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Share/ShareBase.h"
#include "engine/ui/Label.h"

class ShareUpPowerLayer : public Screen<ShareUpPowerLayer, ShareBase> {
 public:
  static constexpr const char* kFileName = "SharePowerLayer.ccbi";
  static constexpr const char* kClassName = "SharePowerLayer";

  CREATE_FUNC(ShareUpPowerLayer)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the two texts and the hero figure.
  void initWithData(const std::string& before, const std::string& after);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ShareUpPowerLayer() = default;

  [[nodiscard]] const char* shareTextKey() const override { return "share_power_content"; }
  [[nodiscard]] engine::Label* shareTextLabel() const override { return rakingLabel2_.get(); }
  [[nodiscard]] int location() const override { return 4; }
  [[nodiscard]] float shareDelay() const override { return 0.2f; }

 private:
  engine::RefPtr<engine::Label> rakingLabel1_;
  engine::RefPtr<engine::Label> rakingLabel2_;
};
