// The screens the UI service opens once a gift-pack dialog has closed (`UiService::
// showAfterLayer`): the armory, the skins, the treasure boxes and the preparation screen of
// kinds 1 to 5 (after-goto kinds 4 to 8), the VIP bosses' with the challenge's diamond cost.
// Each is pushed as a new scene.
//
// Gift-pack dialogs themselves are not opened through it yet: `openGiftDialog` and
// `openTryGiftDialog` answer null, so an offer counts as none and its caller goes on as it
// would without one; the screen and the dialog an unopened pack was to bring after it are
// forgotten. Since no pack covers a dialog, `hideDialog` and `reenterDialog` leave the dialog
// as it is.
//
// One process-wide instance, never destroyed; the start-up registers it with the UI service.
// GL thread only.
#pragma once

#include "Service/Game/GiftDialogPresenter.h"

class AfterGiftScreens : public GiftDialogPresenter {
 public:
  [[nodiscard]] static AfterGiftScreens* getInstance();

  [[nodiscard]] engine::Node* openGiftDialog(const GiftDialogRequest& request) override;
  [[nodiscard]] engine::Node* openTryGiftDialog(TriggerGiftBagInfo* offer, int eventId) override;
  void hideDialog(engine::Node* dialog) override;
  void reenterDialog(engine::Node* dialog) override;
  void openScreen(EM_AFTER_GOTO_LAYER screen, int costDiamond) override;

 private:
  AfterGiftScreens() = default;
};
