// The result of a wingman draw, read from "Treasure_2Layer" (root class "Treasure_2Layer",
// with the reward cell "Activity_sign_2Dialog"), added over the lottery page as the overlay
// "WingmanGetShowLayer". It deals one or ten rows of the lottery table (`WingmanDrawRows`),
// shows them as cards that its timelines reveal one by one ("tlLeft" or "tlRight", then "tlOne"
// or "tlThen", whose keys "cbFlash_1" to "cbFlash_11" reveal a card each), grants them, reports
// the wingman debris that owned wingmen turned into (one message, 1 s after the reveal) and
// sells the same kind of draw again (`WingmanDrawPurchase`, never a free draw).
//
// The click guard is set from the start and while each reveal runs, so neither button acts
// until the reveal has ended. A timeline the file lacks ends the reveal at once: every card is
// shown and the guard cleared (logged), so the result can always be closed. A card without a
// row stays empty and grants nothing.
//
// Card nodes: tags 1 to 5 under "tenNode1", 6 to 10 under "tenNode2", 1 under "oneNode"; each
// with the reward cell (tag 1), the name (tag 2), the quality frame (tag 3), the highlight
// (tag 4) and the flash named "GetEffect".
//
// Owned through reference counting; the scene holds it while it is shown. GL thread only.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Treasure/WingmanDrawKind.h"
#include "GameUI/Layer/Treasure/WingmanDrawRows.h"
#include "Model/Config/LuckDrawInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class WingmanGetShowLayer : public Screen<WingmanGetShowLayer, DialogLayer>,
                            public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Treasure_2Layer";
  static constexpr const char* kClassName = "Treasure_2Layer";
  static constexpr const char* kOverlayName = "WingmanGetShowLayer";
  static constexpr int kCellTag = 1;
  static constexpr int kNameTag = 2;
  static constexpr int kQualityTag = 3;
  static constexpr int kHighlightTag = 4;
  static constexpr int kPriceTag = 2;
  static constexpr int kCurrencyTag = 3;
  // The reveal counter of a single draw's card.
  static constexpr int kSingleCard = 11;
  static constexpr float kBlinkSeconds = 1.0f;
  static constexpr float kDebrisMessageDelay = 1.0f;

  CREATE_FUNC(WingmanGetShowLayer)
  static const Members& members();
  static const Selectors& selectors();
  static const Callbacks& callbacks();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
            ownLoader()};
  }

  virtual bool getIsGuide() const { return guide_; }
  virtual void setIsGuide(bool guide) { guide_ = guide; }

  // Prepares the buy-again button for the kind, then draws (`initWithData`).
  void showWithType(int kind);
  // Deals the rows, fills the cards, starts the reveal and grants.
  void initWithData(int kind);
  void setBuyCallback(std::function<void()> callback) { buyCallback_ = std::move(callback); }

  // One weighted pick by the gold (the tutorial's row first while the guide flag is set) or
  // the diamond weights, removed from the candidates; null when nothing is picked.
  [[nodiscard]] LuckDrawInfo* RandGoldViewData(ModelArray& candidates);
  [[nodiscard]] static LuckDrawInfo* RandDiamondViewData(ModelArray& candidates);

  // Grants the rows dealt and announces the wingmen drawn.
  void addGoods();
  // The debris message, when the draw gave debris.
  void popMessage();
  // The reveal's next timeline after the one named (an empty name starts it).
  void playAnimation(const std::string& ended);
  // Reveals the card the reveal counter points at.
  void showLight(engine::Node* sender);

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);

  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  int getKind() const { return kind_; }
  int getDebrisTotal() const { return debrisTotal_; }
  // The rows of the draw in card order (a null for an empty card), until the reveal ends.
  const WingmanDrawRows::Cards& getResult() const { return result_; }
  // The goods that the last draw granted, by id.
  const std::map<int, int>& getGranted() const { return granted_; }
  // The card node of a ten-draw (0 to 9) or, for -1, of a single draw; null when missing.
  [[nodiscard]] engine::Node* cardNode(int index) const;

 protected:
  WingmanGetShowLayer() = default;

 private:
  void prepareBuyButton(int kind);
  void fillCard(engine::Node* card, const LuckDrawInfo& row, bool ten);
  static void revealCard(engine::Node* card);
  // The reveal's end; with `showAll` every card is revealed first (no timeline ran).
  void endReveal(bool showAll);

  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> middleNode1_;
  engine::RefPtr<engine::Node> middleNode2_;
  engine::RefPtr<engine::Node> middleNode3_;
  engine::RefPtr<engine::Node> middleNode4_;
  engine::RefPtr<engine::Node> middleNode5_;
  engine::RefPtr<engine::Node> tenNode1_;
  engine::RefPtr<engine::Node> tenNode2_;
  engine::RefPtr<engine::Node> oneNode_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> primaryControl_;
  engine::RefPtr<engine::ControlButton> seniorControl_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  engine::RefPtr<engine::Label> drawLabelCH_;

  int kind_ = EM_WINGMAN_GET_GOLD_ONE;
  WingmanDrawRows::Cards result_;
  std::map<int, int> granted_;
  int debrisTotal_ = 0;
  int revealCounter_ = kSingleCard;
  bool guide_ = false;
  bool revealing_ = false;
  std::function<void()> buyCallback_;
};
