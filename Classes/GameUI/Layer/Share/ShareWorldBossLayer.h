// The share card of a world-boss place, read from "ShareWorldBossLayer.ccbi" (root class
// "ShareWorldBossLayer"): the player's place ("rankingLabel", `WorldBossDao::getMyRank`), filled
// with the hero figure as soon as the file is read, shared with "SHARETYPEWORLDBOSS".
// A success counts the share and closes the card (`ShareBase`).
//
// Owned as every share card (`ShareBase`). GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Share/ShareBase.h"
#include "engine/ui/Label.h"

class ShareWorldBossLayer : public Screen<ShareWorldBossLayer, ShareBase> {
 public:
  static constexpr const char* kFileName = "ShareWorldBossLayer.ccbi";
  static constexpr const char* kClassName = "ShareWorldBossLayer";

  CREATE_FUNC(ShareWorldBossLayer)
  static const Members& members();
  static const Selectors& selectors();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ShareWorldBossLayer() = default;

  [[nodiscard]] const char* shareTextKey() const override { return "SHARETYPEWORLDBOSS"; }
  [[nodiscard]] engine::Label* shareTextLabel() const override { return rankingLabel_.get(); }
  // A failed share only lets the player try again.
  void onShareFailure() override { setClickGuarded(false); }

 private:
  engine::RefPtr<engine::Label> rankingLabel_;
};
