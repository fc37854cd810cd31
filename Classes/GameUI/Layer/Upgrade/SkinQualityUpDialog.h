// The quality-up dialog of one hero skin, read from "Hero_AdvancedDialog": the skin now and at
// its next quality ("heroCellCCB1", "heroCellCCB2", display-only skin cards), its soul goods
// ("itemCCB") with the souls held and needed, the price on "upgradeControl" and the rich text
// "skin_uplev" of where souls are won (run 1 the mall's market page, runs 2 and 3 the treasure
// hub's wingman and roulette draws; closed draws show "not_open3"). The button shows only when
// the skin has a next quality (QualityStep); a step that is refused takes nothing.
//
// Opened over a screen (the properties panel, the details page, the story map's panel); the
// dialog fills itself as it enters the scene and takes itself away after a quality step or on
// its close (a tap outside "closeNode" too), which may offer the family's gift pack. The links
// hold the dialog only through a checked reference: their callbacks do nothing once it is gone.
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. It holds its skin. GL thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Skin/SkinCell.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Data/UserSkin.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class SkinQualityUpDialog : public Screen<SkinQualityUpDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "Hero_AdvancedDialog";
  static constexpr const char* kClassName = "Hero_AdvancedDialog";
  static constexpr const char* kOverlayName = "SkinQualityUpDialog";
  static constexpr const char* kIntoTimeline = "tlInto_CH";
  static constexpr int kPriceTag = 2;

  CREATE_FUNC(SkinQualityUpDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The dialog of the skin (held); null when the file cannot be read. A null skin fills nothing.
  [[nodiscard]] static SkinQualityUpDialog* createInstance(const UserSkin* skin);
  void setUserSkin(const UserSkin* skin);
  [[nodiscard]] UserSkin* getUserSkin() const { return skin_.get(); }
  // Fills the dialog from the skin and the player's goods now.
  void initWithData();
  // A run of "skin_uplev" was clicked: 1 the market page, 2 and 3 the treasure hub.
  void clickLink(int run);

  void onUpgrade(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  [[nodiscard]] engine::ControlButton* getUpgradeControl() const { return upgradeControl_.get(); }

 protected:
  SkinQualityUpDialog() = default;

 private:
  void showStep(int nextId);
  void stepDone(int newId, int powerBuff);
  void offerGift() const;
  // A callback that clears the lock and fills the dialog again while the dialog lives.
  [[nodiscard]] std::function<void()> linkClosed();
  void openTreasure(int tab);

  engine::RefPtr<SkinCell> heroCellCCB1_;
  engine::RefPtr<SkinCell> heroCellCCB2_;
  engine::RefPtr<EveryDayRewardCell> itemCCB_;
  engine::RefPtr<engine::Label> haveLabel_;
  engine::RefPtr<engine::Label> consumeLabel_;
  engine::RefPtr<engine::ControlButton> upgradeControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Node> textNode_;

  engine::RefPtr<UserSkin> skin_;
  // Its copy at the next quality, shown by the second card.
  engine::RefPtr<UserSkin> nextSkin_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
