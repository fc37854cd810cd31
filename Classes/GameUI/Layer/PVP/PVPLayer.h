// The three-opponent PVP screen, read from "PvpLayer" (root class "PvpLayer", embedding
// "Activity_sign_2Dialog" reward icons): the arena's rules and save keys on a fuller face. It
// shows three candidates (name, place, score, big skin picture, VIP level), the player's name,
// skin icon, VIP level, power, gold and diamonds with the currency strip, the free challenges
// left or the price of a new set, and the day's reward in three slots with quality badges and
// its countdown. No screen of the game opens it; the host's gallery does (`createInstance`,
// then push).
//
// "onBattle" (buttons tagged 1 to 3) with free challenges left hands the candidate's opponent
// record to the battle controller, sets the click guard and pushes the PVP preparation screen;
// a button whose candidate has no record does nothing. "onReplace" draws new candidates,
// "onReset" buys a new set (too few diamonds opens the shop's diamond page unless "code_type"
// is 3 or 6), "onReceive" claims the day's reward, "onRanking" opens the PVP ranking,
// "onRecord" the history, "onRule" the rules, "onMoney" and "onDiamonds" the shop, "onReturn"
// goes back (to the lobby after `setIsReturnToMain(true)`). On entering, the get-stronger
// offer (`EnhancementDialog`, over the screen) shows once when the UI service asks for it and
// no tutorial runs.
//
// The screen holds the opponent records of the shown candidates (one reference each, and
// through them their ladder rows); a refill replaces them. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "Model/Data/PVPDataObj.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"

class PVPLayer : public Screen<PVPLayer> {
 public:
  static constexpr const char* kFileName = "PvpLayer";
  static constexpr const char* kClassName = "PvpLayer";
  // The node name of the screen (its file's class name differs).
  static constexpr const char* kLayerName = "PVPLayer";
  static constexpr int kCandidates = 3;
  static constexpr int kRewardItems = 3;
  static constexpr int kUpNodeZOrder = 101;
  static constexpr int kEnhancementZOrder = 9999;
  static constexpr const char* kTickKey = "pvpRewardTick";
  static constexpr const char* kTimeline = "tlInto";
  // The children of a reward slot and of "resetControl" and "receiveControl".
  static constexpr int kSlotIconTag = 1;
  static constexpr int kSlotNameTag = 2;
  static constexpr int kSlotBadgeTag = 3;
  static constexpr int kButtonTextTag = 1;
  static constexpr int kPriceTextTag = 2;

  CREATE_FUNC(PVPLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  [[nodiscard]] virtual bool getIsReturnToMain() const { return isReturnToMain_; }
  virtual void setIsReturnToMain(bool returnToMain) { isReturnToMain_ = returnToMain; }

  [[nodiscard]] int getCountdown() const { return countdown_; }
  [[nodiscard]] int getListPlace() const { return listPlace_; }
  // The opponent records of the shown candidates, best place first.
  [[nodiscard]] const std::vector<engine::RefPtr<PVPDataObj>>& getRecords() const {
    return records_;
  }

  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);
  void onRecord(engine::Ref* sender, engine::Control::EventType event);
  void onReplace(engine::Ref* sender, engine::Control::EventType event);
  void onReset(engine::Ref* sender, engine::Control::EventType event);
  void onRanking(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  // One second of the reward countdown (the argument is not used).
  void tick(float elapsed);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  PVPLayer() = default;

 private:
  // One candidate's members, gathered once the file is loaded (held by the fields).
  struct Candidate {
    engine::Node* node = nullptr;
    engine::Label* name = nullptr;
    engine::Label* place = nullptr;
    engine::Label* power = nullptr;
    engine::Sprite* hero = nullptr;
    engine::Sprite* vip = nullptr;
    engine::Node* vipNode = nullptr;
    engine::LabelAtlas* vipDigits = nullptr;
  };

  void gatherCandidates();
  void addDigits();
  void showMoney();
  void showPlayer();
  void showName();
  void showCandidates();
  void showCandidate(const Candidate& candidate, Rank* row);
  void showCounts();
  void openShop(int page);
  void offerEnhancement();
  // The reward slots, the claim button and the countdown (PVPLayerReward).
  void showReward();
  void showRewardSlot(engine::Node* slot, int goodsId, int count);
  void showCountdown();

  engine::RefPtr<engine::Scale9Sprite> bjScale9_;
  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Node> myVipNode_;
  engine::RefPtr<engine::Node> powerNode_;
  engine::RefPtr<engine::Node> marketNode_;
  engine::RefPtr<engine::Label> myRankLabel_;
  engine::RefPtr<engine::Label> myNameLabel_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Label> surplusLabel_;
  engine::RefPtr<engine::Node> rewardNode_;
  engine::RefPtr<engine::Label> rewardLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Label> firstLabel_;
  engine::RefPtr<engine::Sprite> headSprite_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> ruleControl_;
  engine::RefPtr<engine::ControlButton> recordControl_;
  engine::RefPtr<engine::ControlButton> replaceControl_;
  engine::RefPtr<engine::ControlButton> resetControl_;
  engine::RefPtr<engine::ControlButton> moneyControl_;
  engine::RefPtr<engine::ControlButton> diamondsControl_;
  engine::RefPtr<engine::ControlButton> returnControl_;
  engine::RefPtr<engine::Label> name1Label_, name2Label_, name3Label_;
  engine::RefPtr<engine::Label> rankLabel1_, rankLabel2_, rankLabel3_;
  engine::RefPtr<engine::Label> powerLabel1_, powerLabel2_, powerLabel3_;
  engine::RefPtr<engine::Sprite> hero1Sprite_, hero2Sprite_, hero3Sprite_;
  engine::RefPtr<engine::Sprite> vipSprite1_, vipSprite2_, vipSprite3_;
  engine::RefPtr<engine::Node> vip1Node_, vip2Node_, vip3Node_;
  engine::RefPtr<engine::ControlButton> battleControl1_, battleControl2_, battleControl3_;
  engine::RefPtr<MarketCell> marketCell_;
  engine::RefPtr<engine::LabelAtlas> myVipDigits_;
  engine::RefPtr<engine::LabelAtlas> powerDigits_;
  std::vector<engine::RefPtr<engine::LabelAtlas>> candidateVipDigits_;
  std::vector<Candidate> candidates_;
  std::vector<engine::RefPtr<PVPDataObj>> records_;
  bool isReturnToMain_ = false;
  int countdown_ = 0;
  int listPlace_ = 0;
  int rewardPlace_ = 0;
};
