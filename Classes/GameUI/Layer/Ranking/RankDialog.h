// The leaderboard dialog, read from "RankDialog" (root class "RankDialog", its rows "RankCell"),
// in two kinds: 1 the power ranking (`RankDao`), 2 the PVP ranking (`PVPDao`). The tab of the
// list shown is disabled (its selected look), the other enabled.
//
// The table (vertical, from the top, inside "contentNode", cells of 671 x 85) shows the list
// with one gap row (a null row: "..."): while the player's place is 20 or better, rows 0 to 19
// and the gap from index 20 on; below place 20 one cell more than rows: rows 0 to 9, the gap at
// index 10 and row i - 1 at each index i after it. Cells are made once and reused. The fixed
// row "myRankCell" shows the player's own row at the player's place in the list shown.
//
// "onRank" and a touch that begins and ends outside "contentNode" close the dialog (guarded:
// it goes once); the end of the timeline "tlOut" removes it too. The tabs do nothing once
// closing has begun. The dialog's child tag 1 is fitted by height, its colour layer tag 2 to
// the big screen.
//
// Bound members: "contentNode", "rankControl", "rankControl1", "rankControl2" (push buttons),
// "myRankCell" (a `RankCell`). Openers add it as the overlay "RankDialog" at (0, 0).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include <sys/types.h>

#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Ranking/RankCell.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class Rank;

enum EM_RANK_DIALOG_TYPE {
  EM_RANK_DIALOG_POWER = 1,
  EM_RANK_DIALOG_PVP = 2,
};

class RankDialog : public Screen<RankDialog, DialogLayer>,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate,
                   public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "RankDialog";
  static constexpr const char* kClassName = "RankDialog";
  static constexpr const char* kOverlayName = "RankDialog";
  static constexpr float kCellWidth = 671.0f;
  static constexpr float kCellHeight = 85.0f;
  // The tag of the `RankCell` inside a table cell.
  static constexpr int kRowTag = 1;
  // While the player's place is at most this, the list is shown from the top with the gap last.
  static constexpr int kShortListPlace = 20;
  // Below it, the gap comes after this many rows.
  static constexpr int kTopRows = 10;

  CREATE_FUNC(RankDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{RankCell::kClassName, CCBLayerLoader<RankCell>::loader()}, ownLoader()};
  }
  using Screen::createInstance;
  // Reads the file and shows the list of the kind; null (logged) when the file cannot be read.
  [[nodiscard]] static RankDialog* createInstance(EM_RANK_DIALOG_TYPE kind);

  // How many cells a list of `rows` rows takes with the player at `place`.
  [[nodiscard]] static ssize_t cellCount(ssize_t rows, int place);
  // The list index the cell shows, or -1 for the gap row (also past the list's end).
  [[nodiscard]] static ssize_t rowIndexOfCell(ssize_t cell, ssize_t rows, int place);

  // Fills the dialog for the kind; any other value keeps the list and place and refreshes only
  // the player's row and the table.
  void initWithType(EM_RANK_DIALOG_TYPE kind);
  [[nodiscard]] virtual const ModelArray& getRankList() const { return rankList_; }
  virtual void setRankList(const ModelArray& list) { rankList_ = list; }
  [[nodiscard]] int getMyPlace() const { return myPlace_; }
  [[nodiscard]] engine::TableView* getTableView() const { return tableView_.get(); }

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::TableView* table) override;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onPower(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);

 protected:
  RankDialog() = default;

 private:
  void selectTab(EM_RANK_DIALOG_TYPE kind);
  void showMyRow();
  void fitToScreen();
  [[nodiscard]] Rank* rowOfCell(ssize_t cell) const;

  engine::RefPtr<engine::Node> contentNode_;
  engine::RefPtr<engine::ControlButton> rankControl_;
  engine::RefPtr<engine::ControlButton> rankControl1_;
  engine::RefPtr<engine::ControlButton> rankControl2_;
  engine::RefPtr<RankCell> myRankCell_;
  engine::RefPtr<engine::TableView> tableView_;
  ModelArray rankList_;
  int myPlace_ = 0;
};
