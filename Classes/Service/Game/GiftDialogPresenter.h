// What the gift offers have the screens do: open a gift-pack dialog, hide the dialog it covers
// and bring that one back, and open the screen chosen to follow the pack. The user interface
// implements it and registers it with `UiService::setGiftDialogPresenter`; with none
// registered nothing is shown and the offers' own state still changes. GL thread only.
#pragma once

#include <string>

class TriggerGiftBagInfo;

namespace engine {
class Node;
}  // namespace engine

// The screen opened when a gift-pack dialog closes.
enum EM_AFTER_GOTO_LAYER : int {
  AFTER_GOTO_NONE = 0,
  AFTER_GOTO_WEAPON = 1,
  AFTER_GOTO_SKIN = 2,
  AFTER_GOTO_TREASURE = 3,
  AFTER_GOTO_READY_1 = 4,
  // The preparation screens of the two VIP bosses, which cost diamonds.
  AFTER_GOTO_READY_2 = 5,
  AFTER_GOTO_READY_3 = 6,
  AFTER_GOTO_READY_4 = 7,
  AFTER_GOTO_READY_5 = 8,
};

// A gift-pack dialog to open: the dialog class ("GiftPackageDialog" or "NewbieGiftDialog"),
// the pack's kind and id as the dialog's initialisation takes them, its analytics event id
// and whether it shows the wingman title.
struct GiftDialogRequest {
  std::string dialog;
  int kind = 0;
  int id = 0;
  int eventId = 0;
  bool wingmanTitle = false;
};

class GiftDialogPresenter {
 public:
  virtual ~GiftDialogPresenter() = default;
  // Opens the dialog on the running scene; answers it (null when none opened).
  [[nodiscard]] virtual engine::Node* openGiftDialog(const GiftDialogRequest& request) = 0;
  // Opens the gift-pack dialog of a try-out offer with the analytics event id.
  [[nodiscard]] virtual engine::Node* openTryGiftDialog(TriggerGiftBagInfo* offer, int eventId) = 0;
  // Hides a dialog that the pack covers.
  virtual void hideDialog(engine::Node* dialog) = 0;
  // Runs the covered dialog's entry hook again once the pack closed.
  virtual void reenterDialog(engine::Node* dialog) = 0;
  // Pushes the screen as a new scene; a preparation screen gets the diamond cost.
  virtual void openScreen(EM_AFTER_GOTO_LAYER screen, int costDiamond) = 0;
};
