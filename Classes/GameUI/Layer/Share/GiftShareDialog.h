// The chapter gift offer of the world map, read from "GiftShareLayer" (root class
// "GiftShareLayer", embedding the reward icon cells "Activity_sign_2Dialog"): the gift bag a
// chapter's share card grants (bag 7000 + n, or 7100 + n for a hell chapter passed as n + 2000)
// with its first three goods ("propCCB1" to "propCCB3"), the image of the chapter's mode
// ("modeSprite": "ui/Text_CH/Gift_Text_11.png", or 12 in hell, in the language's form), and the
// buttons "closeControl" ("onClose") and "shareControl" ("onShare").
//
// Share opens the chapter's share card (`ShareChapterLayer`) over the scene; the card's share
// callback, run once after a success or on its back button, closes this dialog too. A second
// press while the card is open does nothing.
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. The share callback holds it until the card has run it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

class GiftShareDialog : public Screen<GiftShareDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "GiftShareLayer";
  static constexpr const char* kClassName = "GiftShareLayer";
  static constexpr const char* kOverlayName = "GiftShareDialog";
  static constexpr int kModeImage = 11;
  static constexpr int kHellModeImage = 12;

  CREATE_FUNC(GiftShareDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The mode image number of a chapter number.
  [[nodiscard]] static int modeImageOf(int chapter);

  void initWithInfo(int chapter);
  [[nodiscard]] int getChapter() const { return chapter_; }
  [[nodiscard]] int getGiftBagId() const { return giftBagId_; }

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onShare(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  GiftShareDialog() = default;

 private:
  engine::RefPtr<engine::Sprite> titleSprite_;
  engine::RefPtr<engine::Sprite> pictureSprite_;
  engine::RefPtr<engine::Sprite> modeSprite_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<engine::Node> closeNode_;
  int chapter_ = 0;
  int giftBagId_ = 0;
};
