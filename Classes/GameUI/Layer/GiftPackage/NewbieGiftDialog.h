// The newbie gift: one small pack of up to three goods (and the offer's weapon or wingman, not
// equipped) from a `TriggerGiftBagInfo` row, free with a receive button or for real money (pay
// type 18). Opened by `UiService::showGiftBag` for pack kind 100: the tutorial's gift steps and
// the lobby's free-diamond opening (row 4001).
//
// Under the newbie-pack switch 2 or 3 the rows of bags 6002 to 6005 are given free with the
// contents of bags 6102 to 6105. That is decided when the dialog is filled and kept by the
// dialog: the cached configuration row is not changed, so every opening shows the free bag and
// every other reader sees the row as configured.
//
// Read from "GiftprizeDialog" ("GiftprizeDialog_black" under the newbie-pack switch 1), root
// class "GiftprizeDialog", with the reward-icon cells "propCCB1" to "propCCB3" and the
// timelines "TL1" to "TL3" for one to three items. Receiving: free at once; paid through the
// pay call, whose failure or refusal clears the guard and keeps the dialog; on the channel road
// ("code_type" 4) the dialog closes as soon as the pay call is made and the purchase road grants
// the order. The grant shows "GOUMAI" (paid) or "LINGQU" (free), reports 100001 and closes.
// However the dialog ends (its close, a grant, the channel road or "reorder_update"), a running
// tutorial goes on once. The pay closures hold the dialog.
//
// Owned through reference counting; the scene holds it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"

class NewbieGiftDialog : public Screen<NewbieGiftDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "GiftprizeDialog";
  static constexpr const char* kClassName = "GiftprizeDialog";
  static constexpr const char* kOverlayName = "NewbieGiftDialog";
  static constexpr int kPayType = 18;

  CREATE_FUNC(NewbieGiftDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  // Read in the look of the newbie-pack switch; null (logged) when the file cannot be read.
  [[nodiscard]] static NewbieGiftDialog* createInstance();

  // Fills the dialog from the row of that id; nothing (logged) for a missing row or bag.
  void initWithInfo(int offerId);

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  void onEnter() override;
  void onExit() override;

  bool isFree() const { return free_; }
  // The bag the dialog shows and grants.
  int getShownBagId() const { return bagId_; }

 protected:
  NewbieGiftDialog() = default;

 private:
  void grant();
  // Takes the dialog away; a running tutorial goes on, once however the dialog ends.
  void close();

  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::ParticleSystemQuad> infernalFx_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<TriggerGiftBagInfo> offer_;
  int bagId_ = 0;
  bool free_ = false;
  bool closed_ = false;
};
