/*
 * Fills the power card from two ready-made texts: loading binds both labels, then initWithData
 * writes them and adds the figure.
 */
#include "GameUI/Layer/Share/ShareUpPowerLayer.h"

#include <string>

const ShareUpPowerLayer::Members& ShareUpPowerLayer::members() {
  static const Members table =
      withBaseMembers<ShareUpPowerLayer>({{"rakingLabel1", &ShareUpPowerLayer::rakingLabel1_},
                                          {"rakingLabel2", &ShareUpPowerLayer::rakingLabel2_}});
  return table;
}

const ShareUpPowerLayer::Selectors& ShareUpPowerLayer::selectors() {
  static const Selectors table = baseSelectors<ShareUpPowerLayer>();
  return table;
}

void ShareUpPowerLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName("ShareUpPowerLayer");
  baseLoaded();
}

void ShareUpPowerLayer::initWithData(const std::string& before, const std::string& after) {
  // The texts are shown as given, without parsing or comparing. The second one also goes into the
  // share, so it must be the later power.
  if (rakingLabel1_)
    rakingLabel1_->setString(before);
  if (rakingLabel2_)
    rakingLabel2_->setString(after);
  addRole();
}
