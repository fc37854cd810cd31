// The seven-day page of the activity centre (notice type 6), read from
// "Activity_sign_3Dialog.ccbi" (root class "Activity_sign_3Dialog"): seven day nodes (tags 1
// to 7 under "rootNode"), each with the name of its goods (tag 1), the goods' icon (tag 2, an
// `EveryDayRewardCell`) and the claim button (tag 3, whose tag-1 child is its caption picture).
//
// Day d shows the seven-day item of "type" d. A day taken shows the received caption, disabled
// and grey; the next day to take (`NoticeDao::nextSevenDay`) is enabled while no seven-day gift
// was taken today; every other day is disabled and grey. A day without an item (a notice of
// fewer than seven) is hidden. A claim is the Dao's (`NoticeDao::reward`, which takes the next
// day only and once a day): sound, refresh and "check_tips" follow a granted claim only, so a
// stale button of a kept page changes nothing.
//
// Bound members: "rootNode", "particle_2FX". Selector: "onReceive" (the seven buttons).
// Owned through reference counting (autoreleased by `createInstance`); the activity centre's
// page holds it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ParticleSystemQuad.h"

class NoticeInfo;

namespace engine {
class ScrollView;
}

class SevenDayRewardCell : public Screen<SevenDayRewardCell> {
 public:
  static constexpr const char* kFileName = "Activity_sign_3Dialog.ccbi";
  static constexpr const char* kClassName = "Activity_sign_3Dialog";
  static constexpr int kDays = 7;
  static constexpr int kNameTag = 1;
  static constexpr int kIconTag = 2;
  static constexpr int kButtonTag = 3;
  static constexpr int kCaptionTag = 1;
  static constexpr const char* kReceivedCaption = "ui/HomePage/Home_Text_Receive_5.png";

  CREATE_FUNC(SevenDayRewardCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }

  // Shows the notice's seven days; null keeps the days as they are.
  void initWithData(const NoticeInfo* notice);
  // Tells the seven icons the page's view, so that they take touches only inside it.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }

  // The day node of day 1 to 7; null for another day or without "rootNode".
  [[nodiscard]] engine::Node* dayNode(int day) const;
  [[nodiscard]] engine::ControlButton* claimButton(int day) const;

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  SevenDayRewardCell() = default;

 private:
  // Shows every day from the save; after a claim too.
  void showDays();
  void showDay(int day, int nextDay, bool openToday);

  engine::RefPtr<engine::Node> rootNode_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_2FX_;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
