// The card draw after a won story stage, read from "DrawLayer" (root class "DrawLayer", the
// reward icon cell embedded as "Activity_sign_2Dialog"): a row of five normal cards ("normalNode",
// tags 1 to 5; the first pick free, then 200 and 500 gold) and a row of five super cards
// ("superNode", tags 6 to 10; 10, 20 and 40 diamonds). Each card is a push button bound to
// "onCard" with three children: tag 1 a reward icon cell, tag 2 the prize's name, tag 3 a
// highlight.
//
// Loaded, the cards show face up the prizes of a random free set (`CrossDrawDao::
// getFreeCardData`) and paid set (`getTollCardData`). When "tlInto" completes the director
// draws in 2D and every card, after 2 s, turns over (the orbit camera), shows its back, gathers
// at the row's x 0 and spreads out again; then the click guard, set since loading, is cleared.
//
// A pick (`onCard`, while the guard is clear) of a row with picks left draws a prize by weight
// from what is left of the row's set (`CrossDrawDao::getRouletteInfo`), charges its price, takes
// the prize out of the set (no prize twice), turns the card face up with it and grants it
// (`GoodsDao::addGoods`, the goods dialog shown). A row whose set gives no prize charges nothing
// and says so ("CARDEMPTY"); a charge the save refuses takes no prize out (logged). Short of gold
// or diamonds, the shortage message and the mall (gold page 1, diamonds page 2 unless "code_type"
// is 3 or 6). A fourth pick of a row shows "CARDOVER". The determine button appears with the
// first normal card turned and leaves the battle (`GameService::exitWar`).
//
// Owned through reference counting; the running scene holds it. It holds one reference on each
// set. GL thread only.
#pragma once

#include <array>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class CrossDrawInfo;

class DrawDialog : public Screen<DrawDialog, DialogLayer>,
                   public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "DrawLayer";
  static constexpr const char* kClassName = "DrawLayer";
  static constexpr int kPicks = 3;
  static constexpr int kFirstSuperTag = 6;
  static constexpr int kCardsPerRow = 5;
  // The children of a card.
  static constexpr int kIconTag = 1;
  static constexpr int kNameTag = 2;
  static constexpr int kHighlightTag = 3;
  static constexpr const char* kIntoTimeline = "tlInto";
  // The shuffle's delay before the turn, and the times of its steps.
  static constexpr float kShuffleDelay = 2.0f;
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kGatherSeconds = 0.3f;

  CREATE_FUNC(DrawDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  const ModelArray& getFreeCardList() const { return freeCards_; }
  void setFreeCardList(const ModelArray& cards) { freeCards_ = cards; }
  const ModelArray& getDiamondCardList() const { return diamondCards_; }
  void setDiamondCardList(const ModelArray& cards) { diamondCards_ = cards; }
  int getNormalPicks() const { return normalPicks_; }
  int getSuperPicks() const { return superPicks_; }
  // The card of that tag (1 to 10), or null.
  [[nodiscard]] engine::ControlButton* getCard(int tag) const;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

  void onCard(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);
  // The shuffle of every card.
  void ready();
  // Turns the card face up (the guard is cleared at the end of the turn).
  void cellToFront(engine::ControlButton* card);
  void setCellView(const CrossDrawInfo* entry, engine::ControlButton* card);
  void setFreeNum();
  void setDiamondNum();

 protected:
  DrawDialog() = default;
  ~DrawDialog() override;

 private:
  // The row's pick: its picks made, its prices, its set and the words of its currency.
  struct Row {
    int* picks;
    const std::array<int, kPicks>* prices;
    ModelArray* cards;
    bool super;
  };
  Row rowOf(int tag);
  void pick(engine::ControlButton* card, const Row& row);
  // Takes the price; false (the pick not made) when short or refused.
  [[nodiscard]] bool charge(const Row& row, int price);
  void reportCharge(const Row& row, int price);
  void grant(engine::ControlButton* card, const CrossDrawInfo& entry);
  void showBack(engine::ControlButton* card);
  void showFace(engine::ControlButton* card);
  void highlight(engine::ControlButton* card);
  void message(const char* key);
  void releaseSoon() { setClickEnable(kClickDelay); }

  engine::RefPtr<engine::Node> middleNode1_;
  engine::RefPtr<engine::Node> middleNode2_;
  engine::RefPtr<engine::Node> middleNode4_;
  engine::RefPtr<engine::Node> normalNode_;
  engine::RefPtr<engine::Node> freeDesNode_;
  engine::RefPtr<engine::Node> superNode_;
  engine::RefPtr<engine::Node> diamondDesNode_;
  engine::RefPtr<engine::ParticleSystemQuad> particleFX_;
  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Sprite> freeSprite_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  ModelArray freeCards_;
  ModelArray diamondCards_;
  int normalPicks_ = 0;
  int superPicks_ = 0;
  std::array<int, kPicks> goldPrices_{0, 200, 500};
  std::array<int, kPicks> diamondPrices_{10, 20, 40};
};
