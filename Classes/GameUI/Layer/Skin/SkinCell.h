// The card of one hero skin, read from "HeroCell.ccbi" (root class "HeroCell"): its portrait,
// name image, grade frame, five stars, HP, grenade damage, armour and, for a skin not owned, its
// price. "heroControl" hands the skin to the click callback (the skin screen opens its page),
// "battleControl" wears it and "buyControl" buys it (SkinActions); the three buttons let the
// touches through to a scrolled list. Timeline 0 ("TL_1") is the list's card; timeline 1
// ("TL_2") makes it a display-only card (the quality-up dialog's now and next): its use and buy
// buttons and its in-use sign stay hidden whatever it shows later.
//
// It observes "skin_update" for its whole life: a notified id of its family shows its skin's row
// again. Owned through reference counting; the embedding screen holds it. It holds its skin. GL
// thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Skin/SkinLooks.h"
#include "Model/Data/UserSkin.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScrollView;
}

class SkinCell : public Screen<SkinCell> {
 public:
  static constexpr const char* kFileName = "HeroCell.ccbi";
  static constexpr const char* kClassName = "HeroCell";

  enum EM_SKINCELL_TIMELINE { SKINCELL_TIMELINE_LIST = 0, SKINCELL_TIMELINE_DISPLAY = 1 };

  using ClickCallback = std::function<void(UserSkin* skin)>;

  CREATE_FUNC(SkinCell)
  static const Members& members();
  static const Selectors& selectors();
  ~SkinCell() override;

  // Shows the skin (held); null shows nothing new.
  void initWithData(UserSkin* skin);
  void playTimeLine(int timeline);
  void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
  // The use and buy buttons and the in-use sign for the skin's ownership and wear.
  void setEquipStates();
  // "skin_update": the skin's row again when the notified id is of its family.
  void updateSkin(engine::Ref* object);
  void setScrollView(engine::ScrollView* view);

  [[nodiscard]] UserSkin* getSkin() const { return skin_.get(); }
  [[nodiscard]] bool isDisplayOnly() const { return displayOnly_; }

  void onHero(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onBuy(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  SkinCell();

 private:
  [[nodiscard]] skin_looks::Stars stars() const;
  static void setShown(engine::Node* node, bool visible);

  engine::RefPtr<engine::Sprite> heroSprite_;
  engine::RefPtr<engine::Sprite> nameSprite_;
  engine::RefPtr<engine::Sprite> ratingSprite_;
  engine::RefPtr<engine::Sprite> battleSprite_;
  engine::RefPtr<engine::Sprite> starSprite1_;
  engine::RefPtr<engine::Sprite> starSprite2_;
  engine::RefPtr<engine::Sprite> starSprite3_;
  engine::RefPtr<engine::Sprite> starSprite4_;
  engine::RefPtr<engine::Sprite> starSprite5_;
  engine::RefPtr<engine::ControlButton> heroControl_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::Label> lifeLabel_;
  engine::RefPtr<engine::Label> damageLabel_;
  engine::RefPtr<engine::Label> armorLabel_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::Node> priceNode_;

  engine::RefPtr<UserSkin> skin_;
  ClickCallback clickCallback_;
  bool displayOnly_ = false;
};
