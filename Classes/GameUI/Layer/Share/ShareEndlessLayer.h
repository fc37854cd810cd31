// The share card of an endless-mode score, read from "ShareEndlessLayer.ccbi" (root class
// "ShareEenlessLayer"): the score's text in "scoreLabel", shared with "share_power_content".
// A success counts the share and closes the card (`ShareBase`).
//
// Owned as every share card (`ShareBase`). GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Share/ShareBase.h"
#include "engine/ui/Label.h"

class ShareEndlessLayer : public Screen<ShareEndlessLayer, ShareBase> {
 public:
  static constexpr const char* kFileName = "ShareEndlessLayer.ccbi";
  static constexpr const char* kClassName = "ShareEenlessLayer";

  CREATE_FUNC(ShareEndlessLayer)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the score's text and the hero figure.
  void initWithData(const std::string& score);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ShareEndlessLayer() = default;

  [[nodiscard]] const char* shareTextKey() const override { return "share_power_content"; }
  [[nodiscard]] engine::Label* shareTextLabel() const override { return scoreLabel_.get(); }
  [[nodiscard]] int location() const override { return 3; }

 private:
  engine::RefPtr<engine::Label> scoreLabel_;
};
