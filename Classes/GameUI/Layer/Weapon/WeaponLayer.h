// The armory: a full screen with three tabs (guns, knives, drones: the wingmen), a vertical grid
// of weapon cards, three a row, and a details panel of the item tapped, with its figure,
// quality, stars, name, price, pieces and properties (WeaponProCell) and the equip, buy,
// synthesis, previous and next buttons. A swipe on the open panel goes to the previous or next
// item, and browsing may offer a gift pack.
//
// Replace mode: opened with the tag of one equipment slot (1 drones, 2 first gun, 3 knife, 4
// second gun), the tab buttons are hidden and every card puts the tapped item straight into that
// slot (WeaponCell); the panel is not used. 0 is browsing.
//
// Each tab's cards are built once, on its first visit, and kept for the life of the screen;
// the item list used by previous and next is read fresh on every tab change. The screen clears
// the buy hint of the tab it leaves. Read from "WeaponLayer" (root class "WeaponLayer", with
// "TopCell", "Activity_sign_2Dialog", "PropertiesCell" and "WeaponCell" embedded); pushed as a
// scene, it leaves by popping it.
//
// Observes "weapon_update", "wingman_update" and "check_guide" for its whole life, and
// "check_function" while in the scene. Owned through reference counting (autoreleased by
// `createInstance`); its scene retains it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Weapon/SwipeTracker.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class EveryDayRewardCell;
class RichLabel;
class TopCell;
class WeaponProCell;
class WingmanBase;
namespace engine {
class Touch;
class Event;
}  // namespace engine

class WeaponLayer : public Screen<WeaponLayer>, public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "WeaponLayer";
  static constexpr const char* kClassName = "WeaponLayer";
  static constexpr const char* kPage = "WeaponLayerPage";

  // EM_WEAPON_LAYER_TYPE: the tabs.
  enum Tab { kGunTab = 1, kKnifeTab = 2, kDroneTab = 3 };
  // EM_WEAPONLAYER_TIMELINE: entry "TL_1", panel opens "TL_3", panel closes "TL_2". The last
  // one played is the panel state.
  enum Timeline { kEntry = 0, kPanelOpen = 1, kPanelClosed = 2 };
  static constexpr int kTabCount = 3;

  CREATE_FUNC(WeaponLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  ~WeaponLayer() override;

  // A new armory on the tab in the replace mode; null (logged) when it cannot be read.
  [[nodiscard]] static WeaponLayer* createInstance(int tab, int replaceMode);
  // Switches to the tab: marks its button, reads its item list, builds its cards on the
  // first visit and scrolls its grid to the top.
  void initWithType(int tab, int replaceMode);
  void setReplaceMode(int replaceMode);
  // The details panel of a gun or knife, and of a wingman; null refreshes only the arrows.
  void setWeaponData(PlayerWeapons* weapon);
  void setWeaponData(WingmanInfo* wingman);
  void playTimeLine(int timeline);
  // The click callback of every card: opens the panel on the item.
  void clickWeaponCell(engine::Ref* item);
  void checkPower();
  void checkFunction(engine::Ref* object);
  void checkGuide(engine::Ref* item);
  void updateWeapon(engine::Ref* object);
  void updateWingman(engine::Ref* object);
  void backCallback();

  virtual const ModelArray& getWeaponArray() const { return items_; }
  virtual void setWeaponArray(const ModelArray& items) { items_ = items; }
  int getTab() const { return tab_; }
  int getReplaceMode() const { return replaceMode_; }
  int getPanelState() const { return panelState_; }
  int getIndex() const { return index_; }
  int getLockState() const { return lockState_; }
  [[nodiscard]] engine::Ref* getSelected() const;
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  // The grid container of a tab (1 to 3), or null.
  [[nodiscard]] engine::Node* getContainer(int tab) const;
  // The plain name the panel shows.
  const std::string& getShownName() const { return shownName_; }

  void onGun(engine::Ref* sender, engine::Control::EventType event);
  void onMelee(engine::Ref* sender, engine::Control::EventType event);
  void onDrone(engine::Ref* sender, engine::Control::EventType event);
  void onDebris(engine::Ref* sender, engine::Control::EventType event);
  void onEquip(engine::Ref* sender, engine::Control::EventType event);
  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);

  // The swipe on the open panel.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  WeaponLayer();

 private:
  // Layout and grids (WeaponLayer.cpp).
  void fitBands();
  void addSwipeListener();
  void markTab(engine::ControlButton* button);
  void buildGrid(engine::Node* container, int defaultKind);
  void changeTab(int tab);
  void clearBuyHint(int tab);

  // The panel (WeaponLayerPanel.cpp).
  void selectItem(engine::Ref* item);
  void drawPanelCommon(int quality, int level);
  void drawWeaponButtons(const WeaponOffer& offer);
  void drawWeaponPrice(const WeaponOffer& offer);
  void drawWeaponPieces(const WeaponOffer& offer);
  void drawWingmanButtons(const WeaponOffer& offer);
  void drawName(const std::string& name, int ssLevel);
  void showWingmanFigure(int wingmanId, int level);
  void setPrice(const std::string& amount, bool diamonds);
  void drawArrows();
  void show(engine::Node* node, bool visible);

  // Browsing (WeaponLayerBrowse.cpp).
  void showItemAt(int index);
  void offerGiftPack(bool wingman);
  [[nodiscard]] int indexOf(const engine::Ref* item) const;

  // Tutorials (WeaponLayerActions.cpp).
  // The grid's first card becomes the tutorial's target, and the tutorial steps on.
  void guideFirstCell();
  void guideTutorialGun(const PlayerWeapons& weapon);

  engine::RefPtr<engine::ControlButton> gunControl_;
  engine::RefPtr<engine::ControlButton> meleeControl_;
  engine::RefPtr<engine::ControlButton> droneControl_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Node> gunImageNode_;
  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> weaponNode_;
  engine::RefPtr<engine::Node> itemNode_;
  engine::RefPtr<engine::Node> nameNode_;
  engine::RefPtr<engine::Sprite> ratingSprite_;
  engine::RefPtr<engine::Sprite> starSprite1_;
  engine::RefPtr<engine::Sprite> starSprite2_;
  engine::RefPtr<engine::Sprite> starSprite3_;
  engine::RefPtr<engine::Sprite> starSprite4_;
  engine::RefPtr<engine::Sprite> starSprite5_;
  engine::RefPtr<engine::Sprite> battleSprite_;
  engine::RefPtr<engine::Node> priceNode_;
  engine::RefPtr<engine::Node> debrisNode_;
  engine::RefPtr<engine::Sprite> barSprite_;
  engine::RefPtr<engine::Label> barLabel_;
  engine::RefPtr<EveryDayRewardCell> debrisCCB_;
  engine::RefPtr<engine::ControlButton> debrisControl_;
  engine::RefPtr<engine::ControlButton> equipControl_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> leftControl_;
  engine::RefPtr<engine::ControlButton> rightControl_;
  engine::RefPtr<WeaponProCell> propertiesCell_;
  engine::RefPtr<TopCell> topCCB_;

  engine::RefPtr<engine::ScrollView> scrollView_;
  engine::RefPtr<engine::Node> containers_[kTabCount];
  engine::RefPtr<engine::ProgressTimer> bar_;
  engine::RefPtr<RichLabel> nameLabel_;
  engine::RefPtr<WingmanBase> figure_;
  ModelArray items_;
  engine::RefPtr<PlayerWeapons> weapon_;
  engine::RefPtr<WingmanInfo> wingman_;
  std::string shownName_;
  int replaceMode_ = 0;
  int tab_ = kGunTab;
  int panelState_ = kEntry;
  int index_ = 0;
  SwipeTracker swipe_;
  bool giftOffer_ = true;
  int lockState_ = WeaponOffer::kOpen;
};
