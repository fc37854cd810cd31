// One trophy of the achievement grid, read from "Achievement_1Cell" (root class
// "Achievement_1Cell", with the red dot "TipDialog"): the chain's title and description, its
// icon, the trophy level pictures (chains of 3 and 5 steps), a grey cover while no step is
// reached (the glow once one is), and the red dot while a step is claimable. A tap opens the
// chain's `AchievementRewardDialog`; the click guard keeps a second quick tap from opening
// another.
//
// Bound members: "titleLabel", "detailsLabel", "tipCCB", "colorLayer", "trophySprite1" to
// "trophySprite3", "lightSprite", "achievementControl". Selector: "onAchievement". Owned
// through reference counting (autoreleased by `createInstance`); the grid holds it. GL thread
// only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScrollView;
}

class AchievementTypeCell : public Screen<AchievementTypeCell> {
 public:
  static constexpr const char* kFileName = "Achievement_1Cell";
  static constexpr const char* kClassName = "Achievement_1Cell";

  CREATE_FUNC(AchievementTypeCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TipsPoint::kClassName, CCBLayerLoader<TipsPoint>::loader()}, ownLoader()};
  }

  // Draws the cell of one achievement type.
  void initWithData(int type);
  // The button takes only touches inside the view and lets them through to it.
  void setScrollView(engine::ScrollView* view);
  int getAchievementType() const { return achievementType_; }
  [[nodiscard]] bool isRedDotShown() const;

  void onAchievement(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  AchievementTypeCell() = default;

 private:
  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<engine::Node> tipCCB_;
  engine::RefPtr<engine::Node> colorLayer_;
  engine::RefPtr<engine::Node> trophySprite1_;
  engine::RefPtr<engine::Node> trophySprite2_;
  engine::RefPtr<engine::Node> trophySprite3_;
  engine::RefPtr<engine::Node> lightSprite_;
  engine::RefPtr<engine::ControlButton> achievementControl_;
  int achievementType_ = 0;
};
