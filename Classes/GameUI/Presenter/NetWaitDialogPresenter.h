// The request layer's network wait and error message (`NetWaitPresenter`) on the screens: the
// spinner `LoadingNetDialog` (no callback at its time-out) and the toast.
//
// One process-wide instance, never destroyed; the start-up registers it. GL thread only.
#pragma once

#include "Service/Net/NetWaitPresenter.h"

class NetWaitDialogPresenter : public NetWaitPresenter {
 public:
  [[nodiscard]] static NetWaitDialogPresenter* getInstance();

  void showWait(float seconds) override;
  void hideWait() override;
  void showError(const std::string& text) override;

 private:
  NetWaitDialogPresenter() = default;
};
