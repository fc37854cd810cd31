// A gift presenter for the browsing screens' tests: it records the packs asked for, as
// "kind id event", and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "Service/Game/GiftDialogPresenter.h"

class GiftRecorder : public GiftDialogPresenter {
 public:
  engine::Node* openGiftDialog(const GiftDialogRequest& request) override {
    asked.push_back(std::to_string(request.kind) + " " + std::to_string(request.id) + " " +
                    std::to_string(request.eventId));
    return nullptr;
  }
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo* /*offer*/, int /*eventId*/) override {
    return nullptr;
  }
  void hideDialog(engine::Node* /*dialog*/) override {}
  void reenterDialog(engine::Node* /*dialog*/) override {}
  void openScreen(EM_AFTER_GOTO_LAYER /*screen*/, int /*costDiamond*/) override {}

  std::vector<std::string> asked;
};
