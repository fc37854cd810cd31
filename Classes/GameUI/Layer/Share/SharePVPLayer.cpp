/*
 * Fills the arena rank card once its file is loaded: the members table binds the labels by name,
 * and initWithData then writes the texts and adds the figure.
 */
#include "GameUI/Layer/Share/SharePVPLayer.h"

#include <string>

const SharePVPLayer::Members& SharePVPLayer::members() {
  static const Members table =
      withBaseMembers<SharePVPLayer>({{"nameLabel", &SharePVPLayer::nameLabel_},
                                      {"rakingLabel1", &SharePVPLayer::rakingLabel1_},
                                      {"rakingLabel2", &SharePVPLayer::rakingLabel2_}});
  return table;
}

const SharePVPLayer::Selectors& SharePVPLayer::selectors() {
  static const Selectors table = baseSelectors<SharePVPLayer>();
  return table;
}

void SharePVPLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName("SharePVPLayer");
  baseLoaded();
}

void SharePVPLayer::initWithData(const std::string& name, int oldRank, int newRank) {
  // Each label is tested alone, so one missing from the file costs only its own text. Old rank 12
  // and new rank 8 show as "12" and "8".
  if (nameLabel_)
    nameLabel_->setString(name);
  if (rakingLabel1_)
    rakingLabel1_->setString(std::to_string(oldRank));
  if (rakingLabel2_)
    rakingLabel2_->setString(std::to_string(newRank));
  addRole();
}
