// The card of one gun, knife, wingman or hero skin, read from "WeaponCell" (root class
// "WeaponCell", the reward icon cell embedded as "Activity_sign_2Dialog"): the figure in
// "itemNode", the rich-text name in "nameNode", quality picture, five stars, damage per second,
// price, the pieces block with its bar, the lock panel telling why the item cannot be had yet
// (WeaponOffer), the hero picture of a skin and the in-use marker.
//
// The cell kind decides what a tap on the card ("weaponControl") does:
//   1 to 4  replace mode: the tapped item goes straight into the drone slot (1), the first gun
//           slot (2), the knife slot (3) or the second gun slot (4), then the armory leaves
//           (the exit callback when one is set, else the scene is popped) and "showEquiped"
//           is dispatched with the message;
//   5, 6, 7 the click callback gets the weapon;  8 the click callback gets the wingman;
//   other   only the button sound.
// A tap acts on touch up inside; while a tutorial runs it acts on touch down instead and the
// touch up that follows is swallowed. The cell's own buttons buy the item ("buyControl"),
// make it from pieces ("debrisControl"), open the strengthen dialog ("onEnhance") and open the
// armory on the slot its parent's tag names ("changeControl": 1 drone, 2 and 4 guns, 3 knife,
// 5 skins). The timelines "TL_1" to "TL_5" are the embedding screens' looks of the cell.
//
// It observes "weapon_update", "wingman_update" (refill when the id is its item's) and
// "update_piece" (the pieces bar) for its whole life.
//
// Owned through reference counting; the embedding screen holds it. It holds one reference on
// each item it shows. GL thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "GameUI/Layer/Screen.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/WeaponOffer.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class EveryDayRewardCell;
class RichLabel;
class WingmanBase;
namespace engine {
class ScrollView;
}

class WeaponCell : public Screen<WeaponCell> {
 public:
  static constexpr const char* kFileName = "WeaponCell";
  static constexpr const char* kClassName = "WeaponCell";
  static constexpr int kTimelineCount = 5;
  static constexpr int kStarCount = 5;

  enum EM_WEAPONCELL_TYPE {
    kNoKind = 0,
    kDroneSlot = 1,
    kFirstGunSlot = 2,
    kKnifeSlot = 3,
    kSecondGunSlot = 4,
    kGridGun = 5,
    kPickWeapon = 6,
    kGridKnife = 7,
    kGridDrone = 8,
  };
  // The click callback gets the weapon (`PlayerWeapons`) or the wingman (`WingmanInfo`).
  using ClickCallback = std::function<void(engine::Ref* item)>;
  using ExitCallback = std::function<void()>;

  CREATE_FUNC(WeaponCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  ~WeaponCell() override;

  // Keeps the item (a `PlayerWeapons`, a `WingmanInfo` or a `UserSkin`, by its run-time type,
  // in its own member) and refills the card from it; null refills the card from what it holds,
  // and a cell that holds nothing shows the empty card.
  void initView(engine::Ref* item);
  // Runs "TL_1" for 0 to "TL_5" for 4; any other number runs nothing.
  void playTimeLine(int timeline);
  void setWeaponCellType(int kind) { kind_ = kind; }
  int getWeaponCellType() const { return kind_; }
  void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
  // Runs instead of leaving the armory after an equip in replace mode.
  void setExitCallback(ExitCallback callback) { exitCallback_ = std::move(callback); }
  // The scroll view the card lies in: the card's button claims only touches inside it and
  // lets the view have the drags.
  void setScrollView(engine::ScrollView* view);
  virtual bool getIsGuide() const { return guide_; }
  virtual void setIsGuide(bool guide) { guide_ = guide; }
  // Recomputes the player's power after a reveal closes.
  void checkPower();

  [[nodiscard]] PlayerWeapons* getWeapon() const { return weapon_.get(); }
  [[nodiscard]] WingmanInfo* getWingman() const { return wingman_.get(); }
  [[nodiscard]] UserSkin* getSkin() const { return skin_.get(); }
  // The plain name the card shows and its lock state (WeaponOffer::LockState).
  const std::string& getShownName() const { return shownName_; }
  int getLockState() const { return lockState_; }
  // The pieces bar made from "barSprite"; null when the file has none.
  [[nodiscard]] engine::ProgressTimer* getPiecesBar() const { return bar_.get(); }

  void onWeapon(engine::Ref* sender, engine::Control::EventType event);
  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onDebris(engine::Ref* sender, engine::Control::EventType event);
  void onEnhance(engine::Ref* sender, engine::Control::EventType event);
  void onChange(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  WeaponCell();

 private:
  // Filling (WeaponCellView.cpp).
  void drawWeapon(const PlayerWeapons& weapon);
  void drawWingman(const WingmanInfo& wingman);
  void drawSkin(const UserSkin& skin);
  void drawNothing();
  void drawCommon(const WeaponOffer& offer, const std::string& qualityPicture, int damage);
  void drawName(const std::string& name, int ssLevel);
  void drawStars(int level);
  void drawLockPanel(const WeaponOffer& offer);
  void drawVipNumber(int level);
  void drawPrice(const WeaponOffer& offer);
  void drawPieces(const WeaponOffer& offer);
  void showWingmanFigure(const WingmanInfo& wingman, int level);
  void show(engine::Node* node, bool visible);
  void hide(std::initializer_list<engine::Node*> nodes);
  // The card's item after a "weapon_update" or "wingman_update".
  void updateCallback(engine::Ref* object);
  void updatePiece(engine::Ref* object);

  // Taps (WeaponCellTap.cpp).
  [[nodiscard]] bool acceptsTap(engine::Control::EventType event);
  void replaceWingman();
  void replaceWeapon();
  void replaceWithOwnedWeapon(PlayerWeapons& weapon);
  void equipped(const std::string& name);
  void leave();

  // Buttons (WeaponCellButtons.cpp).
  // The buy button acts on touch down after a tutorial's tap, else on touch up inside.
  [[nodiscard]] bool acceptsButton(engine::Control::EventType event) const;
  // The armory on the slot of that tag (1 drones, 2 and 4 guns, 3 knives) or the skins (5);
  // null for another tag or the locked drones (with their offer and message).
  [[nodiscard]] static engine::Layer* armoryForSlot(int tag);

  engine::RefPtr<engine::ControlButton> weaponControl_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> debrisControl_;
  engine::RefPtr<engine::ControlButton> changeControl_;
  engine::RefPtr<engine::ControlButton> enhanceControl_;
  engine::RefPtr<engine::Node> itemNode_;
  engine::RefPtr<engine::Node> nameNode_;
  engine::RefPtr<engine::Node> debrisNode_;
  engine::RefPtr<EveryDayRewardCell> debrisCCB_;
  engine::RefPtr<engine::Sprite> barSprite_;
  engine::RefPtr<engine::Label> barLabel_;
  engine::RefPtr<engine::Sprite> starSprite1_;
  engine::RefPtr<engine::Sprite> starSprite2_;
  engine::RefPtr<engine::Sprite> starSprite3_;
  engine::RefPtr<engine::Sprite> starSprite4_;
  engine::RefPtr<engine::Sprite> starSprite5_;
  engine::RefPtr<engine::Sprite> ratingSprite_;
  engine::RefPtr<engine::Sprite> useSprite_;
  engine::RefPtr<engine::Label> damageTypeLabel_;
  engine::RefPtr<engine::Label> damageLabel_;
  engine::RefPtr<engine::Node> priceNode_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::Sprite> priceSprite_;
  engine::RefPtr<engine::Node> lockNode_;
  engine::RefPtr<engine::Label> lockLabel_;
  engine::RefPtr<engine::Node> checkPointNode_;
  engine::RefPtr<engine::Label> checkPointLabel_;
  engine::RefPtr<engine::Sprite> lockPriceSprite_;
  engine::RefPtr<engine::Label> lockPriceLabel_;
  engine::RefPtr<engine::Node> exclusiveNode_;
  engine::RefPtr<engine::Sprite> heroSprite_;

  engine::RefPtr<engine::ProgressTimer> bar_;
  engine::RefPtr<RichLabel> nameLabel_;
  engine::RefPtr<WingmanBase> figure_;
  engine::RefPtr<PlayerWeapons> weapon_;
  engine::RefPtr<WingmanInfo> wingman_;
  engine::RefPtr<UserSkin> skin_;
  ClickCallback clickCallback_;
  ExitCallback exitCallback_;
  std::string shownName_;
  int kind_ = kNoKind;
  int lockState_ = WeaponOffer::kOpen;
  bool guide_ = false;
};
