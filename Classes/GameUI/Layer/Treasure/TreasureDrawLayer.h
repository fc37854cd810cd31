// The roulette page, read from "Treasure_DrawLayer" (root class "Treasure_DrawLayer", with the
// reward cell "Activity_sign_2Dialog"): the treasure hub's second tab. A ring of prize slots,
// filled from `RouletteInfo` in table order (row i in the slot node tagged i + 1 of
// "prizeNode": tag 1 its name, 2 its reward cell, 3 its light, 4 its rare sign), is run by a
// light; one draw costs 38 diamonds, three draws 98 (`TreasureDrawKind`).
//
// A draw is paid and granted before the light moves (`TreasureDrawPurchase`: one save
// transaction; a refused write takes nothing and spins nothing); the spin (`TreasureDrawSpin`,
// stepped every frame) only shows it: a click of "gq_lun" per step, each landed slot pulsed
// with "gq_zhongjiang" and kept lit until the next draw, and at its end the goods dialog with
// everything the draw granted, the news line (kind 1) and the refreshed lucky points and chests.
// Short of diamonds: the shortage message and, unless "code_type" is 3 or 6, the mall's diamond
// page; nothing is taken.
//
// The ring needs 3 to 14 rows: outside that the draw buttons are off (logged), since a light
// that could not reach its prize would hold the hub for good. The process-wide running flag
// (`getIsRunning`) is true exactly while a spin is under way; the hub's tabs and back button,
// this page's draws, rules and chests wait on it. A page taken out of the scene mid-spin goes on
// with its spin when it enters again; a page destroyed mid-spin lets the flag go.
//
// The five weekly chests (`ActivityRewardDao`, chest ids 100 and up) show as reached
// ("lightSprite%d") or claimed ("receiveSprite%d"), the week's draws in "amountLabel"
// ("week_draw_value") and the time to the weekly reset in "timeLabel" ("left_day_sec", days and
// H:M:S, counted down every second; none on a week's last day). A chest's button (selector
// "onReward", the chest number as its parent's tag) opens `GetTreasureDialog` unless the chest
// is claimed. "onRule" opens the rules of kind 2. Observes "check_tips" while in the scene.
//
// Owned through reference counting (autoreleased by `createInstance`); the hub keeps it, and a
// chest dialog holds it while its draw button can still draw. GL thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Treasure/TreasureDrawPurchase.h"
#include "GameUI/Layer/Treasure/TreasureDrawSpin.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class PlayerActive;

class TreasureDrawLayer : public Screen<TreasureDrawLayer> {
 public:
  static constexpr const char* kFileName = "Treasure_DrawLayer";
  static constexpr const char* kClassName = "Treasure_DrawLayer";
  static constexpr int kSlots = 14;
  static constexpr int kLeastSlots = 3;
  static constexpr int kChests = 5;
  // The children of a slot node, and the price label of a draw button.
  static constexpr int kNameTag = 1;
  static constexpr int kCellTag = 2;
  static constexpr int kLightTag = 3;
  static constexpr int kRareTag = 4;
  static constexpr int kPriceTag = 2;
  static constexpr int kClaimed = 2;

  CREATE_FUNC(TreasureDrawLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }
  // Whether a roulette spin is under way anywhere in the process.
  [[nodiscard]] static bool getIsRunning() { return running_; }

  virtual const ModelArray& get_lpArray() const { return slots_; }
  virtual void set_lpArray(const ModelArray& slots) { slots_ = slots; }
  virtual const ModelArray& getResult() const { return result_; }
  virtual void setResult(const ModelArray& result) { result_ = result; }

  void drawOnce();
  void drawTree();
  // One step of the spin; run every frame while it is under way.
  void startRoulette(float elapsed);
  void checkLucky();
  void checkActive();
  // Reads the time to the weekly reset and starts the countdown unless it runs or the week
  // ends today.
  void TimeComparison();
  void Timer(float elapsed);

  void onExtract(engine::Ref* sender, engine::Control::EventType event);
  void onExtract3(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);
  void onReward(engine::Ref* sender, engine::Control::EventType event);

  // Whether the ring has a usable number of rows (the draw buttons are on).
  [[nodiscard]] bool isRingUsable() const { return ringUsable_; }
  const TreasureDrawSpin& getSpin() const { return spin_; }
  const std::map<int, int>& getSummary() const { return summary_; }
  int getDays() const { return days_; }
  int getSeconds() const { return seconds_; }
  // The slot node of ring index 0 to 13; null when the file lacks it.
  [[nodiscard]] engine::Node* slotNode(int index) const;

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  TreasureDrawLayer() = default;
  ~TreasureDrawLayer() override;
  void releaseBoundMembers() override;

 private:
  void fillSlots();
  void showPrices();
  [[nodiscard]] bool mayAct() const { return !isClickGuarded() && !running_; }
  void draw(const TreasureDrawKind& kind);
  void startSpin(const TreasureDrawPurchase::Result& bought);
  void showLights();
  void pulse(int index);
  void landRows(const std::vector<int>& landed);
  void endSpin();
  void openChest(PlayerActive* chest);
  void showCountdown();
  [[nodiscard]] std::vector<int> ringIds() const;
  [[nodiscard]] engine::Node* slotChild(int index, int tag) const;

  static bool running_;

  engine::RefPtr<engine::Node> prizeNode_;
  engine::RefPtr<engine::ControlButton> extract1Control_;
  engine::RefPtr<engine::ControlButton> extract3Control_;
  engine::RefPtr<engine::Label> luckyLabel_;
  engine::RefPtr<engine::Label> amountLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::ControlButton> ruleControl_;
  std::array<engine::RefPtr<engine::Node>, kChests> chestLights_;
  std::array<engine::RefPtr<engine::Node>, kChests> chestReceived_;

  ModelArray slots_;
  ModelArray result_;
  TreasureDrawSpin spin_;
  std::map<int, int> summary_;
  bool ringUsable_ = false;
  // The frame time the running spin has had, in milliseconds.
  int64_t elapsedMs_ = 0;
  int days_ = 0;
  int seconds_ = 0;
};
