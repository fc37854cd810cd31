// The weapon rules' view of a running battle: the battle controller's role (`UserRole`) and
// its free-refill flag (`GameService::setIsMianFei`).
//
// One process-wide instance, never destroyed; the start-up registers it as the battle's
// weapons. GL thread only.
#pragma once

#include "Dao/BattleWeapons.h"

class RoleWeapons : public BattleWeapons {
 public:
  static RoleWeapons* getInstance();

  void refillRoleGuns() override;

 private:
  RoleWeapons() = default;
};
