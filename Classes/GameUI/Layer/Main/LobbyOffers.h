// The gift-pack offers and video reports of the lobby's buttons: several buttons first try to
// sell a gift pack instead of opening their area's screen. An offer that opens no dialog
// counts as no offer, so the button goes on to its screen. Stateless; GL thread only.
#pragma once

#include "Service/Game/GiftDialogPresenter.h"

namespace engine {
class Node;
}  // namespace engine

namespace lobby_offers {

// No tutorial guide runs.
[[nodiscard]] bool noTutorial();
// Packs are offered now, the pack switch of the gift type is on and a pack of that type is left.
[[nodiscard]] bool plainOfferTest(int giftType);
// The same, on a click of the function that offers one (the click count's draw).
[[nodiscard]] bool offerTest(int giftType, int function);
// Opens the gift pack; true when a dialog opened.
[[nodiscard]] bool offer(int giftType, EM_AFTER_GOTO_LAYER after, int eventId, bool wingmanTitle);
// One more click of the function.
void count(int function);
// With the property "playVedio" non-zero: the analytics event with the texts "video", "0" and
// two empty ones, then an interstitial advert.
void videoEvent(int eventId);
// The property "code_type" is 3 or 6 (the variants without some offers).
[[nodiscard]] bool isPlainVariant();

}  // namespace lobby_offers
