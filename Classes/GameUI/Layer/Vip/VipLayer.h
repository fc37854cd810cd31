// The VIP screen, read from "VipLayer" (root class "VipLayer", with the title bar "TopCell"),
// pushed as a scene: the player's VIP level and the progress toward the next one, one page per
// VIP level 1 to 8 with its description (a paged view in "contentLayer") and its four rewards
// (a second paged view in "rewardLayer" that follows the first), the receive button of the page's
// one-time reward, and the VIP boss (normal or inferno), free a number of times a day and then
// for diamonds, whose challenge opens the world map in the boss's mode.
//
// Rewards: a level's reward is taken once, when the player's level reaches it; its mark
// "vip%dget" and its grants are written in one transaction, so a mark the save refuses grants
// nothing and leaves the button live. A level without a `VipInfo` row shows an empty page and
// a grey button. The progress bar is full when the next level needs nothing and stays within
// 0 to 100 %.
//
// The challenge checks the price (the shortage message, then the mall's diamond page unless
// "code_type" is 3 or 6) and hands it to the map (`MapLayer::setMode` 5 or 6), which takes it
// when the battle starts; nothing is taken here, and the click guard keeps a second tap from
// pushing a second map. After a VIP-boss battle the screen comes back with the return flag set,
// so that its back button returns to the lobby.
//
// Observes "update_vip_level" while in the scene. Bound members: "upNode", "leftNode",
// "rightNode", "vip_1Node", "vip_2Node", "bossNode", "conditionLabel", "frequencyLabel",
// "stripNode", "patternSprite", "backgroundSprite", "InfernalSprite", "contentLayer",
// "rewardLayer", "receiveControl", "battleControl", "switchControl", "vipupControl", "topCCB".
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. The
// paged views are its children's children and call back into it only while it lives. GL thread
// only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "Util/CCPageControl.h"
#include "Util/CCPageControlCallback.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class VipInfo;

class VipLayer : public Screen<VipLayer>, public CCPageControlCallback {
 public:
  static constexpr const char* kFileName = "VipLayer";
  static constexpr const char* kClassName = "VipLayer";
  static constexpr int kLevels = 8;
  static constexpr int kNormalBoss = 1;
  static constexpr int kInfernoBoss = 2;
  // The battle button's looks.
  static constexpr int kFreeLookTag = 1;
  static constexpr int kPaidLookTag = 2;
  static constexpr int kPriceLabelTag = 2;
  static constexpr float kPageSeconds = 1.0f;
  static constexpr std::size_t kDescriptionLineChars = 34;

  CREATE_FUNC(VipLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()}, ownLoader()};
  }

  // True: the back button returns to the lobby instead of popping the scene.
  virtual bool getIsReturnToMain() const { return returnToMain_; }
  virtual void setIsReturnToMain(bool returnToMain) { returnToMain_ = returnToMain; }

  // Refreshes the progress, the texts, the challenges and the receive button.
  void initWithData();
  // The receive button of the page shown: live only for a reached level not yet taken.
  void checkGetButton();
  // Shows the boss of the boss mode.
  void updateBoss();
  void backCallback();

  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onSwitch(engine::Ref* sender, engine::Control::EventType event);
  void onVipup(engine::Ref* sender, engine::Control::EventType event);

  void onPageClicked(CCPageControl* control, int index, void* userData) override;
  void onPageChanged(CCPageControl* control, int index, void* userData) override;
  void onPagePositionChanged(CCPageControl* control, engine::Node* page, float position,
                             void* userData) override;

  int getPageIndex() const { return pageIndex_; }
  int getBossMode() const { return bossMode_; }
  [[nodiscard]] CCPageControl* getContentPages() const { return contentPages_.get(); }
  [[nodiscard]] CCPageControl* getRewardPages() const { return rewardPages_.get(); }
  // The progress bar's fill in per cent.
  float getProgress() const;
  // The text of the page's digit label.
  std::string getPageNumberText() const;
  // The rich label markup of a level's description: white runs of at most
  // kDescriptionLineChars characters, broken between words.
  static std::string descriptionMarkup(const std::string& text);
  // The fill of the progress bar for an amount charged and the amount the next level needs.
  static float progressPercent(int charged, int needed);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  VipLayer() = default;

 private:
  void createPageControl(int vipLevel);
  void addDescriptionPage(int level);
  void addRewardPage(int level);
  void showPage(int index);
  void showBattleButton(int challengesLeft);
  // Grants the level's rewards with its mark; false (logged) when the save refused them.
  [[nodiscard]] bool takeReward(const VipInfo& info, int level);

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Node> vip1Node_;
  engine::RefPtr<engine::Node> vip2Node_;
  engine::RefPtr<engine::Node> bossNode_;
  engine::RefPtr<engine::Label> conditionLabel_;
  engine::RefPtr<engine::Label> frequencyLabel_;
  engine::RefPtr<engine::Node> stripNode_;
  engine::RefPtr<engine::Sprite> patternSprite_;
  engine::RefPtr<engine::Sprite> backgroundSprite_;
  engine::RefPtr<engine::Sprite> infernalSprite_;
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::Node> rewardLayer_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::ControlButton> switchControl_;
  engine::RefPtr<engine::ControlButton> vipupControl_;
  engine::RefPtr<TopCell> topCCB_;

  engine::RefPtr<CCPageControl> contentPages_;
  engine::RefPtr<CCPageControl> rewardPages_;
  engine::RefPtr<engine::ProgressTimer> progress_;
  engine::RefPtr<engine::LabelAtlas> levelNumber_;
  engine::RefPtr<engine::LabelAtlas> pageNumber_;
  int pageIndex_ = 0;
  int bossMode_ = kNormalBoss;
  bool returnToMain_ = false;
};
