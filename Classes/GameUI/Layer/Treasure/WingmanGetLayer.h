// The wingman lottery page, read from "Treasure_TreasureLayer" (root class
// "Treasure_TreasureLayer"): the treasure hub's first tab, a page any screen can hold. It sells
// the four draws of `WingmanDrawKind` and keeps the free ones: five free gold single draws a day
// (the once-a-day keys "isGoldOneFree_1" to "_5", stamped in that order) with "gold_free_cd"
// seconds between them, one free diamond single draw a day ("Free_One_Number") and, where
// videos are offered ("playVedio"), one more for a watched video ("DiamondOneFreeVideo"). A
// ten-draw spends a coupon (goods 710 gold, 720 diamonds) before any price. Each counter shows
// the single draws left until the guaranteed one (10 minus "goldTotleCount" or
// "diamondTotleCount").
//
// A paid draw opens the result (`WingmanGetShowLayer`) only once its price or coupon is saved;
// a free stamp the save refuses opens no draw and moves no counter. The gold cooldown never
// exceeds "gold_free_cd", even when the clock was set back. The video draw holds the click guard
// from the press until its answer (success, failure or refusal) and a refused video writes and
// counts nothing; an answer that arrives once the page has left the scene changes nothing.
//
// Bound members: those of its screen file's table (see `members`). Owned through reference
// counting (autoreleased by `createInstance`); the screen holding it retains it, and a video
// answer and an open result hold it until they are done. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Treasure/WingmanDrawKind.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ParticleSystemQuad.h"

class WingmanGetLayer : public Screen<WingmanGetLayer> {
 public:
  static constexpr const char* kFileName = "Treasure_TreasureLayer";
  static constexpr const char* kClassName = "Treasure_TreasureLayer";
  static constexpr int kFreeGoldDraws = 5;
  static constexpr int kGoldTenCoupon = 710;
  static constexpr int kDiamondTenCoupon = 720;
  static constexpr int kFreeBadgeTag = 2;
  static constexpr const char* kFreeGoldKey = "isGoldOneFree_%d";
  static constexpr const char* kFreeGoldTimeKey = "freeByGoldTime";
  static constexpr const char* kFreeDiamondKey = "Free_One_Number";
  static constexpr const char* kVideoDiamondKey = "DiamondOneFreeVideo";
  static constexpr const char* kVideoPressKey = "shop_play_time";

  CREATE_FUNC(WingmanGetLayer)
  static const Members& members();
  static const Selectors& selectors();

  // Refreshes every label, button and timer of the page from the save; the buy callback of
  // every result the page opens.
  void checkIsFree();
  // While a tutorial runs: the page becomes the tutorial's check node and the next step runs.
  void checkGuide();
  // The timers, every second while they run: the seconds to midnight of the free diamond draw
  // and the gold cooldown.
  void onTimer(float elapsed);
  void GoldOneTimer(float elapsed);

  void onBuy_1(engine::Ref* sender, engine::Control::EventType event);
  void onBuy_2(engine::Ref* sender, engine::Control::EventType event);
  void onBuy_3(engine::Ref* sender, engine::Control::EventType event);
  void onBuy_4(engine::Ref* sender, engine::Control::EventType event);
  void onPlay(engine::Ref* sender, engine::Control::EventType event);

  int getFreeGoldLeft() const { return freeGoldLeft_; }
  int getGoldCooldown() const { return goldCooldown_; }
  int getSecondsToMidnight() const { return secondsToMidnight_; }
  [[nodiscard]] bool isFreeDiamondAvailable() const { return freeDiamond_; }
  [[nodiscard]] bool getIsGuide() const { return guide_; }
  // The text of a counter's digit label (1 gold, 2 diamonds).
  std::string counterText(int currency) const;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  WingmanGetLayer() = default;

 private:
  void showDiamondDraws();
  void showGoldDraws();
  void showCoupons(int coupon, engine::Label* label, const char* textKey, engine::Node* price,
                   engine::ControlButton* button);
  static void showBadge(engine::ControlButton* button, bool shown);
  void startTimer(const std::string& key, float interval);
  void stopTimer(const std::string& key);
  // A free draw once stamped: its event, the counter, the sound and task, the result, the
  // refresh and "check_tips".
  void drawFree(const WingmanDrawKind& kind, int event, const char* eventName);
  // Opens the result of the kind over the running scene.
  void openResult(int kind, bool guide);
  // The free gold draw: stamps the next key and the cooldown; false (logged) when refused.
  [[nodiscard]] bool stampFreeGold();
  // The gold draw's refresh of its cooldown from the last free draw's time.
  int goldCooldownNow() const;
  void releaseClick() { setClickEnable(kClickDelay); }
  void answerVideo(bool watched);

  engine::RefPtr<engine::Node> cellNode1_;
  engine::RefPtr<engine::Node> cellNode2_;
  engine::RefPtr<engine::Node> number1Node_;
  engine::RefPtr<engine::Node> number2Node_;
  engine::RefPtr<engine::Node> free1Node_;
  engine::RefPtr<engine::Label> free1Label_;
  engine::RefPtr<engine::Node> freeOverLabel_;
  engine::RefPtr<engine::Node> time1Node_;
  engine::RefPtr<engine::Label> time1Label_;
  engine::RefPtr<engine::Node> spend1Node_;
  engine::RefPtr<engine::Node> free2Node_;
  engine::RefPtr<engine::Node> time2Node_;
  engine::RefPtr<engine::Label> time2Label_;
  engine::RefPtr<engine::Node> spend2Node_;
  engine::RefPtr<engine::Label> spend1Label_;
  engine::RefPtr<engine::Label> spend2Label_;
  engine::RefPtr<engine::Label> spend3Label_;
  engine::RefPtr<engine::Label> spend4Label_;
  engine::RefPtr<engine::Node> goldTenPriceNode_;
  engine::RefPtr<engine::Node> diamondTenPriceNode_;
  engine::RefPtr<engine::Label> couponsLabel1_;
  engine::RefPtr<engine::Label> couponsLabel2_;
  engine::RefPtr<engine::ControlButton> buy1Control_;
  engine::RefPtr<engine::ControlButton> buy2Control_;
  engine::RefPtr<engine::ControlButton> buy3Control_;
  engine::RefPtr<engine::ControlButton> buy4Control_;
  engine::RefPtr<engine::ControlButton> playControl_;
  engine::RefPtr<engine::ParticleSystemQuad> particle1FX_;
  engine::RefPtr<engine::ParticleSystemQuad> particle2FX_;

  engine::RefPtr<engine::LabelAtlas> goldCounter_;
  engine::RefPtr<engine::LabelAtlas> diamondCounter_;
  int secondsToMidnight_ = 0;
  int goldCooldown_ = 0;
  int freeGoldLeft_ = 0;
  bool freeDiamond_ = false;
  bool guide_ = false;
};
