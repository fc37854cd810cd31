// The wingman that strengthens its character (parameters: a `BuffUpgradeInfo` row): when it
// joins its character in battle, the character's buff `buffId` grows by
// int(baseValue + level x growValue), once for the battle. On screens it does nothing.
//
// Ownership: holds its row. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/BuffUpgradeInfo.h"

class WingmanStrengthenUserRole : public WingmanDecorator {
  DECLARE_CLASS(WingmanStrengthenUserRole)

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  // int(baseValue + level x growValue).
  int getBuffValue();

 protected:
  WingmanStrengthenUserRole();
  [[nodiscard]] bool initInfo() override;

 private:
  engine::RefPtr<BuffUpgradeInfo> info_;
};
