// The world boss rewards, read from "WorldBossRewardDialog.ccbi" (root class
// "WorldBossRewardDialog"): the player's place ("currentRankingLabel") over a row of pages, one
// `WorldBossRewardCell` per reward band (`WorldBossDao::getWorldBossRewardInfoByRank`: the band of
// the player's place first, then every band above it in table order), in a page view of the size
// of "contentLayer". "leftControl" and "rightControl" ("onLeft", "onRight") turn the page over 1 s
// and stop at either end; dragging to another page hides an open goods popup. "onClose" or a tap
// outside "closeNode" closes it. No button acts before the dialog has been shown for 0.1 s.
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it, and it holds its page view. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/WorldBoss/WorldBossRewardCell.h"
#include "Util/CCPageControl.h"
#include "Util/CCPageControlCallback.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class WorldBossRewardDialog : public Screen<WorldBossRewardDialog, DialogLayer>,
                              public CCPageControlCallback {
 public:
  static constexpr const char* kFileName = "WorldBossRewardDialog.ccbi";
  static constexpr const char* kClassName = "WorldBossRewardDialog";
  static constexpr const char* kOverlayName = "WorldBossRewardDialog";
  static constexpr float kTurnSeconds = 1.0f;

  CREATE_FUNC(WorldBossRewardDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  void initWithData();
  void createPageControl();
  [[nodiscard]] CCPageControl* getPageControl() const { return pages_.get(); }
  [[nodiscard]] int getCurrentPage() const { return currentPage_; }
  [[nodiscard]] int getPageCount() const { return pageCount_; }

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);

  void onPageClicked(CCPageControl* control, int index, void* userData) override;
  void onPageChanged(CCPageControl* control, int index, void* userData) override;
  void onPagePositionChanged(CCPageControl* control, engine::Node* page, float position,
                             void* userData) override;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  WorldBossRewardDialog() = default;

 private:
  void turnTo(int page);

  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::ControlButton> leftControl_;
  engine::RefPtr<engine::ControlButton> rightControl_;
  engine::RefPtr<engine::Label> currentRankingLabel_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<CCPageControl> pages_;
  int currentPage_ = 0;
  int pageCount_ = 0;
};
