// One dialog of two kinds, read from "EndlessRewardDialog" (root class "EndlessRewardDialog"):
// kind 0 lists the endless mode's score rewards (`EndlessRewardInfo`, one `TaskCell` row each,
// stacked from the bottom so that the table's first reward is on top, the view opened at the
// top) under the player's best endless score; kind 1 lists the player's PVP fight records
// (`PVPDao::getPVPRecord`, one `PVPHistoryCell` row each in a table, the newest on top).
// "onClose" takes it away. The openers add it as the overlay "EndlessRewardDialog" at (0, 0).
//
// Owned through reference counting; the running scene holds it. It holds one reference on
// each list. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

enum EM_ENDLESSREWARD_DIALOG_TYPE {
  EM_ENDLESSREWARD_DIALOG_TYPE_ENDLESS = 0,
  EM_ENDLESSREWARD_DIALOG_TYPE_PVP = 1,
};

class EndlessRewardDialog : public Screen<EndlessRewardDialog, DialogLayer>,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
 public:
  static constexpr const char* kFileName = "EndlessRewardDialog";
  static constexpr const char* kClassName = "EndlessRewardDialog";
  static constexpr const char* kOverlayName = "EndlessRewardDialog";
  static constexpr const char* kEndlessTimeline = "TLEndless";
  static constexpr const char* kPvpTimeline = "TLPvp";
  static constexpr float kRowGap = 12.0f;
  static constexpr float kRecordWidth = 774.0f;
  static constexpr float kRecordHeight = 156.0f;
  // The tag of the record row in its table row.
  static constexpr int kRecordTag = 1;

  CREATE_FUNC(EndlessRewardDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  using Screen::createInstance;
  // Reads the file and fills the kind; null (logged) when the file cannot be read.
  [[nodiscard]] static EndlessRewardDialog* createInstance(EM_ENDLESSREWARD_DIALOG_TYPE kind);

  void initWithType(EM_ENDLESSREWARD_DIALOG_TYPE kind);
  [[nodiscard]] EM_ENDLESSREWARD_DIALOG_TYPE getKind() const { return kind_; }
  const ModelArray& getEndlessList() const { return endlessList_; }
  void setEndlessList(const ModelArray& list) { endlessList_ = list; }
  const ModelArray& getPVPList() const { return pvpList_; }
  void setPVPList(const ModelArray& list) { pvpList_ = list; }
  // The kind 0 rewards' view and the kind 1 records' table (null until made).
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  [[nodiscard]] engine::TableView* getTableView() const { return tableView_.get(); }

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onEnter() override;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  EndlessRewardDialog() = default;

 private:
  void showRewards();
  void stackRewards();
  void showRecords();
  void playTimeline(const char* name);

  ModelArray endlessList_;
  ModelArray pvpList_;
  engine::RefPtr<engine::Label> scoreLabel_;
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::ScrollView> scrollView_;
  engine::RefPtr<engine::TableView> tableView_;
  EM_ENDLESSREWARD_DIALOG_TYPE kind_ = EM_ENDLESSREWARD_DIALOG_TYPE_ENDLESS;
};
