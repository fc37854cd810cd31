/*
 * Fills the endless score card in two steps: loading binds the label through the members table,
 * then initWithData writes the score into it and adds the figure. That same label is handed to the
 * base for sharing.
 */
#include "GameUI/Layer/Share/ShareEndlessLayer.h"

#include <string>

const ShareEndlessLayer::Members& ShareEndlessLayer::members() {
  static const Members table =
      withBaseMembers<ShareEndlessLayer>({{"scoreLabel", &ShareEndlessLayer::scoreLabel_}});
  return table;
}

const ShareEndlessLayer::Selectors& ShareEndlessLayer::selectors() {
  static const Selectors table = baseSelectors<ShareEndlessLayer>();
  return table;
}

void ShareEndlessLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName("ShareEndlessLayer");
  baseLoaded();
}

void ShareEndlessLayer::initWithData(const std::string& score) {
  if (scoreLabel_)
    scoreLabel_->setString(score);
  addRole();
}
