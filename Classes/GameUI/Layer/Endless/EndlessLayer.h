// The older endless hub, kept beside `EndlessLayerNew` and made by nothing in the game: read
// from "EndlessLayer" (root class "EndlessLayer", embedding the currency strip
// "MarketCellLayer"). The package's "EndlessLayer" file is laid out for the current hub, so
// this one is read only from a file of its own members.
//
// It shows the same ranking rows as the current hub (`EndlessRankRows`), each a power-ranking
// row (`RankCell`) of 671 x 109, in a table that fills "contentLayer" once "contentScale9" is
// stretched to the window's height; the player's best level and score; the gold and diamond
// balances, refreshed (with their glow) on "update_diamond_gold". "onBattle" pushes the
// preparation screen of an endless run, "onMoney" and "onDiamonds" open the mall on its gold
// or diamond page over this screen, "onReward" and "onRule" open the reward table and the
// rules, and "onReturn" (guarded) pops the scene or returns to the lobby.
//
// Owned through reference counting; its scene retains it. It holds one reference on the
// ranking list. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Endless/EndlessRanking.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class EndlessLayer : public Screen<EndlessLayer>,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
 public:
  static constexpr const char* kFileName = "EndlessLayer";
  static constexpr const char* kClassName = "EndlessLayer";
  static constexpr float kRowWidth = 671.0f;
  static constexpr float kRowHeight = 109.0f;
  // The tag of the row cell in its table row.
  static constexpr int kCellTag = EndlessRanking::kCellTag;

  CREATE_FUNC(EndlessLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  void setIsReturnToMain(bool returnToMain) { returnToMain_ = returnToMain; }
  [[nodiscard]] bool getIsReturnToMain() const { return returnToMain_; }
  [[nodiscard]] int getMyPlace() const { return ranking_.getMyPlace(); }
  [[nodiscard]] engine::TableView* getTableView() const { return tableView_.get(); }

  // Reads the ranking and the player's values and reloads the table.
  void initWithData();
  // The balances from the player service.
  void updateGoldAndDiamond();

  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onReward(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);
  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  EndlessLayer() = default;

 private:
  void makeTable();
  void openMall(int page);

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> layerLabel_;
  engine::RefPtr<engine::Label> scoreLabel_;
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::Scale9Sprite> contentScale9_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::ControlButton> moneyControl_;
  engine::RefPtr<engine::ControlButton> diamondsControl_;
  engine::RefPtr<engine::ControlButton> returnControl_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Node> marketNode_;
  engine::RefPtr<engine::TableView> tableView_;
  EndlessRanking ranking_;
  bool returnToMain_ = false;
};
