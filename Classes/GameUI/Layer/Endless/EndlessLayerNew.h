// The endless mode's hub, read from "EndlessLayer" (root class "EndlessLayer", embedding
// "TopCell" and "ItemCell"): the endless ranking of the player against the leaderboard's
// opponents in a table of `EndlessCell` rows (see `EndlessRankRows` for which entry each row
// shows), the player's best level, best score and place, and the buttons of the challenge
// (the map's endless panel, `MapLayer` mode 4, pushed as a scene), the reward table
// (`EndlessRewardDialog` kind 0) and the rules (`RuleDialog` kind 3).
//
// The lobby and the other screens push it; the end of an endless battle replaces the scene by
// it with `setIsReturnToMain(true)`, so that its back button returns to the lobby instead of
// popping the scene. It reads the ranking afresh each time it enters a scene.
//
// Owned through reference counting; its scene retains it. It holds one reference on the
// ranking list. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Endless/EndlessRanking.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class EndlessLayerNew : public Screen<EndlessLayerNew>,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
 public:
  static constexpr const char* kFileName = "EndlessLayer";
  static constexpr const char* kClassName = "EndlessLayer";
  static constexpr const char* kTimeline = "tlInto";
  // The node name of the screen (its file's class name is the old hub's).
  static constexpr const char* kLayerName = "EndlessLayerNew";
  static constexpr float kRowWidth = 500.0f;
  static constexpr float kRowHeight = 80.0f;
  // The tag of the row cell in its table row.
  static constexpr int kCellTag = EndlessRanking::kCellTag;

  CREATE_FUNC(EndlessLayerNew)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  void setIsReturnToMain(bool returnToMain) { returnToMain_ = returnToMain; }
  [[nodiscard]] bool getIsReturnToMain() const { return returnToMain_; }
  const ModelArray& getRankList() const { return ranking_.getList(); }
  void setRankList(const ModelArray& list) { ranking_.setList(list); }
  [[nodiscard]] int getMyPlace() const { return ranking_.getMyPlace(); }
  [[nodiscard]] engine::TableView* getTableView() const { return tableView_.get(); }

  // Reads the ranking and the player's values and reloads the table.
  void initWithData();

  void onChallenge(engine::Ref* sender, engine::Control::EventType event);
  void onReward(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);
  // The title bar's back button.
  void backCallback();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  EndlessLayerNew() = default;

 private:
  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Label> heightLabel_;
  engine::RefPtr<engine::Label> scoreLabel_;
  engine::RefPtr<engine::ControlButton> challengeControl_;
  engine::RefPtr<engine::Node> myRankNode_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::TableView> tableView_;
  engine::RefPtr<engine::LabelAtlas> placeLabel_;
  EndlessRanking ranking_;
  bool returnToMain_ = false;
};
