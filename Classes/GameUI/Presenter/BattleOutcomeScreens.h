// The screens the battle controller opens as a battle ends or goes on after a death: the
// revival offer (ResurrectionDialog, over the running scene under its overlay name, answering
// the request it is opened with), the in-battle buy prompts (PublicDialog, under its overlay
// name; its close callback runs the prompt's `closed`), and the victory, stage-failed and
// endless result dialogs (`BattleResultScreens`), and the power-up popup (UpZhanLiDialog, over
// the running scene under its overlay name).
//
// One process-wide instance, never destroyed; the start-up registers it as the battle outcome
// presenter. GL thread only.
#pragma once

#include "Service/Game/BattleOutcomePresenter.h"

class BattleOutcomeScreens : public BattleOutcomePresenter {
 public:
  [[nodiscard]] static BattleOutcomeScreens* getInstance();

  void openWinDialog(engine::Node* battleScreen, WinKind kind) override;
  void openRevivalOffer(const BattlePurchases::Ticket& ticket, bool timeVariant) override;
  void openFailDialog(engine::Node* battleScreen, bool showAgain) override;
  void openEndlessResult(engine::Node* battleScreen) override;
  void openBuyPrompt(BuyPrompt kind, int count, int price, std::function<void(int)> paid,
                     std::function<void()> closed) override;
  engine::Node* openPowerUpPopup(int kind) override;

 private:
  BattleOutcomeScreens() = default;
};
