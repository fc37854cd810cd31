// The level-up dialog of one item (file "Weapon_upgradeDialog", or "Weapon_upgradeDialog_black"
// in the black gift-pack layout), opened as the overlay "UpgradeDialog": an owned gun or knife
// (`PlayerWeapons`), an owned hero skin (`UserSkin`) or an owned wingman kind (`WingmanInfo`).
// It shows the item after its next level-up and at level 5 side by side with their figures,
// the price of the next step (gold, or diamonds for a weapon from level 3), the weapon's pieces,
// and the paid offer that takes the item straight to level 5 with 2000 gold (pay type 17),
// when the item has an offer row (a `TriggerGiftBagInfo` below id 5000; the last one wins).
//
// "upgrade_1Control" levels up: pieces before money, nothing spent when short; the step that
// reaches level 5 closes the dialog. An item already at level 5 is refused with its max text
// whoever opened the dialog. The price and the step of each improvement share one save
// transaction. The buttons are dead until the opening timeline ends. "reorder_update" (an
// order delivered) closes the dialog; a purchase still in flight grants once, to the item.
//
// Ownership: reference counted; the scene holds it; it holds the item and the offer.
// GL thread only.
#pragma once

#include <memory>
#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Model/Config/GiftBagInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class PlayerWeapons;
class UserSkin;
class WingmanInfo;

// The kind of item the dialog levels up.
enum EM_UPGRADEDIALOG_TYPE {
  EM_UPGRADEDIALOG_TYPE_WEAPON = 1,
  EM_UPGRADEDIALOG_TYPE_SKIN = 2,
  EM_UPGRADEDIALOG_TYPE_WINGMAN = 3,
};

class UpgradeDialog : public Screen<UpgradeDialog, DialogLayer>,
                      public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Weapon_upgradeDialog";
  static constexpr const char* kBlackFileName = "Weapon_upgradeDialog_black";
  static constexpr const char* kClassName = "Weapon_upgradeDialog";
  static constexpr const char* kOverlayName = "UpgradeDialog";
  static constexpr int kMaxLevel = 5;
  static constexpr int kOfferGold = 2000;
  static constexpr int kOfferPayType = 17;

  CREATE_FUNC(UpgradeDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The dialog of the kind for the item, filled; null when the file cannot be read.
  [[nodiscard]] static UpgradeDialog* createInstance(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item);
  // Keeps the kind and the item and fills the dialog; a null, wrong-kind or unowned item fills
  // nothing (logged).
  void initWithType(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item);
  void initWithWeapon();
  void initWithSkin();
  void initWithWingman();
  void updatePiece();
  void reorderUpdate();
  void checkTips();

  void weaponLevelup();
  void skinLevelup();
  void wingmanLevelup();

  void onUpgrade_1(engine::Ref* sender, engine::Control::EventType event);
  void onUpgrade_2(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] GiftBagInfo* getGiftBagInfo() const { return offer_.get(); }
  void setGiftBagInfo(GiftBagInfo* offer) { offer_ = offer; }
  [[nodiscard]] EM_UPGRADEDIALOG_TYPE getKind() const { return kind_; }
  [[nodiscard]] engine::Ref* getItem() const { return item_.get(); }
  // The price of the next step as the button shows it and the step charges.
  [[nodiscard]] int getPrice() const { return price_; }
  [[nodiscard]] bool isClickLocked() const { return clickLock_; }
  [[nodiscard]] engine::Node* getUpgradePanel(int number) const;
  [[nodiscard]] engine::Node* getHeroPanel(int number) const;
  [[nodiscard]] engine::ControlButton* getUpgradeButton() const { return upgrade1Control_.get(); }
  [[nodiscard]] engine::ControlButton* getOfferButton() const { return upgrade2Control_.get(); }
  [[nodiscard]] engine::Label* getPriceLabel() const { return priceLabel_.get(); }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  UpgradeDialog() = default;

 private:
  [[nodiscard]] PlayerWeapons* weapon() const;
  [[nodiscard]] UserSkin* skin() const;
  [[nodiscard]] WingmanInfo* wingman() const;
  // The item's level now; -1 without an item of the kind.
  [[nodiscard]] int itemLevel() const;
  [[nodiscard]] int itemId() const;
  // Whether the item is at level 5 or above: then its max text is shown.
  [[nodiscard]] bool refusesMaxLevel() const;
  void showOffer(int itemId);
  void showPieces(int owned, int needed);
  void setPriceButton(const std::string& price, const std::string& icon);
  void showWingmanModels(int wingmanId, int level);
  void afterLevelUp();
  // The step after a level-up: close at level 5, else fill again.
  void refillOrClose();
  void timelineFor(EM_UPGRADEDIALOG_TYPE kind);

  engine::RefPtr<engine::Node> gun1Node_;
  engine::RefPtr<engine::Node> gun2Node_;
  engine::RefPtr<engine::Sprite> explain1Sprite_;
  engine::RefPtr<engine::Sprite> explain2Sprite_;
  engine::RefPtr<engine::Label> explain1Label_;
  engine::RefPtr<engine::Label> explain2Label_;
  engine::RefPtr<engine::Node> upgrade1Node_;
  engine::RefPtr<engine::Node> upgrade2Node_;
  engine::RefPtr<engine::Node> heroUpgrade1Node_;
  engine::RefPtr<engine::Node> heroUpgrade2Node_;
  engine::RefPtr<engine::ControlButton> upgrade1Control_;
  engine::RefPtr<engine::ControlButton> upgrade2Control_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::Label> hurtTypeLabel1_;
  engine::RefPtr<engine::Label> hurtTypeLabel2_;
  engine::RefPtr<engine::Sprite> nameSprite1_;
  engine::RefPtr<engine::Sprite> nameSprite2_;
  engine::RefPtr<engine::Sprite> hero1Sprite_;
  engine::RefPtr<engine::Sprite> hero2Sprite_;
  engine::RefPtr<engine::ParticleSystemQuad> particle1FX_;
  engine::RefPtr<engine::ParticleSystemQuad> particle2FX_;
  engine::RefPtr<engine::Node> partsNode_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::ProgressTimer> piecesBar_;

  EM_UPGRADEDIALOG_TYPE kind_ = static_cast<EM_UPGRADEDIALOG_TYPE>(0);
  engine::RefPtr<engine::Ref> item_;
  engine::RefPtr<GiftBagInfo> offer_;
  engine::RefPtr<WingmanBase> wingmanModels_[2];
  int price_ = 0;
  bool clickLock_ = false;
  bool guiding_ = false;
  // Expires with the dialog, so a purchase that ends later closes nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
