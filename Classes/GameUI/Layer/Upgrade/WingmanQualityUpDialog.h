// The quality-up dialog of one owned wingman kind, read from "Wingman_upgradeDialog": the wingman
// now and at its next quality ("weaponCCB1", "weaponCCB2", weapon cards), the debris (goods 7)
// held and needed and the price on "upgradeControl". The button shows only when the kind is
// owned and has a next quality (QualityStep); the step takes diamonds and debris, moves the
// owned row to the next step at level 0 and keeps it equipped when it was, all at once or not
// at all. It closes itself after the step or on its close (a tap outside "closeNode" too),
// which may offer a wingman gift pack.
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. It holds its wingman row. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Model/Config/WingmanInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class WingmanQualityUpDialog : public Screen<WingmanQualityUpDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "Wingman_upgradeDialog";
  static constexpr const char* kClassName = "Wingman_upgradeDialog";
  static constexpr const char* kOverlayName = "WingmanQualityUpDialog";
  static constexpr int kPriceTag = 2;
  // The weapon cards' look in this dialog.
  static constexpr int kCardTimeline = 2;

  CREATE_FUNC(WingmanQualityUpDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The dialog of the wingman kind, filled at once; null when the file cannot be read. A null
  // wingman fills nothing.
  [[nodiscard]] static WingmanQualityUpDialog* createInstance(const WingmanInfo* wingman);
  // Fills the dialog from the wingman and the player's goods now.
  void initWithData(const WingmanInfo* wingman);
  [[nodiscard]] WingmanInfo* getWingman() const { return wingman_.get(); }

  void onUpgrade(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  [[nodiscard]] engine::ControlButton* getUpgradeControl() const { return upgradeControl_.get(); }

 protected:
  WingmanQualityUpDialog() = default;

 private:
  void showCard(WeaponCell* card, WingmanInfo* wingman);
  static void offerGift();

  engine::RefPtr<WeaponCell> weaponCCB1_;
  engine::RefPtr<WeaponCell> weaponCCB2_;
  engine::RefPtr<engine::Label> haveLabel_;
  engine::RefPtr<engine::Label> consumeLabel_;
  engine::RefPtr<engine::ControlButton> upgradeControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Label> name1Label_;
  engine::RefPtr<engine::Label> name2Label_;
  engine::RefPtr<engine::Label> hurtType1Label_;
  engine::RefPtr<engine::Label> hurtType2Label_;
  engine::RefPtr<engine::Label> hurt1Label_;
  engine::RefPtr<engine::Label> hurt2Label_;
  engine::RefPtr<engine::Sprite> grade1Sprite_;
  engine::RefPtr<engine::Sprite> grade2Sprite_;

  engine::RefPtr<WingmanInfo> wingman_;
};
