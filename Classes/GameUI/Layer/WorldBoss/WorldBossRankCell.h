// One row of the world boss leaderboard, read from "WorldBoss_RankingCell.ccbi" (root class
// "WorldBoss_RankingCell"): the place ("rangkingLabel"), the name ("nameLabel") and the damage
// ("damageLabel") of a leaderboard row, in cyan for the player's own row (id 1) and white for
// the others; without a row it is the separator between the leaders and the player's
// neighbours ("...", "...", no damage).
//
// Owned through reference counting; the table cell that shows it holds it. It keeps no row.
// GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"

class Rank;

class WorldBossRankCell : public Screen<WorldBossRankCell> {
 public:
  static constexpr const char* kFileName = "WorldBoss_RankingCell.ccbi";
  static constexpr const char* kClassName = "WorldBoss_RankingCell";
  static constexpr int kPlayerId = 1;

  CREATE_FUNC(WorldBossRankCell)
  static const Members& members();

  // Shows the row, or the separator for null.
  void initWithData(const Rank* row);

 protected:
  WorldBossRankCell() = default;

 private:
  engine::RefPtr<engine::Label> rangkingLabel_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Label> damageLabel_;
};
