// The weapon rules' view of a running battle: the battle controller's role (`UserRole`), the
// buffs of its guns (`BaseGunSprite::getBuffHelper`) and the battle's free-refill flag
// (`GameService::setIsMianFei`).
//
// One process-wide instance, never destroyed; the start-up registers it as the battle's
// weapons. GL thread only.
#pragma once

#include "Dao/BattleWeapons.h"

class RoleWeapons : public BattleWeapons {
 public:
  [[nodiscard]] static RoleWeapons* getInstance();

  std::optional<int> heldGunBuff(int gunId, int buffId) override;
  void refillRoleGuns() override;

 private:
  RoleWeapons() = default;
};
