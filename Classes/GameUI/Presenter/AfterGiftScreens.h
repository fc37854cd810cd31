// What the gift offers have the screens do (`UiService::showGiftBag`, `showTryGiftBag`,
// `showAfterLayer`): it opens the gift-pack carousel (`GiftPackageDialog`: one offer by kind and
// id, the event id, the wingman-draw title on request; a gun trial's offer under event id
// 100110) or the newbie gift (`NewbieGiftDialog`) over the running scene, hides the dialog the
// pack covers and shows it again once the pack closed, and pushes the screen chosen to follow:
// the armory, the skins, the treasure boxes and the preparation screen of kinds 1 to 5
// (after-goto kinds 4 to 8), the VIP bosses' with the challenge's diamond cost.
//
// A pack whose screen file cannot be read, or an offer that is not on sale (no page), opens
// nothing: the answer is null, the asking screen goes on as without an offer, and the service
// forgets the screen and the dialog that pack was to bring after it, lest a later close open
// them unasked; the dialog that pack was to cover stays shown.
//
// One process-wide instance, never destroyed; the start-up registers it with the UI service.
// GL thread only.
#pragma once

#include "Service/Game/GiftDialogPresenter.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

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

  [[nodiscard]] static engine::Node* openPackage(const GiftDialogRequest& request);
  [[nodiscard]] static engine::Node* openNewbieGift(const GiftDialogRequest& request);
  // Forgets the screen and the dialog an unopened pack was to bring after it.
  static void forgetAfterScreens();
  // After an opening: hides the dialog the pack covers when the pack opened, else forgets what
  // it was to bring after it (the dialog stays as it was).
  void coverOrForget(engine::Node* pack);

  // The dialog the pack being opened is to cover; held until the pack opened or did not.
  engine::RefPtr<engine::Node> toCover_;
};
