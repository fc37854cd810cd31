// What the battle controller has the screens show as a battle ends or goes on after a death:
// the victory dialog, the revival offer, the stage-failed dialog, the endless result, the
// in-battle buy prompts and the power-up popup, which screens outside the battle open as well. The
// user interface implements it and registers it at start-up; the controller reaches these screens
// only through it. With none registered nothing is shown and the controller's own state changes as
// it would with the screens.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <functional>

#include "Service/Game/BattlePurchases.h"
#include "Util/RegisteredPresenter.h"

namespace engine {
class Node;
}  // namespace engine

class BattleOutcomePresenter : public RegisteredPresenter<BattleOutcomePresenter> {
 public:
  // The kinds of the victory dialog: every stage but the two below, a VIP challenge, PVP.
  enum WinKind { kWinStory = 1, kWinVip = 2, kWinPvp = 3 };
  // The in-battle buy prompts, by the goods they sell.
  enum BuyPrompt { kBuyGrenades = 3, kBuyBloodBags = 4 };

  virtual ~BattleOutcomePresenter() = default;

  // The result dialogs go on the battle screen layer at the result dialogs' z-order, on the
  // running scene while there is no battle screen layer (null).
  // The victory dialog of that kind.
  virtual void openWinDialog(engine::Node* battleScreen, WinKind kind) = 0;
  // The revival offer over the running scene; `timeVariant` shows its extra-time form. Its
  // answers go to the controller with `ticket`.
  virtual void openRevivalOffer(const BattlePurchases::Ticket& ticket, bool timeVariant) = 0;
  // The stage-failed dialog, playing its entry; `showAgain` false leaves out its retry.
  virtual void openFailDialog(engine::Node* battleScreen, bool showAgain) = 0;
  // The endless run's result.
  virtual void openEndlessResult(engine::Node* battleScreen) = 0;
  // The buy prompt over the running scene: `count` goods for `price` diamonds. `paid` runs with
  // the count once paid; `closed` runs when the prompt goes, paid or not.
  virtual void openBuyPrompt(BuyPrompt kind, int count, int price, std::function<void(int)> paid,
                             std::function<void()> closed) = 0;
  // The power-up popup of that kind over the running scene (0 a rise of power, any other
  // value a rise of health from that value); answers it, null when none opened.
  virtual engine::Node* openPowerUpPopup(int kind) = 0;
};
