// The host's gallery: the cells and dialogs that no game screen opens yet, opened by name from
// the input script ("screen NAME") so that a snapshot can show them. Only the names of a fixed
// list are known, each a screen class of the game opened over the running scene the way its
// users show it:
//   TopCell           the title bar with the gold and diamond counts, at the top;
//   MarketCell        the currency strip's mall button, in the middle;
//   LoadingNetDialog  the network wait, shown 0.1 s after it is asked for;
//   TipsPoint         the red dot, playing its timeline, in the middle;
//   ItemDetails       a reward cell of diamonds in the middle, held down: the details popup
//                     above it;
//   WinDialog         the victory dialog of the stage in play, settling its win, on the battle
//                     screen; its closing touch opens the card draw;
//   SettlementFailDialog  the stage-failed dialog of a story stage, on the battle screen;
//   DrawDialog        the card draw, over the running scene;
//   ReadyLayer1 to ReadyLayer6, ReadyLayer5Spent  the battle preparation screen of that kind
//                     (or PVP after the day's fights), pushed as a scene (PreparationScreens.h);
//   MapLayerNew, MapBackground, StageIcon  the alternative story map, pushed as a scene; a
//                     chapter page; an ordinary and a boss stage icon (MapScreens.h);
//   EndlessLayerNew, EndlessRewardDialog1, WorldBossResultDialog, SpecialResultDialog  the
//                     endless hub, pushed as a scene; the PVP record dialog over sample fights;
//                     the world-boss and hidden-section results (EndlessScreens.h);
//   PvpSetUp, BattleChallengeLayer, PVPLayer, RankCells  the arena opened over sample fights
//                     (no screen), the arena and the three-opponent screen, pushed as scenes;
//                     a list of ranking rows (PvpScreens.h);
//   MallDialog1 to MallDialog4  the mall on its gold, diamond, market or month-card page;
//   ShopDialog4, ShopDialog6, ShopDialog8 and ShopDialog4Black to ShopDialog8Black  the shop
//                     in its layout of that many packs, plain or black, on its diamond page
//                     (ShopScreens.h);
//   none              no gallery screen.
// One gallery screen at a time: opening one takes the one before away. Each lies on the
// running scene under the name "Gallery" (the network wait under its own).
//
// Owns what it opened until it is taken away; the running scene shows it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class ScreenGallery {
 public:
  ScreenGallery();
  ~ScreenGallery();
  ScreenGallery(const ScreenGallery&) = delete;
  ScreenGallery& operator=(const ScreenGallery&) = delete;

  // The names the script may give, in the order above.
  static const std::vector<std::string>& names();
  static bool knows(const std::string& name);

  // Takes the screen shown before away, then opens the named one; false when the name is not
  // known or the screen could not be made.
  [[nodiscard]] bool open(const std::string& name);

 private:
  void close();

  engine::RefPtr<engine::Node> shown_;
  bool waitShown_ = false;
  bool detailsShown_ = false;
};
