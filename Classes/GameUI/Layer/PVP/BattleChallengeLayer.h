// The PVP arena, read from "BattleChallengeLayer" (root class "BattleChallengeLayer",
// embedding "TopCell", five "BattleChallengeCell" candidates and three "Activity_sign_2Dialog"
// reward icons): the player's PVP place, the candidates just above it, the free challenges
// left today or the price of a new set, and the day's reward with its countdown to 9 o'clock.
//
// A candidate's challenge goes through the world map's PVP panel into the battle; "onChange"
// draws a new candidate list (free); "onChallenge" buys a new set of challenges
// (`pvp_challenge_counts::buySet`; too few diamonds opens the mall's diamond page unless
// "code_type" is 3 or 6); "onReceive" claims the day's reward (`pvp_daily_reward::claim`,
// then the goods dialog); "onRecord" opens the fight history, "onRule" the arena's rules. The
// claim button stays disabled and grey while the reward is claimed or the place has no reward
// tier. While claimed, a one-second tick counts down to the next reward; at 0 the daily
// checks run and the reward shows again.
//
// The lobby and other screens push it; the end of a PVP battle replaces the battle's scene by
// a new arena with `setIsReturnToMain(true)`, whose back then returns to the lobby instead of
// popping. Loading runs the daily checks once; each entry clears the click guard and shows the
// place, candidates, counts and reward afresh; "update_vip_level" reads the place again.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it.
// GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/PVP/BattleChallengeCell.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class BattleChallengeLayer : public Screen<BattleChallengeLayer> {
 public:
  static constexpr const char* kFileName = "BattleChallengeLayer";
  static constexpr const char* kClassName = "BattleChallengeLayer";
  static constexpr int kCells = 5;
  static constexpr int kRewardItems = 3;
  static constexpr const char* kTickKey = "pvpRewardTick";

  CREATE_FUNC(BattleChallengeLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  [[nodiscard]] virtual bool getIsReturnToMain() const { return isReturnToMain_; }
  virtual void setIsReturnToMain(bool returnToMain) { isReturnToMain_ = returnToMain; }

  [[nodiscard]] int getCountdown() const { return countdown_; }
  [[nodiscard]] int getListPlace() const { return listPlace_; }
  [[nodiscard]] int getRewardPlace() const { return rewardPlace_; }
  // The candidate cell 0 to 4; null outside or when the file lacks it.
  [[nodiscard]] BattleChallengeCell* getCell(int index) const;

  void onRecord(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);
  void onChallenge(engine::Ref* sender, engine::Control::EventType event);
  void onChange(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);
  // The title bar's back button.
  void backCallback();
  // One second of the reward countdown (the argument is not used).
  void tick(float elapsed);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  BattleChallengeLayer() = default;

 private:
  void showPlace();
  void showCandidates();
  void showCounts();
  // The claim button, the countdown and the reward tier's goods (BattleChallengeLayerReward).
  void showReward();
  void showRewardItems();
  void showCountdown();

  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::ControlButton> recordControl_;
  engine::RefPtr<engine::ControlButton> ruleControl_;
  engine::RefPtr<engine::ControlButton> challengeControl_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> changeControl_;
  engine::RefPtr<engine::ControlButton> leftControl_;
  engine::RefPtr<engine::ControlButton> rightLabel_;
  engine::RefPtr<engine::Label> myRankLabel_;
  engine::RefPtr<engine::Label> challengeLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Node> contentNode_;
  engine::RefPtr<engine::Node> priceNode_;
  engine::RefPtr<engine::Node> timeNode_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<BattleChallengeCell> roleCCB1_;
  engine::RefPtr<BattleChallengeCell> roleCCB2_;
  engine::RefPtr<BattleChallengeCell> roleCCB3_;
  engine::RefPtr<BattleChallengeCell> roleCCB4_;
  engine::RefPtr<BattleChallengeCell> roleCCB5_;
  engine::RefPtr<EveryDayRewardCell> itemCCB1_;
  engine::RefPtr<EveryDayRewardCell> itemCCB2_;
  engine::RefPtr<EveryDayRewardCell> itemCCB3_;
  engine::RefPtr<engine::Label> rewardLabel1_;
  engine::RefPtr<engine::Label> rewardLabel2_;
  engine::RefPtr<engine::Label> rewardLabel3_;
  // The numbered members in their order, once loaded (held by the fields above).
  std::vector<BattleChallengeCell*> cells_;
  std::vector<EveryDayRewardCell*> items_;
  std::vector<engine::Label*> itemCounts_;
  bool isReturnToMain_ = false;
  int countdown_ = 0;
  int listPlace_ = 0;
  int rewardPlace_ = 0;
};
