// The revival offer the death of the character opens ("ResurrectionDialog", root class
// "ResurrectionDialog"): revive at once for diamonds, which also brings two blood bags and two
// grenades, or by watching a rewarded video; closing it loses the stage.
//
// The offer answers the battle's revival request it was opened with (a `BattlePurchases`
// ticket) through the battle controller, which takes each answer once and only in its battle:
// a second press, or a video that ends after the offer's battle ended or was answered, revives
// nobody and grants nothing.
//
// Bound members: "healingNode" and "grenadeNode" (nodes whose child tag 2 is a reward icon
// cell, class "Activity_sign_2Dialog", showing 2 blood bags and 2 grenades), "buyControl" (push
// button; its child tag 2 is the price label), "playControl" (push button), "closeNode" (node).
// Handlers: "onBuy", "onPlay", "onClose". Timelines: "tlBuy" and "tlBuy_time" without the video
// button, "tlBuy_Play" and "tlBuy_time_Play" with it; the "_Play" forms play when the property
// "playVedio" is not 0, the "_time" forms in the extra-time variant (`reliveAndAddTime`).
//
// - Price: kRevivalPrice diamonds for each diamond revival of the battle, and kRevivalPrice more
//   (`GameService::revivalPrice`).
// - The video button hides once today's videos are used up; outside an endless run it is grey
//   and disabled after a video revival in the battle.
// - `onBuy`: the controller's diamond revival. Revived: the spend is reported by stage kind and
//   the offer goes. Too few diamonds: the economy's message, then the mall on its diamonds page
//   (not for "code_type" 3 or 6); the offer stays. A save that refuses the revival: the message
//   "RESURGENCE_NOT_SAVED" and the offer stays.
// - `onPlay` (click guard): the video; once watched the controller revives the character and
//   the offer goes, a failed video frees the button again.
// - `onClose` (click guard): the offer goes and the stage is lost.
//
// Owned through reference counting; the running scene holds it while it is shown. A video
// answer that arrives after the offer is gone still reaches the controller, which finds its
// request answered or its battle over. GL thread only.
#pragma once

#include <memory>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Service/Game/BattlePurchases.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class EveryDayRewardCell;

class ResurrectionDialog : public Screen<ResurrectionDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "ResurrectionDialog";
  static constexpr const char* kClassName = "ResurrectionDialog";
  // The overlay name it is added under.
  static constexpr const char* kOverlayName = "ResurrectionDialog";
  static constexpr int kCellTag = 2;
  static constexpr int kPriceLabelTag = 2;
  static constexpr int kGoodsCount = 2;

  CREATE_FUNC(ResurrectionDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  ~ResurrectionDialog() override;

  // The battle's revival request this offer answers.
  void setRequest(const BattlePurchases::Ticket& request) { request_ = request; }
  // The extra-time variant; before the offer enters the scene.
  void reliveAndAddTime() { timeVariant_ = true; }
  [[nodiscard]] bool isTimeVariant() const { return timeVariant_; }
  // The timeline chosen by "playVedio" and the variant.
  [[nodiscard]] const char* timelineName() const;
  void playTimeline();
  void checkVideoButton();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onPlay(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  ResurrectionDialog() = default;

 private:
  // The reward icon cell under the node, or null.
  [[nodiscard]] static EveryDayRewardCell* goodsCell(engine::Node* holder);
  static void fillCell(EveryDayRewardCell* cell, int goodsId);
  void showPrice();
  // The analytics of a diamond revival at that price.
  static void reportRevival(int price);
  static void openDiamondMall();
  void onVideoWatched();
  void onVideoFailed();

  engine::RefPtr<engine::Node> healingNode_;
  engine::RefPtr<engine::Node> grenadeNode_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> playControl_;
  engine::RefPtr<engine::Node> closeNode_;
  BattlePurchases::Ticket request_;
  bool timeVariant_ = false;
  // What a video answer reaches: this offer, or null once it is destroyed.
  std::shared_ptr<ResurrectionDialog*> videoTarget_ = std::make_shared<ResurrectionDialog*>(this);
};
