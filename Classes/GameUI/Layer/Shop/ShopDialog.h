// The shop of the battle preparation: the mall's four pages (`EM_SHOPDIALOG_TYPE`) in a layout
// of 4, 6 or 8 packs a page chosen by the property "show_num" ("Mall_1Dialog", "Mall_2Dialog",
// "Mall_3Dialog", each with its "_black" look when the gift-pack layout is 1; another value is
// logged and takes the six-pack layout), the player's gold and diamonds, and a rewarded video of
// 20 diamonds every 600 s (`ShopVideo`) when the property "playVedio" is not 0. Opened only
// through `showShopDialog`, placed as the mall is (`ShopOpening`).
//
// The packs are the children with tags 1 to the layout's count of "allNode"; a pack without a
// `ShopInfo` row, or a diamond pack without a pay type (the seventh and eighth), is hidden and
// not sold. Every purchase is `ShopPurchases`'; the dialog keeps no pay state, and what an
// answer shows was captured at the press.
//
// While in the scene it observes "update_diamond_gold" (the balances), "reorder_update" (the
// card page, when open, fills again) and "shop_video_played", and listens to
// "shop_dialog_to_diamond" (page 2, unless "code_type" is 3 or 6) and "shop_dialog_to_gold".
// It runs "tlBattle" when opened during a battle, else "tlInto".
//
// Owned through reference counting; its parent holds it while it is shown; destruction runs the
// close callback. GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Shop/MarketSlots.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "engine/ui/Sprite.h"

// The shop's pages.
enum EM_SHOPDIALOG_TYPE {
  SHOP_GOLD = 1,
  SHOP_DIAMOND = 2,
  SHOP_MARKET = 3,
  SHOP_MONTH_CARD = 4,
};

class ShopDialog : public Screen<ShopDialog, DialogLayer>, public engine::ScrollViewDelegate {
 public:
  // The root class of the layout files; `createInstance` registers the loader under the name of
  // the layout it reads.
  static constexpr const char* kClassName = "Mall_2Dialog";
  static constexpr const char* kFileName = "Mall_2Dialog";
  static constexpr const char* kOverlayName = "ShopDialog";
  static constexpr int kDefaultPacks = 6;
  static constexpr int kFirstCardTag = 101;
  static constexpr int kSecondCardTag = 102;

  // The children of a pack item.
  enum PackTag {
    kPackPicture = 1,
    kPackAmount = 2,
    kPackBonus = 4,
    kPackBonusText = 5,
    kPackGoldButton = 6,
    kPackDiamondButton = 7,
    kPackPrice = 8,
  };

  CREATE_FUNC(ShopDialog)
  static const Members& members();
  static const Selectors& selectors();

  // The layout's pack count for a "show_num": 4, 6 or 8, another value 6.
  [[nodiscard]] static int packCountFor(int showNum);
  // The layout's file: "Mall_%dDialog" with 1, 2 or 3, "_black" appended for the black look.
  static std::string layoutFile(int packCount, bool black);
  // Reads the layout the properties choose; null (logged) when it cannot be read.
  [[nodiscard]] static ShopDialog* createInstance();
  // Reads the layout of that many packs (4, 6 or 8) in its plain or black look.
  [[nodiscard]] static ShopDialog* createLayout(int packCount, bool black);
  // As `MallDialog::showMallDialog`.
  static ShopDialog* showShopDialog(int page, engine::Node* parent, std::function<void()> onClose,
                                    bool offerGift);

  // Opens the page; a value outside 1 to 4 only stores it.
  void initWithType(int page);
  void initGoldPage();
  void initDiamondPage();
  void initMarketPage();
  void initCardPage();
  // The tab is chosen (disabled, its child with tag 2 shown); the other three are not.
  void chenkPageButton(engine::ControlButton* tab);
  void setCurTime(std::int64_t seconds) { slots_.setClock(seconds); }
  void updateMarket();
  void marketRefresh(float elapsed);
  void checkMonthCardStatus();
  void updateGoldAndDiamond(engine::Ref* object);
  void reorderUpdate(engine::Ref* object);
  void checkVideoButton(float elapsed);

  int getPage() const { return page_; }
  [[nodiscard]] int getPackCount() const { return packCount_; }
  [[nodiscard]] const ModelArray& getShopConfigList() const { return shopList_; }
  void setShopConfigList(const ModelArray& list) { shopList_ = list; }
  [[nodiscard]] engine::Node* getPack(int position) const;
  [[nodiscard]] engine::ScrollView* getMarketView() const { return marketView_.get(); }
  [[nodiscard]] MarketSlots& getSlots() { return slots_; }

  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);
  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onMarket(engine::Ref* sender, engine::Control::EventType event);
  void onCard(engine::Ref* sender, engine::Control::EventType event);
  void onBuyGold(engine::Ref* sender, engine::Control::EventType event);
  void onBuyDiamond(engine::Ref* sender, engine::Control::EventType event);
  void onBuycard(engine::Ref* sender, engine::Control::EventType event);
  void onRefresh(engine::Ref* sender, engine::Control::EventType event);
  void onPlay(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  void scrollViewDidScroll(engine::ScrollView* view) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  ShopDialog() = default;

 private:
  struct CardParts {
    engine::ControlButton* button;
    engine::Label* days;
    engine::Label* price;
  };

  void showPages(bool packs, bool cards, bool market);
  void fillPacks(bool gold);
  void fillPack(engine::Node* item, int position, bool gold);
  void fillCard(int card, const CardParts& parts);
  void prepareLayout();
  void observe();
  void forget();
  void turnTo(int page);
  void onVideoAnswered();
  [[nodiscard]] static int positionOf(engine::Ref* button);

  int page_ = 0;
  int packCount_ = kDefaultPacks;
  bool opened_ = false;
  MarketSlots slots_;
  ModelArray shopList_;
  engine::RefPtr<engine::ScrollView> marketView_;
  engine::EventListenerCustom* toDiamonds_ = nullptr;
  engine::EventListenerCustom* toGold_ = nullptr;

  engine::RefPtr<engine::ControlButton> diamondsControl_;
  engine::RefPtr<engine::ControlButton> moneyControl_;
  engine::RefPtr<engine::ControlButton> marketControl_;
  engine::RefPtr<engine::ControlButton> cardControl_;
  engine::RefPtr<engine::Node> allNode_;
  engine::RefPtr<engine::Node> cardNode_;
  engine::RefPtr<engine::ControlButton> buycard_1Control_;
  engine::RefPtr<engine::ControlButton> buycard_2Control_;
  engine::RefPtr<EveryDayRewardCell> itemCCB1_;
  engine::RefPtr<EveryDayRewardCell> itemCCB2_;
  engine::RefPtr<EveryDayRewardCell> itemCCB3_;
  engine::RefPtr<EveryDayRewardCell> itemCCB4_;
  engine::RefPtr<EveryDayRewardCell> itemCCB5_;
  engine::RefPtr<EveryDayRewardCell> itemCCB6_;
  engine::RefPtr<engine::Label> amountLabel1_;
  engine::RefPtr<engine::Label> amountLabel2_;
  engine::RefPtr<engine::Label> amountLabel3_;
  engine::RefPtr<engine::Label> amountLabel4_;
  engine::RefPtr<engine::Label> amountLabel5_;
  engine::RefPtr<engine::Label> amountLabel6_;
  engine::RefPtr<engine::Label> residueLabel1_;
  engine::RefPtr<engine::Label> residueLabel2_;
  engine::RefPtr<engine::Label> priceLabel5_;
  engine::RefPtr<engine::Label> priceLabel6_;
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::Node> refreshNode_;
  engine::RefPtr<engine::ControlButton> refreshControl_;
  engine::RefPtr<engine::Label> refreshTimeLabel_;
  engine::RefPtr<engine::ControlButton> playControl_;
  engine::RefPtr<engine::Label> playTimeLabel_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
  engine::RefPtr<engine::Sprite> titleSprite_;
  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Node> closeNode_;
};
