// The healing wingman (parameters: a `WingmanCureInfo` row): when its character's health
// (type 0) or armour (type 1) is at most `triggerRatio` per cent of its maximum (in whole
// points) and no cooldown is left, it tries to heal. A roll of 0 to 99 above `cureChance`
// spends the try (the cooldown of `cdTime` ms starts, nothing is healed); otherwise it plays
// its cure movement (an action), and each frame event of that movement gives the character
// `getCure()` health, or armour for type 1. A refused movement spends nothing: the healer tries
// again at the next `AI`. Other types never heal.
//
// Ownership: holds its row; the handler it sets on the picture is dropped by `destroy`.
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/SkillBase.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanCureInfo.h"

class WingmanCure : public WingmanDecorator {
  DECLARE_CLASS(WingmanCure)

  static constexpr int kHealthType = 0;
  static constexpr int kArmourType = 1;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void AI(float dt) override;
  // int(baseCure + level x growthCure).
  virtual int getCure();
  // The cure, whatever the weapon.
  int getAtt(AttackNature::WeaponType type) override;

  [[nodiscard]] WingmanCureInfo* getCureInfo() const { return info_.get(); }
  const SkillBase& getSkill() const { return skill_; }

 protected:
  WingmanCure();
  [[nodiscard]] bool initInfo() override;

 private:
  // Whether the character is low enough for the row's type.
  [[nodiscard]] bool wantsCure(const UserRole& role) const;
  // The skill's action (see the top of the file); false when the movement was refused.
  [[nodiscard]] bool cure();

  engine::RefPtr<WingmanCureInfo> info_;
  SkillBase skill_;
};
