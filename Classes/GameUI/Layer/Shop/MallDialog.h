// The mall, opened on one of its pages (gold, diamonds, the market, month cards) over a
// screen or over the running scene.
//
// The dialog keeps the page it was opened on and whether a gift-pack offer was asked for, and
// lies on its parent at z-order 100 or on the running scene as an overlay, named "ShopDialog"
// either way, until it is closed ("onClose", its panel's "Close" button or a tap outside the
// panel). It is made in code (`createInstance` reads no screen file) and, until the mall's pages
// are built, shows the notice of its page and offer and "not built yet" (`UnbuiltDialog`).
//
// Owned through reference counting; its parent holds it while it is shown. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

// The mall's pages.
enum EM_MALLDIALOG_TYPE {
  MALL_GOLD = 1,
  MALL_DIAMOND = 2,
  MALL_MARKET = 3,
  MALL_MONTH_CARD = 4,
};

class MallDialog : public Screen<MallDialog, UnbuiltDialog> {
 public:
  static constexpr const char* kOverlayName = "ShopDialog";
  static constexpr int kZOrderOnParent = 100;

  CREATE_FUNC(MallDialog)
  // A new dialog, not yet opened on a page nor added.
  [[nodiscard]] static MallDialog* createInstance();
  static const Selectors& selectors();
  // Opens the mall on the page, as a child of the parent or, without one, over the running
  // scene. Answers the dialog, whose close callback the caller sets; the market page takes
  // the close callback itself and answers null. Null as well when the dialog cannot be made.
  static MallDialog* showMallDialog(int page, engine::Node* parent, std::function<void()> onClose,
                                    bool offerGift);

  int getPage() const { return page_; }
  [[nodiscard]] bool getOfferGift() const { return offerGift_; }

  // The close button: takes the dialog away.
  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  MallDialog() = default;

 private:
  int page_ = MALL_GOLD;
  bool offerGift_ = false;
};
