/*
 * Fills one leaderboard row from a Rank, or with placeholder texts when there is none. Texts and
 * labels stand in parallel arrays matched by index, so both must keep the same order.
 */
#include "GameUI/Layer/WorldBoss/WorldBossRankCell.h"

#include <string>

#include "Model/Data/Rank.h"

namespace {

const engine::Color3B kOwnRow(0, 250, 255);
const engine::Color3B kOtherRow(255, 255, 255);

}  // namespace

const WorldBossRankCell::Members& WorldBossRankCell::members() {
  static const Members table = {{"rangkingLabel", &WorldBossRankCell::rangkingLabel_},
                                {"nameLabel", &WorldBossRankCell::nameLabel_},
                                {"damageLabel", &WorldBossRankCell::damageLabel_}};
  return table;
}

void WorldBossRankCell::initWithData(const Rank* row) {
  // The null test comes before getId, so a missing row safely takes the white colour.
  const engine::Color3B colour = row && row->getId() == kPlayerId ? kOwnRow : kOtherRow;
  const std::string texts[] = {row ? std::to_string(row->getWorldBossRank()) : "...",
                               row ? row->getName() : "...",
                               row ? std::to_string(row->getWorldBossScore()) : ""};
  engine::Label* const labels[] = {rangkingLabel_.get(), nameLabel_.get(), damageLabel_.get()};
  for (int i = 0; i < 3; ++i) {
    // A label that is not bound is skipped and the others still get their text.
    if (!labels[i])
      continue;
    labels[i]->setString(texts[i]);
    labels[i]->setColor(colour);
  }
}
