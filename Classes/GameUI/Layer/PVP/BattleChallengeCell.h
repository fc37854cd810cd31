// One candidate of the arena, read from "BattleChallengeCell" (root class
// "BattleChallengeCell"): the place the candidate list gave the ladder row, its name, power
// score, skin icon and VIP level, and the challenge button.
//
// `initWithData` keeps the row (one reference, so a rebuilt candidate list never leaves the
// cell on a freed row) and an opponent record built from it (`pvp_opponent::forRow`, one
// reference); a null row empties the cell of both, and its button then does nothing. The
// VIP digits (tag kVipDigitsTag under "vipNode2") are made anew on each fill, one label at a
// time; a level of 0 hides "vipNode".
//
// "onChallenge" with free challenges left hands the record to the battle controller and
// pushes the world map in its PVP mode; the click guard of the screen given to `setGuard` is
// set then, so two quick taps push one map (the screen clears it when it enters again).
// Without a free challenge it shows "no_pvp_num".
//
// Bound members: "rankLabel", "nameLabel", "powerLabel" (labels), "heroSprite",
// "heroFrameSprite", "myselfSprite" (sprites), "vipNode", "vipNode2" (nodes),
// "challengeControl" (push button).
//
// Owned through reference counting; the arena's file holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/Rank.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class BattleChallengeCell : public Screen<BattleChallengeCell> {
 public:
  static constexpr const char* kFileName = "BattleChallengeCell";
  static constexpr const char* kClassName = "BattleChallengeCell";
  static constexpr int kVipDigitsTag = 1001;

  CREATE_FUNC(BattleChallengeCell)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the row and builds its opponent; null empties the cell.
  void initWithData(Rank* row);
  // The screen whose click guard a challenge sets (not owned; it owns the cell).
  void setGuard(CCBLayer* screen) { guard_ = screen; }

  [[nodiscard]] Rank* getRank() const { return row_.get(); }
  [[nodiscard]] PVPDataObj* getRecord() const { return record_.get(); }

  void onChallenge(engine::Ref* sender, engine::Control::EventType event);

 protected:
  BattleChallengeCell() = default;

 private:
  void showVip(int level);

  engine::RefPtr<engine::Label> rankLabel_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> powerLabel_;
  engine::RefPtr<engine::Sprite> heroSprite_;
  engine::RefPtr<engine::Sprite> heroFrameSprite_;
  engine::RefPtr<engine::Sprite> myselfSprite_;
  engine::RefPtr<engine::Node> vipNode_;
  engine::RefPtr<engine::Node> vipNode2_;
  engine::RefPtr<engine::ControlButton> challengeControl_;
  engine::RefPtr<Rank> row_;
  engine::RefPtr<PVPDataObj> record_;
  CCBLayer* guard_ = nullptr;
};
