// How the mall and the shop are put on screen, shared by `MallDialog::showMallDialog` and
// `ShopDialog::showShopDialog`, and the gift-pack offer either may chain in front of itself.
//
// The market page (3) goes over the running scene as the overlay "ShopDialog" with the caller's
// close callback; any other page goes on the parent at z-order 100 (the parent kept as the
// dialog's user data) or, without one, over the running scene the same way, and the caller sets
// its close callback on the dialog it gets back.
//
// The offer: kind 4 (a single weapon's pack) when gifts are offered now, the pack's switch is
// on and a bag is there to offer; else kind 10 when the page's own test holds (the property
// "giftbag0.1" on the market page, switch 6 on the others), gifts are offered, its switch is on
// and that pack was never bought; else none. Event id 100107; the dialog shows again after it.
//
// Stateless. GL thread only.
#pragma once

#include <functional>

class CCBLayer;

namespace engine {
class Node;
}

class ShopOpening {
 public:
  static constexpr const char* kOverlayName = "ShopDialog";
  static constexpr int kZOrderOnParent = 100;
  static constexpr int kMarketPage = 3;
  static constexpr int kGiftEvent = 100107;

  // Adds the dialog as above; the close callback is installed only for the market page.
  static void place(CCBLayer* dialog, int page, engine::Node* parent,
                    std::function<void()> onClose);
  // The gift-pack kind to offer over a dialog of that page: 4, 10 or 0 for none.
  [[nodiscard]] static int giftKind(int page);
  // Offers that kind's pack in front of the dialog; nothing for kind 0.
  static void offerGift(engine::Node* dialog, int page);
};
