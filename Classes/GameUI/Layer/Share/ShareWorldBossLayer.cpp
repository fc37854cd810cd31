/*
 * Fills the world-boss card while its file is loading, so its opener passes no data. The rank is
 * read once, after the labels are bound, and a card already open does not follow later changes.
 */
#include "GameUI/Layer/Share/ShareWorldBossLayer.h"

#include <string>

#include "Dao/WorldBossDao.h"

const ShareWorldBossLayer::Members& ShareWorldBossLayer::members() {
  static const Members table =
      withBaseMembers<ShareWorldBossLayer>({{"rankingLabel", &ShareWorldBossLayer::rankingLabel_}});
  return table;
}

const ShareWorldBossLayer::Selectors& ShareWorldBossLayer::selectors() {
  static const Selectors table = baseSelectors<ShareWorldBossLayer>();
  return table;
}

void ShareWorldBossLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName("ShareWorldBossLayer");
  baseLoaded();
  if (rankingLabel_)
    rankingLabel_->setString(std::to_string(WorldBossDao::getInstance()->getMyRank()));
  addRole();
}
