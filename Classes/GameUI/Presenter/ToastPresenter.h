// The messages of the rules and services shown as the toast (`PopUpDialog::showMessage` with
// its defaults: 2 seconds, at once, touches passing, white, no callback).
//
// One process-wide instance, never destroyed; the start-up registers it as the message
// presenter. GL thread only.
#pragma once

#include "Dao/MessagePresenter.h"

class ToastPresenter : public MessagePresenter {
 public:
  [[nodiscard]] static ToastPresenter* getInstance();

  void presentMessage(const std::string& text) override;

 private:
  ToastPresenter() = default;
};
