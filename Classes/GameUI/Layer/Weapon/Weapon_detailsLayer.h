// The full page of one item taken from a list, read from "Weapon_detailsLayer" (with the red
// dot "TipDialog" and the pieces cell "Activity_sign_2Dialog"): a gun or knife (`PlayerWeapons`),
// a wingman kind (`WingmanInfo`) or a hero skin (`UserSkin`). It shows the item's model, name
// with its strengthen level, grade frame, stars, figures, skills, trait lines, description and
// why it is locked (WeaponOffer: a chapter, a VIP level, or where it is won, as a link), and
// offers every action on it: buy (or unlock early), make from pieces, level up, strengthen,
// raise quality, equip or wear, the mall, browse the list (arrows or a swipe of 100 points,
// which may offer a gift pack) and return. Each action's button carries its red dot.
//
// The child dialogs are added to the page at z-order 100 and announced to the top-bar stack
// (`UiService::setUpNodeButton`): the page's currency and return buttons come back however the
// dialog closes, and the stack's callbacks hold the page only through a checked reference.
//
// Observes "update_diamond_gold", "check_tips", "weapon_update", "wingman_update",
// "skin_update" and "update_piece" while in the scene. Pushed as a scene by
// the preparation screen; with `setToNoPush` it lies over another screen and return removes
// it. Owned through reference counting (autoreleased by `createInstance`); it holds its list
// and the item shown. GL thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Weapon/SwipeTracker.h"
#include "GameUI/Layer/Weapon/WeaponSkillButtons.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/WeaponOffer.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class MarketCell;
class MultiColorLabel;

class Weapon_detailsLayer : public Screen<Weapon_detailsLayer>,
                            public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Weapon_detailsLayer";
  static constexpr const char* kClassName = "Weapon_detailsLayer";
  static constexpr int kDialogZOrder = 100;
  static constexpr int kSkillCount = 6;
  // The gap between the name and the strengthen level.
  static constexpr float kLevelGap = 25.0f;

  // What the page shows, by the kind of the item.
  enum class Kind { kNone, kWeapon, kWingman, kSkin };

  CREATE_FUNC(Weapon_detailsLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  ~Weapon_detailsLayer() override;

  // Shows the element at the index. The first list given becomes the page's list; an index
  // outside the list shows nothing.
  void initView(const ModelArray& items, int index);
  [[nodiscard]] const ModelArray& getInfoList() const { return items_; }
  void setInfoList(const ModelArray& items) { items_ = items; }
  // The page lies over another screen: its touches are swallowed and return removes it.
  void setToNoPush();
  void checkLRButton();
  void checkTips();
  void checkCloseTips();
  void checkGuide();
  void updateGoldAndDiamond();
  // The item notifications: the list and the page again, the index kept inside the list.
  void updateCallback(engine::Ref* object);
  // A get-way link: 1 the activity centre, 2 and 3 the treasure hub's draws.
  void gotoNextLayer(int type, const std::string& text);
  void checkPower();

  [[nodiscard]] Kind getKind() const { return kind_; }
  int getIndex() const { return index_; }
  int getLockKind() const { return offer_.lockState; }
  [[nodiscard]] PlayerWeapons* getWeapon() const { return weapon_.get(); }
  [[nodiscard]] WingmanInfo* getWingman() const { return wingman_.get(); }
  [[nodiscard]] UserSkin* getSkin() const { return skin_.get(); }
  // The popup entry of the skill button of that tag (1 to 6).
  [[nodiscard]] const weapon_skill_buttons::Entry& getSkillEntry(int tag) const {
    return skills_.at(static_cast<std::size_t>(tag - 1));
  }
  [[nodiscard]] MultiColorLabel* getGetWayLabel() const { return getWay_.get(); }

  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);
  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onStrengthen(engine::Ref* sender, engine::Control::EventType event);
  void onUpgrade(engine::Ref* sender, engine::Control::EventType event);
  void onQuality(engine::Ref* sender, engine::Control::EventType event);
  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);
  void onSynthesis(engine::Ref* sender, engine::Control::EventType event);
  void onSkill(engine::Ref* sender, engine::Control::EventType event);
  void onSelected(engine::Ref* sender, engine::Control::EventType event);
  void onEquip(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  Weapon_detailsLayer();

 private:
  // Set-up (Weapon_detailsLayer.cpp).
  void fitBands();
  void makeParts();
  void addObservers();
  void playKindTimeline();
  static void setShown(engine::Node* node, bool visible);
  [[nodiscard]] engine::Node* childOf(engine::Node* node, int tag) const;
  void setLabel(engine::Node* node, const std::string& text) const;

  // Filling (Weapon_detailsLayerItems.cpp).
  void showWeapon(PlayerWeapons* weapon);
  void showWingman(WingmanInfo* wingman);
  void showSkin(UserSkin* skin);
  void showCommon(const std::string& name, const std::string& frame, const std::string& desc);
  void showOwnership(bool owned, int level, int quality, int itemId);
  void showStrengthenLevel(int ssLevel);
  void showLock();
  void showBuyPrice();
  void showTraitLines(const std::vector<std::string>& lines, int whiteBelow);
  // Fills the six skill buttons by the weapon's star; answers the clip bonus of buff 37.
  int showSkills(const PlayerWeapons& weapon);
  void showClip(const PlayerWeapons& weapon, int clipBonus);
  void showPieces(const PlayerWeapons& weapon);
  void showVipLevel(int level);

  // Actions (Weapon_detailsLayerActions.cpp).
  // Adds the dialog as the page's child and announces it to the top-bar stack; `closed` runs
  // when it goes, while the page lives. A dialog still open when the page goes has its stack
  // entry taken off then, while the page's buttons are still there.
  void addChildDialog(engine::Node* dialog, std::function<void()> closed);
  // Announces a dialog that is already the page's child.
  void announce(CCBLayer* screen, std::function<void()> closed);
  void forgetChildDialog(const CCBLayer* dialog);
  void openMall(int page);
  void buyWeapon();
  void buyWingman();
  void buySkin();

  // Browsing (Weapon_detailsLayerBrowse.cpp).
  void browseTo(int index);
  void offerGiftPack();
  void showTip(engine::Node* button, int tag, bool visible);
  [[nodiscard]] bool tipShown(engine::Node* button, int tag) const;

  engine::RefPtr<engine::Node> upNode_, leftNode_, rightNode_, middleNode_;
  engine::RefPtr<engine::Label> nameLabel_, levelLabel_, moneyLabel_, diamondsLabel_;
  engine::RefPtr<engine::Sprite> moneySprite_, diamondsSprite_, gradeSprite_;
  engine::RefPtr<engine::Node> weaponNode_, heroImageNode_, starNode_, attributeNode_;
  engine::RefPtr<engine::Label> hurt1Label_, hurt2Label_, hurt3Label_, hurtTypeLabel_;
  engine::RefPtr<engine::Label> speedLabel_, bulletLabel_;
  engine::RefPtr<engine::Node> featuresGunNode_, featuresWingmanNode_, attributeHeroNode_;
  engine::RefPtr<engine::Node> partsNode_;
  engine::RefPtr<engine::Label> introduceLabel_;
  engine::RefPtr<engine::ControlButton> strengthenControl_, upgradeControl_, qualityControl_;
  engine::RefPtr<engine::ControlButton> synthesisControl_, buyControl_, selectedControl_;
  engine::RefPtr<engine::ControlButton> equipControl_, leftControl_, rightControl_;
  engine::RefPtr<engine::ControlButton> moneyControl_, diamondsControl_, returnControl_;
  engine::RefPtr<engine::Node> bjScale9_;
  engine::RefPtr<engine::ParticleSystemQuad> infernalFx_;
  engine::RefPtr<engine::Node> exclusiveNode_, lockNode_;
  engine::RefPtr<engine::Label> lockNameLabel_, lockPriceLabel_;
  engine::RefPtr<engine::Sprite> lockPriceTypeSprite_;
  engine::RefPtr<engine::Node> getWayNode_, marketNode_;
  engine::RefPtr<engine::Sprite> useSprite_;
  engine::RefPtr<engine::Label> watchLabel1_, watchLabel2_;

  engine::RefPtr<engine::ProgressTimer> piecesBar_;
  engine::RefPtr<WingmanBase> figure_;
  engine::RefPtr<MultiColorLabel> getWay_;
  engine::RefPtr<MarketCell> market_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;

  ModelArray items_;
  bool listSet_ = false;
  int index_ = 0;
  Kind kind_ = Kind::kNone;
  engine::RefPtr<PlayerWeapons> weapon_;
  engine::RefPtr<WingmanInfo> wingman_;
  engine::RefPtr<UserSkin> skin_;
  WeaponOffer offer_;
  std::vector<weapon_skill_buttons::Entry> skills_;
  SwipeTracker swipe_;
  bool offerOnce_ = true;
  bool noPush_ = false;
  // The child dialogs open on the top-bar stack, with their pop steps. Borrowed: each is a child
  // of the page and forgotten as it closes.
  std::vector<std::pair<CCBLayer*, std::function<void()>>> openDialogs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
