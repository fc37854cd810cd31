// The ways the top bars open the mall, shared by the title bar and the currency strip:
//   - a currency page (gold or diamonds), counted as a shop visit: the gift-pack offer follows
//     on the shop's offer rule;
//   - the month-card page (the gold page for "code_type" 3 and 6), counted as a month-card
//     visit: when no gift pack is offered and videos are on ("playVedio"), the analytics event
//     225001 ("video", "0") is reported and an interstitial ad is shown instead.
// Each answers the dialog opened (null when it could not be made).
//
// Stateless. GL thread only.
#pragma once

class MallDialog;

namespace engine {
class Node;
}

class MallShortcut {
 public:
  // The page the month-card buttons open.
  static int monthCardPage();
  // The parent of the mall may be null: the mall then lies over the running scene.
  static MallDialog* openCurrencyPage(int page, engine::Node* parent);
  static MallDialog* openMonthCardPage(engine::Node* parent);
};
