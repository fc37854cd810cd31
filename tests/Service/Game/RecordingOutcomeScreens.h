// A battle outcome presenter for the controller's tests: it records what the controller had
// shown and keeps the callbacks of the last buy prompt, so a test can pay or close it.
#pragma once

#include <functional>
#include <vector>

#include "Service/Game/BattleOutcomePresenter.h"

class RecordingOutcomeScreens : public BattleOutcomePresenter {
 public:
  RecordingOutcomeScreens() { registerPresenter(this); }
  ~RecordingOutcomeScreens() override { registerPresenter(nullptr); }
  RecordingOutcomeScreens(const RecordingOutcomeScreens&) = delete;
  RecordingOutcomeScreens& operator=(const RecordingOutcomeScreens&) = delete;

  struct Prompt {
    BuyPrompt kind;
    int count;
    int price;
    std::function<void(int)> paid;
    std::function<void()> closed;
  };

  void openWinDialog(engine::Node* /*battleScreen*/, WinKind kind) override {
    winDialogs.push_back(kind);
  }
  void openRevivalOffer(const BattlePurchases::Ticket& ticket, bool timeVariant) override {
    revivalOffers.push_back(ticket);
    timeVariants.push_back(timeVariant);
  }
  void openFailDialog(engine::Node* /*battleScreen*/, bool showAgain) override {
    failDialogs.push_back(showAgain);
  }
  void openEndlessResult(engine::Node* /*battleScreen*/) override { ++endlessResults; }
  void openBuyPrompt(BuyPrompt kind, int count, int price, std::function<void(int)> paid,
                     std::function<void()> closed) override {
    prompts.push_back({kind, count, price, std::move(paid), std::move(closed)});
  }
  engine::Node* openPowerUpPopup(int kind) override {
    powerUps.push_back(kind);
    return nullptr;
  }

  std::vector<WinKind> winDialogs;
  std::vector<BattlePurchases::Ticket> revivalOffers;
  std::vector<bool> timeVariants;
  std::vector<bool> failDialogs;
  int endlessResults = 0;
  std::vector<Prompt> prompts;
  std::vector<int> powerUps;
};
