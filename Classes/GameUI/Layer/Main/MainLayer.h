// The lobby, the hub screen every other screen is reached from, read from "HomePageLayer.ccbi"
// (root class "HomePageLayer"). It shows the player's name, gold, diamonds and VIP level, and
// one button per area, each with a red dot (its tag-1 child) when something there waits for
// the player and a lock (its tag-2 child) while the area is not open yet; and the flag that its
// first entry opens one dialog by itself.
//
// Bound members: "upNode", "middleNode", "downNode", "vipNode" (nodes); "moneyLabel",
// "diamondsLabel", "nameLabel" (labels); the area buttons "weaponControl", "heroControl",
// "treasureControl", "taskControl", "achievementControl", "activityControl", "vipControl",
// "battleControl", "endlessControl", "mailControl", "rankControl", "roleControl",
// "settingControl", "plotControl", "mallControl". A member the file leaves out is skipped.
// Handlers: "onBattle" (the arena button: while the arena is locked it shows the toast
// "not_open4").
//
// Each entry takes the network time and runs the day's checks before the locks and red dots
// are drawn. The labels follow "update_diamond_gold", "update_vip_level" and "update_name" while
// the lobby lives; the red dots follow "check_tips" and the locks "check_function" while it is
// shown.
//
// Owned through reference counting (autoreleased by `create` and `createInstance`; its scene
// retains it). GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"

class MainLayer : public Screen<MainLayer> {
 public:
  static constexpr const char* kFileName = "HomePageLayer.ccbi";
  static constexpr const char* kClassName = "HomePageLayer";
  static constexpr const char* kName = "MainLayer";
  // The child of an area button that is its red dot, and the one that is its lock.
  static constexpr int kTipsTag = 1;
  static constexpr int kLockTag = 2;

  CREATE_FUNC(MainLayer)
  static const Members& members();
  static const Selectors& selectors();
  ~MainLayer() override;

  // The screen layer's set-up; the lobby is named after its class.
  [[nodiscard]] bool init() override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  [[nodiscard]] virtual bool getIsShowGift() const { return isShowGift_; }
  virtual void setIsShowGift(bool show) { isShowGift_ = show; }

  // Gold and diamonds as "%d" from the player service.
  void updateGoldAndDiamond();
  // The VIP level in the VIP digits.
  void updateVipLevel();
  // The save text "myName".
  void updateMyName();
  // The locks of the areas opened by play: skins, treasure, endless, PVP.
  void checkFunction();
  // The red dots of the areas where something waits for the player.
  void checkTips();

  void onBattle(engine::Ref* sender, engine::Control::EventType event);

 protected:
  MainLayer() = default;

 private:
  // Runs the lobby's data refresh of each entry: power, labels.
  void initWithData();
  // The daily checks of each entry: the network time, the day's tasks, the online time of the
  // returning-player tasks and, once a day, the reset of the activity counters.
  void timeComparison();
  // The VIP digits label from the picture of the resource key "VIP_NUM_FILE".
  void addVipLabel();
  void observeWhileAlive();
  void observeWhileShown();
  void stopObservingWhileShown();

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Node> vipNode_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::ControlButton> weaponControl_;
  engine::RefPtr<engine::ControlButton> heroControl_;
  engine::RefPtr<engine::ControlButton> treasureControl_;
  engine::RefPtr<engine::ControlButton> taskControl_;
  engine::RefPtr<engine::ControlButton> achievementControl_;
  engine::RefPtr<engine::ControlButton> activityControl_;
  engine::RefPtr<engine::ControlButton> vipControl_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::ControlButton> endlessControl_;
  engine::RefPtr<engine::ControlButton> mailControl_;
  engine::RefPtr<engine::ControlButton> rankControl_;
  engine::RefPtr<engine::ControlButton> roleControl_;
  engine::RefPtr<engine::ControlButton> settingControl_;
  engine::RefPtr<engine::ControlButton> plotControl_;
  engine::RefPtr<engine::ControlButton> mallControl_;
  engine::RefPtr<engine::LabelAtlas> vipLabel_;
  bool isShowGift_ = false;
};
