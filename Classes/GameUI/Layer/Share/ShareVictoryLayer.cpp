/*
 * Fills the card of a won stage, building one line from the chapter's title and the stage number.
 */
#include "GameUI/Layer/Share/ShareVictoryLayer.h"

#include <string>

#include "GameUI/Layer/Share/ShareChapterLayer.h"
#include "Util/ConfigFormat.h"

const ShareVictoryLayer::Members& ShareVictoryLayer::members() {
  static const Members table =
      withBaseMembers<ShareVictoryLayer>({{"nameLabel", &ShareVictoryLayer::nameLabel_}});
  return table;
}

const ShareVictoryLayer::Selectors& ShareVictoryLayer::selectors() {
  static const Selectors table = baseSelectors<ShareVictoryLayer>();
  return table;
}

void ShareVictoryLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName("ShareVictoryLayer");
  baseLoaded();
}

void ShareVictoryLayer::initWithData(int chapter, int stage) {
  // The title takes the full number, which tells the mode, while the line shows the reduced one:
  // chapter 2003, stage 4 ends in "3-4". Exactly 2000 is not reduced.
  const int number =
      chapter > ShareChapterLayer::kHellBase ? chapter - ShareChapterLayer::kHellBase : chapter;
  if (nameLabel_)
    nameLabel_->setString(ConfigFormat::format(
        "%s %d-%d", 256, ShareChapterLayer::chapterTitle(chapter), number, stage));
  addRole();
}
