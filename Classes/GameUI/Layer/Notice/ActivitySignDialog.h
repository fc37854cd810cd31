// The monthly sign-in page of the activity centre (notice type 1), read from
// "Activity_sign_1Dialog.ccbi" (root class "Activity_sign_1Dialog"): a grid of
// the month's days (one `EveryDayRewardCell` per reward row, six to a row with
// gaps of 6, the first row at the top; the days signed show their stamp and
// today's day, while it can be claimed, its highlight), the sign-in button and
// the make-up button with the number of missed days and the price of the next
// make-up. The rules (which row a sign-in pays, VIP doubling, the make-up price
// and limits) are `PlayerLoginDao`'s; the page shows them and calls them.
//
// Sign-in: a player below the VIP level of today's row is first asked
// (`PublicDialog` kind 7): the left button signs in anyway (the single reward),
// the right one opens the VIP screen (not for "code_type" 3 or 6). A sign-in
// the Dao refuses changes nothing on the page. After a sign-in today's cell
// shows its stamp, the button turns grey and "check_tips" is posted. Make-up:
// by `PlayerLoginDao::getBuQianState`: made up (asking first, as for the
// sign-in, when the next day's row has a VIP level above the player's; its VIP
// button also watches the VIP screen's purchases, `SignInVipDetour`), the
// mall's diamond page when the price cannot be paid (not for "code_type" 3 or
// 6), or the message "BUQIANFULLMSG" (nothing missed), "CANBUQIAN" (today not
// signed) or "NETERROR_LOGIN".
//
// The price shown is the one the Dao charges (`PlayerLoginDao::buQianPrice`,
// 100 times in gold when the make-up is paid in gold). With fewer reward rows
// than days the grid shows the rows it has and leaves the other days empty.
//
// Bound members: "surplusLabel", "supplyControl" (its tag-2 child: the price
// label), "signControl", "contentLayer" (the grid's area). Selectors:
// "onSupply", "onSign". Owned through reference counting (autoreleased by
// `createInstance`); the activity centre's page holds it. It holds its day
// cells and its VIP watch. GL thread only.
#pragma once

#include <functional>
#include <vector>

#include "GameUI/Layer/Notice/SignInVipDetour.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

class ActivitySignDialog : public Screen<ActivitySignDialog>, public engine::ScrollViewDelegate {
 public:
  static constexpr const char* kFileName = "Activity_sign_1Dialog.ccbi";
  static constexpr const char* kClassName = "Activity_sign_1Dialog";
  static constexpr int kPriceLabelTag = 2;
  static constexpr int kColumns = 6;
  static constexpr float kGap = 6.0f;
  static constexpr int kGoldPerDiamond = 100;

  CREATE_FUNC(ActivitySignDialog)
  static const Members& members();
  static const Selectors& selectors();
  ~ActivitySignDialog() override;

  // Days of the month (1 to 12) of the year.
  [[nodiscard]] static int dayCount(int year, int month);
  // The grid row of day index j (0 based): six days a row.
  [[nodiscard]] static int rowNum(int j);
  // The rows of a month of that many days: 6 for 31 days, else 5.
  [[nodiscard]] static int rowsOf(int days) { return days == 31 ? 6 : 5; }
  // The price the next make-up costs, as shown: diamonds, or gold when paid in
  // gold.
  [[nodiscard]] static int shownPrice();

  // Rewrites the missed days and the make-up price.
  void refreshBuQianTimes();
  // After a sign-in or make-up: the month's flags, the queued writes, the
  // current cell.
  void refreshUI();

  [[nodiscard]] engine::ScrollView* getGrid() const { return grid_.get(); }
  [[nodiscard]] const std::vector<engine::RefPtr<EveryDayRewardCell>>& getDayCells() const {
    return dayCells_;
  }
  // Today's day to claim, or the last day claimed once today is signed; null
  // when neither.
  [[nodiscard]] EveryDayRewardCell* getCurrentCell() const { return current_; }
  [[nodiscard]] const SignInVipDetour* getVipDetour() const { return detour_.get(); }

  void onSign(engine::Ref* sender, engine::Control::EventType event);
  void onSupply(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 protected:
  ActivitySignDialog() = default;

 private:
  void createView();
  void placeDays(int days, const engine::Size& cell, float contentHeight);
  void markSignedToday();
  void enableSignIfOpen();
  // The VIP level the current cell's row needs (0 without one).
  [[nodiscard]] int currentNeed() const;
  // The VIP level the day after the current cell needs (0 without one).
  [[nodiscard]] int nextDayNeed() const;
  // Asks a player below the day's VIP level first; `signAnyway` runs on the
  // left button.
  void askVipFirst(std::function<void()> signAnyway, bool watchPurchases);
  void openVipScreen(bool watchPurchases);
  void signIn();
  void makeUp();
  void queueNews() const;
  void showDictionaryMessage(const char* key) const;

  engine::RefPtr<engine::Label> surplusLabel_;
  engine::RefPtr<engine::ControlButton> supplyControl_;
  engine::RefPtr<engine::ControlButton> signControl_;
  engine::RefPtr<engine::Node> contentLayer_;

  engine::RefPtr<engine::ScrollView> grid_;
  std::vector<engine::RefPtr<EveryDayRewardCell>> dayCells_;
  EveryDayRewardCell* current_ = nullptr;  // one of the day cells
  engine::RefPtr<SignInVipDetour> detour_ = engine::makeRef<SignInVipDetour>();
};
