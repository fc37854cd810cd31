// The collecting wingman (parameters: a `WingmanPickupInfo` row): every `AI` in battle it
// draws in the dropped props of goods `goodsId` that nobody collected yet: each is taken and
// flies to the character (at the row's offset), and its arrival makes the wingman play its
// pick-up movement (an action; when it starts the effect `gxResources` on the wingman shows
// and plays), counts it and plays `pickupSound`. Once it has counted `pickupNum` of them (when
// above 0) it hides the effect, starts counting again and plays "attack_2" at priorities 3 and
// 2; every frame event of that movement drops a random `minSize` to `maxSize` props of the
// nested row's `dropType` at the wingman's centre, with `dropPropSound`. (The frame events of
// its other movements drop nothing, or every prop drawn in would bring new ones.)
//
// A prop already collected (flying to the character, or in screen space to a fixed point)
// is left on its way. A prop in flight whose wingman is gone arrives without counting.
//
// Ownership: holds its row and its effect; the drop handler it sets on the picture is dropped
// by `destroy`. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanPickupInfo.h"

class Prop;

class WingmanPickup : public WingmanDecorator {
  DECLARE_CLASS(WingmanPickup)

  static constexpr const char* kDropMovement = "attack_2";
  static constexpr int kDropPriority = 3;
  static constexpr int kDropRequest = 2;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void AI(float dt) override;

  // The step's search (see the top of the file).
  void pickup();
  // A prop drawn in arrived: true.
  [[nodiscard]] bool onArrival();
  // One frame event's drop, while the drop movement plays.
  void dropProps();
  int getPickedCount() const { return pickedCount_; }
  [[nodiscard]] engine::Armature* getEffect() const { return effect_.get(); }

 protected:
  WingmanPickup();
  [[nodiscard]] bool initInfo() override;

 private:
  [[nodiscard]] bool wanted(const Prop& prop) const;
  void drawIn(Prop& prop);

  engine::RefPtr<WingmanPickupInfo> info_;
  int pickedCount_ = 0;
  engine::RefPtr<engine::Armature> effect_;
};
