// The hero skin screen, read from "HeroLayer" (root class "HeroLayer", with "TopCell" and
// "PropertiesCell" embedded): one skin card (SkinCell) per hero skin side by side in
// "middleNode", with equal gaps before, between and after them. A press on a card turns the
// screen to the page of that skin (timeline "TL_3"): its armature, name, grade frame, stars,
// in-use sign and properties panel (WeaponProCell), browsed with the arrows or a swipe of
// points, which may offer a skin gift pack. The title bar's back returns from the page to the
// list ("TL_2"), and from the list leaves the screen, switching the skins' buy hints off.
//
// Observes "skin_update" (a quality step replaces its family's entry) and "check_guide" for its
// whole life. Pushed as a scene by its openers; owned through reference counting (autoreleased
// by `createInstance`), its scene retains it. It holds the skin list and the shown skin. GL
// thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Skin/SkinLooks.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Weapon/SwipeTracker.h"
#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "Model/Base/ModelBase.h"
#include "Model/Data/UserSkin.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class SkinLayer : public Screen<SkinLayer>, public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "HeroLayer";
  static constexpr const char* kClassName = "HeroLayer";
  // The name of the screen's layer, by which the scene's layer is found.
  static constexpr const char* kScreenName = "SkinLayer";
  static constexpr const char* kPage = "SkinLayerPage";

  // The timelines; the one played last is the screen's mode.
  enum EM_SKINLAYER_TIMELINE {
    SKINLAYER_TIMELINE_LIST = 0,
    SKINLAYER_TIMELINE_PAGE = 1,
    SKINLAYER_TIMELINE_BACK = 2
  };

  CREATE_FUNC(SkinLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  ~SkinLayer() override;

  // Reads every skin and lays out their cards.
  void initWithData();
  // The page of the skin (held); null refreshes only the arrows.
  void setSkinData(UserSkin* skin);
  // A card's press: the page of its skin.
  void clickSkinCell(UserSkin* skin);
  void checkLRButton();
  void playTimeLine(int timeline);
  void backCallback();
  // "skin_update": the notified skin's row replaces its family's entry while a skin is shown.
  void updateSkin(engine::Ref* object);
  void checkGuide();

  [[nodiscard]] const ModelArray& getSkinList() const { return skins_; }
  void setSkinList(const ModelArray& skins) { skins_ = skins; }
  [[nodiscard]] UserSkin* getShownSkin() const { return skin_.get(); }
  int getIndex() const { return index_; }
  int getMode() const { return mode_; }
  [[nodiscard]] engine::Node* getMiddleNode() const { return middleNode_.get(); }

  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);

  // The swipe on the page.
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  SkinLayer();

 private:
  // Layout (SkinLayer.cpp).
  void fitBands();
  void addSwipeListener();
  void layOutCells();
  [[nodiscard]] skin_looks::Stars stars() const;
  static void setShown(engine::Node* node, bool visible);

  // Browsing (SkinLayerBrowse.cpp).
  void showSkinAt(int index);
  [[nodiscard]] int indexOfFamily(int skinId) const;

  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Node> arrowNode_;
  engine::RefPtr<WeaponProCell> propertiesCell_;
  engine::RefPtr<engine::Sprite> ratingSprite_;
  engine::RefPtr<engine::Sprite> starSprite1_;
  engine::RefPtr<engine::Sprite> starSprite2_;
  engine::RefPtr<engine::Sprite> starSprite3_;
  engine::RefPtr<engine::Sprite> starSprite4_;
  engine::RefPtr<engine::Sprite> starSprite5_;
  engine::RefPtr<engine::Sprite> battleSprite_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::ControlButton> leftControl_;
  engine::RefPtr<engine::ControlButton> rightControl_;

  ModelArray skins_;
  engine::RefPtr<UserSkin> skin_;
  int index_ = 0;
  int mode_ = SKINLAYER_TIMELINE_LIST;
  SwipeTracker swipe_;
  bool giftOffer_ = true;
};
