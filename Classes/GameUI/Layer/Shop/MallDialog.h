// The mall: four pages (`EM_MALLDIALOG_TYPE`: gold packs for diamonds, diamond packs for real
// money, the rotating market, month cards), read from "MallDialog" (class "MallDialog", with
// the title bar "TopCell"), opened only through `showMallDialog` (see `ShopOpening` for where it
// goes and the gift-pack offer it may chain).
//
// The pack and card pages build new cells each time they are shown, the cells of an earlier
// showing removed first; the market page builds its view once (tag 11001) and afterwards only
// renews it. The market clock runs every second from the first showing of the market page and
// renews the market at the free slots (`MarketSlots`); "refreshControl" renews it for
// "refresh_market_cost" diamonds. The purchases are `ShopPurchases`': a pack's answer shows the
// pack pressed, whatever the dialog does meanwhile.
//
// The embedded title bar keeps only its back button (which closes the mall): its shop buttons
// would open a second mall over this one.
//
// While in the scene it observes "malldialog_buy" (a pack cell's press: a diamond pack on page
// 2, a gold pack on page 1) and listens to "mall_dialog_to_diamond" (page 2, unless "code_type"
// is 3 or 6) and "mall_dialog_to_gold" (page 1).
//
// Bound members: "topNode", "topCCB", "diamondControl", "goldControl", "marketControl",
// "cardControl", "refreshControl", "timeNode", "contentNode". Owned through reference counting;
// its parent holds it while it is shown; destruction runs the close callback. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Shop/MallDiamondCell.h"
#include "GameUI/Layer/Shop/MarketSlots.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

// The mall's pages.
enum EM_MALLDIALOG_TYPE {
  MALL_GOLD = 1,
  MALL_DIAMOND = 2,
  MALL_MARKET = 3,
  MALL_MONTH_CARD = 4,
};

class MallDialog : public Screen<MallDialog, DialogLayer>, public engine::ScrollViewDelegate {
 public:
  static constexpr const char* kFileName = "MallDialog";
  static constexpr const char* kClassName = "MallDialog";
  static constexpr const char* kOverlayName = "ShopDialog";
  static constexpr int kZOrderOnParent = 100;
  static constexpr int kMarketViewTag = 11001;
  static constexpr int kPackCells = 6;
  static constexpr float kPackGap = 50.0f;
  static constexpr float kPackRowGap = 20.0f;
  static constexpr float kCardGap = 50.0f;
  static constexpr float kCardLeft = 15.0f;

  CREATE_FUNC(MallDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()}, ownLoader()};
  }

  // Opens the mall on the page over the parent or the running scene. Answers the dialog, whose
  // close callback the caller sets; the market page takes onClose itself and answers null. Null
  // as well when the dialog cannot be read. A mall already open there (its own top bar's
  // buttons open the mall) turns to the page instead of a second one opening; it keeps its
  // close callback.
  static MallDialog* showMallDialog(int page, engine::Node* parent, std::function<void()> onClose,
                                    bool offerGift);

  // The mall open on the parent, or over the running scene without one; null when none is.
  [[nodiscard]] static MallDialog* openMall(engine::Node* parent);
  // Shows the page; a value outside 1 to 4 only stores it and sets the tabs.
  void initWithType(int page);
  void setCurTime(std::int64_t seconds) { slots_.setClock(seconds); }
  [[nodiscard]] std::int64_t getCurTime() const { return slots_.getClock(); }
  // Buy the pack at the position (1 to 6) of the page's list.
  void buyGold(int position);
  void buyDiamond(int position);
  // Renews the market and shows it in the cells there are.
  void updateMarket();
  // One second of the market clock (the argument is not used).
  void marketRefresh(float elapsed);
  // The card tab: re-arms the cards for a new day, then shows page 4.
  void checkMonthCardStatus();

  int getPage() const { return page_; }
  [[nodiscard]] bool getOfferGift() const { return offerGift_; }
  [[nodiscard]] const ModelArray& getShopConfigList() const { return shopList_; }
  void setShopConfigList(const ModelArray& list) { shopList_ = list; }
  [[nodiscard]] MallDiamondCell* getPackCell(int position) const;
  [[nodiscard]] engine::Node* getPackContainer() const { return packs_.get(); }
  [[nodiscard]] engine::Node* getCardContainer() const { return cards_.get(); }
  [[nodiscard]] engine::ScrollView* getMarketView() const { return marketView_.get(); }
  [[nodiscard]] MarketSlots& getSlots() { return slots_; }

  void onDiamond(engine::Ref* sender, engine::Control::EventType event);
  void onGold(engine::Ref* sender, engine::Control::EventType event);
  void onMarket(engine::Ref* sender, engine::Control::EventType event);
  void onCard(engine::Ref* sender, engine::Control::EventType event);
  void onRefresh(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  void scrollViewDidScroll(engine::ScrollView* view) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  MallDialog() = default;

 private:
  // Takes the title bar's shop buttons away (see the source).
  void keepOneMall();
  void showTabs();
  void showContainer(engine::Node* shown);
  void fillPacks();
  void fillMarket();
  void fillCards();
  void onPackPressed(engine::Ref* object);
  void turnTo(int page);

  int page_ = MALL_DIAMOND;
  bool offerGift_ = false;
  bool opened_ = false;
  MarketSlots slots_;
  ModelArray shopList_;
  engine::RefPtr<engine::Node> packs_;
  engine::RefPtr<engine::Node> market_;
  engine::RefPtr<engine::Node> cards_;
  engine::RefPtr<engine::ScrollView> marketView_;
  engine::EventListenerCustom* toDiamonds_ = nullptr;
  engine::EventListenerCustom* toGold_ = nullptr;

  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::ControlButton> diamondControl_;
  engine::RefPtr<engine::ControlButton> goldControl_;
  engine::RefPtr<engine::ControlButton> marketControl_;
  engine::RefPtr<engine::ControlButton> cardControl_;
  engine::RefPtr<engine::ControlButton> refreshControl_;
  engine::RefPtr<engine::Node> timeNode_;
  engine::RefPtr<engine::Node> contentNode_;
};
