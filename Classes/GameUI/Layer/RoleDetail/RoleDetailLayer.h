// The player's profile, read from "RoleDetailLayer" (root class "RoleDetailLayer", with the
// title bar "TopCell"), pushed as a scene over the lobby: the nickname, the VIP level, the
// fighting power, the story's furthest stage ("<chapter name>-<stage>") and its share of
// stages with full stars, the endless count and score of the player's leaderboard row, the PVP
// place and the best winning streak ("max_last_win"). Everything but the name and the VIP
// level is read once, at set-up.
//
// "onChange" opens the text-entry dialog to rename; the new name shows at once through
// "update_name". "update_vip_level" redraws the VIP digits (there are none with "code_type" 3
// or 6). Both are observed while the screen is in the running scene. The title bar's back
// pops the screen once.
//
// Bound members: "bjSprite", "upNode", "middleNode", "nameLabel", "powerLabel", "vipNode",
// "plotNode", "endlessNode", "pvpNode" (each of the last three with the labels tagged 1 and 2),
// "nationSprite", "topCCB".
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it.
// GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"

class RoleDetailLayer : public Screen<RoleDetailLayer> {
 public:
  static constexpr const char* kFileName = "RoleDetailLayer";
  static constexpr const char* kClassName = "RoleDetailLayer";
  // The tags of the two value labels of "plotNode", "endlessNode" and "pvpNode".
  static constexpr int kFirstValueTag = 1;
  static constexpr int kSecondValueTag = 2;

  CREATE_FUNC(RoleDetailLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()}, ownLoader()};
  }

  // The story progress as shown: "<chapter name>-<stage>" and "<share>%".
  [[nodiscard]] static std::string furthestStageText();
  [[nodiscard]] static std::string fullStarShareText();

  // Fills every value (see the top of the file).
  void initWithData();
  void updateVipLevel();
  void updateMyName();
  void backCallback();
  [[nodiscard]] engine::LabelAtlas* getVipDigits() const { return vipDigits_.get(); }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  void onChange(engine::Ref* sender, engine::Control::EventType event);

 protected:
  RoleDetailLayer() = default;

 private:
  engine::RefPtr<engine::Sprite> bjSprite_;
  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> powerLabel_;
  engine::RefPtr<engine::Node> vipNode_;
  engine::RefPtr<engine::Node> plotNode_;
  engine::RefPtr<engine::Node> endlessNode_;
  engine::RefPtr<engine::Node> pvpNode_;
  engine::RefPtr<engine::Sprite> nationSprite_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::LabelAtlas> vipDigits_;
};
