// One row of the PVP fight history, read from "PvpDialog" (root class "PvpDialog"): the
// opponent's name, power and icon, attack or defence, won or lost, the places that changed
// hands and, for a lost defence, the revenge state with the button that starts a revenge.
//
// `initWithData` keeps the record (one reference) and shows it; a null record changes
// nothing. An attack never offers a revenge; a defence offers it while its revenge state is 0
// and it cost places; a revenge state other than -1, 0 or 1 leaves the revenge picture and
// button as they were. "onRevenge" hands the battle controller an opponent of the record's
// power and skin with the record as its revenge, and pushes the preparation screen of a PVP
// fight.
//
// Owned through reference counting; the table row holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "Model/Data/PVPRecord.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class PVPHistoryCell : public Screen<PVPHistoryCell> {
 public:
  static constexpr const char* kFileName = "PvpDialog";
  static constexpr const char* kClassName = "PvpDialog";

  CREATE_FUNC(PVPHistoryCell)
  static const Members& members();
  static const Selectors& selectors();

  void initWithData(PVPRecord* record);
  // Lets a drag that starts on the revenge button scroll the list.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] PVPRecord* getRecord() const { return record_.get(); }

  void onRevenge(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  PVPHistoryCell() = default;

 private:
  void showAttack(const PVPRecord& record);
  void showDefence(const PVPRecord& record);
  void showRevengeState(const PVPRecord& record);
  void showChange(int rankChange, const char* arrow);
  void setPicture(engine::Sprite* sprite, const std::string& picture);

  engine::RefPtr<engine::Sprite> settlementSprite_;
  engine::RefPtr<engine::Sprite> arrowSprite_;
  engine::RefPtr<engine::Sprite> iconSprite_;
  engine::RefPtr<engine::Sprite> resultSprite_;
  engine::RefPtr<engine::Label> rankingLabel_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> powerLabel_;
  engine::RefPtr<engine::Label> stateLabel_;
  engine::RefPtr<engine::ControlButton> revengeControl_;
  engine::RefPtr<PVPRecord> record_;
};
