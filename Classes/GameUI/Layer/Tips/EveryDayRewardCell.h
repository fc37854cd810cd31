// The icon cell that shows any goods of the game, read from "Activity_sign_2Dialog.ccbi" (root
// class "Activity_sign_2Dialog"): the goods picture by kind, its quality frame, the count
// ("x2"; none below 2), a VIP badge for sign-in rewards that a VIP level doubles, and a sparkle
// for weapons and special goods. It keeps the goods' picture, translated name and description,
// quality and id for the details popup of its button ("clickControl", the area a finger
// holds, see `onClick`). The sign-in calendar also uses its highlight (an eight-frame animation on
// the cell's child with tag 101) and its received stamp.
//
// Pictures by kind (the first rule that the picture name matches):
//   "lj_" a wingman: the wingman itself (`WingmanBase` without a character) as its figure,
//   named "WingmanBase", at 0.8 of its configured scale and playing "wait_3", on the
//   background; the cell keeps the wingman until it is refilled or goes. A wingman that
//   cannot be made is stood for by its goods picture (logged);
//   "qiang_" a gun, "jinzhan_251" / "jinzhan_252" the two special knives, "jinzhan_" any other
//   knife: the weapon's own picture (`GoodsSprite::getGunsImage` at its level) in the gun,
//   special-knife or knife node, the sparkle on;
//   anything else: the background's "icon" sprite (made on first use), at 0.45 for the
//   treasure boxes 810 to 813.
// Re-filling a cell removes the wingman figure and hides the nodes of the other kinds.
//
// A goods id the catalogue has no row for (or a wingman without its `WingmanInfo` row) shows
// nothing: the cell is emptied (`showNothing`) and a warning names the id, since such an id can
// come from data.
//
// The background is the cell's child with tag 1. Screens embed the cell under the class name
// "Activity_sign_2Dialog" or make it with `createInstance`; a cell inside a scroll view gets
// the view with `setScrollView`, so that its button takes touches only inside the view.
//
// Bound members: "numberLabel" (label), "vipLabel" (sprite whose tag-1 child is a label),
// "outSprite", "receiveSprite" (sprites), "weaponNode1" to "weaponNode3" (nodes),
// "clickControl" (push button), "particleFX" (particle system).
//
// Owned through reference counting; the screen that shows it holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class GoodsInfo;
class LoginRewordsInfo;
class RouletteInfo;

namespace engine {
class ScrollView;
}

class EveryDayRewardCell : public Screen<EveryDayRewardCell> {
 public:
  static constexpr const char* kFileName = "Activity_sign_2Dialog.ccbi";
  static constexpr const char* kClassName = "Activity_sign_2Dialog";
  static constexpr int kBackgroundTag = 1;
  static constexpr int kHighlightTag = 101;
  // The action tag of the running highlight.
  static constexpr int kHighlightActionTag = 1;
  static constexpr const char* kIconName = "icon";
  static constexpr const char* kWingmanName = "WingmanBase";

  CREATE_FUNC(EveryDayRewardCell)
  static const Members& members();
  static const Selectors& selectors();

  virtual int getVipLevel() const { return vipLevel_; }
  virtual void setVipLevel(int level) { vipLevel_ = level; }
  virtual int getItemId() const { return itemId_; }
  virtual void setItemId(int id) { itemId_ = id; }

  // Shows a goods: its picture (the kind follows from the name), the translations of the name
  // and description keys for the details, the quality frame and the count.
  void initCell(const std::string& picture, const std::string& nameKey, const std::string& descKey,
                int quality, int count, int goodsId);
  // A roulette slot: its goods from the catalogue, with the slot's count.
  void initCell(const RouletteInfo* slot);
  // A goods of the catalogue by id, with a count; nothing (`showNothing`, a warning) for an id
  // without its catalogue row.
  void initCellOfOnline(int goodsId, int count);
  // The catalogue row's goods with a count; nothing (`showNothing`) for null.
  void showGoods(const GoodsInfo* goods, int count);
  // Empties the cell: no picture of any kind, no count, badge or sparkle, no texts for the
  // details and item id 0. The quality frame stays.
  void showNothing();
  // A sign-in reward: the goods with the row's count ("x%d" above 1), the VIP badge when the
  // row names a VIP level, the sparkle for knives and guns (goods types 3 and 4). Nothing changes
  // for null; the cell is emptied for a goods without its catalogue row.
  void initCell(const LoginRewordsInfo* reward);

  // The sign-in highlight: made once, on the background's centre; played (the frames of the
  // resource key "GX_DG" in a loop) unless it already plays; stopped and removed.
  void initAnimation();
  void playAnima();
  void stopAnimathion();
  // The received stamp, without the highlight.
  void setToRewarded();
  // Shows this month's sign-in state: the stamp once a day is claimed, and the highlight
  // afresh while today is still to claim (up to the 30th claim).
  void refreshUI();

  void setScrollView(engine::ScrollView* view);
  void setSwallow(bool swallow);
  // Whether the cell offers its details (its button shown).
  void setShowTips(bool show);
  [[nodiscard]] bool getShowTips() const;
  void runParticleSystem();

  // The button's press and hold ("onClick"): a touch coming down or dragged back in shows the
  // goods' details next to the cell (`UiService::showGoodsDetails`); every other event (up
  // inside or outside, dragged out, cancelled) hides them.
  void onClick(engine::Ref* sender, engine::Control::EventType event);

  const std::string& getPicture() const { return picture_; }
  const std::string& getNameText() const { return nameText_; }
  const std::string& getDescText() const { return descText_; }
  int getQuality() const { return quality_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  EveryDayRewardCell() = default;

 private:
  enum class Kind { kWingman, kGun, kSpecialKnife, kKnife, kOther };
  static Kind kindOf(const std::string& picture);

  [[nodiscard]] engine::Node* background() const { return getChildByTag(kBackgroundTag); }
  engine::Vec2 centre() const;
  // Shows the picture on its kind's place and hides the others'; answers whether the kind
  // sparkles.
  [[nodiscard]] bool showPicture(Kind kind, const std::string& picture, int goodsId);
  void showWingman(const std::string& picture, int goodsId);
  // Takes the wingman figure off the background and lets the wingman go.
  void dropWingman();
  // The weapon's own picture (`GoodsSprite::getGunsImage`, its sheets loaded) in the place.
  void showWeapon(engine::Node* place, int weaponId);
  void showIcon(const std::string& picture, int goodsId);
  void setCount(int count);
  void setSparkle(bool on);

  engine::RefPtr<engine::Label> numberLabel_;
  engine::RefPtr<engine::Sprite> vipLabel_;
  engine::RefPtr<engine::Sprite> outSprite_;
  engine::RefPtr<engine::Sprite> receiveSprite_;
  engine::RefPtr<engine::Node> weaponNode1_;
  engine::RefPtr<engine::Node> weaponNode2_;
  engine::RefPtr<engine::Node> weaponNode3_;
  engine::RefPtr<engine::ControlButton> clickControl_;
  engine::RefPtr<engine::ParticleSystemQuad> particleFX_;
  // The wingman shown, outermost of its chain; its figure is on the background.
  engine::RefPtr<WingmanBase> wingman_;
  int vipLevel_ = 0;
  int itemId_ = 0;
  std::string picture_;
  std::string nameText_;
  std::string descText_;
  int quality_ = 0;
};
