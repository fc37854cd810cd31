// The lobby, the hub screen every other screen is reached from, read from "HomePageLayer.ccbi"
// (root class "HomePageLayer"). It shows the player's name, gold, diamonds and VIP level, one
// button per area (each with a red dot, its tag-1 child, when something there waits for the
// player and a lock, its tag-2 child, while the area is not open yet), tomorrow's sign-in prize
// and the online-time cell, with the world-boss cell beside it while the boss is announced or
// open; on the first entry after the start screen it opens one dialog by itself.
//
// Click guard: set when the file is loaded, cleared 0.1 s after the entry hook (the end of the
// timeline "TL_1" or "TL_3" that each entry runs). Every button is ignored while it is set; the
// buttons that lead to a screen set it (`kGuardedButtons`): the arena, endless and activity
// buttons clear it 0.1 s later, the sign-in button when its dialog closes, the others on the
// next entry (after the pushed screen pops back). A screen that cannot be made, or a gift offer
// that opens no dialog, clears it at once or lets the area's screen open: the lobby is never
// left inert with nothing shown.
//
// Each new lobby polls the server and flushes the queued writes once, when its file is loaded;
// each entry refreshes its data, asks for mail and restarts its timelines. The labels follow
// "update_diamond_gold", "update_vip_level", "update_name" and tomorrow's prize
// "update_tomrrow" while the lobby lives; the locks ("check_function"), the gift button
// ("update_gift_button"), the red dots ("check_tips"), the mail dot ("check_mail_tips") and the
// online cell ("update_online_cell") while it is shown.
//
// Owned through reference counting (autoreleased by `create` and `createInstance`; its scene
// retains it). GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/Main/OnlineCell.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"

class MainLayer : public Screen<MainLayer>, public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "HomePageLayer.ccbi";
  static constexpr const char* kClassName = "HomePageLayer";
  static constexpr const char* kName = "MainLayer";
  static constexpr const char* kAnalyticsPage = "MainLayerPage";
  // The child of an area button that is its red dot, and the one that is its lock.
  static constexpr int kTipsTag = 1;
  static constexpr int kLockTag = 2;
  // The child of "tomorrowprizeNode" that holds the prize.
  static constexpr int kPrizeTag = 0;
  static constexpr const char* kOnlineCellName = "OnlineCell";
  static constexpr const char* kWorldBossCellName = "WorldBossCell";
  static constexpr const char* kHandName = "GuideDialog";

  CREATE_FUNC(MainLayer)
  static const Members& members();
  static const Selectors& selectors();
  ~MainLayer() override;

  // The screen layer's set-up; the lobby is named after its class and follows its
  // notifications of the lobby's life.
  [[nodiscard]] bool init() override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  // The entry hook, at the end of "TL_1" or "TL_3"; other timelines are ignored.
  void completedAnimationSequenceNamed(const char* name) override;

  [[nodiscard]] virtual bool getIsShowGift() const { return isShowGift_; }
  virtual void setIsShowGift(bool show) { isShowGift_ = show; }
  // The sign-in day index of the prize shown; 0 before the first.
  int getPrizeDay() const { return prizeDay_; }

  // Gold and diamonds as "%d" from the player service.
  void updateGoldAndDiamond();
  // The VIP level in the VIP digits.
  void updateVipLevel();
  // The save text "myName".
  void updateMyName();
  // Tomorrow's prize again, when the sign-in day moved on since it was made.
  void setUpdateTomrrow();
  // The locks of the areas opened by play: skins, treasure, endless, PVP.
  void checkFunction();
  // The gift button's timeline: "TL_2" while gift packs are sold, else "TL_4".
  void checkGiftBtn();
  // The red dots of the areas where something waits for the player.
  void checkTips();
  // The mail button carries no dot.
  void checkMailTips() {}
  // The online-time cell in "onlineNode", made when it has none; left of it the world-boss cell
  // while the boss is announced or open (from half an hour before today's window to the day's
  // end, when its screen can be entered), taken away otherwise. Checked on each entry and on
  // "update_online_cell".
  void checkOnlineAndWorldBossBtn();

  // The buttons, one per selector of the screen file.
  void onPlot(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onEndless(engine::Ref* sender, engine::Control::EventType event);
  void onWeapon(engine::Ref* sender, engine::Control::EventType event);
  void onHero(engine::Ref* sender, engine::Control::EventType event);
  void onTreasure(engine::Ref* sender, engine::Control::EventType event);
  void onActivity(engine::Ref* sender, engine::Control::EventType event);
  void onReward(engine::Ref* sender, engine::Control::EventType event);
  void onGift(engine::Ref* sender, engine::Control::EventType event);
  void onAchievement(engine::Ref* sender, engine::Control::EventType event);
  void onTask(engine::Ref* sender, engine::Control::EventType event);
  void onVip(engine::Ref* sender, engine::Control::EventType event);
  void onRank(engine::Ref* sender, engine::Control::EventType event);
  void onMail(engine::Ref* sender, engine::Control::EventType event);
  void onSetting(engine::Ref* sender, engine::Control::EventType event);
  void onRole(engine::Ref* sender, engine::Control::EventType event);
  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamond(engine::Ref* sender, engine::Control::EventType event);
  void onMall(engine::Ref* sender, engine::Control::EventType event);

 protected:
  MainLayer() = default;

 private:
  // The entry's data refresh: power, labels.
  void initWithData();
  // The daily checks of each entry: the network time, the day's tasks, the online time of the
  // returning-player tasks and, once a day, the reset of the activity counters.
  void timeComparison();
  // Asks the server for mail; its reply is not waited for.
  void checkMail();
  // The first of the later guides whose stage rows hold is started; a running guide takes the
  // pointing hand off the battle button.
  void checkGuide();
  // The pointing hand on the battle button until stage 3-1-1 is reached.
  void updatePlotHand();
  void removePlotHand();
  // The one dialog the first lobby after the start screen opens, once no tutorial runs.
  void autoOpenOneDialog();
  void autoOpenReturnDialog();
  void autoOpenGiftDialog();
  void autoOpenActivityDialog();
  void autoOpenFreeDiamond();
  // Runs the call on the next frame (a zero-length delay on the lobby).
  void nextFrame(std::function<void()> call);

  // Tomorrow's prize: the node of the sign-in day after today's, or null when it has none.
  [[nodiscard]] engine::Node* tomrrowSprite();
  void setTomrrowImage();

  // A timed cell of the kind in "onlineNode" under the name at the offset; false (logged) when
  // it cannot be made.
  [[nodiscard]] bool addTimedCell(EM_ONLINECELL_TYPE type, const char* name,
                                  const engine::Vec2& offset);
  void checkWorldBossCell();

  // The VIP digits label from the picture of the resource key "VIP_NUM_FILE".
  void addVipLabel();
  // The developer's label that opens chapters ("debug_openMap").
  void addOpenMapLabel();
  void observeWhileAlive();
  void observeWhileShown();
  void stopObservingWhileShown();

  // Button helpers. A guarded button: false while the guard is set, else plays the click,
  // sets the guard and answers true. An unguarded one: false while the guard is set, else
  // plays the click and answers true.
  [[nodiscard]] bool beginGuardedClick();
  [[nodiscard]] bool beginPlainClick();
  // Pushes the screen as a scene; without one (logged) clears the guard and answers false.
  bool pushScreen(engine::Layer* screen, const char* name);
  // Adds the dialog to the scene under the name at (0, 0); without one (logged) clears the
  // guard and answers false.
  bool addDialog(engine::Node* dialog, const char* name);
  [[nodiscard]] bool isLocked(const engine::Node* control) const;

  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> rankNode_;
  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> upNode2_;
  engine::RefPtr<engine::Node> vipNode_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::ControlButton> plotControl_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::ControlButton> endlessControl_;
  engine::RefPtr<engine::ControlButton> weaponControl_;
  engine::RefPtr<engine::ControlButton> heroControl_;
  engine::RefPtr<engine::ControlButton> activityControl_;
  engine::RefPtr<engine::ControlButton> achievementControl_;
  engine::RefPtr<engine::ControlButton> treasureControl_;
  engine::RefPtr<engine::ControlButton> taskControl_;
  engine::RefPtr<engine::ControlButton> rankControl_;
  engine::RefPtr<engine::ControlButton> roleControl_;
  engine::RefPtr<engine::ControlButton> vipControl_;
  engine::RefPtr<engine::ControlButton> mallControl_;
  engine::RefPtr<engine::ControlButton> mailControl_;
  engine::RefPtr<engine::ControlButton> settingControl_;
  engine::RefPtr<engine::Node> onlineNode_;
  engine::RefPtr<engine::Node> tomorrowprizeNode_;
  engine::RefPtr<engine::Sprite> todaySprite_;
  engine::RefPtr<engine::LabelAtlas> vipLabel_;
  // The wingman a prize shows, kept while it is shown.
  engine::RefPtr<WingmanBase> prizeWingman_;
  int prizeDay_ = 0;
  bool isShowGift_ = false;
};
