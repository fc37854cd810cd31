// The title bar at the top of the large screens, read from "TopCell.ccbi" (root class
// "TopCell"): a title picture, a back button, the player's gold and diamond counts with their
// glow, and buttons that open the mall on its gold ("onMoney"), diamond ("onDiamond") or
// month-card page ("onMall"; the gold page for "code_type" 3 and 6). Screens embed it in their
// own file under the class name "TopCell", pick its title with `initTitle` and give the back
// button its action with `setBackCallback`.
//
// The back button runs the callback once and then stays shut (the bar's click guard) until
// `setClickEnable()`: screens whose back first steps back inside themselves reopen it after
// that step. While the guard is set none of the bar's buttons reacts. The counts are written on
// every entry and on each "update_diamond_gold" while the bar is in a running scene.
//
// Bound members: "diamondsLabel", "moneyLabel" (labels), "moneySprite", "diamondsSprite",
// "titleSprite" (sprites), "backControl" (push button).
//
// Owned through reference counting; the screen that embeds it holds it. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// The title pictures of the bar, by the screen that shows it.
enum EM_TOPCELL_TITLE {
  TOPCELL_TITLE_WEAPON = 0,
  TOPCELL_TITLE_HERO = 1,
  TOPCELL_TITLE_MAP = 2,
  TOPCELL_TITLE_READY = 3,
  TOPCELL_TITLE_BATTLE = 4,
  TOPCELL_TITLE_ENDLESS = 5,
  TOPCELL_TITLE_ACHIEVEMENT = 6,
  TOPCELL_TITLE_TREASURE = 7,
  TOPCELL_TITLE_TASK = 8,
  TOPCELL_TITLE_ROLE_DETAIL = 9,
  TOPCELL_TITLE_VIP = 10,
};

class TopCell : public Screen<TopCell> {
 public:
  static constexpr const char* kFileName = "TopCell.ccbi";
  static constexpr const char* kClassName = "TopCell";

  CREATE_FUNC(TopCell)
  static const Members& members();
  static const Selectors& selectors();

  // The picture of a title; null for a value outside the table.
  [[nodiscard]] static const char* titlePicture(int title);
  // Shows the title's picture; a value outside the table keeps the file's picture.
  void initTitle(int title);
  // Replaces the back button's action (may be empty).
  void setBackCallback(std::function<void()> callback) { backCallback_ = std::move(callback); }
  // Opens the bar's buttons again at once (the back button shut them).
  using CCBLayer::setClickEnable;
  void setClickEnable() { setClickGuarded(false); }
  // Writes the player's gold and diamonds into the labels.
  void updateGoldAndDiamond(engine::Ref* sender);

  // Adds the gold and diamond glows.
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamond(engine::Ref* sender, engine::Control::EventType event);
  void onMall(engine::Ref* sender, engine::Control::EventType event);
  void onBack(engine::Ref* sender, engine::Control::EventType event);

 protected:
  TopCell() = default;

 private:
  // The mall over the running scene on the page; the click counts as a shop visit.
  void openShop(int page);

  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Sprite> titleSprite_;
  engine::RefPtr<engine::ControlButton> backControl_;
  std::function<void()> backCallback_;
};
