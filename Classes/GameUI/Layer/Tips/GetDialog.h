// The goods-received dialog, read from "Treasure_3Layer" (root class "Treasure_3Layer"): up to
// four goods with their names and an OK button, the standard end of every grant (purchases,
// rewards, boxes, exchanges, gift packs); `GoodsDao::addGoods` opens it itself when asked to
// show what it granted.
//
// `initWithItemId` runs the timeline of the number of goods ("tlOne" to "tlFour"; one goods,
// none or more than four run "tlOne") and fills the slots "propSprite1".."propSprite4" in
// ascending goods id: child tag 1, an embedded reward icon cell (class "Activity_sign_2Dialog"),
// shows the goods with its count, and tag 2 its localised name. Slots beyond the goods keep
// what the file draws; the timeline hides them. A goods the catalogue has no row for keeps
// its slot, showing nothing there (no picture, count or name; a warning names the id).
// Goods beyond the fourth have no slot and are left out (logged).
//
// After loading, the dialog is never fitted by its base: "middleNode" (the frame) gets the
// big-screen factors and "middleNode1", "middleNode4", "middleNode5" the small-screen ones.
// It lies on the running scene as the overlay "GetDialog" until "onDetermine" (the OK button,
// "determineControl", its title outlined) closes it; its touch barrier swallows every other
// touch.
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

class GoodsInfo;
class EveryDayRewardCell;

class GetDialog : public Screen<GetDialog, DialogLayer> {
 public:
  using Goods = std::map<int, int>;

  static constexpr const char* kFileName = "Treasure_3Layer";
  static constexpr const char* kClassName = "Treasure_3Layer";
  // The overlay name of the dialog on the running scene.
  static constexpr const char* kOverlayName = "GetDialog";
  static constexpr int kSlotCount = 4;
  // The children of a goods slot.
  static constexpr int kIconTag = 1;
  static constexpr int kNameTag = 2;

  CREATE_FUNC(GetDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Reads, fills and adds the dialog at (0, 0) of the running scene; answers it (null, logged,
  // when its file cannot be read).
  static GetDialog* showGetDialog(const Goods& goods);
  // The same for up to four pairs: a pair whose id is 0 is skipped, counts of equal ids add up.
  static GetDialog* showGetDialog(const int& id1, const int& count1, const int& id2,
                                  const int& count2, const int& id3, const int& count3,
                                  const int& id4, const int& count4);
  // The timeline the dialog runs for that many goods.
  [[nodiscard]] static const char* timelineFor(std::size_t goodsCount);

  void initWithItemId(const Goods& goods);
  const Goods& getGoods() const { return goods_; }
  // The slot "propSprite<number>" (1 to 4); null for another number or when the file lacks it.
  [[nodiscard]] engine::Node* getSlot(int number) const;

  // The OK button: the button sound, then the dialog goes.
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  GetDialog() = default;

 private:
  static void fillSlot(engine::Node* slot, const GoodsInfo* info, int count);
  // The reward icon cell of a slot; null when the slot has none.
  [[nodiscard]] static EveryDayRewardCell* iconCellOf(engine::Node* slot);

  Goods goods_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> middleNode1_;
  engine::RefPtr<engine::Node> middleNode4_;
  engine::RefPtr<engine::Node> middleNode5_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  engine::RefPtr<engine::Node> propSprite1_;
  engine::RefPtr<engine::Node> propSprite2_;
  engine::RefPtr<engine::Node> propSprite3_;
  engine::RefPtr<engine::Node> propSprite4_;
};
