// The quit dialog the back key opens ("OutDialog", root class "OutDialog"): "onOut" quits the
// game (the news banner closes, the world-boss announcement stops, and the Java side is asked
// to exit after the play minutes are saved); "onContinue", "onClose" and a touch that begins
// and ends outside the panel "closeNode" take the dialog away.
//
// To hold the player back it lists what a return tomorrow would bring (`tomorrowRewards`,
// rebuilt from the save each time the dialog enters the scene; nothing is written): in the
// reward icon cells (class "Activity_sign_2Dialog") with tags 1 to 4 of "propNode", in
// ascending goods id. Three goods run "tlInto" (three cells), four or more "tlInto2" (four
// cells, the four lowest ids); two (gold and diamonds are always there) run "tlIntoTwo".
// The timeline shows the cells it uses and hides the others. A goods the catalogue has no row
// for leaves its cell empty (a warning names the id).
//
// Bound members: "outControl", "continueControl" (push buttons), "closeNode", "propNode"
// (nodes).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include <map>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class EveryDayRewardCell;

class ExitDialog : public Screen<ExitDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "OutDialog";
  static constexpr const char* kClassName = "OutDialog";

  CREATE_FUNC(ExitDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  static constexpr int kCellCount = 4;

  // Goods id to count of tomorrow's return, merged by id:
  //   - the sign-in reward of tomorrow (the month's row after today's; twice its count when
  //     the row names a VIP level the player has), or, once the month's rows are used up, 30
  //     strengthening stones (501), 60 from VIP level 1;
  //   - the online-time rewards of steps 1 to 5: steps 1 to 3 in gold, 4 and 5 in diamonds,
  //     taken from the server parameters 4001 and 4002 where they are set;
  //   - a daily bonus of 60 diamonds and 5000 gold;
  //   - the three items of the reward tier of the player's PVP place, when one holds it (an
  //     item slot without goods, id 0, is left out).
  static std::map<int, int> tomorrowRewards();
  // The timeline of that many goods.
  [[nodiscard]] static const char* timelineFor(std::size_t goodsCount);
  // Builds the list and fills the cells, running the timeline of its size.
  void initData();

  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onOut(engine::Ref* sender, engine::Control::EventType event);
  void onContinue(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  ExitDialog() = default;

 private:
  // Takes the dialog away with the button sound (continue, close, a tap outside the panel).
  void close();
  // The reward cell with the tag (1 to 4) in "propNode", or null.
  [[nodiscard]] EveryDayRewardCell* rewardCell(int tag) const;

  engine::RefPtr<engine::ControlButton> outControl_;
  engine::RefPtr<engine::ControlButton> continueControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Node> propNode_;
};
