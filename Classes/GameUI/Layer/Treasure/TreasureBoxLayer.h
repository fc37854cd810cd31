// The treasure-box page, read from "Treasure_BoxsLayer" (root class "Treasure_BoxsLayer"): the
// treasure hub's third tab. The four box slots of the save (`PlayerTreasureDao`) each show one of
// four states: empty (its text), closed (the open button), counting (the time left, the price of
// opening it now, one diamond per started 360 s, and where videos are offered the video button
// while today's videos last) and ready (the receive button with its glow). Slots 3 and 4 show a
// button to the VIP screen while the player's VIP level is below theirs. Every slot is shown
// again every second while the page is in the scene.
//
// Every box is timed by its kind's one countdown length (`PlayerTreasureDao::openSeconds`), the
// one the hub's red dot uses too. A paid open whose box cannot pay gives the diamonds back
// (logged). A video holds the click guard from the press to its answer; a video the platform
// refuses frees it at once; a watched one takes 1800 s off the wait, even when the page has left
// the scene meanwhile (it is held until the answer comes).
//
// Bound members: for each slot k (1 to 4) "boxsNode%d", "boxsSprite%d", "boxsLabel%d",
// "timeNode%d" (child tag 1 its label), "priceNode%d" (child tag 1 its label), "openControl%d",
// "diamondOpenControl%d", "receiveControl%d", "playControl%d", "lightSprite%d", "particle%d";
// and "vip_3Control", "vip_4Control". Each slot's buttons lie in a node tagged with the slot.
//
// Owned through reference counting (autoreleased by `createInstance`); the hub keeps it, and a
// video answer holds it until it is done. GL thread only.
#pragma once

#include <array>

#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class PlayerTreasure;

class TreasureBoxLayer : public Screen<TreasureBoxLayer> {
 public:
  static constexpr const char* kFileName = "Treasure_BoxsLayer";
  static constexpr const char* kClassName = "Treasure_BoxsLayer";
  static constexpr int kSlots = 4;
  static constexpr int kSecondsPerDiamond = 360;
  static constexpr int kVideoSeconds = 1800;
  static constexpr int kLabelTag = 1;
  // The pending actions.
  static constexpr int kNoAction = 0;
  static constexpr int kOpen = 1;
  static constexpr int kDiamondOpen = 2;
  static constexpr int kReceive = 3;

  enum class SlotState { kEmpty, kClosed, kCounting, kReady };

  CREATE_FUNC(TreasureBoxLayer)
  static const Members& members();
  static const Selectors& selectors();

  // The diamonds that open a box now with the seconds still to wait (at least 1).
  static int openPrice(int secondsLeft);

  virtual const ModelArray& getPlayerTreasure() const { return slots_; }
  virtual void setPlayerTreasure(const ModelArray& slots) { slots_ = slots; }

  // Reads the slot rows and shows every slot.
  void initWithData();
  // Shows slot index 0 to 3 as its state says.
  void initBoxWithIndex(int index);
  void Timer(float elapsed);
  // Runs the pending action on the pending slot.
  void TimeComparison();
  // The diamond prompt's callback once it has taken the price.
  void diamondOpen(int price);

  [[nodiscard]] SlotState stateOf(int index) const;

  void onOpen(engine::Ref* sender, engine::Control::EventType event);
  void onDiamondOpen(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onPlay(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);
  void onVip(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  TreasureBoxLayer() = default;
  void releaseBoundMembers() override;

 private:
  // The bound nodes of one slot.
  struct SlotNodes {
    engine::RefPtr<engine::Node> box;
    engine::RefPtr<engine::Node> picture;
    engine::RefPtr<engine::Node> emptyText;
    engine::RefPtr<engine::Node> time;
    engine::RefPtr<engine::Node> price;
    engine::RefPtr<engine::Node> open;
    engine::RefPtr<engine::Node> diamondOpen;
    engine::RefPtr<engine::Node> receive;
    engine::RefPtr<engine::Node> play;
    engine::RefPtr<engine::Node> light;
    engine::RefPtr<engine::Node> particle;
  };

  PlayerTreasure* slot(int index) const;
  // Seconds still to wait for the slot's started box (0 or less: ready).
  int secondsLeft(int index) const;
  // The slot index of a pressed slot button (its parent's tag minus 1), -1 when unknown.
  static int slotOfSender(engine::Ref* sender);
  // Sets the pending action on the sender's slot and runs it; `guard` sets the click guard.
  void pend(engine::Ref* sender, int action, bool guard);
  void clearPending();
  void showCounting(int index);
  void answerVideo(int index, bool watched);

  std::array<SlotNodes, kSlots> nodes_;
  engine::RefPtr<engine::Node> vip3Control_;
  engine::RefPtr<engine::Node> vip4Control_;
  ModelArray slots_;
  int pendingIndex_ = -1;
  int pendingAction_ = kNoAction;
  bool video_ = false;
};
